/*
 * Samples a dataset's values to choose display formats for its numeric fields, and counts the rows
 * of a table or view with the open dataset as fallback. Formatting and fallback counting both move
 * the dataset's current record, so a caller that needs its position has to keep it.
 */
#include "tabellenwerkzeuge.h"

#include "aliasregister.h"
#include "datenmengenwerkzeuge.h"
#include "feldtypen.h"
#include "katalog.h"
#include "tabellenanlage.h"

#include <QSqlField>

Integer MaxSpaltenbreite = 30;

namespace {

// Whether the text of a value is a whole number.
bool GanzeZahl(const QVariant& wert) {
    bool ok = false;
    const double x = wert.toString().trimmed().toDouble(&ok);
    // "12.0" is whole and "12.5" is not. An empty text fails the conversion and so counts as not
    // whole.
    return ok && x == double(qint64(x));
}

} // namespace

bool IstZaehlerFeldname(const QString& name) {
    const QString klein = name.toLower();
    return klein.contains(QStringLiteral("count")) || klein.contains(QStringLiteral("anzahl"));
}

void DataSetNachkommastellenSetzen(TDatenmenge* d, Integer nachkommastellen) {
    if (!d || !d->Active()) return;
    const Integer stellen = std::max<Integer>(nachkommastellen, 0);
    const QSqlRecord felder = d->Record();
    for (int i = 0; i < felder.count(); ++i) {
        const QString name = felder.fieldName(i);
        const TFieldType typ = FeldTypVonSqlFeld(felder.field(i));
        static const TFieldType zahlen[] = {ftSmallint, ftInteger, ftWord,  ftFloat, ftCurrency,
                                            ftBCD,      ftAutoInc, ftLargeint, ftFMTBcd};
        if (IstZaehlerFeldname(name) || std::find(std::begin(zahlen), std::end(zahlen), typ) == std::end(zahlen))
            continue;
        Integer anzahl = 0;
        int gelesen = 0;
        try {
            // Starts again at the first record for each field and stops at the first value that is
            // not whole. With two decimals, 1, 2, 2.5 gives ",0.00"; six whole values give ",0.".
            // A field whose reading fails keeps its format.
            for (bool weiter = d->First(); weiter && gelesen < 6; weiter = d->Next(), ++gelesen)
                if (!GanzeZahl(d->Wert(name))) {
                    anzahl = stellen;
                    break;
                }
        } catch (const EDatenbankFehler&) {
            continue;
        }
        d->Felder[name].DisplayFormat = QStringLiteral(",0.") + QString(anzahl, u'0');
    }
    try {
        d->First();
    } catch (const EDatenbankFehler&) {
        // A forward-only dataset stays where the reading left it.
    }
}

void AlleFelderAnzeigen(TDatenmenge* d) {
    if (!d) return;
    DatenanzeigeErneuern(d);
    for (auto it = d->Felder.begin(); it != d->Felder.end(); ++it) it->Visible = true;
}

Integer TabellenSatzAnzahl(TDatenmenge* d, const QString& alias, const QString& tabelle) {
    try {
        // -1 means not counted yet and leads on to the dataset below, while a counted 0 is
        // returned as it stands.
        Integer anzahl = -1;
        TVerbindung* v = AliasVerbindung(alias);
        if (v && ADOXIstSicht(v, tabelle))
            anzahl = ZeilenAnzahl(d, alias, tabelle, -1);
        else if (v && !tabelle.isEmpty())
            anzahl = TabellenZeilenAnzahl(d, alias, tabelle);
        if (anzahl >= 0) return anzahl;
        if (!d || !d->Active()) return -1;
        if (d->IsEmpty()) return 0;
        if (d->RecordCount() >= 0) return d->RecordCount();
        // Starts at 1 for the current record and walks on to the end, so records before the
        // current one are not counted and the dataset stays at its end.
        Integer gezaehlt = 1;
        while (d->Next()) ++gezaehlt;
        return gezaehlt;
    } catch (const std::exception& e) {
        // An exception is shown and gives 0, unlike the -1 for a missing or closed dataset.
        DatenbankFehlerZeigen(QString::fromUtf8(e.what()));
        return 0;
    }
}
