/*
 * Builds the report table of the characteristic values, composes the long description of an item
 * and lets the user choose the items to be listed. An item is known by its number, and many
 * triples of neighbouring numbers stand for lower bound, value and upper bound; the table shows
 * such a triple as one row under its middle number. For each row it first calculates the value and
 * then reads the shared results UntereGrenze, ObereGrenze and KennwertText, so the cells of a row
 * are filled before the next item is calculated. The choice dialog works on the shared flags in
 * ErgebnisAuswahl and informs the windows by a message.
 */
#include "kennwerttabellen.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "ergebnistexte.h"
#include "kennwertberechnung.h"
#include "modellauswertung.h"
#include "modellvorgaben.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "parametertexte.h"
#include "runden.h"
#include "stringtabelle.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "verteilungstypen.h"
#include "werkzeuge.h"
#include "zahlentext.h"
#include "zinsinflation.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <initializer_list>

Port<QString()> ObjektBezeichnungMitLeerzeichen{"ObjektBezeichnungMitLeerzeichen", PortBedarf::Programm,
                                                [] { return QStringLiteral(" "); }};

namespace {

// Longer texts are put together from separately fetched pieces, so the blanks between words have
// to sit inside the pieces themselves, as in "Untere " and "Konfidenzgrenze ".
QString T(const char* deutsch) {
    return StringTabellenText(deutsch);
}

bool InListe(Integer nr, std::initializer_list<Integer> menge) {
    for (const Integer m : menge)
        if (m == nr) return true;
    return false;
}
// Both ends belong to the range: 17 to 19 covers three items.
bool ImBereich(Integer nr, Integer von, Integer bis) {
    return nr >= von && nr <= bis;
}

// Items shown only as the bound columns of their middle item.
bool GrenzKennwert(Integer nr) {
    // Besides the outer numbers of triples, such as 20 and 22 around 21, the list holds 58, 62, 65
    // and 71 to 78. These too are kept out of the full table and of the result list.
    return InListe(nr, {20, 22, 23, 25, 26, 28, 29, 31, 32, 34, 45, 47, 48, 50, 51, 53,
                   54, 56, 57, 58, 59, 62, 65, 71, 72, 73, 74, 75, 76, 77, 78});
}

// The short table's items in their order.
constexpr std::array<Integer, 24> StandardKennwerte{1,  16, 4,  66, 5, 6,  2,  3,  68, 15, 9,  10,
                                                    80, 35, 36, 37, 7, 27, 17, 18, 19, 46, 49, 82};

// Row and column of the page table.
enum Spalte { SpNr = 0, SpName = 1, SpUnten = 2, SpWert = 3, SpOben = 4, SpAnzahl = 5 };

// A bound as the table shows it: its mark in front of the formatted number.
QString GrenzZelle(Integer nr, Integer stellen, const TKennwertGrenze& g) {
    // NaN is tested apart from the undefined marker, since either would otherwise reach the number
    // formatter.
    if (WertUndefiniert(g.wert) || std::isnan(g.wert)) return TextOhne();
    QString text;
    ErgebnisWertFormatieren(nr, stellen, text, g.wert);
    // A blank or null mark adds nothing, so the number stands alone; with the mark '<' the cell
    // begins with '<' directly followed by the number.
    return g.marke == u' ' || g.marke.isNull() ? text : QString(g.marke) + text;
}

QString WertZelle(Integer nr, Integer stellen, Extended v) {
    // This test comes first, so an undefined function value is shown as missing even when
    // KennwertText holds a text.
    if (WertUndefiniert(v) || std::isnan(v)) return TextOhne();
    // Function values at the mean show the text built with their bounds; without bounds there
    // is none and the number is formatted like the others.
    if ((ImBereich(nr, 26, 28) || ImBereich(nr, 32, 34)) && !KennwertText.isEmpty())
        return KennwertText;
    // The value of item 1 is a distribution type number, so it is rounded to an integer and shown
    // as a name; 2 gives the short name of the Weibull type.
    if (nr == 1) return VerteilungsTypKurztext(RundenGeradeInt(v));
    QString text;
    ErgebnisWertFormatieren(nr, stellen, text, v);
    return text;
}

// Clears the remembered parameter block however the table ends.
class MerkerLoeschen {
public:
    MerkerLoeschen() = default;
    ~MerkerLoeschen() { ParameterMerkerLoeschen(); }
    // Copying is barred because the end of a second object would clear the block too, possibly
    // while the table is still being filled.
    MerkerLoeschen(const MerkerLoeschen&) = delete;
    MerkerLoeschen& operator=(const MerkerLoeschen&) = delete;
};

// "Untere Konfidenzgrenze der " + body, body, or "Obere Konfidenzgrenze der " + body for the
// first, second and third item of a triple.
QString Dreier(Integer nr, Integer erstes, const QString& rumpf, bool mitDer = true) {
    // With erstes = 20, number 20 gets the words for the lower bound, 22 those for the upper bound
    // and 21 the body alone. Any other number also gets the bare body, so callers check the range
    // first. mitDer = false leaves out the article, as for the MTBF texts.
    const QString der = mitDer ? T("der ") : QString();
    if (nr == erstes) return T("Untere ") + T("Konfidenzgrenze ") + der + rumpf;
    if (nr == erstes + 2) return T("Obere ") + T("Konfidenzgrenze ") + der + rumpf;
    return rumpf;
}

// Holds the descriptions that need no unit, option or point in time. An empty result tells
// KennwertBeschreibung to compose the text, so a number added here takes precedence over its range
// there. Item 44 has neither and ends up without a description.
QString FesteBeschreibung(Integer nr) {
    switch (nr) {
    case -7:
        return T("Erwartungswert der empirischen Verteilung");
    case -6:
        return T("Art der Modellvorgabe");
    case -5:
        return T("Anpassungstest für gewählte Verteilung angenommen Ja/Nein");
    case 0:
        return T("Art des Anpassungstests");
    case 1:
        return T("Typ der ausgewählten Verteilung");
    case 2:
        return T("Kleinster Stichprobenwert = ");
    case 3:
        return T("Größter Stichprobenwert");
    case 4:
        return T("Gesamtanzahl der Stichprobenelemente einschließlich Zensierungen");
    case 5:
        return T("Anzahl der rechtszensierten Werte in der Stichprobe");
    case 6:
        return T("Anzahl der linkszensierten Werte in der Stichprobe");
    case 7:
        return T("Erwartungswert");
    case 8:
        return T("Streuung (Varianz, Dispersion)");
    case 9:
        return T("Standardabweichung = Wurzel aus Streuung");
    case 10:
        return T("Variationskoeffizient = Standardabweichung durch Erwartungswert");
    case 11:
        return T("Maß für die Asymmetrie der Verteilung");
    case 12:
        return T("Maß für die Abweichung der Verteilung von Normalverteilung in der Umgebung des "
                 "Erwartungswertes");
    case 13:
        return T("Eta3 der Stichprobe");
    case 14:
        return T("Eta4 der Stichprobe");
    case 15:
        return T("Modalwert = Maximum der Dichtefunktion");
    case 16:
        return T("Konfidenz = Maß für die Güte der Anpassung; je kleiner die Konfidenz desto "
                 "besser ist die Anpassung einer theoretischen Verteilung an die empirische");
    case 35:
        return T("Parameter 1 der Verteilung, falls F parametrisch; bei Weibull der "
                 "Formparameter");
    case 36:
        return T("Parameter 2 der Verteilung, falls F parametrisch; bei Weibull die "
                 "charakteristische Lebensdauer T");
    case 37:
        return T("Parameter 3 der Verteilung, falls F parametrisch (Achsverschiebung)");
    case 38:
        return T("Empirischer Erwartungswert");
    case 39:
        return T("Empirische Streuung");
    case 40:
        return T("Maximaler Abstand zwischen theoretischer und empirischer Verteilung");
    case 41:
        return T("Datum des Analysebeginn");
    case 42:
        return T("Datum des Analyseende");
    case 43:
        return T("Konfidenzniveau (Aussagesicherheit) = 1-Signifikanzniveau");
    case 66:
        return T("Anzahl Ereignisse (unzensierte Werte)");
    case 67:
        return T("Summme der Links- und Rechtszensierungen");
    case 68:
        return T("Differenz zwischen größten und kleinsten Stichprobenwert");
    case 71:
        return T("Optimale Instandhaltungsstrategie");
    case 72:
        return T("Optimales Instandhaltungsintervall");
    case 73:
        return T("Optimale Betriebskostenrate (BKR)");
    case 76:
        return T("Intervallverfügbarkeit für sehr, sehr große Intervalle (\"mittl. Verf. während "
                 "der gesamten Betriebszeit\")");
    case 79:
        return T("Grenzwert für die Bewertungsfähigkeit der Analyseergebnisse");
    case 80:
        return T("Mittelpunkt der Stchprobe");
    case 84:
        return T("Erneuerungsfuntion zum Zeitpunkt des Erwartungswertes");
    default:
        return {};
    }
}

} // namespace

QString FlottenText() {
    return T(" Flottengröße (Einbauplätze):") + NFaktorText();
}

// Between 1 and 86 the numbers 4, 41, 42, 44, 67 and 71 to 84 cannot be chosen. The short table
// does not ask this function, so its items 4, 80 and 82 can appear there all the same.
bool KennwertWaehlbar(Integer nr) {
    return InListe(nr, {-7, -6, -5, 1, 2, 3}) || ImBereich(nr, 5, 40) || nr == 43 ||
           ImBereich(nr, 45, 66) || InListe(nr, {68, 69, 70, 85, 86});
}

bool KennwertInErgebnisliste(Integer nr) {
    // Bound items drop out here, so the ranges below may run across whole triples: 17 to 22 lets
    // through 17, 18, 19 and 21, because 20 and 22 have already been refused.
    if (GrenzKennwert(nr) || !ErgebnisZulaessig(nr) || !KennwertWaehlbar(nr)) return false;
    const Integer typ = AnalyseVorgabe->fIVert;
    // Items 11 to 16 and 52, for example, are listed for parametric types only, whereas item 1 is
    // listed only for the others.
    if (IstParametrischerTyp(typ))
        return ImBereich(nr, 2, 34) || InListe(nr, {38, 39, 40, 43}) || ImBereich(nr, 45, 65);
    return ImBereich(nr, 1, 10) || ImBereich(nr, 17, 22) || InListe(nr, {24, 27, 30, 33, 38, 39, 40}) ||
           ImBereich(nr, 45, 50);
}

QString KennwertBeschreibung(Integer nr) {
    const QString fest = FesteBeschreibung(nr);
    if (!fest.isEmpty()) return fest;
    const QString rate = FitFidText(FIT);
    const QString ew = TextZeitpunktErwartungswert();
    const QString gwe = TextZeitpunktGewaehrleistungsende();
    const QString gi = TextZeitpunktGrundinstandhaltung();
    const QString be = TextZeitpunktBeobachtungsende();
    const QString siehe = T("(siehe Analysevorgaben) ");
    const QString expo = T("berechnet über Exponentialverteilung ");
    const QString mtbf = T("MTBF-Wert(Meen Time between failures) ");
    const QString ereignisse = T("Mittlere Ereignisanzahl pro Betriebsjahr ");
    const QString ersatz =
        T("Ersatzstückzahlbedarf pro ") + T(" Flotte ") + ObjektBezeichnungMitLeerzeichen();

    // The quantile index counts from 16: item 17 asks for text 1, item 19 for text 3.
    if (ImBereich(nr, 17, 19))
        return QuantilProzentText(nr - 16) +
               T(" = Betriebszeit, bis zu der die Betrachtungseinheit mit Wkt q ausfällt");
    // This triple asks for the fixed unit 2, while 23 to 25 follow the option FIT; apart from that
    // unit text the two triples read alike.
    if (ImBereich(nr, 20, 22)) return Dreier(nr, 20, T("Ausfallrate") + FitFidText(2) + ew);
    if (ImBereich(nr, 23, 25)) return Dreier(nr, 23, T("Ausfallrate") + rate + ew);
    if (ImBereich(nr, 26, 28)) return Dreier(nr, 26, T("Verteilung") + ew);
    if (ImBereich(nr, 29, 31)) return Dreier(nr, 29, T("Dichte") + ew);
    if (ImBereich(nr, 32, 34)) return Dreier(nr, 32, T("Zuverl.Funktion") + ew);
    if (ImBereich(nr, 45, 47)) return Dreier(nr, 45, mtbf + expo, false);
    // The adjective changes its ending: item 49 stands alone with "Mittlere ", while the bounds
    // need "mittleren " after "Konfidenzgrenze der ". That is why 49 does not go through Dreier.
    if (ImBereich(nr, 48, 50)) {
        const QString rumpf = T("Ausfallrate") + rate + expo;
        return nr == 49 ? T("Mittlere ") + rumpf : Dreier(nr, 48, T("mittleren ") + rumpf);
    }
    if (ImBereich(nr, 51, 53)) return Dreier(nr, 51, T("Ausfallrate") + rate + gwe + siehe);
    if (ImBereich(nr, 54, 56)) return Dreier(nr, 54, T("Ausfallrate") + rate + gi + siehe);
    if (ImBereich(nr, 57, 59)) return Dreier(nr, 57, T("Ausfallrate") + rate + be);
    // Numbers 60 to 62 are no bound triple but the same demand at three points in time, hence the
    // choice of zeit instead of a call of Dreier.
    if (ImBereich(nr, 60, 62)) {
        const QString zeit = nr == 60 ? gwe : nr == 61 ? gi : be;
        return ersatz + zeit + siehe + FlottenText();
    }
    if (nr == 63) return T("Restnutzungsdauer ") + gwe + siehe;
    if (nr == 64) return T("Restnutzungsdauer ") + gi + siehe;
    if (nr == 65) return T("Restnutzungsdauer ") + be;
    if (nr == 69) return ersatz + ew + FlottenText();
    if (nr == 70) return T("Restnutzungsdauer ") + ew;
    if (nr == 74)
        return T("Wkt dass die Einheit zur Zeit t arbeitet (\"Momentanverfügbarkeit\") ") + ew;
    if (nr == 75) return T("mittlere Momentanverfügbarkeit in einem Intervall der Länge t ") + ew;
    if (nr == 77)
        return T("Wkt, dass die Einheit ab t im Zeitintervall der Länge x ausfällt ") + ew;
    if (nr == 78)
        return T("Wkt, dass die Einheit zur Zeit t bereits x Zeiteinheiten alt ist (\"zufälliges "
                 "Alter\") ") +
               ew;
    if (ImBereich(nr, 81, 83)) return Dreier(nr, 81, ereignisse + expo, false);
    // The expected value itself is item 7, so its bounds 85 and 86 are not neighbours of it and
    // Dreier, which counts from the first of three consecutive numbers, does not fit.
    if (nr == 85 || nr == 86)
        return (nr == 85 ? T("Untere ") : T("Obere ")) + T("Konfidenzgrenze ") +
               T("Erwartungswert");
    return {};
}

void KennwerteSeitenTabelle(TZellenTabelle& tabelle, bool alleKennwerte) {
    // The table starts with the header and one data row that is blank but for its number 1. If no
    // item qualifies, that row remains; otherwise the loop below overwrites it with the first
    // item.
    tabelle.GroesseSetzen(SpAnzahl, 2);
    for (int z = 0; z < 2; ++z)
        for (int s = 0; s < SpAnzahl; ++s)
            tabelle.ZelleSetzen(s, z, QString());
    tabelle.ZelleSetzen(SpNr, 1, QStringLiteral("1"));
    tabelle.ZelleSetzen(SpNr, 0, T("Nr. "));
    tabelle.ZelleSetzen(SpName, 0, T("Kenngröße"));
    tabelle.ZelleSetzen(SpUnten, 0, T("Untere KG"));
    tabelle.ZelleSetzen(SpWert, 0, T("Kennwert"));
    tabelle.ZelleSetzen(SpOben, 0, T("Obere KG"));

    ParameterSicherungVerwerfen();
    // Lives until the function returns. Moved into the loop, it would clear the remembered
    // parameter block after every single item.
    MerkerLoeschen merker;
    QList<Integer> kennwerte;
    if (alleKennwerte) {
        for (Integer nr = 2; nr <= 86; ++nr)
            if (ErgebnisArtZulaessig(0, nr, true) && (InListe(nr, {1, 16}) || !GrenzKennwert(nr)))
                kennwerte.append(nr);
    } else {
        // The short list keeps the order of StandardKennwerte, so item 16 comes second if 1 and 16
        // are both admissible; the full list runs by ascending number.
        for (const Integer nr : StandardKennwerte)
            if (ErgebnisZulaessig(nr)) kennwerte.append(nr);
    }

    int zeile = 0;
    for (const Integer nr : kennwerte) {
        ++zeile;
        // Row 0 is the header, so the table needs one row more than items written so far: four for
        // the third item.
        tabelle.GroesseSetzen(SpAnzahl, zeile + 1);
        tabelle.ZelleSetzen(SpNr, zeile, QString::number(zeile));
        tabelle.ZelleSetzen(SpName, zeile, ErgebnisBezeichnung(nr, true));
        // Has to run before the cells are set: bounds and function-value texts are not returned
        // but read afterwards from UntereGrenze, ObereGrenze and KennwertText.
        const Extended v = KennwerteBerechnung(nr, true);
        if (nr == 4) DiagnoseTextSetzen(QStringLiteral("Umfang"));
        // The digit count derived from the value serves all three cells, so the bounds are
        // formatted like the value between them.
        const Integer k = KennwertStellen(nr, v);
        tabelle.ZelleSetzen(SpWert, zeile, WertZelle(nr, k, v));
        tabelle.ZelleSetzen(SpUnten, zeile, GrenzZelle(nr, k, UntereGrenze));
        tabelle.ZelleSetzen(SpOben, zeile, GrenzZelle(nr, k, ObereGrenze));
    }
    tabelle.FesteZeilenSetzen(1);
    // Comes last, when the texts that decide the widths are all in place.
    tabelle.SpaltenbreitenOptimieren();
}

Integer KennwerteAuswahlDialog() {
    ErgebnisAuswahlPruefen(true);
    QStringList rechts, links;
    for (Integer nr = TErgebnisAuswahl::Erstes; nr <= TErgebnisAuswahl::Letztes; ++nr) {
        if (!KennwertWaehlbar(nr)) continue;
        const QString name = ErgebnisBezeichnung(nr, true);
        // The lists carry names only, so an item without a name could not be traced back to its
        // number.
        if (name.isEmpty()) continue;
        (ErgebnisAuswahl[nr] == 1 ? rechts : links).append(name);
    }
    // Cancelling leaves before the loop that writes the flags and before the message to the
    // windows.
    if (!ListenAuswahlDienst(T("Analysekenngrößen (siehe Kenngrößenbeschreibung)"),
                             T("Ausschließen"), T("Einschließen"), links, rechts))
        return 0;
    Integer anzahl = 0;
    if (!rechts.isEmpty()) {
        // Items the user cannot choose are not listed either: a default flag of theirs would
        // otherwise stay set behind the user's choice.
        for (Integer nr = TErgebnisAuswahl::Erstes; nr <= TErgebnisAuswahl::Letztes; ++nr) {
            const QString name = KennwertWaehlbar(nr) ? ErgebnisBezeichnung(nr, true) : QString();
            // The name is the only way back from the list to the number. It must therefore come
            // out the same in both loops, and two items of equal name would be switched together.
            const bool gewaehlt = !name.isEmpty() && rechts.contains(name);
            ErgebnisAuswahl[nr] = gewaehlt ? 1 : 0;
            if (gewaehlt) ++anzahl;
        }
    } else {
        // An empty choice writes no flags: the previous ones stay in force, the windows are still
        // notified and the result is 0.
        AuswertungsMeldung(T("Es wurden keine Kenngrößen ausgewählt !"), 1, false);
    }
    AlleFensterNachricht(Nachricht::KennwertAuswahlGeladen);
    return anzahl;
}
