/*
 * Lets the user choose one field of a dataset or the set of visible fields, and adjusts the column
 * widths of grids. Fields are presented by label, and the choice is translated back to field names
 * afterwards. Grid columns are likewise matched to fields by header text, so header and field
 * label must agree. The width functions share MaxSpaltenbreite or the header's default size and
 * then notify the windows.
 */
#include "feldauswahl.h"

#include "dateidialoge.h"
#include "datenmenge.h"
#include "datenmengenwerkzeuge.h"
#include "feldtypen.h"
#include "listenwahldialog.h"
#include "meldung.h"
#include "nachrichten.h"
#include "stringtabelle.h"
#include "tabellenwerkzeuge.h"
#include "werkzeuge.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QSqlField>
#include <QSqlRecord>
#include <QTableView>
#include <vector>

namespace {

// The label of a field: its display label, else its name.
QString FeldLabel(const TDatenmenge& d, const QString& feld) {
    // value() returns a default entry for an unknown name without adding it to the map.
    const QString label = d.Felder.value(feld).DisplayLabel;
    return label.isEmpty() ? feld : label;
}

// Keeps the field name beside its list text, so the chosen text can be traced back to the field.
struct TFeldEintrag {
    QString name;
    QString eintrag;
};

// Entry per field, the preset turned into its entry; then the single choice.
bool FeldWaehlen(const QString& titel, QString& vorgabe, const TDatenmenge& beschriftung,
                 const QSqlRecord& felder, const QString& leerMeldung, QString& feldname) {
    // An entry is label, hyphen and type name: a field "Preis" labelled "Betrag" is listed as
    // "Betrag-" plus its type. vorgabe comes in as a field name and is overwritten with that
    // entry, because the dialog preselects by list text. It is the caller's string, so it stays
    // changed even after a cancel.
    std::vector<TFeldEintrag> eintraege;
    QStringList liste;
    QString vorauswahl;
    for (int i = 0; i < felder.count(); ++i) {
        const QSqlField f = felder.field(i);
        const QString eintrag = FeldLabel(beschriftung, f.name()) + u'-' + FeldTypName(f);
        if (f.name() == vorgabe) vorauswahl = eintrag;
        eintraege.push_back({f.name(), eintrag});
        liste << eintrag;
    }
    if (!vorauswahl.isEmpty()) vorgabe = vorauswahl;
    if (liste.isEmpty()) {
        Meldung(leerMeldung, 1);
        return false;
    }
    const QString text = StringTabellenText("Feld ") + titel + StringTabellenText(" wählen");
    // The dialog returns its choice in the shared EinzelwahlText, which is therefore read straight
    // after the call.
    if (!EinzelAuswahlDialog(text, vorgabe, true, liste) || EinzelwahlText.isEmpty()) return false;
    // The first match wins, so of two fields with the same label and type the earlier one is
    // returned.
    for (const TFeldEintrag& e : eintraege)
        if (e.eintrag == EinzelwahlText) {
            feldname = e.name;
            return true;
        }
    return false;
}

// The labels of the grid's shown columns; empty without a model.
QStringList SpaltenLabels(const QTableView* grid) {
    // Hidden columns are left out, so a label in this list means that the column can be seen.
    QStringList labels;
    if (!grid || !grid->model()) return labels;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            labels << grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return labels;
}

} // namespace

bool GeeignetesDatenfeldWaehlen(const QString& titel, QString& vorgabe, TDatenmenge* datenmenge,
                                QString& feldname) {
    if (!datenmenge) return false;
    const QString leer = QStringLiteral(
        "Datenquelle enthält keine geeigneten Felder für die ausgewählte Aktion!");
    // For a table the fields come from a separate query whose condition 1=2 is never true: it
    // yields the column structure without rows, and the table's own dataset need not be opened.
    // The labels are still taken from the original dataset.
    if (datenmenge->Art == TDatenmengenArt::Tabelle) {
        TDatenmenge abfrage(TDatenmengenArt::Abfrage, QStringLiteral("FeldAbfrage"));
        // The helper query needs the connection of the original dataset before it can be
        // activated.
        VerbindungUebernehmen(&abfrage, datenmenge);
        abfrage.SQL = QStringList{
            QStringLiteral("Select * from ") +
            DataSetNameSQL(datenmenge, TabellenNameAusDatei(datenmenge->TableName)) +
            QStringLiteral(" where 1=2")};
        if (!DataSetActive(&abfrage)) return false;
        return FeldWaehlen(titel, vorgabe, *datenmenge, abfrage.Record(), leer, feldname);
    }
    if (!DataSetActive(datenmenge)) return false;
    return FeldWaehlen(titel, vorgabe, *datenmenge, datenmenge->Record(), leer, feldname);
}

// Unlike GeeignetesDatenfeldWaehlen, this does not activate the dataset but takes its record as it
// stands; a record without fields ends in the message.
bool DatenfeldWaehlen(const QString& titel, QString& vorgabe, TDatenmenge* datenmenge,
                      QString& feldname) {
    if (!datenmenge) return false;
    return FeldWaehlen(
        titel, vorgabe, *datenmenge, datenmenge->Record(),
        QStringLiteral("Datentabelle enthält keine Zahlen- oder Textfelder für die Bearbeitung!"),
        feldname);
}

// Returns the number of fields now visible. 0 means an inactive dataset, a cancelled dialog or an
// empty choice, and in these cases neither the Visible flags nor the columns change.
int FelderAuswaehlen(const QString& titelZusatz, TDatenmenge* datenmenge, QTableView* grid) {
    if (!datenmenge || !datenmenge->Active()) {
        Meldung(QStringLiteral("Datenmenge ist nicht aktiv"), 1);
        return 0;
    }
    const QStringList namen = datenmenge->FeldNamen();
    const QStringList spalten = SpaltenLabels(grid);
    // With a model, the grid's columns decide what counts as shown at the start; otherwise the
    // Visible flags of the fields do.
    const bool mitSpalten = grid && grid->model();
    QStringList gezeigt, verborgen;
    for (const QString& n : namen) {
        const QString label = FeldLabel(*datenmenge, n);
        const bool sichtbar =
            mitSpalten ? spalten.contains(label) : datenmenge->Felder.value(n).Visible;
        (sichtbar ? gezeigt : verborgen) << label;
    }
    // The grid is locked while the dialog is open; the code below has no early return, so it is
    // enabled again on every path.
    if (grid) grid->setEnabled(false);
    int ergebnis = 0;
    if (ListenAuswahlDialog(titelZusatz, QStringLiteral("Einschließen"),
                            QStringLiteral("Ausschließen"), gezeigt, verborgen)) {
        if (gezeigt.isEmpty()) {
            Meldung(QStringLiteral("Es wurden keine Felder ausgewählt !"), 1);
        } else {
            // The dialog returns labels, so fields sharing a label are shown or hidden together.
            for (const QString& n : namen) {
                const bool sichtbar = gezeigt.contains(FeldLabel(*datenmenge, n));
                datenmenge->Felder[n].Visible = sichtbar;
                if (sichtbar) ++ergebnis;
            }
        }
    }
    if (grid) grid->setEnabled(true);
    if (ergebnis > 0 && mitSpalten) {
        // The columns follow the fields again, each by its label.
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            const QString label = grid->model()->headerData(c, Qt::Horizontal).toString();
            // A column whose header matches no field label keeps its present state.
            for (const QString& n : namen)
                if (FeldLabel(*datenmenge, n) == label)
                    grid->setColumnHidden(c, !datenmenge->Felder.value(n).Visible);
        }
    }
    return ergebnis;
}

// The limit is entered in characters, from 1 to 1000, and stored even without a grid.
void DBGridMaxSpaltenbreite(QTableView* grid) {
    Integer breite = MaxSpaltenbreite;
    if (!GanzzahlEingabeDialog(QStringLiteral("Max.Spaltenbreite anpassen"),
                               QStringLiteral("Max.Zeichenanzahl:"), breite, 1, 1000))
        return;
    MaxSpaltenbreite = breite;
    if (grid && grid->model()) {
        const QFontMetrics m(grid->font());
        // Converts the character limit to pixels using the width of "0" in the grid's font.
        // Columns are only narrowed: with a limit of 300, a width of 420 becomes 300 and 120
        // stays.
        const int grenze = DBGridSpaltenbreite(breite, m.horizontalAdvance(u'0'), 0);
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->columnWidth(c) > grenze) grid->setColumnWidth(c, grenze);
    }
    // Sent last, when MaxSpaltenbreite already holds the new value.
    AlleFensterNachricht(Nachricht::DBGridSpaltenbreiten);
}

// Sets every column to the header's default size, wider or narrower than before, and leaves
// MaxSpaltenbreite alone. Without a model it returns before the notification, unlike
// DBGridMaxSpaltenbreite.
void DBGridStandardSpaltenbreite(QTableView* grid) {
    if (!grid || !grid->model()) return;
    const int breite = grid->horizontalHeader()->defaultSectionSize();
    for (int c = 0; c < grid->model()->columnCount(); ++c) grid->setColumnWidth(c, breite);
    grid->viewport()->update();
    AlleFensterNachricht(Nachricht::DBGridSpaltenbreiten);
}
