/*
 * Turns a stored test series into the current sample, which lives in globals: the data matrix, a
 * count for each kind of value, AktZensArt, Testreihe and RechenStatus. TestreiheMitZensierung
 * drives the reading: after a reset, TestreihenTeilEinlesen puts the failures in column 1, then
 * right-censored values in column 2 and left-censored ones in column 3, as far as they are wanted.
 * TestreiheAlsStichprobe comes after that and prepares the sample from what was read;
 * ListenStichprobeEinlesen runs both and tells the windows. User questions go through ports, so
 * the flow also runs without dialogs.
 */
#include "testreihenstichprobe.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "meldung.h"
#include "nachrichten.h"
#include "parametervorgabe.h"
#include "rechenstatus.h"
#include "stichprobenbegrenzung.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "testreihen.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"
#include "zufall.h"

#include <cmath>

// The default -1 becomes 0 in TestreiheAuswaehlen, so without a dialog no series is chosen.
Port<Integer(const QString&, const QStringList&, Integer)> EinzelwahlDienst{
    "EinzelwahlDienst", PortBedarf::Programm,
    [](const QString&, const QStringList&, Integer) -> Integer { return -1; }};
// Both callers preselect code 0, so without a dialog the source is the uniform value and the
// sample is uncensored.
Port<Word(const QString&, const QStringList&, const QList<Word>&, Word)> AuswahlFrageDienst{
    "AuswahlFrageDienst", PortBedarf::Programm,
    [](const QString&, const QStringList&, const QList<Word>&, Word vorwahl) { return vorwahl; }};
Port<bool(const QString&, const QString&, QStringList&)> MehrwertEingabeDienst{
    "MehrwertEingabeDienst", PortBedarf::Programm,
    [](const QString&, const QString&, QStringList&) { return false; }};

namespace {

constexpr Word Abbruch = 27;

// The one-line description of series i as the sample lists show it.
QString Beschreibung(Integer i) {
    QString t;
    TestreiheText(i, 0, t);
    return t;
}

// Failures (or the right-censored part) of series n.
QList<Extended> Reihenwerte(Integer n, bool zensiert) {
    // The header is read first because it holds the number of values, Anz or AnzReze. It goes into
    // a local copy, so this function does not write AktStichKopf itself.
    Kanal_Head kopf;
    TestreihenKopf(n, kopf, false);
    QList<Extended> werte;
    const Integer anzahl = zensiert ? kopf.AnzReze : kopf.Anz;
    for (Integer i = 1; i <= anzahl; ++i)
        werte.append(TestreihenwertGestreut(false, n, i, zensiert));
    return werte;
}

// Row 0 of a column holds its count and the data start in row 1: three values fill rows 1 to 3 and
// put 3 in row 0. An empty list writes the count 0 and touches no other row.
void TestreihenSpalteSchreiben(Integer spalte, const QList<Extended>& werte) {
    for (qsizetype i = 0; i < werte.size(); ++i)
        DatenMatrixSchreiben(spalte, static_cast<Integer>(i + 1), werte[i]);
    DatenMatrixSchreiben(spalte, 0, static_cast<Extended>(werte.size()));
}

// Where the censored values come from; asked whenever censored values are added.
bool QuelleFragen(Zensierungsquelle& quelle) {
    const Word code = AuswahlFrageDienst(
        QStringLiteral("Zensierungsvorgabevorgabe durch"),
        {QStringLiteral("Einheitlichen Wert"), QStringLiteral("Werteingabe"),
         QStringLiteral("Simulation"), QStringLiteral("andere Testreihe")},
        {0, 1, 2, 3}, 0);
    // The codes match the enumerators 0 to 3. A cancelled question gives 27 and has to leave here,
    // before the cast.
    if (code > 3) return false;
    quelle = static_cast<Zensierungsquelle>(code);
    return true;
}

// Censored values of one side from the chosen source; false when a dialog was cancelled.
bool ZensierteWerte(Zensierungsquelle quelle, const QString& titel, QList<Extended>& werte) {
    werte.clear();
    const TFeldSchalter keine{};
    switch (quelle) {
    case Zensierungsquelle::Einheitlich: {
        QStringList eingabe{QStringLiteral("1"), QString()};
        // Slot 1 of a switch set belongs to the first input and slot 2 to the second; slot 0 stays
        // false. So `ganz` marks the count and `reell` the censoring point.
        const TFeldSchalter ganz{false, true, false, false, false, false, false, false};
        const TFeldSchalter reell{false, false, true, false, false, false, false, false};
        const TFeldSchalter felder{false, true, true, false, false, false, false, false};
        if (!MehrfeldZahlenEingabe(eingabe, 2,
                                   {QStringLiteral("Werte vorgeben für ") + titel, QString(),
                                    QStringLiteral("Anzahl"), QStringLiteral("Zensierungspunkt")},
                                   ganz, reell, felder))
            return false;
        const Extended n = TextInZahl(eingabe.value(0));
        const Extended punkt = TextInZahl(eingabe.value(1));
        // The limit of 1e7 bounds the list and is checked before the count is cast. A count of 0
        // is accepted and gives an empty list; 3 with point 500 gives 500 three times.
        if (WertUndefiniert(n) || WertUndefiniert(punkt) || n < 0 || n > 1e7L) return false;
        for (Integer i = 0; i < static_cast<Integer>(n); ++i)
            werte.append(punkt);
        return true;
    }
    case Zensierungsquelle::Eingabe: {
        QStringList anzahl{QStringLiteral("1")};
        const TFeldSchalter eins{false, true, false, false, false, false, false, false};
        if (!MehrfeldZahlenEingabe(anzahl, 1,
                                   {QStringLiteral("Zensierungsvorgabe"), QString(),
                                    QStringLiteral("Anzahl ") + titel},
                                   eins, keine, eins))
            return false;
        // One empty row per value asked for.
        const Extended zeilen = TextInZahl(anzahl.value(0));
        // Unlike the uniform value, this source needs at least one row, and each row becomes a
        // cell of the input dialog, hence the lower maximum.
        if (WertUndefiniert(zeilen) || zeilen < 1 || zeilen > 100000) return false;
        QStringList zellen(static_cast<qsizetype>(zeilen));
        if (!MehrwertEingabeDienst(QStringLiteral("Vorgabe von ") + titel,
                                   QStringLiteral("Eingabe -> Einzelwerte(:Anzahl)"), zellen))
            return false;
        for (const QString& z : zellen) {
            const Extended v = TextInZahl(z);
            // Blank and unreadable rows are dropped, so the result can be shorter than the number
            // asked for: five rows with two left blank give three values. Callers take the count
            // from the list.
            if (!z.trimmed().isEmpty() && !WertUndefiniert(v)) werte.append(v);
        }
        return true;
    }
    case Zensierungsquelle::Simulation:
        // Repeats until a simulation succeeds or the user cancels. The inputs are built anew in
        // each round, so the dialog starts from its defaults again after a refusal.
        for (;;) {
            QStringList eingabe{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")};
            const TFeldSchalter ganz{false, true, false, false, false, false, false, false};
            const TFeldSchalter reell{false, false, true, true, false, false, false, false};
            const TFeldSchalter felder{false, true, true, true, false, false, false, false};
            if (!MehrfeldZahlenEingabe(
                    eingabe, 3,
                    {QStringLiteral("Simulationswerte vorgeben für ") + titel, QString(),
                     QStringLiteral("Anzahl"), QStringLiteral("Lebensdauerminimum"),
                     QStringLiteral("Lebensdauermaximum")},
                    ganz, reell, felder))
                return false;
            const Extended n = TextInZahl(eingabe.value(0));
            // The range test stands before the cast and the draw; a count outside 0 to 1e7 ends in
            // the same refusal as bad limits.
            if (!WertUndefiniert(n) && n >= 0 && n <= 1e7L &&
                ZensierungswerteSimulieren(static_cast<Integer>(n), TextInZahl(eingabe.value(1)),
                                           TextInZahl(eingabe.value(2)), werte))
                return true;
            // Limits that no draw can meet are refused here and asked again.
            MeldungImmer(QStringLiteral("Ungültige Simulationsgrenzen !"), 1);
        }
    case Zensierungsquelle::AndereReihe: {
        const Integer n = TestreiheAuswaehlen(titel);
        if (n < 1) return false;
        // The failure times of the other series serve as censoring times; its own censored part is
        // not used.
        werte = Reihenwerte(n, false);
        return true;
    }
    }
    return false;
}

} // namespace

bool ZensierungswerteSimulieren(Integer n, Extended minimum, Extended maximum,
                                QList<Extended>& werte) {
    werte.clear();
    // Written as !(maximum > 0), the test also refuses a NaN, which maximum <= 0 would let
    // through. n = 0 passes and returns true with an empty list.
    if (WertUndefiniert(minimum) || WertUndefiniert(maximum) || !(maximum > 0) ||
        minimum > maximum || n < 0)
        return false;
    ZufallStarten();
    for (Integer i = 0; i < n; ++i) {
        Extended x = UndefiniertWert;
        // With limits 90 and 100 about one draw in ten is accepted, so the cap is hardly ever
        // reached. It matters for very narrow or equal limits, where the loop could otherwise run
        // on without end.
        for (Integer versuch = 0; versuch < SimulationsVersucheMax; ++versuch) {
            const Extended z = ZufallWert() * maximum;
            if (z >= minimum && z <= maximum) {
                x = z;
                break;
            }
        }
        // The values drawn so far stay in `werte`, so a caller must go by the return value. The
        // next call clears them.
        if (WertUndefiniert(x)) return false;
        werte.append(x);
    }
    return true;
}

Integer TestreiheAuswaehlen(const QString& zusatz) {
    QStringList eintraege;
    // Series without a description are left out of the list, so positions and series numbers can
    // differ. If series 2 has none, position 1 stands for series 3, and nummern leads back to it.
    QList<Integer> nummern;
    for (Integer i = 1; i <= TestreihenAnzahl; ++i) {
        const QString t = Beschreibung(i);
        if (t.isEmpty()) continue;
        eintraege.append(t);
        nummern.append(i);
    }
    const Integer gewaehlt = EinzelwahlDienst(QStringLiteral("Testreihe auswählen für :") + zusatz,
                                              eintraege, static_cast<Integer>(nummern.indexOf(Testreihe)));
    // Any index outside the list, -1 included, becomes 0, which is no series number because they
    // start at 1.
    return gewaehlt >= 0 && gewaehlt < nummern.size() ? nummern[gewaehlt] : 0;
}

bool ZensierungsartAbfragen(bool fragen) {
    if (fragen) {
        // Codes differ from list positions: the third answer, both sides, has code 3 and the
        // fourth, left-censored, has code 2. The tests below rely on 1 for right, 2 for left and 3
        // for both.
        const Word code = AuswahlFrageDienst(
            QStringLiteral("Zensierungsart der Stichprobe?"),
            {QStringLiteral("vollständig"), QStringLiteral("rechtszensiert"),
             QStringLiteral("beidseitigzensiert"), QStringLiteral("linkszensiert")},
            {0, 1, 3, 2}, 0);
        // A cancel returns before AktZensArt is changed or a side is cleared.
        if (code > 3) return false;
        AktZensArt = code;
    }
    // This also runs when nothing was asked and brings the data in line with the present
    // AktZensArt: kind 2 drops the right side, kind 0 drops both.
    if (!(AktZensArt == 1 || AktZensArt == 3)) {
        RechtsZensLoeschen();
        AnzahlRechtszens = 0;
    }
    if (!(AktZensArt == 2 || AktZensArt == 3)) {
        LinksZensLoeschen();
        AnzahlLinkszens = 0;
    }
    return true;
}

bool TestreihenTeilEinlesen(Integer art, Integer nummer, Zensierungsquelle quelle, bool behalten) {
    // Clearing comes before any dialog, so a later cancel does not bring the old part back.
    if (art == 0) {
        if (behalten)
            RechtsZensLoeschen();
        else
            StichprobeLoeschen();
    } else if (art == 1) {
        RechtsZensLoeschen();
    } else {
        LinksZensLoeschen();
    }
    Integer n = nummer;
    // A number of 0 or less means that the series is still open. Failures then always ask,
    // censored parts only when there is no current series. A cancelled choice falls back to
    // Testreihe, and status 10 is set only if that is out of range too.
    if (n <= 0 && (art == 0 || Testreihe < 1)) n = TestreiheAuswaehlen(WerteartBezeichnung(art));
    if (n <= 0) n = Testreihe;
    if (n < 1 || n > TestreihenAnzahl) {
        RechenStatus = 10;
        return false;
    }
    if (art == 0) {
        TestreihenKopf(n, AktStichKopf, true);
        const QList<Extended> ausfaelle = Reihenwerte(n, false);
        TestreihenSpalteSchreiben(1, ausfaelle);
        AnzahlAusfaelle = static_cast<Integer>(ausfaelle.size());
        const QList<Extended> rechts = behalten ? Reihenwerte(n, true) : QList<Extended>{};
        // Column 2 is written even without `behalten`, because the empty list sets its stored
        // count to 0.
        TestreihenSpalteSchreiben(2, rechts);
        AnzahlRechtszens = static_cast<Integer>(rechts.size());
        AktZensArt = behalten ? 1 : 0;
        Testreihe = n;
        return true;
    }
    QList<Extended> werte;
    const QString titel = art == 1 ? QStringLiteral("Rechtszensierungen")
                                   : QStringLiteral("Linkszensierungen");
    if (!ZensierteWerte(quelle, titel, werte)) return false;
    // art + 1 is the column: 2 for right-censored, 3 for left-censored values. Matrix and count
    // are written together, after the source has delivered.
    TestreihenSpalteSchreiben(art + 1, werte);
    (art == 1 ? AnzahlRechtszens : AnzahlLinkszens) = static_cast<Integer>(werte.size());
    return true;
}

bool TestreiheMitZensierung(Integer nummer) {
    // Kept here because reading the failures overwrites AktZensArt with 0 or 1.
    const Word gewuenscht = AktZensArt;
    AnalyseZuruecksetzen();
    RechenStatus = 0;
    bool ok = TestreihenTeilEinlesen(0, nummer, Zensierungsquelle::Einheitlich, false);
    if (ok && Testreihe >= 1 && Testreihe <= TestreihenAnzahl) {
        // Series 12 has right-censored values of its own. It is read a second time with
        // `behalten`, no source is asked for, and AktZensArt stays 1 whatever was wanted.
        if (Testreihe == 12) {
            ok = TestreihenTeilEinlesen(0, Testreihe, Zensierungsquelle::Einheitlich, true);
        } else {
            // Kind 3 goes through both rounds and asks for a source in each; kind 2 skips the
            // first. A cancel clears ok and ends the loop.
            for (Integer art = 1; art <= 2 && ok; ++art) {
                const bool noetig = art == 1 ? (gewuenscht == 1 || gewuenscht == 3)
                                             : (gewuenscht == 2 || gewuenscht == 3);
                if (!noetig) continue;
                Zensierungsquelle quelle = Zensierungsquelle::Einheitlich;
                ok = QuelleFragen(quelle) && TestreihenTeilEinlesen(art, Testreihe, quelle, false);
            }
            AktZensArt = gewuenscht;
        }
    }
    DatenmatrixArt = u'T';
    if (ok && RechenStatusZulaessig()) return true;
    // A cancelled dialog returns false without a message, as long as the status is still
    // admissible.
    if (!RechenStatusZulaessig()) Meldung(StatusText(RechenStatus), 1);
    return false;
}

bool TestreiheAlsStichprobe() {
    StichprobeErstellen(true);
    // Requires status 0 exactly, where TestreiheMitZensierung accepts what RechenStatusZulaessig
    // admits. On any other value the header, number and matrix kind are not set.
    if (RechenStatus != 0) return false;
    TestreihenKopf(Testreihe, AktStichKopf, true);
    TestreihenNummer = static_cast<Word>(Testreihe);
    DatenmatrixArt = u'T';
    return true;
}

bool ListenStichprobeEinlesen(const QString& name) {
    for (Integer i = 1; i <= TestreihenAnzahl; ++i) {
        // The first match decides, so of two series with equal descriptions the lower number is
        // read.
        if (Beschreibung(i).compare(name, Qt::CaseInsensitive) != 0) continue;
        Testreihe = i;
        if (!TestreiheMitZensierung(i) || !TestreiheAlsStichprobe()) return false;
        // Sent only after both steps have succeeded, so the windows are not told of a half-read
        // sample.
        AlleFensterNachricht(Nachricht::StichprobeGeaendert);
        return true;
    }
    return false;
}

void TestreihenStichprobeZuruecksetzen() {
    EinzelwahlDienst.zuruecksetzen();
    AuswahlFrageDienst.zuruecksetzen();
    MehrwertEingabeDienst.zuruecksetzen();
}
