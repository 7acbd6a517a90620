#pragma once
// Chart files: a chart with its data as UTF-8 text (the look as the sections and keys of the
// chart-format file, then one section per series with its settings and points) or, for
// database fields, as "DMXG", a version byte and that text compressed. Files ".tee", the chart
// store, filter backups and theme files (a chart file applied as look only) use it.

#include "grafikmodell.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// Most series and points per series a chart file may hold.
inline constexpr int GrafikDateiReihenHoechstens = 256;
inline constexpr int GrafikDateiPunkteHoechstens = 5000;
// Largest text a compressed chart may unpack to.
inline constexpr qint64 GrafikDateiGroesstens = 64ll * 1024 * 1024;

// The chart as text.
QByteArray GrafikAlsText(const TGrafikModell& chart);
// Reads a chart text; on failure false with the message and `chart` unchanged.
bool GrafikAusText(const QByteArray& text, TGrafikModell& chart, QString& meldung);
// The chart in the compressed form.
QByteArray GrafikAlsBlob(const TGrafikModell& chart);
// Reads the compressed form (the text form is accepted as well); false with the message.
bool GrafikAusBlob(const QByteArray& blob, TGrafikModell& chart, QString& meldung);
// Saves a chart file (".tee") through a temporary file; false with the message.
bool GrafikDateiSpeichern(const TGrafikModell& chart, const QString& pfad, QString& meldung);
// Loads a chart file; false with the message and the chart unchanged.
bool GrafikDateiLaden(const QString& pfad, TGrafikModell& chart, QString& meldung);
// Applies a theme file: its look only; series, data and title texts stay. False (with the
// message when asked for) when the file could not be read, the chart unchanged.
bool ThemaDateiLaden(TGrafikModell& chart, const QString& pfad, QString* meldung = nullptr);

// Saves the chart with its data into the chart store (replacing what it held); false on failure.
bool GrafikInAblage(QByteArray& ablage, const TGrafikModell& chart);
// Loads the chart store into a chart; false with the message.
bool GrafikAusAblage(const QByteArray& ablage, TGrafikModell& chart, QString& meldung);

// A blob field of one database row: table, field, key field and key value.
struct TGrafikFeld {
    QSqlDatabase Datenbank;
    QString Tabelle, Feld, SchluesselFeld;
    QVariant Schluessel;
};
// Writes a chart that has series into the field; `meldung` "Kein Bild vorhanden !" when nothing
// was written, or the database's error.
bool GrafikInFeldSpeichern(const TGrafikFeld& feld, const TGrafikModell& chart, QString& meldung);
// Loads the chart of the field; an empty field gives "Keine Grafik vorhanden im Feld " and the
// field name. Whenever `meldung` is not empty the chart is hidden (`Sichtbar` false). After a
// load the axes are made automatic as `automatisch` asks and the legend follows the series.
bool GrafikAusFeldLaden(const TGrafikFeld& feld, TGrafikModell& chart, bool automatisch,
                        QString& meldung, bool& sichtbar);
