/*
 * Turns tables, grids and data sets into chart windows in two stages: a builder first fills the
 * shared record `GrafRec`, and only when it succeeds does the window open on that record. A failed
 * or cancelled builder therefore yields null and no window. Changes to the finished chart model
 * come after the opening and need a redraw.
 */
#include "tabellengrafikfenster.h"

#include "achsenanpassung.h"
#include "grafikbilder.h"
#include "grafikexport.h"
#include "grafikfenster.h"
#include "grafikframe.h"
#include "optionswerte.h"
#include "tabellengrafik.h"

namespace {

// Opens the chart window of the record with the second value axis switched off, and puts the
// option back whatever happens.
TGrafikFrame* FensterOhneZweiteAchse() {
    struct TOptionZurueck {
        bool alt = BeiBedarf2GrafikAchsen;
        // Runs only after the return expression has been evaluated, so the option stays off for
        // the whole opening call, also when that call throws.
        ~TOptionZurueck() { BeiBedarf2GrafikAchsen = alt; }
    } zurueck;
    BeiBedarf2GrafikAchsen = false;
    return GrafikFensterAnzeigen(true);
}

} // namespace

TGrafikFrame* TabellenGrafikFenster(const TReihenGrafikVorgabe& vorgabe, const TZellenTabelle& grid) {
    int sortierung = 0;
    if (!TabellenGrafikErstellen(vorgabe, grid, sortierung))
        return nullptr;
    TGrafikFrame* frame = FensterOhneZweiteAchse();
    if (!frame)
        return nullptr;
    // Sorting and the Y range change the model the window already holds, so `Neuzeichnen` has to
    // come after both.
    ParetoDarstellung(frame->CustomChart, sortierung);
    YAchseAbNullAnpassen(frame->CustomChart);
    frame->Neuzeichnen();
    if (!vorgabe.mitWahl)
        GrafikInZwischenablageMetafile(frame->CustomChart, false);
    return frame;
}

TGrafikFrame* GridGrafikFenster(const QString& titel, const TZellenTabelle& grid, int anzahl) {
    return ZweiSpaltenGrafik(titel, grid, anzahl) ? FensterOhneZweiteAchse() : nullptr;
}

TGrafikFrame* KennwertGrafikFenster(const QString& titel, const TZellenTabelle& grid) {
    if (!TabellenGrafik(grid, titel))
        return nullptr;
    // A caption the builder has set wins; the fallback must be in the record before the window
    // opens on it.
    if (GrafRec->TitleX.isEmpty())
        GrafRec->TitleX = QStringLiteral("Kennwert");
    return FensterOhneZweiteAchse();
}

TGrafikFrame* DatensatzGrafikFenster(const QString& titel, TDatensatz& datensatz) {
    return DatensatzGrafikErstellen(titel, datensatz) ? FensterOhneZweiteAchse() : nullptr;
}

void GrafikFrameVorbereiten(bool werteLabels, TGrafikFrame& frame, const QString& titel, const QString& yTitel,
                            const QString& xTitel) {
    FreieGrafikVorbereiten(werteLabels, frame.CustomChart, frame.DiaRecord, titel, yTitel, xTitel);
    frame.Neuzeichnen();
}
