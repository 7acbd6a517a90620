/*
 * Owns the one chart record and the chart switches, resets them and answers questions about the
 * chart kind. GrafikObjekteAnlegen has to run first: it allocates the record and points GrafRec at
 * it, after which builders can reset it, fill it and set labels and marks. The routines that work
 * on the record return at once while GrafRec is null, so calls before allocation or after release
 * change nothing in it. Groups are counted in two ways: Linien and Balken start at 1, while
 * Legends, Treppen and RechteGrafAchsen start at 0.
 */
#include "grafrec.h"

#include "erneuerungstitel.h"

#include "optionswerte.h"
#include "protokoll.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"

#include <cmath>
#include <memory>

TGrafRec* GrafRec = nullptr;

Integer GrafSchrifthoehe = 10;
Integer FettSchwelle = 6;
bool RechterAchsentitelSichtbar = true;
bool PalettenFarbenErlaubt = true;
bool KomplexGrafikAktiv = false;
Integer EinzelbalkenGruppe = 1;
Integer YAchseFestMin = -1, YAchseFestMax = -1;
bool YAchseWirdGesetzt = false;
Integer StatistikLinienZaehler = 0;
bool GrafikGefuellt = false;
QByteArray Grafikablage;
Extended GrafLaufMinimum = 0, GrafLaufMaximum = 0;

bool GrafikDatenVorhanden = false;
bool BerichtsGrafikModus = false;
Integer YMaximumVorgabe = -1;
QString GrafikHinweisText;

namespace {

// The record lives on the heap: its value array alone takes several megabytes.
std::unique_ptr<TGrafRec> GrafRecSpeicher;

QString Kurztext(const QString& text) {
    return text.left(255);
}

} // namespace

void GrafikObjekteAnlegen() {
    if (!GrafRecSpeicher) GrafRecSpeicher = std::make_unique<TGrafRec>();
    // GrafRec has to be set before GrafRecInit, which returns without doing anything while the
    // pointer is null.
    GrafRec = GrafRecSpeicher.get();
    Grafikablage.clear();
    GrafRecInit();
    GrafSchrifthoehe = GrafikSchrifthoehe;
    YAchseFestwerteLoeschen();
    ErneuerungsEinstellungenZuruecksetzen();
}

void GrafikObjekteFreigeben() {
    // The pointer is cleared first, so it does not refer to a freed record.
    GrafRec = nullptr;
    GrafRecSpeicher.reset();
    Grafikablage.clear();
}

void GrafRecInit() {
    if (!GrafRec) return;
    TGrafRec& g = *GrafRec;
    DiagnoseText.clear();
    GrafLaufMinimum = GrafLaufMaximum = 0;
    g.xAchseAutoSkal = g.yAchseAutoSkal = g.DatenLinear = g.ErsteReihe_Als_Punkte = false;
    g.XLesen = false;
    g.XTicks = g.XLab = g.YMode = g.YTicks = g.YLab = g.nstats = g.nGroup = g.nPts = 0;
    g.XMax = g.XMin = g.YMax = g.YMin = 0;
    g.LinienXWert = 0;
    // TitleYMerk is not in this list. nGType, nStyle and NuA keep their values too, so a builder
    // that needs a certain chart kind has to set it.
    for (QString* t : {&g.Paneltext, &g.Linientext, &g.Title, &g.TitleX, &g.TitleY, &g.TitleYRechts,
                       &g.Zeile1, &g.Zeile2, &g.ZeileU, &g.ZeileU2})
        t->clear();
    for (QString& t : g.Labels)
        t.clear();
    for (QString& t : g.LabelsW)
        t.clear();
    for (QString& t : g.Legends)
        t.clear();
    g.Linien.fill(false);
    g.Balken.fill(false);
    g.Treppen.fill(false);
    g.RechteGrafAchsen.fill(false);
    g.DataX.fill(0);
    for (Integer n = 1; n <= GrafBezugspunkte; ++n) {
        g.GBPX[n] = 0;
        g.GBPT[n].clear();
        g.GBPS[n] = 0;
        g.GBPM[n] = false;
        g.GBPWX[n] = g.GBPWY[n] = UndefiniertWert;
    }
    g.Funk = 1;
    QString merkmal;
    LDMerkmalGrafik(merkmal);
    g.TitleX = Kurztext(merkmal);
}

void GrafRecDatenInit() {
    if (!GrafRec) return;
    TGrafRec& g = *GrafRec;
    for (QString& t : g.Labels)
        t.clear();
    for (QString& t : g.Legends)
        t.clear();
    // Unlike GrafRecInit, this routine clears the values but leaves nPts, nGroup, DataX and the
    // reference marks alone.
    g.Data.fill(0);
    g.Title.clear();
    g.TitleX.clear();
    g.TitleY.clear();
    g.NuA = true;
    g.Linien[1] = true;
    g.Balken[1] = false;
    g.nGType = 6;
    g.nStyle = 24588;
    g.nstats = 3;
    g.XTicks = g.XLab = 10;
    g.YMode = g.YTicks = g.YLab = 0;
    g.YMax = g.YMin = 0;
    g.XLesen = true;
}

void GrafLabelSetzen(Integer index, Extended x) {
    if (!GrafRec) return;
    if (index < 0 || index >= GrafPunkteAnzahl) {
        DiagnoseText = QString::number(index) + u'|' + QString::number(GrafPunkteAnzahl);
        return;
    }
    GrafRec->Labels[index] = ZahlFormatieren(x);
}

void GrafBezugspunktSetzen(Integer punkt, Integer reihe, Integer platz, Extended x, Extended y,
                           const QString& text, bool pfeil) {
    if (!GrafRec || WertUndefiniert(x) || !Punkte_sichtbar || punkt < 1) return;
    TGrafRec& g = *GrafRec;
    // Slots and points beyond the arrays are the builder's fault; they are ignored, not written.
    if (!g.XLesen || platz < 1 || platz > GrafBezugspunkte || punkt >= GrafPunkteAnzahl) return;
    if (g.GBPT[platz] == text) return;
    // The interval is open below and closed above, so with rising X values an x on a point fits
    // just one punkt. With DataX 10 and 20 and punkt 1, 15 and 20 are taken, 10 is not; the mark
    // for 15 stores lower neighbour 0, is drawn at 20 and shows 15 in its label.
    if (!(g.DataX[punkt - 1] < x && x <= g.DataX[punkt])) return;
    g.GBPX[platz] = punkt - 1;
    g.GBPT[platz] = Kurztext(text + u'=' + ZahlFormatieren(x));
    g.GBPS[platz] = reihe;
    g.GBPM[platz] = pfeil;
    g.GBPWX[platz] = g.DataX[punkt];
    g.GBPWY[platz] = y;
}

Integer GrafTypAusVorgabe() {
    if (!GrafRec) return 3;
    switch (StandardGrafikTyp) {
    case 1:
        // Also turns off XLesen and sets both axes to automatic; the other cases change nGType
        // alone.
        QuerbalkenModus();
        break;
    case 2:
        GrafRec->nGType = 8;
        break;
    case 3:
        GrafRec->nGType = 1;
        break;
    case 4:
        GrafRec->nGType = 0;
        break;
    case 5:
        GrafRec->nGType = 6;
        break;
    default:
        GrafRec->nGType = 3;
        break;
    }
    return GrafRec->nGType;
}

void QuerbalkenModus() {
    if (!GrafRec) return;
    GrafRec->nGType = 10;
    GrafRec->XLesen = false;
    GrafRec->xAchseAutoSkal = GrafRec->yAchseAutoSkal = true;
}

bool IstBalken2D() {
    return GrafRec && GrafRec->nGType == 3;
}

bool RechteAchsenGewaehlt() {
    if (!GrafRec) return false;
    for (Integer g = 0; g < GrafRec->nGroup && g < GrafGruppenAnzahl; ++g)
        if (GrafRec->RechteGrafAchsen[g]) return true;
    return false;
}

void ZweiAchsenVorbereiten() {
    if (!GrafRec) return;
    TGrafRec& g = *GrafRec;
    g.TitleYMerk.clear();
    if (g.nGroup != 2 || !BeiBedarf2GrafikAchsen || g.nGType != 3 || RechteAchsenGewaehlt()) return;
    // Both copies must be taken before TitleY is replaced by the first legend below.
    g.TitleYMerk = g.TitleY;
    g.Paneltext = g.TitleY;
    g.RechteGrafAchsen[0] = false;
    g.RechteGrafAchsen[1] = true;
    g.TitleYRechts = Kurztext(g.Legends[1]);
    g.TitleY = Kurztext(g.Legends[0]);
}

bool EinzelbalkenMix() {
    if (!GrafRec) return false;
    Integer balken = 0, linien = 0;
    for (Integer n = 1; n <= GrafRec->nGroup && n < GrafGruppenAnzahl; ++n) {
        // A group that is not marked as bar counts as a line; Linien is not consulted. Bar, line,
        // line gives one bar and two lines, so the result is true with EinzelbalkenGruppe 0. The
        // group is stored even if the result is false.
        if (GrafRec->Balken[n]) {
            ++balken;
            EinzelbalkenGruppe = n - 1;
        } else {
            ++linien;
        }
    }
    return balken == 1 && linien > 0;
}

bool KeinEinzelbalkenMix() {
    // Because EinzelbalkenMix is evaluated first, EinzelbalkenGruppe is updated even when
    // GradientVorgabe is off.
    return !EinzelbalkenMix() && GradientVorgabe;
}

Integer MarkenHoechstzahl() {
    return LabelWinkelVorgabe != 0 ? 50 : 30;
}

Integer XLabelAbstand() {
    return StandardGrafikTyp == 1 ? 5 : 0;
}

bool IstParetoText(const QString& text) {
    return text.toLower().contains(QStringLiteral("pareto")) ||
           text.contains(QStringLiteral("Pareto "));
}

QString TextUmbrechen(const QString& text, Integer laenge, Integer zeile) {
    if (text.size() <= laenge) return text;
    static const QString umbruchZeichen = QStringLiteral(" (-/:;\\|");
    QString ergebnis;
    Integer inZeile = 0;
    for (const QChar c : text) {
        ergebnis.append(c);
        ++inZeile;
        // The break follows the character, which stays on its line, and a long word runs on until
        // one comes. With zeile 5 and a small enough laenge, "Umsatz Nord Sued" breaks after
        // "Umsatz " (7 characters) and after "Nord " (5).
        if (inZeile >= zeile && umbruchZeichen.contains(c)) {
            ergebnis.append(u'\r');
            inZeile = 0;
        }
    }
    return ergebnis;
}

bool DeutlichGroesser(Extended a, Extended b) {
    return !WerteGleich(a, b) && a >= b;
}

Integer RasterIndex(Integer anzahl, Extended start, Extended ende, Extended schritt,
                    Extended wert) {
    if (WertUndefiniert(wert) || wert < start || wert > ende || anzahl < 1) return -1;
    // Catches zero, negative and NaN steps before the division.
    if (!(schritt > 0)) return 0;
    Integer n = static_cast<Integer>(std::floor((wert - start) / schritt));
    // A value that meets the upper edge of its cell within the tolerance belongs to the next.
    if (start + (n + 1) * schritt - wert <= 1e-14L) ++n;
    if (n < 0) n = 0;
    // A value on the upper limit lands one cell too far and is pulled back: 10 in 0..10 with 10
    // cells of width 1 gives 10, then 9.
    if (n > anzahl - 1) n = anzahl - 1;
    return n;
}

void YAchseFestwerteLoeschen() {
    YAchseFestMin = YAchseFestMax = -1;
}
