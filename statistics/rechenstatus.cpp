/*
 * Holds the state by which a running calculation reports failure, progress and a user's wish to
 * stop. Numeric code leaves a code in `RechenStatus`; callers test it with `RechenStatusZulaessig`
 * and fetch its message from `StatusText`. Long loops call `SchrittMelden` or `SchritteMelden`,
 * which count the work, inform the progress callback and poll for an abort; on false the loop has
 * to end. A confirmed abort is itself a status code, so it travels the same way as a failure.
 * `StatusZuruecksetzen` belongs before the next calculation, since code and request otherwise stay
 * set.
 */
#include "rechenstatus.h"

#include "analyseobjekte.h"
#include "meldung.h"
#include "nachrichten.h"
#include "stringtabelle.h"

// Each thread has its own code, so a caller must test it on the thread that calculated. The abort
// request, step counter and step text below are shared by all threads.
JE_FADEN constinit thread_local Integer RechenStatus = 0;
bool AbbruchAnforderung = false;
// Running total of reported steps; `StatusZuruecksetzen` does not set it back.
Integer SchrittZaehler = 0;
QString SchrittText;

// The default does nothing, so calculations also run when no progress display is installed.
Port<void(const QString&, Integer)> FortschrittRueckruf("FortschrittRueckruf", PortBedarf::Vorgabe,
                                                        [](const QString&, Integer) {});
// The question and the cursor go through the program's message box and cursor, so the window
// that the UI installs there is the one the user sees.
Port<bool(const QString&)> AbbruchFrage("AbbruchFrage", PortBedarf::Programm, FrageJaNein);
Port<void(bool)> SanduhrSetzen("SanduhrSetzen", PortBedarf::Programm,
                               [](bool an) { CursorSetzen(an ? 1 : 0); });

// A positive list: a newly introduced code counts as a failure until it is added here. A code that
// is only a warning must be entered, or callers will stop on it.
bool StatusCodeZulaessig(Integer code) {
    switch (code) {
    case 0: case 5: case 6: case 48: case 50: case 51: case 53: case 55: case 58: case 70:
    case 99:
        return true;
    default:
        return false;
    }
}

bool RechenStatusZulaessig() { return StatusCodeZulaessig(RechenStatus); }

namespace {

// Fixed notation with two decimals and a point in any locale, so 12.5 gives "12.50".
QString FestText(Extended x) { return QString::number(static_cast<double>(x), 'f', 2); }

} // namespace

// Builds the message at the time of the call. Codes 5, 51, 70, 71 and 72 insert current values
// from the global analysis objects, so fetch their text before another calculation changes those
// objects.
QString StatusText(Integer code) {
    // Index 0 belongs to code 20, so the order of the entries is fixed: code 25 takes index 5, the
    // normal distribution. A new entry needs a matching array size and range check below.
    static const char* const kTypFehler[21] = {
        "Stichprobe oder Parametervorgabe ungeeignet für Exponentialverteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Weibullverteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Maxwellverteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Erlangverteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Gammaverteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Normalverteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Lognormalverteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für gest. Normalverteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für inverse Gaußverteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Birnbaum-Saunders-Verteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Extremwert-I-Verteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Extremwert-II-Verteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Laplaceverteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Gleichverteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Paretoverteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Cauchyverteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für logistischen Verteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Potenzverteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Beta-I-Verteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Beta-II-Verteilung !",
        "Stichprobe oder Parametervorgabe ungeeignet für Badewannenverteilung !",
    };
    if (code >= 20 && code <= 40) return StringTabellenText(kTypFehler[code - 20]);
    // Composed messages look up their fixed pieces separately, including the blanks at their ends;
    // the inserted names and numbers do not pass through this lookup.
    auto st = [](const char* t) { return StringTabellenText(t); };
    switch (code) {
    case 0: return st("Berechnung fehlerfrei !");
    case 2: return st("Spannbreite der Stichprobe zu groß !");
    case 3: return st("Index für Verteilungsfunktion nicht vereinbart !");
    case 4: return st("Argument Gamma- oder Psi-Funktion unzulässig !");
    case 5: return AnpassungstestName(AnalyseVorgabe->fIAnp) + st(" abgelehnt !");
    case 6: return st("Obere SP-Grenze kleiner gleich untere SP-Grenze! Beide wurden gleichgesetzt!");
    case 7: return st("Zensierungstyp nicht vereinbart !");
    case 8: return st("Likelihood-Konvergenz bei gest. NV gestört !");
    case 9: return st("Stichprobenumfang zu gering !");
    case 10: return st("Keine Daten für Stichprobe vorhanden !");
    case 11: return st("\"Beste Verteilung\" nicht berechenbar !");
    case 12: return st("Planungsperiode zu groß !");
    case 13: return st("Mittl. Nutzungsdauer < untere SP-Grenze !");
    case 14: return st("Unangepasste Vorgaben für untere bzw. obere Stichprobengrenze !");
    case 15: return st("Maßstab (obere Grenze) zu groß !");
    case 16: return st("Vereinbarte Datenmatrix zu klein für Datenmenge !");
    case 17: return st("ASCII-File hat falsche Struktur !");
    case 18: return st("Übergabeparameter bei ParaKonf fehlerhaft !");
    case 19: return st("Fehlerhafte Vorgabe für Parameterschätzung !");
    case 41: return st("Vorgabe des Verschiebungsparameters P3 passt nicht zur Stichprobe !");
    case 42: return st("Parametervorgabe der Chi-Quadrat-Verteilung unzulässig !");
    case 43: return st("Parametervorgabe der F-Verteilung unzulässig !");
    case 44: return st("Parametervorgabe der T-Verteilung unzulässig !");
    case 45: return st("Kein Versuchsplan ausgewählt !");
    case 46: return st("Vervollständigung der SP nicht möglich !");
    case 47: return st("Verteilungs-Zuordnungen haben sich verschoben !");
    case 48: return st("Bestimmung parametrischer Konfidenzgrenzen nicht möglich !");
    case 49: return st("Bedingungen für Lückenzensierung verletzt (Na>0) !");
    case 50: return st("Erneuerungsfunktion kann bei vorgegebener Verteilung fehlerhaft sein");
    // With `fMiNuVor` 120 and `fMiNuMax` 100 the inserted numbers read "120.00" and "100.00".
    case 51:
        return st("Bezugspunkt ") + FestText(ErneuRech->fMiNuVor) +
               st(" für Restnutzungsdauer zu groß !") + st(" Wurde auf Maximalwert ") +
               FestText(ErneuRech->fMiNuMax) + st(" gesetzt.");
    case 52: return st("Vorgabewert für vorbeugende IH muss kleiner sein als für Havarie-IH !");
    case 53: return st("Exponentenüberlauf bei Gleitkommarechnungen");
    case 54: return st("Es wurden keine Verteilungen ausgewählt oder es sind keine zulässig !");
    case 56: return st("Erneuerungsfunktion kann bei vorgegebener Verteilung nicht berechnet werden!");
    case 57: return st("Ersatzteilplanung: Unrealistische Vorgaben! Rechenaufwand zu groß! Abbruch !");
    case 58: return st("Warnung: Zu starke Dichtekorrektur bei Ersatzteilplanung !");
    case 59: return st("Fehlerhafte Vorgabe bei inverser Normalverteilung (InNo) !");
    case 60: return st("Träger im negativen Bereich! Forcierung nicht durchführbar !");
    case 61: return st("Austauschstrategie: Aktuelles Alter unglaubwürdig groß !");
    case 62: return st("IH - Paketbildung: In vorgegebener Zeit ist keine Maßnahme durchführbar !");
    case 66: return st("Floor: Gleitkommazahl zu groß für gesicherte Integer-Konvertierung !");
    case 70: return st("Kleinstes SP-Element ") + StichEin->fAusU + st(" könnte Ausreißer sein !");
    case 71: return st("Größtes SP-Element ") + StichEin->fAusO + st(" könnte Ausreißer sein !");
    case 72:
        return st("Beide Randelemente ") + StichEin->fAusU + st(" und ") + StichEin->fAusO +
               st(" der SP könnten Ausreißer sein !");
    case 80: return st("Sortierungsrichtung nicht korrekt (\"Auf\" oder \"Ab\") !");
    case 81:
        return st("4-Quadranten-Modell: Ungeeignete Verteilungsvorgabe in einem der ersten drei "
                  "Quadranten !");
    case 82: return st("Zeichen- oder Ausgabegrenzen zu eng oder untere Ausgabe zu klein gewählt !");
    case 90: return st("Datenmatrix bei DirektStichprobe zu klein !");
    case 94: return st("Momentenschätzung nicht möglich (Momente existieren nicht!) !");
    case 95: return st("Momentenschätzung nicht möglich (Datenproblem) !");
    case 96: return st("Wkt-Vorgabe nicht zwischen 0.0 und 1.0 !");
    case 97: return st("Nutzer-Abbruch !");
    case 98: return st("Ungünstige Daten haben Laufzeitfehler hervorgerufen !");
    case 99: return st("Kein oder nur ein Ausfall in Stichprobe !");
    default: return QString();
    }
}

// After a confirmed abort the code is 97 and the request is still set. Without this reset the next
// poll would report an abort at once, without asking.
void StatusZuruecksetzen() {
    RechenStatus = 0;
    AbbruchAnforderung = false;
}

// Only passes the report on: it neither counts the steps nor polls for an abort.
void FortschrittMelden(const QString& text, Integer schritte) { FortschrittRueckruf(text, schritte); }

// Without a request this returns at once, so it is cheap enough for loops. Otherwise it asks the
// user; Yes leaves the request set and the cursor at its default, No restores the hourglass and
// the earlier code.
bool AbbruchAbfragen() {
    if (!AbbruchAnforderung) return false;
    SanduhrSetzen(false);
    // The user has already confirmed, so further polls, for instance from enclosing loops while
    // they unwind, do not ask again.
    if (RechenStatus == StatusNutzerAbbruch) return true;
    const Integer vorher = RechenStatus;
    if (AbbruchFrage(StringTabellenText("Aktion beenden?"))) {
        RechenStatus = StatusNutzerAbbruch;
        return true;
    }
    // "No" goes on with the code held before the question, so a real failure is not erased.
    SanduhrSetzen(true);
    // Cleared after the answer, so the same request is not asked about at the next step; a request
    // raised while the question was open is dropped too.
    AbbruchAnforderung = false;
    RechenStatus = vorher;
    return false;
}

// Polls before it reports: a stop requested during this progress callback takes effect at the next
// poll. The step is counted and reported even when the user aborts.
bool SchrittMelden(const QString& text) {
    ++SchrittZaehler;
    SchrittText = text;
    const bool abbruch = AbbruchAbfragen();
    FortschrittMelden(text, 1);
    return !abbruch;
}

// Reports before it polls, so a stop requested during this callback already ends the current call
// with false. With n = 5 the counter rises by 5 and the callback receives 5 in a single call.
bool SchritteMelden(const QString& text, Integer n) {
    SchrittZaehler += n;
    SchrittText = text;
    FortschrittMelden(text, n);
    return !AbbruchAbfragen();
}
