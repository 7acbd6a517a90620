/*
 * Prepares a test plan of test places, failures and observation time, optionally based on the
 * current sample. `VersuchsplanDialog` loads the last entries from the program's ini file, runs
 * the dialog through its port and saves the entries again. The checks return their messages as
 * text, and an empty text means accepted. `VersuchsplanPruefen` must come before
 * `VersuchsplanAnnehmen`, which uses the numbers the former put into `vorgabe`. The sample record,
 * the data matrix and the sample head are shared globals that these functions change directly.
 */
#include "versuchsplan.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "ergebnistexte.h"
#include "homeordner.h"
#include "inidatei.h"
#include "kanalkopf.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "spezialfunktionen.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <algorithm>
#include <cmath>
#include <limits>

QString VPBeschreibung;
QString VPKommentar;
QString VPDimension;
// Set when the texts come from a sample; `VersuchsplanAnnehmen` then leaves the sample's own head
// alone.
bool VersuchsplanStichprobeUebernommen = false;

// Without an installed dialog the answer is false, the same as a cancelled one.
Port<bool(TAnalyseVorgabe&, Integer)> VersuchsplanDialogDienst{
    "VersuchsplanDialogDienst", PortBedarf::Programm,
    [](TAnalyseVorgabe&, Integer) { return false; }};

namespace {

const QString kPlanSektion = QStringLiteral("Optionen");

// Values of one column of the data matrix (row 0 holds the count).
std::vector<Extended> spalte(Integer w) {
    std::vector<Extended> werte;
    const auto n = static_cast<Integer>(DatenMatrixLesen(w, 0));
    // The height bounds the loop as well as the count, so a count larger than the column cannot
    // lead past its last row: count 5 with height 4 reads rows 1 to 3.
    for (Integer i = 1; i <= n && i < DatenMatrixHoehe(w); ++i)
        werte.push_back(DatenMatrixLesen(w, i));
    return werte;
}

Extended groessterWert(const std::vector<Extended>& werte) {
    // The empty case is split off because there is no largest element to dereference; callers test
    // for the undefined value.
    return werte.empty() ? UndefiniertWert : *std::max_element(werte.begin(), werte.end());
}

void fehler(QString& text, const QString& zeile) {
    if (!text.isEmpty()) text += QStringLiteral("\r\n");
    text += zeile;
}

// A whole number of 32 bits; false for anything else.
bool ganzzahl(const QString& text, Integer& wert) {
    // Read in 64 bits first, so that 3000000000 is recognised as too large instead of wrapping to
    // another number. On failure `wert` keeps its old value.
    qint64 v = 0;
    if (!GanzzahlTextLesen(text, v) || v < std::numeric_limits<Integer>::min() ||
        v > std::numeric_limits<Integer>::max())
        return false;
    wert = static_cast<Integer>(v);
    return true;
}

// A finite number in integer or decimal form; false for anything else.
bool zahl(const QString& text, Extended& wert) {
    const Extended v = TextInZahl(text.trimmed());
    // The test is made in double, so a number that only fits the wider type counts as infinite and
    // is refused.
    if (WertUndefiniert(v) || !std::isfinite(static_cast<double>(v))) return false;
    wert = v;
    return true;
}

} // namespace

void VersuchsplanOptionen(TAnalyseVorgabe& vorgabe, QChar modus) {
    TIniDatei ini(ProgrammIniDatei());
    // 'R' reads, any other letter writes. When reading, the present values serve as defaults, so a
    // missing key changes nothing.
    if (modus == u'R') {
        VPBeschreibung = ini.ReadString(kPlanSektion, QStringLiteral("VPBeschreibung"), VPBeschreibung);
        VPKommentar = ini.ReadString(kPlanSektion, QStringLiteral("VPKommentar"), VPKommentar);
        VPDimension = ini.ReadString(kPlanSektion, QStringLiteral("VPDimension"), VPDimension);
        vorgabe.fPPAnz = ini.ReadInteger(kPlanSektion, QStringLiteral("PPAnz"), vorgabe.fPPAnz);
        vorgabe.fPPAus = ini.ReadInteger(kPlanSektion, QStringLiteral("PPAus"), vorgabe.fPPAus);
        Extended t = vorgabe.fPPZeit;
        // `fPPZeit` is replaced only by a readable number; otherwise the value already there
        // stays.
        if (zahl(ini.ReadString(kPlanSektion, QStringLiteral("PPZeit"), QString()), t))
            vorgabe.fPPZeit = t;
        return;
    }
    ini.BatchBeginn();
    ini.WriteString(kPlanSektion, QStringLiteral("VPBeschreibung"), VPBeschreibung);
    ini.WriteString(kPlanSektion, QStringLiteral("VPKommentar"), VPKommentar);
    ini.WriteString(kPlanSektion, QStringLiteral("VPDimension"), VPDimension);
    ini.WriteInteger(kPlanSektion, QStringLiteral("PPAnz"), vorgabe.fPPAnz);
    ini.WriteInteger(kPlanSektion, QStringLiteral("PPAus"), vorgabe.fPPAus);
    // With its decimals: a rounded T of 0.5 would come back as 0 and be refused.
    ini.WriteString(kPlanSektion, QStringLiteral("PPZeit"),
                    QString::number(static_cast<double>(vorgabe.fPPZeit), 'g', 15));
    ini.BatchEndeMelden();
}

bool VersuchsplanMitStichprobe(Integer plan) {
    // For these plans `VersuchsplanPruefen` also compares the entries with the sample; for the
    // others only the numbers themselves count.
    return plan == 0 || plan == 1 || plan == 3;
}

QString VersuchsplanStichprobePruefen(Integer plan) {
    QString text;
    TStichEin& s = *StichEin;
    if (!StichprobeVorhanden()) {
        // A pending calculation status explains the lack of a sample best; with none pending, the
        // text of status 9 is used.
        const Integer code = RechenStatus != 0 ? RechenStatus : 9;
        fehler(text, StatusText(code));
        s.fNa = s.fNr = s.fNl = 0;
        return text;
    }
    if (!KleinerGleichTolerant(0, s.fUGr))
        fehler(text, QStringLiteral("Stichprobe darf keine negativen Werte enthalten !"));
    if (plan == 3 && s.fNa < 1) fehler(text, QStringLiteral("Stichprobe muss Ausfälle enthalten !"));
    if (s.fNl > 0)
        fehler(text, QStringLiteral("Stichprobe darf keine Linkszensierungen enthalten !"));
    const std::vector<Extended> rechts = spalte(2);
    if (s.fNr > 0 && !rechts.empty()) {
        const auto [erste, letzte] = std::minmax_element(rechts.begin(), rechts.end());
        // The spread is measured relative to the largest censoring time. With 1000 as the largest,
        // 999.995 gives 0.000005 and passes, while 999.9 gives 0.0001 and is refused.
        if (std::fabs((*letzte - *erste) / *letzte) > 1e-5L)
            fehler(text,
                   QStringLiteral("Stichprobe darf keine unterschiedlichen Zensierungen enthalten !"));
        const Extended ausfall = groessterWert(spalte(1));
        // For plan 3 the common censoring time must also match the largest failure: 500 against
        // 480 deviates by 0.04 and is refused. Without failures there is nothing to compare, and
        // the check above has already reported that.
        if (plan == 3 && !WertUndefiniert(ausfall) &&
            std::fabs((*letzte - ausfall) / *letzte) > 1e-5L)
            fehler(text, QStringLiteral("Zensierungen müssen gleich größtem Ausfallwert sein !"));
    }
    return text;
}

void VersuchsplanStichprobeUebernehmen(Integer plan, bool beschreibung, TVersuchsplanTexte& texte) {
    const TStichEin& s = *StichEin;
    if (beschreibung) {
        texte.bezeichnung = AktStichKopf.KNam;
        texte.kommentar = AktStichKopf.Komm;
        texte.merkmal = AktStichKopf.Dimension;
    }
    StichEin->fNl = 0;
    texte.n = QString::number(s.fUmfang);
    texte.r = QString::number(s.fNa);
    // Only plans 1 and 3 derive the time from the sample, plan 1 from its upper limit and plan 3
    // from its largest failure; otherwise the time already entered stays.
    if (plan == 1) texte.t = GleitTextAllgemein(s.fOGr);
    if (plan == 3) texte.t = GleitTextAllgemein(groessterWert(spalte(1)));
    VersuchsplanStichprobeUebernommen = true;
}

QString VersuchsplanPruefen(Integer plan, const TVersuchsplanTexte& texte,
                            TAnalyseVorgabe& vorgabe) {
    QString text;
    Integer n = 0, r = 0;
    Extended t = 0;
    // If one of the three texts is unreadable, the function ends here with `vorgabe` untouched,
    // since the checks below need all three numbers.
    if (!ganzzahl(texte.n, n) || !ganzzahl(texte.r, r) || !zahl(texte.t, t))
        return QStringLiteral("Ungültige Vorgabewerte");
    // Stored before the range checks, so `vorgabe` holds the entered numbers even when the plan is
    // then refused.
    vorgabe.fPPAnz = n;
    vorgabe.fPPAus = r;
    vorgabe.fPPZeit = t;
    if (n < 1) fehler(text, QStringLiteral("Anzahl Prüfplätze muß > 0 sein"));
    if (t < 1e-9L)
        fehler(text, QStringLiteral("Beobachtungsdauer muß > ") + GleitTextAllgemein(1e-9L) +
                         QStringLiteral(" sein "));
    // Zero failures pass here for plans 1 and 2, but plan 2 is caught by the check at the end, so
    // only plan 1 accepts a test without failures.
    if (plan == 1 || plan == 2) {
        if (r < 0) fehler(text, QStringLiteral("Anzahl Ausfälle muß >= 0 sein"));
    } else if (r < 1) {
        fehler(text, QStringLiteral("Anzahl Ausfälle muß > 0 sein"));
    }
    if (VersuchsplanMitStichprobe(plan)) {
        TStichEin& s = *StichEin;
        if (!StichprobeVorhanden()) {
            fehler(text, QStringLiteral("Es wurde noch keine Stichprobe eingelesen"));
        } else {
            if (n < s.fUmfang) {
                fehler(text, QStringLiteral("Anzahl Prüfplätze < Stichprobenumfang ") +
                                 QString::number(s.fUmfang));
            } else if (n > s.fUmfang && t >= 1e-9L) {
                // The items still running at the end of the test are right-censored at T.
                const Integer rechts = n - s.fNa;
                // One row more than items, because row 0 holds the count.
                DatenMatrixSpaltenReset(2, rechts + 1);
                DatenMatrixSchreiben(2, 0, rechts);
                for (Integer i = 1; i <= rechts; ++i)
                    DatenMatrixSchreiben(2, i, t);
                // The counts in the sample record and the censoring settings must follow the
                // matrix, otherwise they would describe the old, smaller sample.
                s.fNr = rechts;
                s.fUmfang = s.fNa + rechts;
                AnzahlRechtszens = rechts;
                AktZensArt = 1;
                vorgabe.fZe = 1;
            }
            if (r != s.fNa)
                fehler(text, QStringLiteral("Anzahl Ausfälle <> Ausfälle in Stichprobe ") +
                                 QString::number(s.fNa));
            // Plan 1 ends at a fixed time, so no sample value may lie beyond it; equality is
            // allowed.
            if (plan == 1 && t < s.fOGr)
                fehler(text, QStringLiteral("Beobachtungsdauer < Stichprobenmaximum ") +
                                 GleitTextAllgemein(s.fOGr));
        }
    }
    if ((plan == 2 || plan == 4) && r < 1)
        fehler(text, QStringLiteral("Anzahl Ausfälle muß > 0 sein !"));
    return text;
}

void VersuchsplanAnnehmen(const TVersuchsplanTexte& texte, TAnalyseVorgabe& vorgabe) {
    LDMerkmalGrafikSetzen(texte.merkmal.left(255), false);
    // Without a sample there are no data to take limits from, so the sample and drawing range
    // becomes 0 to T. This relies on `fPPZeit` having been set by the check.
    if (!StichprobeVorhanden()) {
        StichEin->fUGr = 0;
        StichEin->fOGr = vorgabe.fPPZeit;
        vorgabe.fUGrZeich = 0;
        vorgabe.fOGrZeich = vorgabe.fPPZeit;
        ZeichengrenzenSetzen();
        GemerkteZeichenGrenzen = {0, vorgabe.fPPZeit};
    }
    // Row 0 of the failure column is its count, so the planned number of failures is entered
    // there.
    DatenMatrixSchreiben(1, 0, vorgabe.fPPAus);
    if (!VersuchsplanStichprobeUebernommen) {
        AktStichKopf.KNam = KanalText(texte.bezeichnung);
        AktStichKopf.Komm = KanalText(texte.kommentar);
        AktStichKopf.Dimension = KanalText(texte.merkmal);
    }
    // Read back from the head rather than from the dialog texts, so the saved entries match the
    // head in both cases, whether typed in or taken from a sample.
    VPBeschreibung = AktStichKopf.KNam;
    VPKommentar = AktStichKopf.Komm;
    VPDimension = AktStichKopf.Dimension;
}

bool VersuchsplanDialog(TAnalyseVorgabe& vorgabe, Integer plan) {
    // Must be cleared before the dialog runs, or the mark of an earlier plan would keep newly
    // typed texts out of the sample head.
    VersuchsplanStichprobeUebernommen = false;
    VersuchsplanOptionen(vorgabe, u'R');
    if (StichprobeVorhanden()) LeereDatenMatrix();
    const bool ok = VersuchsplanDialogDienst(vorgabe, plan);
    // Saved after a cancelled dialog too; the return value alone tells the caller whether the plan
    // was accepted.
    VersuchsplanOptionen(vorgabe, u'W');
    return ok;
}

bool VersuchsplanTasteZulassen(QChar taste, bool zeit, QChar dezimal) {
    const char16_t c = taste.unicode();
    // Lets control and editing codes through for both kinds of field. A space (32) lies between
    // the two ranges and is refused.
    if ((c >= 1 && c <= 27) || (c >= 33 && c <= 40) || c == 45 || c == 47) return true;
    // The range from '+' to '9' also takes in comma, minus, point and slash. With the exponent
    // letters, 1.5E3 can be typed as a time but not as a count. Only single keys are judged here;
    // whether the whole text is a number is decided by `VersuchsplanPruefen`.
    if (zeit) return (c >= u'+' && c <= u'9') || c == u'E' || c == u'e' || taste == dezimal;
    return c == u'+' || c == u'-' || (c >= u'0' && c <= u'9');
}

void VersuchsplanZuruecksetzen() {
    // The texts are the defaults for the next reading of the ini file, so leftovers would reappear
    // wherever a key is missing.
    VPBeschreibung.clear();
    VPKommentar.clear();
    VPDimension.clear();
    VersuchsplanStichprobeUebernommen = false;
    VersuchsplanDialogDienst.zuruecksetzen();
}
