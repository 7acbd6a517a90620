/*
 * Runs the distribution fit for a candidate group and words its verdict. A fit resolves group and
 * model, checks the user's marks if no model is named, calls the fitting routine through the
 * injectable strategy and turns the shared `RechenStatus` into a yes or no. Marks, presets and the
 * fit level live in the global analysis objects, so the routines depend on what earlier calls left
 * there.
 */
#include "bestesverteilung.h"
#include "bestesuche.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "empirisch.h"
#include "modellauswertung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "verteilungsgruppen.h"
#include "weibullnetz.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <QVariant>
#include <exception>

TStichGrafTyp StichGrafTyp;

namespace {

// Types 22..26 and 31..36 never count as candidates, even when marked.
bool IstPlatzhalter(Integer n) {
    return (n >= 22 && n <= 26) || (n >= 31 && n <= 36);
}

// Puts the user's 40 function marks back when it goes out of scope, whatever the fit did.
class FunktionsmarkenWache {
public:
    // The copy is taken at construction, so the guard has to exist before any step that may change
    // the marks.
    FunktionsmarkenWache() : gemerkt_(ParaRech->fFuMark) {}
    ~FunktionsmarkenWache() {
        for (Integer i = 1; i <= 40; ++i)
            ParaRech->fFuMark[i] = gemerkt_[i];
    }
    // A copied guard would write the marks back a second time, at a later moment, hence no copies.
    FunktionsmarkenWache(const FunktionsmarkenWache&) = delete;
    FunktionsmarkenWache& operator=(const FunktionsmarkenWache&) = delete;

private:
    TIntAnzFeld gemerkt_;
};

void FitFehlerMelden(const QString& ausnahme) {
    const QString titel = QStringLiteral("Beste Verteilung: Fehler bei ") +
                          VerteilungsTypKurztext(AnalyseVorgabe->fIVert);
    FensterTitelMelden(titel);
    DiagnoseText = titel;
    AusnahmeAnzeige(ausnahme);
    // Set last, so 98 stands even if the title or the display above touched the status.
    RechenStatus = 98;
}

} // namespace

bool FunktionsmarkenPruefen(Integer gruppe, bool meldung) {
    // Group 2 scans 37..40, group 1 scans 1..21 and any other group 1..40. With group 0 and only
    // type 38 marked, the scan meets the mark but the test for `i > 21` drops it, so the count
    // stays 0 and the status becomes 54.
    const Integer von = gruppe == 2 ? 37 : 1;
    const Integer bis = gruppe == 1 ? 21 : 40;
    Integer anzahl = 0;
    for (Integer i = von; i <= bis; ++i) {
        if (IstPlatzhalter(i) || ParaRech->fFuMark[i] != 1) continue;
        // All models and the parametric group need a marked parametric type.
        if (gruppe != 2 && i > 21) continue;
        ++anzahl;
    }
    if (anzahl > 0) return true;
    RechenStatus = 54;
    if (meldung)
        AuswertungsMeldung(QStringLiteral("Keine gültigen Verteilungen ausgewählt,\r\n"
                                          "überprüfen Sie die Verteilungsauswahl !"),
                           1, false);
    return false;
}

bool BesteVerteilungBestimmen(Integer gruppe, Integer modell) {
    if (!StichprobenumfangAusreichend()) return false;
    KonfidenzniveauBegrenzen();
    FunktionsmarkenWache marken;
    // Resolution comes before the mark check and the fit, because both work with the resolved
    // group and model.
    GruppenModellAufloesen(gruppe, modell);
    try {
        VerteilungstypAnpassen(modell);
        SanduhrAn();
        // A named model needs no marks. For model 0 without a usable mark the fit is skipped, and
        // `StatusKontrolle` below judges the status 54 set by the check.
        if (modell != 0 || FunktionsmarkenPruefen(gruppe, false)) {
            EmpKonfNachModus();
            WegAufruf(AuswertungsWeg.verteilungsanpassung, Verteilungsanpassung, gruppe, modell,
                      KonfidenzRecord);
        }
        SanduhrAus();
        return StatusKontrolle();
    } catch (const std::exception& e) {
        SanduhrAus();
        FitFehlerMelden(QString::fromUtf8(e.what()));
    } catch (...) {
        SanduhrAus();
        FitFehlerMelden(QString());
    }
    return false;
}

bool AnpassungstestAngenommen() {
    const Extended erg = ParaRech->fSicherErg;
    // An undefined level is ruled out before the comparison, since the marker value must not be
    // compared as a number. Equality accepts: level 0.95 against preset 0.95 passes.
    return StichprobeVorhanden() && !WertUndefiniert(erg) && erg <= AnalyseVorgabe->fSicherVor;
}

void AnpassungstestText(bool mitTestName, QString& text) {
    // Written first, so the early return below leaves a complete text.
    text = QStringLiteral("Anpassungstest nicht durchgeführt bzw. nicht möglich");
    const Extended erg = ParaRech->fSicherErg;
    if (!StichprobeVorhanden() || WertUndefiniert(erg)) return;
    const QString niveau = VariantZahlKurz(QVariant(static_cast<double>(erg)));
    const QString praefix =
        mitTestName ? AnpassungstestName(AnalyseVorgabe->fIAnp) + QStringLiteral(": ") : QString();
    text = praefix +
           (AnpassungstestAngenommen() ? QStringLiteral("Annahme mit ")
                                       : QStringLiteral("Ablehnung mit ")) +
           niveau + QStringLiteral(" (Konfidenzniveau: ") +
           GleitTextAllgemein(AnalyseVorgabe->fSicherVor) + u')';
}

Integer Verteilungsauswahlkontrolle(Integer gruppe, bool melden) {
    // Group 3 has no marks to count; 1 tells the caller that the selection is usable.
    if (gruppe == 3) return 1;
    Integer anzahl = 0;
    for (Integer i = 1; i <= 40; ++i)
        if (VerteilungsTypGueltig(gruppe, i, false) && ParaRech->fFuMark[i] == 1) ++anzahl;
    if (anzahl == 0 && melden)
        AuswertungsMeldung(QStringLiteral("Keine gültige Verteilungsauswahl vorhanden!\r\n"
                                          "Bitte überprüfen Sie die Verteilungsauswahl für beste "
                                          "Verteilung!"),
                           1, true);
    return anzahl;
}

// `MinBeO` is not assigned here and keeps its value, 0 from the initializer at start-up.
void AuswertungsVorgabenSetzen() {
    StichEin->fUGr = 0;
    StichEin->fOGr = 500;
    ParaRech->fPar1 = 2;
    ParaRech->fPar2 = 250;
    ParaRech->fPar3 = 0;
    TStichGrafTyp& g = StichGrafTyp;
    g.Objekte = 10;
    g.MaxBeO = 4;
    g.IntBeo = 50;
    g.MiX = 0;
    g.MaX = 800;
    g.NachkommaStellen = 0;
    g.Tit = QStringLiteral("Dichtungswechsel");
    g.TitX = QStringLiteral("Tausendkilometer");
    g.TitY = QStringLiteral("Fahrzeug ");
    g.ObName = QStringLiteral("Fahrzeuge");
}
