/*
 * Keeps the program-wide presets and moves them between these globals and the analysis objects
 * behind AnalyseVorgabe, ErneuRech and NipaRech. Start-up touches just the globals, so it can run
 * before those objects exist; the renewal functions dereference them unchecked and need them in
 * place. ErneuMerk is the buffer between a save and a later restore of the renewal distributions,
 * and resetting it in between discards the saved copy. The remaining functions turn options and
 * results into report texts, item selections and colours.
 */
#include "modellvorgaben.h"

#include "analyseobjekte.h"
#include "formatkopie.h"
#include "optionswerte.h"
#include "rechenstatus.h"
#include "runden.h"
#include "stringtabelle.h"
#include "zahlentext.h"

#include <cmath>

// Until ModellVorgabenInitialisieren runs, these globals hold zero or empty values, not the
// presets.
TModellAuswahlRecord ModellAuswahl;
TErneuMerk ErneuMerk;
bool WeiBayesSchalter = false;
TErgebnisAuswahl ErgebnisAuswahl;
std::array<QString, 3> ModellAuswahlZusatzTexte;
std::array<bool, 3> ErneuZusatzSchalter{};

namespace {

// One flag picks the direction, so a single list of field pairs serves both saving and restoring.
// Both arguments deduce the same T, so a pair of differing types does not compile.
template <typename T> void merken(bool wiederherstellen, T& objekt, T& merk) {
    if (wiederherstellen)
        objekt = merk;
    else
        merk = objekt;
}

} // namespace

void ModellVorgabenInitialisieren() {
    for (QString& t : ModellAuswahlZusatzTexte)
        t.clear();
    InitModellAuswahlRecord();
    WeiBayesSchalter = false;
    // With no item selected, a later ErgebnisAuswahlPruefen(true) falls through to the default
    // selection.
    ErgebnisAuswahl.fill(0);
    ErneuMerkStandard();
}

void InitModellAuswahlRecord() {
    ModellAuswahl.KonfSchVorgabe = false;
    ModellAuswahl.VertKlasVorgabe = 0;
    ModellAuswahl.IVertVorgabe = 2;
    ModellAuswahl.IrtumsWktVorgabe = 0.1;
    ModellAuswahl.LDMinVorgabe = 0;
    ModellAuswahl.LDMaxVorgabe = 500;
}

void ErneuMerkStandard() {
    TErneuMerk& m = ErneuMerk;
    // Also wipes the saved distributions; the third parameters keep the 0 set here.
    m = TErneuMerk{};
    m.Me_ItemIndex2 = m.Me_ItemIndex3 = 2;
    for (Integer* typ : {&m.Me_IVertF, &m.Me_IVertF1, &m.Me_IVertG})
        *typ = 2;
    for (Extended* form : {&m.Me_Par1F, &m.Me_Par1F1, &m.Me_Par1G})
        *form = 2;
    for (Extended* skala : {&m.Me_Par2F, &m.Me_Par2F1, &m.Me_Par2G})
        *skala = 200;
}

void ErneuMerkerLoeschen(bool loeschenF, bool loeschenF1, bool loeschenGV) {
    if (loeschenF) ErneuMerk.Me_BeibehaltenF = false;
    if (loeschenF1) ErneuMerk.Me_BeibehaltenF1 = false;
    if (loeschenGV) {
        ErneuMerk.Me_BeibehaltenG = false;
        // A later restore carries this 0 into fEWRep.
        ErneuMerk.EWREPM = 0;
    }
}

// Save before restoring: a restore straight after ErneuMerkStandard overwrites the objects with
// zeros.
void ErneuVerteilungenMerken(bool w) {
    TErneuMerk& m = ErneuMerk;
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    TErneuRech& e = *ErneuRech;
    TNipaRech& n = *NipaRech;
    merken(w, a.fIVer1, m.IVer1M);
    merken(w, a.fIVer2, m.IVer2M);
    merken(w, a.fIVer3, m.IVer3M);
    merken(w, e.fPa11, m.Pa11M);
    merken(w, e.fPa12, m.Pa12M);
    merken(w, e.fPa13, m.Pa13M);
    merken(w, e.fPa21, m.Pa21M);
    merken(w, e.fPa22, m.Pa22M);
    merken(w, e.fPa23, m.Pa23M);
    merken(w, e.fPa31, m.Pa31M);
    merken(w, e.fPa32, m.Pa32M);
    merken(w, e.fPa33, m.Pa33M);
    merken(w, e.fEWErneu, m.EwErneuM);
    merken(w, e.fStreuErneu, m.StreuErneuM);
    merken(w, e.fEWRep, m.EWREPM);
    merken(w, n.fUGrNop1, m.UGrNop1M);
    merken(w, n.fOGrNop1, m.OGrNop1M);
    merken(w, n.fUGrNop2, m.UGrNop2M);
    merken(w, n.fOGrNop2, m.OGrNop2M);
    merken(w, n.fUGrNop3, m.UGrNop3M);
    merken(w, n.fOGrNop3, m.OGrNop3M);
    merken(w, n.fRei1, m.Rei1M);
    merken(w, n.fRei2, m.Rei2M);
    merken(w, n.fRei3, m.Rei3M);
}

bool ErneuVorgabenSetzen(Integer a, Integer b, Integer c) {
    // Drops an error status left by an earlier calculation.
    RechenStatus = 0;
    TAnalyseVorgabe& v = *AnalyseVorgabe;
    v.fMethSch1 = v.fMethSch2 = v.fMethSch3 = u'P';
    v.fRepSch = v.fReSch = true;
    ErneuZusatzSchalter.fill(false);
    v.fSti1 = v.fSti2 = v.fSti3 = false;
    // The first argument belongs to distribution 2 and the second to 1: (0, 1, 1) switches on
    // fSti2 alone.
    if (a == 0) v.fSti2 = true;
    if (b == 0) v.fSti1 = true;
    if (c == 0) v.fSti3 = true;
    return true;
}

void ErneuVorgabenUebernehmen(Integer art) {
    TAnalyseVorgabe& v = *AnalyseVorgabe;
    // Kinds other than 1 and 2 change nothing.
    if (art == 1) {
        ErneuRech->fSti1 = ErneuRech->fSti2 = ErneuRech->fSti3 = false;
        v.fMethSch1 = v.fMethSch2 = v.fMethSch3 = u'P';
        v.fReSch = v.fRepSch = true;
    } else if (art == 2) {
        TNipaRech& n = *NipaRech;
        n.fUGrNop2 = n.fUGrNop;
        n.fOGrNop2 = n.fOGrNop;
        n.fRei2 = n.fReiI;
        // Maps series types 37..40 to 1..4, so fIVert must be a series type here.
        v.fIVer2 = v.fIVert - 36;
        n.fAnfVer2 = n.fAnfVerNop;
        ErneuRech->fEWErneu = n.fNopEW;
        ErneuRech->fStreuErneu = n.fNopStreu;
        // Copies the coefficients, so a later series estimate leaves the second distribution
        // unchanged.
        for (std::size_t i = 0; i < ReihenKoeffizienten2.size(); ++i)
            ReihenKoeffizienten2[i] = n.fReiKoff[i];
    }
}

bool ErneuStandardVorgaben() {
    ErneuVorgabenUebernehmen(1);
    // No argument is 0, so all three sample switches end up off.
    return ErneuVorgabenSetzen(1, 2, 2);
}

Extended ErwartungswertWahl(bool parametrisch) {
    return parametrisch ? ParaRech->fEW : NipaRech->fNopEW;
}

QString RestnutzungQuantilText() {
    const Extended q = AnalyseVorgabe->fQuMRest;
    if (q >= 1) return StringTabellenText("Mittlere ");
    // Rounds to a tenth of a percent: 0.125 gives 125, then 12.5; 0.9999 gives 100.
    const double prozent = static_cast<double>(RundenGerade(q * 1000)) / 10;
    QString zahl = QString::number(prozent, 'g', 15);
    // QString::number writes a point whatever the locale, hence the replacement.
    zahl.replace(u'.', FormatKopie.DecimalSeparator);
    return zahl + QStringLiteral(" %");
}

void WeiBayesSetzen(bool an) {
    WeiBayesSchalter = an;
}

QString WeiBayesText(bool kurz) {
    return kurz ? QStringLiteral("WeiBayes") : StringTabellenText("WeiBayes-Schätzung");
}

void ErgebnisAuswahlPruefen(bool pruefen) {
    if (pruefen)
        for (Integer k = TErgebnisAuswahl::Erstes; k <= TErgebnisAuswahl::Letztes; ++k)
            if (ErgebnisAuswahl[k] == 1) return;
    ErgebnisAuswahlStandard();
}

void ErgebnisAuswahlStandard() {
    for (Integer k = TErgebnisAuswahl::Erstes; k <= TErgebnisAuswahl::Letztes; ++k)
        ErgebnisAuswahl[k] = k <= 40 ? 1 : 0;
}

// The caller keeps summe between calls, so the share is cumulative: bezug 200, summe 50 and
// zuwachs 30 give 80 and 40 percent.
double AnteilMitFarbe(double bezug, double& summe, double zuwachs, Integer& farbe) {
    summe += zuwachs;
    const double anteil = WertIstNull(summe) || WertIstNull(bezug) ? 0 : summe / bezug * 100;
    // PRW2 is a width added to PRW1: with 80 and 15 the second colour reaches up to 95. A PRW3 of
    // 0 turns the third colour off.
    if (anteil <= PRW1)
        farbe = PRC1;
    else if (anteil > PRW1 + PRW2 && PRW3 != 0)
        farbe = PRC3;
    else
        farbe = PRC2;
    return anteil;
}

QString ErsatzstueckzahlArtText(bool mitUeberschrift) {
    QString text =
        mitUeberschrift ? StringTabellenText("Art der Ersatzstückzahlberechnung: ") : QString();
    return text + (ET_MittelWertBerechnung
                       ? StringTabellenText("Mittelwert der Ersatzstückzahl")
                       : StringTabellenText("Stückzahl zu einer vorgegebenen Sicherheit"));
}
