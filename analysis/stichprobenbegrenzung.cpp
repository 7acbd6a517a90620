/*
 * Changes the data matrix of the current sample, either by cutting each value kind to its limits
 * or by adjusting events that lie beyond the last right-censoring, and then determines limits and
 * classes again. The dialog input is prefilled, checked and stored in GruppenGrenzen and the
 * sample header; AnpassungsModus then decides between StichWerteBegrenzt (0) and
 * StichprobeAnpassen. Both write the columns and the counters first and then call
 * StichprobeErstellen, which relies on those counters. Success is judged by the shared
 * RechenStatus, so it is reset before each run.
 */
#include "stichprobenbegrenzung.h"
#include "textcodec.h"

#include "analyseobjekte.h"
#include "dateiwerkzeuge.h"
#include "dynmatrix.h"
#include "empirisch.h"
#include "fortschritt.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "runden.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "undefiniert.h"
#include "zahlentext.h"
#include "zahlformat.h"
#include "zensuranpassung.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <vector>

// The order is shared by switches, texts and values: even indices are lower limits, odd ones upper
// limits, and index / 2 gives the value kind (0 events, 1 right-censored, 2 left-censored).
const std::array<QString, 6> GrenzSchalterTexte{
    QStringLiteral("Untere Grenze für Ausfälle"),
    QStringLiteral("Obere Grenze für Ausfälle"),
    QStringLiteral("Untere Grenze für Rechtszensierungen"),
    QStringLiteral("Obere Grenze für Rechtszensierungen"),
    QStringLiteral("Untere Grenze für Linkszensierungen"),
    QStringLiteral("Obere Grenze für Linkszensierungen")};

// The fallback counts as cancelled, so limits and header stay as they are.
Port<bool(TStichGrenzEingabe&)> StichprobenbearbeitungsDialogDienst{
    "StichprobenbearbeitungsDialogDienst", PortBedarf::Programm,
    [](TStichGrenzEingabe&) { return false; }};

namespace {


// The six switches and limit values of the current sample, in the order of the dialog.
std::array<bool*, 6> Schalter() {
    // The pointers lead into the shared GruppenGrenzen, so writing through them changes the limits
    // of the current sample.
    TGruppenGrenzen& g = GruppenGrenzen;
    return {&g.EreignisseUnten, &g.EreignisseOben, &g.RechtsZensUnten,
            &g.RechtsZensOben,  &g.LinksZensUnten, &g.LinksZensOben};
}
std::array<Extended*, 6> Grenzwerte() {
    TGruppenGrenzen& g = GruppenGrenzen;
    return {&g.ErstesEreignis, &g.LetztesEreignis, &g.ErsteRechtsZens,
            &g.LetzteRechtsZens, &g.ErsteLinksZens, &g.LetzteLinksZens};
}

// Censoring kind 1 is right, 2 left and 3 both; with any other value only the events take part.
bool Rechts(Integer art) { return art == 1 || art == 3; }
bool Links(Integer art) { return art == 2 || art == 3; }

// The pair starting at index u (0 events, 2 right-, 4 left-censored); empty when good.
QString GrenzpaarPruefen(const TStichGrenzEingabe& e, size_t u, std::array<Extended, 6>& werte) {
    // Both limits of the pair are read before returning, so two unreadable entries are reported
    // together, one per line.
    QString meldung;
    for (size_t i = u; i <= u + 1; ++i) {
        // A limit that is not ticked, or is ticked but unreadable, stays undefined in the result.
        werte[i] = UndefiniertWert;
        if (!e.schalter[i]) continue;
        Extended v = 0;
        if (TextInWert(e.texte[i].trimmed(), v)) {
            werte[i] = v;
        } else {
            if (!meldung.isEmpty()) meldung += crlf;
            meldung += GrenzSchalterTexte[i] + QStringLiteral(" ist ungültig !");
        }
    }
    // The order is compared only when both limits are known. Equal limits are refused too: 5 and 5
    // gives the message, 5 and 6 passes.
    if (meldung.isEmpty() && !WertUndefiniert(werte[u]) && !WertUndefiniert(werte[u + 1]) &&
        !(werte[u] < werte[u + 1]))
        meldung = GrenzSchalterTexte[u] + QStringLiteral(" ist >= ") + GrenzSchalterTexte[u + 1];
    return meldung;
}

// Column `spalte` (rows 1..n) of the data matrix.
std::vector<Extended> Spalte(Integer spalte, Integer n) {
    // Row 0 holds the number of values in the column, so the data starts at row 1. A negative
    // count yields an empty list.
    std::vector<Extended> v;
    v.reserve(static_cast<size_t>(std::max<Integer>(n, 0)));
    for (Integer i = 1; i <= n; ++i)
        v.push_back(DatenMatrixLesen(spalte, i));
    return v;
}

// Writes the values from row 1 on and their number into row 0. Rows behind a shortened column are
// not cleared, so readers must go by the count.
void SpalteSchreiben(Integer spalte, const std::vector<Extended>& werte) {
    for (size_t i = 0; i < werte.size(); ++i)
        DatenMatrixSchreiben(spalte, static_cast<Integer>(i + 1), werte[i]);
    DatenMatrixSchreiben(spalte, 0, static_cast<Extended>(werte.size()));
}

// The text is kept in DiagnoseText even when no message is shown.
void Fehlerbericht(bool meldungen, const QString& text) {
    DiagnoseText = text;
    if (meldungen) MeldungImmer(text, 1);
}

} // namespace

TStichGrenzEingabe StichGrenzEingabeVorbelegen() {
    TStichGrenzEingabe e;
    StichprobenKennzahlenSetzen(false);
    const std::array<bool*, 6> schalter = Schalter();
    const std::array<Extended*, 6> werte = Grenzwerte();
    for (size_t i = 0; i < 6; ++i) {
        e.schalter[i] = *schalter[i];
        // An undefined limit appears as an empty text, not as the number that stands for
        // undefined.
        e.texte[i] = WertUndefiniert(*werte[i]) ? OhneText()
                                                : VariantZahlKurz(static_cast<double>(*werte[i]));
    }
    const QFileInfo datei(Stichprobenfile);
    e.kennung = QStringLiteral("Stichprobe: ") + datei.fileName() + u' ' + datei.path();
    e.bezeichnung = AktStichKopf.KNam;
    e.kommentar = AktStichKopf.Komm;
    e.einheit = AktStichKopf.Dimension;
    e.zensierungsart = AktZensArt;
    e.warnung = AnpassungsWarnung(false);
    e.prozent = AnpassungsProzent;
    return e;
}

// Stops at the first pair with a fault. Pairs the censoring kind hides are not checked and stay
// undefined, so old entries in them cannot block the input.
QString StichGrenzenPruefen(const TStichGrenzEingabe& eingabe, std::array<Extended, 6>& werte) {
    werte.fill(UndefiniertWert);
    QString meldung = GrenzpaarPruefen(eingabe, 0, werte);
    if (meldung.isEmpty() && Rechts(eingabe.zensierungsart))
        meldung = GrenzpaarPruefen(eingabe, 2, werte);
    if (meldung.isEmpty() && Links(eingabe.zensierungsart))
        meldung = GrenzpaarPruefen(eingabe, 4, werte);
    return meldung;
}

void StichGrenzenUebernehmen(const TStichGrenzEingabe& eingabe,
                             const std::array<Extended, 6>& werte) {
    const std::array<bool*, 6> schalter = Schalter();
    const std::array<Extended*, 6> grenzen = Grenzwerte();
    const std::array<bool, 3> sichtbar{true, Rechts(eingabe.zensierungsart),
                                       Links(eingabe.zensierungsart)};
    // All six switches are stored, but a limit value only if it is ticked, visible and defined.
    // Unticking a limit therefore keeps its last number for the next time the dialog opens.
    for (size_t i = 0; i < 6; ++i) {
        *schalter[i] = eingabe.schalter[i];
        if (eingabe.schalter[i] && sichtbar[i / 2] && !WertUndefiniert(werte[i]))
            *grenzen[i] = werte[i];
    }
    AktStichKopf.KNam = eingabe.bezeichnung.left(255);
    AktStichKopf.Komm = eingabe.kommentar.left(255);
    AktStichKopf.Dimension = eingabe.einheit.left(255);
}

bool StichprobenbearbeitungsDialog() {
    // Reset before the dialog, so that a cancel or a refused input does not leave the mode of an
    // earlier run in force.
    AnpassungsModus = 0;
    TStichGrenzEingabe e = StichGrenzEingabeVorbelegen();
    if (!StichprobenbearbeitungsDialogDienst(e)) return false;
    std::array<Extended, 6> werte{};
    // Nothing is stored until the whole input has passed; a refused input leaves limits and header
    // unchanged.
    const QString meldung = StichGrenzenPruefen(e, werte);
    if (!meldung.isEmpty()) {
        MeldungImmer(meldung, 1);
        return false;
    }
    StichGrenzenUebernehmen(e, werte);
    if (!e.warnung.isEmpty()) {
        AnpassungsModus = std::clamp<Integer>(e.modus, 0, 1);
        // Keeps the percentage below 100, so 120 becomes 99 and an adjusted event never falls to 0
        // for a positive limit.
        AnpassungsProzent = std::clamp<Integer>(e.prozent, 0, 99);
    }
    return true;
}

// The limit is the largest right-censored value, or the upper right-censoring limit if that is
// ticked and defined. Without either the columns stay as they are, but limits and classes are
// still determined again.
bool StichprobeAnpassen(Integer modus) {
    if (!StichDatenGeladen) {
        MeldungImmer(QStringLiteral("Fehler bei der Stichprobenanpassung"), 1);
        return false;
    }
    // The counts are taken from row 0 of the columns, not from the counters of the sample.
    const Integer na = RundenGeradeInt(DatenMatrixLesen(1, 0));
    const Integer nr = RundenGeradeInt(DatenMatrixLesen(2, 0));
    std::vector<Extended> ereignisse = Spalte(1, na);
    std::vector<Extended> rechts = Spalte(2, nr);
    Extended grenze = rechts.empty() ? UndefiniertWert
                                     : *std::max_element(rechts.begin(), rechts.end());
    if (GruppenGrenzen.RechtsZensOben && !WertUndefiniert(GruppenGrenzen.LetzteRechtsZens))
        grenze = GruppenGrenzen.LetzteRechtsZens;
    if (!WertUndefiniert(grenze)) {
        std::vector<Extended> bleiben;
        for (Extended e : ereignisse) {
            // An event exactly at the limit counts as not late and stays.
            if (!(e > grenze)) {
                bleiben.push_back(e);
            } else if (modus == 1) {
                // With 3 percent and a limit of 1000 each late event becomes 970, whatever its own
                // value was.
                bleiben.push_back((100 - AnpassungsProzent) / 100.0L * grenze);
            } else if (modus == 2) {
                // The event keeps its value and only changes its kind. The limit was fixed before
                // the loop, so the added value does not shift it.
                rechts.push_back(e);
            } else {
                bleiben.push_back(e);
            }
        }
        // The columns have to stay in ascending order, because StichWerteBegrenzt stops at the
        // first value above an upper limit.
        std::sort(bleiben.begin(), bleiben.end());
        std::sort(rechts.begin(), rechts.end());
        SpalteSchreiben(1, bleiben);
        SpalteSchreiben(2, rechts);
        AnzahlAusfaelle = static_cast<Integer>(bleiben.size());
        AnzahlRechtszens = static_cast<Integer>(rechts.size());
        // Without this a sample that had no right-censoring would lose the moved values, since
        // StichprobeErstellen skips column 2 for such kinds. Kind 2 becomes 3, and 0 becomes 1.
        if (!rechts.empty() && !Rechts(AktZensArt)) AktZensArt = AktZensArt == 2 ? 3 : 1;
    }
    StichprobeErstellen(true);
    DatenmatrixArt = u'M';
    AlleFensterNachricht(Nachricht::StichprobeGeaendert);
    return RechenStatusZulaessig();
}

// Finds the smallest and largest value over the columns in use and then has StichWerte form the
// classes. The counters and AktZensArt must already match the matrix.
void StichprobeErstellen(bool meldungen) {
    TStichEin& se = *StichEin;
    StatusZuruecksetzen();
    const Integer art = AktZensArt;
    const std::array<Integer, 3> anzahl{AnzahlAusfaelle, Rechts(art) ? AnzahlRechtszens : 0,
                                        Links(art) ? AnzahlLinkszens : 0};
    bool erster = true;
    Integer zeilen = 0;
    for (Integer s = 1; s <= 3 && RechenStatusZulaessig(); ++s)
        for (Integer i = 1; i <= anzahl[static_cast<size_t>(s - 1)]; ++i) {
            // A cancel is polled at every twentieth value. The break leaves only the inner loop;
            // the outer one ends through the status.
            if (++zeilen % 20 == 0 && AbbruchPruefen()) break;
            const Extended x = DatenMatrixLesen(s, i);
            // The first value sets both limits, so those of an earlier sample have no influence.
            // With no values at all the old limits remain.
            if (erster || x < se.fUGr) se.fUGr = x;
            if (erster || x > se.fOGr) se.fOGr = x;
            erster = false;
        }
    if (!RechenStatusZulaessig()) {
        Fehlerbericht(meldungen, QStringLiteral("Fehler beim Ermitteln der Stichprobengrenzen !") +
                                     crlf + StatusText(RechenStatus));
        return;
    }
    StichWerte();
    // A cancel by the user during classing is not reported as an error.
    if (!RechenStatusZulaessig() && RechenStatus != StatusNutzerAbbruch)
        Fehlerbericht(meldungen, QStringLiteral("Fehler bei Stichprobenerstellung !") + crlf +
                                     StatusText(RechenStatus));
}

// Values exactly on a limit stay: limits 10 and 50 reduce 5, 10, 30, 50, 60 to 10, 30, 50. Columns
// the censoring kind does not use are left untouched.
void StichWerteBegrenzt() {
    DiagnoseSchrittOptional(QStringLiteral("StichWerte 1"));
    const Integer art = AktZensArt;
    const std::array<bool, 3> genutzt{true, Rechts(art), Links(art)};
    const std::array<Integer*, 3> anzahl{&AnzahlAusfaelle, &AnzahlRechtszens, &AnzahlLinkszens};
    const std::array<bool*, 6> schalter = Schalter();
    const std::array<Extended*, 6> grenzen = Grenzwerte();
    for (size_t s = 0; s < 3; ++s) {
        if (!genutzt[s]) continue;
        std::vector<Extended> bleiben;
        for (Extended x : Spalte(static_cast<Integer>(s) + 1, *anzahl[s])) {
            // A low value is merely skipped, as larger ones that belong to the sample may follow.
            if (*schalter[2 * s] && x < *grenzen[2 * s]) continue; // below the lower limit
            if (*schalter[2 * s + 1] && x > *grenzen[2 * s + 1]) {
                DiagnoseText = GleitTextAllgemein(x);
                break; // the column is sorted: every later value lies beyond as well
            }
            bleiben.push_back(x);
        }
        // Column and counter change together, since StichprobeErstellen reads as many rows as the
        // counter says.
        SpalteSchreiben(static_cast<Integer>(s) + 1, bleiben);
        *anzahl[s] = static_cast<Integer>(bleiben.size());
    }
    // Called without messages because a failure is reported once, at the end of this function.
    StichprobeErstellen(false);
    DiagnoseSchrittOptional(QStringLiteral("StichWerte 10"));
    if (RechenStatusZulaessig())
        AlleFensterNachricht(Nachricht::StichprobeGeaendert);
    else
        Meldung(StatusText(RechenStatus), 1);
}

bool StichprobenbegrenzungAusfuehren(bool ohneDialog) {
    if (!StichDatenGeladen) return false;
    StatusZuruecksetzen();
    // Without the dialog the mode stays 0, so such a run cuts to the stored limits and never
    // adjusts.
    AnpassungsModus = 0;
    if (!ohneDialog && !StichprobenbearbeitungsDialog()) return false;
    const Integer modus = AnpassungsModus;
    // The header comment records the change. Every run appends its own mark, and beyond 255
    // characters the end is cut off.
    AktStichKopf.Komm =
        (AktStichKopf.Komm + (modus == 0 ? QStringLiteral("/begrenzt") : AnpassungsText(modus)))
            .left(255);
    SanduhrSetzen(true);
    DiagnoseSchritt(QStringLiteral("Stichprobe: ") + AktStichKopf.KNam +
                    QStringLiteral(" wird bearbeitet ..."));
    if (modus != 0) {
        StichprobeAnpassen(modus);
        if (RechenStatusZulaessig()) StichWerteNeu();
    } else {
        StichWerteBegrenzt();
    }
    SanduhrSetzen(false);
    // A failure can be accepted by the user: the status is then reset and the run counts as done.
    // If refused, the function returns before the closing message is sent to the windows.
    bool bearbeitet = RechenStatusZulaessig();
    if (bearbeitet) {
        AlleFensterNachricht(Nachricht::StichprobeGelesen);
    } else if (FrageJaNein(QStringLiteral("Fehler bei Stichprobenbegrenzung !") + crlf +
                           QStringLiteral("Fortführen ?") + crlf + StatusText(RechenStatus))) {
        StatusZuruecksetzen();
        bearbeitet = true;
    } else {
        return false;
    }
    AlleFensterNachricht(Nachricht::StichprobeBearbeitet);
    return bearbeitet;
}

bool StichprobeBegrenzen() {
    if (!StichDatenGeladen) {
        Meldung(QStringLiteral("Es ist keine Stichprobe eingelesen !"), 1);
        return false;
    }
    // The counts have to be taken beforehand, because the run overwrites the counters.
    const std::array<Integer, 3> vorher{AnzahlAusfaelle, AnzahlRechtszens, AnzahlLinkszens};
    if (!StichprobenbegrenzungAusfuehren(false)) return false;
    // An adjustment moves values or changes their kind instead of removing them, so the report of
    // removed values is left out.
    if (AnpassungsModus != 0) return true;
    const std::array<Integer, 3> nachher{AnzahlAusfaelle, AnzahlRechtszens, AnzahlLinkszens};
    const std::array<QString, 3> namen{QStringLiteral("Unz. Werte: "),
                                       QStringLiteral("Rechtz. Werte: "),
                                       QStringLiteral("Links. Werte: ")};
    QString text = QStringLiteral("Aktuelle Stichprobe wurde begrenzt.");
    for (size_t s = 0; s < 3; ++s)
        if (vorher[s] > 0)
            text += crlf + namen[s] + QString::number(vorher[s]) + QStringLiteral(" - ") +
                    QString::number(vorher[s] - nachher[s]) + QStringLiteral(" = ") +
                    QString::number(nachher[s]);
    Meldung(text, 0);
    return true;
}
