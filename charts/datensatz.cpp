/*
 * Lets chart code read a Qt SQL query as a data set. `Oeffnen` has to succeed before counting or
 * walking; `Erster` and `Naechster` then move the query's one cursor, and `Wert` reads the record
 * it stands on. Field kinds and value texts both rest on the same mapping from Qt types.
 */
#include "datensatz.h"

#include "zahlformat.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QVariant>

bool FeldIstNumerisch(TFeldArt art) {
    return art == TFeldArt::Ganzzahl || art == TFeldArt::Gleitkomma || art == TFeldArt::Waehrung;
}

namespace {

// The kind follows from the Qt type alone, so `Waehrung` never comes out here; a type not listed
// becomes `Sonstige` and is not numeric.
TFeldArt ArtAusTyp(QMetaType typ) {
    switch (typ.id()) {
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::LongLong: case QMetaType::ULongLong:
        return TFeldArt::Ganzzahl;
    case QMetaType::Float: case QMetaType::Double:
        return TFeldArt::Gleitkomma;
    case QMetaType::QString: case QMetaType::QChar: case QMetaType::QByteArray:
        return TFeldArt::Text;
    case QMetaType::QDate: case QMetaType::QDateTime: case QMetaType::QTime:
        return TFeldArt::Datum;
    case QMetaType::Bool:
        return TFeldArt::Logisch;
    default:
        return TFeldArt::Sonstige;
    }
}

} // namespace

TSqlDatensatz::TSqlDatensatz(QSqlQuery abfrage) : abfrage_(std::move(abfrage)) {}

bool TSqlDatensatz::Oeffnen() {
    if (abfrage_.isActive())
        return true;
    // Must be set before `exec`; counting may need to jump to the last record and back.
    abfrage_.setForwardOnly(false);
    return abfrage_.exec();
}

std::vector<TDatensatzFeld> TSqlDatensatz::Felder() const {
    std::vector<TDatensatzFeld> felder;
    const QSqlRecord satz = abfrage_.record();
    for (int i = 0; i < satz.count(); ++i) {
        const QSqlField f = satz.field(i);
        felder.push_back({f.name(), f.name(), ArtAusTyp(f.metaType()), true});
    }
    return felder;
}

int TSqlDatensatz::Satzanzahl() {
    if (!abfrage_.isActive())
        return -1;
    if (abfrage_.size() >= 0)
        return abfrage_.size();
    // A forward-only query could not return after `last`, so the count stays unknown.
    if (abfrage_.isForwardOnly())
        return -1;
    const int platz = abfrage_.at();
    int anzahl = 0;
    if (abfrage_.last())
        anzahl = abfrage_.at() + 1;
    // The old place is restored only if the cursor stood on a record; otherwise it stays on the
    // last one, so a walk has to begin with `Erster`.
    if (platz >= 0)
        abfrage_.seek(platz);
    return anzahl;
}

bool TSqlDatensatz::Erster() {
    return abfrage_.isActive() && abfrage_.first();
}

bool TSqlDatensatz::Naechster() {
    return abfrage_.isActive() && abfrage_.next();
}

QString TSqlDatensatz::Wert(int feld) const {
    const QVariant v = abfrage_.value(feld);
    if (!v.isValid() || v.isNull())
        return {};
    const TFeldArt art = ArtAusTyp(v.metaType());
    // Floats go through the same number text as the axis values, so they carry the format copy's
    // decimal separator.
    if (art == TFeldArt::Gleitkomma)
        return GleitTextAllgemein(static_cast<Extended>(v.toDouble()));
    return v.toString();
}
