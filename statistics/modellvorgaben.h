#pragma once
// Preset records that outlive one analysis: the model-selection presets, the remembered
// renewal set-up, the WeiBayes switch and the selection of result items shown in reports.

#include "basistypen.h"

#include <QString>
#include <array>

// Model-selection presets proposed to the user.
struct TModellAuswahlRecord {
    QString Vorgabe_Analysebeschreibung; // at most 150 characters
    QString Vorgabe_Analysebearbeiter;   // at most 150 characters
    QString Vorgabe_Kommentar;           // at most 150 characters
    TDateTime Vorgabe_AnalyseDatum = 0;
    bool KonfSchVorgabe = false;       // confidence bounds wanted
    Integer VertKlasVorgabe = 0;       // 0 best, 1 best parametric, 2 best non-parametric, 3 chosen
    Integer IVertVorgabe = 0;          // preselected model number
    double IrtumsWktVorgabe = 0;       // error probability
    Extended LDMinVorgabe = 0;         // lower lifetime limit
    Extended LDMaxVorgabe = 0;         // upper lifetime limit
    bool GrenzenAusStichprobe = false; // take the limits from the sample
};

// Remembered renewal and spare-part settings: six option groups, three distribution presets
// (F, F1, G) and a copy (M) of the three renewal distributions.
struct TErneuMerk {
    Integer Me_ItemIndex1 = 0, Me_ItemIndex2 = 0, Me_ItemIndex3 = 0;
    Integer Me_ItemIndex4 = 0, Me_ItemIndex5 = 0, Me_ItemIndex6 = 0;
    Integer Me_RNDIndex = 0;
    Integer Me_IVertF = 0;
    Extended Me_Par1F = 0, Me_Par2F = 0, Me_Par3F = 0;
    Word Me_ZE_ARTF = 0;
    QString Me_DatenQF;
    bool Me_BeibehaltenF = false;
    Integer Me_IVertF1 = 0;
    Extended Me_Par1F1 = 0, Me_Par2F1 = 0, Me_Par3F1 = 0;
    Word Me_ZE_ARTF1 = 0;
    QString Me_DatenQF1;
    bool Me_BeibehaltenF1 = false;
    Integer Me_IVertG = 0;
    Extended Me_Par1G = 0, Me_Par2G = 0, Me_Par3G = 0;
    Word Me_ZE_ARTG = 0;
    QString Me_DatenQG;
    bool Me_BeibehaltenG = false, Me_BeibehaltenV = false;
    Integer IVer2M = 0;
    Extended Pa21M = 0, Pa22M = 0, Pa23M = 0, EwErneuM = 0, StreuErneuM = 0, UGrNop2M = 0,
             OGrNop2M = 0;
    Integer Rei2M = 0, IVer1M = 0;
    Extended Pa11M = 0, Pa12M = 0, Pa13M = 0, UGrNop1M = 0, OGrNop1M = 0;
    Integer Rei1M = 0, IVer3M = 0;
    Extended Pa31M = 0, Pa32M = 0, Pa33M = 0, EWREPM = 0, UGrNop3M = 0, OGrNop3M = 0;
    Integer Rei3M = 0;
};

// One selection flag per result item -7..86 (1 = shown), indexed by the item number.
class TErgebnisAuswahl {
public:
    static constexpr Integer Erstes = -7;
    static constexpr Integer Letztes = 86;
    Byte& operator[](Integer nummer) { return flags_.at(static_cast<std::size_t>(nummer + 7)); }
    Byte operator[](Integer nummer) const {
        return flags_.at(static_cast<std::size_t>(nummer + 7));
    }
    void fill(Byte wert) { flags_.fill(wert); }

private:
    std::array<Byte, 94> flags_{};
};

extern TModellAuswahlRecord ModellAuswahl;
extern TErneuMerk ErneuMerk;
// The current Weibull estimate is a WeiBayes estimate.
extern bool WeiBayesSchalter;
extern TErgebnisAuswahl ErgebnisAuswahl;
// Three further texts of the model selection, read and set by the characteristic-value texts
// and the reliability-analysis run; cleared at start-up.
extern std::array<QString, 3> ModellAuswahlZusatzTexte;
// Three further switches of the renewal set-up; `ErneuVorgabenSetzen` clears them.
extern std::array<bool, 3> ErneuZusatzSchalter;

// Start-up of the presets: clears the further texts, sets the model-selection presets, clears
// the WeiBayes switch and the item selection, and sets the renewal defaults.
void ModellVorgabenInitialisieren();

// Confidence bounds off, best distribution, Weibull, error probability 0.1, limits 0..500;
// texts, date and `GrenzenAusStichprobe` stay.
void InitModellAuswahlRecord();
// Zero-fills `ErneuMerk` and sets its defaults (groups 2 and 3 index 2, Weibull 2/200/0).
void ErneuMerkStandard();
// Clears the keep flags of the F, F1 and G presets (G also clears `EWREPM`).
void ErneuMerkerLoeschen(bool loeschenF, bool loeschenF1, bool loeschenGV);
// Copies the three renewal distributions between the analysis objects and `ErneuMerk`;
// `wiederherstellen` copies from `ErneuMerk` into the objects.
void ErneuVerteilungenMerken(bool wiederherstellen);
// Parametric renewal with repair; a, b, c = 0 switch on the sample of distribution 2, 1, 3.
bool ErneuVorgabenSetzen(Integer a, Integer b, Integer c);
// Kind 1: parametric presets; kind 2: the current series estimate as second distribution.
void ErneuVorgabenUebernehmen(Integer art);
// `ErneuVorgabenUebernehmen` (1), then `ErneuVorgabenSetzen` (1, 2, 2).
bool ErneuStandardVorgaben();
// The mean of the parametric (true) or the series estimate.
Extended ErwartungswertWahl(bool parametrisch);
// "Mittlere " for a residual-life mode of 1 or more, else the quantile as "10 %".
QString RestnutzungQuantilText();
void WeiBayesSetzen(bool an);
// "WeiBayes" (short) or "WeiBayes-Schätzung".
QString WeiBayesText(bool kurz);
// Keeps a selection with at least one item when `pruefen`, else restores the default.
void ErgebnisAuswahlPruefen(bool pruefen);
// Items -7..40 selected, 41..86 not.
void ErgebnisAuswahlStandard();
// Adds `zuwachs` to `summe` and returns the share of `bezug` in percent (0 for a zero sum or
// reference); `farbe` gets the Pareto colour of the share (options PRW1..3, PRC1..3).
double AnteilMitFarbe(double bezug, double& summe, double zuwachs, Integer& farbe);
// The kind of spare-part quantity (option `ET_MittelWertBerechnung`), with caption if asked.
QString ErsatzstueckzahlArtText(bool mitUeberschrift);
