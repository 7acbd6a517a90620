/*
 * Takes a sample from text lines into the data matrix, classifies and checks it, and hands it on
 * to the empirical distribution. Control runs from `StichprobeAusStringliste` through
 * `StichWerteNeu` and `StichWerte` to `StichprobeAufbereiten`, which sorts and calls
 * `EmpirischeVerteilungBerechnen`. Columns 1 to 3 hold the uncensored, right-censored and
 * left-censored values from row 1 on, with the count in row 0. The functions share globals:
 * `DatenmatrixArt` and `StichDatenGeladen` tell what is loaded, `RechenStatus` carries the
 * outcome, `LetzterSchritt` names the step last reached. Further functions supply drawing limits,
 * names, captions and file lookup.
 */
#include "stichprobeneingabe.h"
#include "textcodec.h"

#include "analyseobjekte.h"
#include "arbeitsspeicher.h"
#include "dynmatrix.h"
#include "empirisch.h"
#include "formatkopie.h"
#include "meldung.h"
#include "nachrichten.h"
#include "rechenstatus.h"
#include "runden.h"
#include "schaetzschalter.h"
#include "stichprobendienste.h"
#include "stichvorgaben.h"
#include "stichzahltext.h"
#include "stichzugriff.h"
#include "stringtabelle.h"
#include "textbereinigung.h"
#include "undefiniert.h"
#include "zahlentext.h"
#include "zensuranpassung.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <vector>

// Source kind of the current sample: '&' empty, 'A' file, 'M' memo lines, 'O' a source named by
// `AktQuellenName`, 'T' test series, 'X' data sheet. `AktuelleStichprobenbezeichnung` picks the
// name by it.
char16_t DatenmatrixArt = u'&';
QString AktQuellenName;
// 0 uncensored, 1 right-censored, 2 left-censored, 3 both; it decides which of the columns 2 and 3
// `StichWerte` counts at all.
Word AktZensArt = 0;
Integer AktStichNummer = -1;
// Counts of the values inside the limits fUGr .. fOGr, whereas `AnzahlAusfaelle`,
// `AnzahlRechtszens` and `AnzahlLinkszens` count the filled rows of the matrix columns.
Integer NutzAnzahl = 0, NutzAusfaelle = 0, NutzRechtsZens = 0, NutzLinksZens = 0;
Extended AktStichMin = 0, AktStichMax = 0;
QString AktStichBezeichnung;
QString MemoStichName;
Integer MemoStichZaehler = 0;
QString DatenblattStichName;
Integer StichZeiteinheit = 0;
Extended ZeichenUGrenze = 0, ZeichenOGrenze = 0;
QString StichprobenHinweis;
QString LetzterSchritt;
TEmpirKennwerte EmpirKennwerte;
std::array<QString, 10> GrafikStichKopf;
std::array<QString, 4> GrafikBeschriftung;

namespace {


Word Fehler(const QString& text) {
    return StichprobenMeldung(text, 1, false);
}

// The line with only number characters left and any "//" comment cut.
QString Bereinigt(QString text) {
    ZahlTextBereinigen(text);
    return text;
}

// Unit names of `BetriebsZeiteinheitIndex`, unit 0 first.
const char* const betriebsEinheiten[] = {"Betriebstage",      "Betriebsmonate", "Betriebsquartale",
                                         "Betriebshalbjahre", "Betriebsjahre",  "Betriebsstunden"};

// 0 when the text equals the alternative (ignoring case), else 1 + the unit it names, -1 none.
Integer BetriebsZeiteinheitIndex(const QString& text, const QString& alternative) {
    // Tested first, so a text equal to the alternative gives 0 even when it is also a unit name.
    // The unit names below must match in case as well.
    if (text.compare(alternative, Qt::CaseInsensitive) == 0) return 0;
    for (Integer i = 0; i < 6; ++i)
        if (text == StringTabellenText(betriebsEinheiten[i])) return i + 1;
    return -1;
}

// The classification of one value column within fUGr..fOGr (values sorted ascending).
struct TKlassierung {
    Integer unter = 0; // values below the lower limit
    Integer nutz = 0;  // values inside the limits
    Extended min = UndefiniertWert, max = UndefiniertWert;
    Extended summe = 0;
};

TKlassierung SpalteKlassieren(Integer spalte, Integer anzahl, TStichFeld& klassen) {
    const TStichEin& se = *StichEin;
    // Class bounds accumulated by addition, as the class table defines them.
    std::array<Extended, 101> grenze{};
    // Index 0 stays unused, so that grenze[i] is the lower bound of class i.
    grenze[1] = se.fUGr;
    for (size_t i = 2; i <= 100; ++i)
        grenze[i] = grenze[i - 1] + se.fKlaBr;
    TKlassierung k;
    const auto& werte = DatenMatrix->Spalte(spalte);
    // Row 0 holds the count, not a value. The size test ends the loop when the column is shorter
    // than `anzahl`.
    for (Integer r = 1; r <= anzahl && static_cast<size_t>(r) < werte.size(); ++r) {
        const Extended x = werte[static_cast<size_t>(r)];
        if (x < se.fUGr) {
            ++k.unter;
            continue;
        }
        if (x > se.fOGr) break; // the column is sorted: every later value is larger
        // The last class whose lower bound x reaches; class 100 takes the rest.
        const auto it = std::upper_bound(grenze.begin() + 1, grenze.end(), x);
        // With fUGr = 0 and width 1 the bounds are 0, 1, .. 99: x = 2.5 finds the bound 3 at index
        // 4 and so belongs to class 3, x = 100 finds the end and goes to class 100. With width 0
        // (all values equal) the bounds coincide and every value lands in class 100.
        const auto klasse =
            static_cast<size_t>(std::max<std::ptrdiff_t>(it - grenze.begin() - 1, 1));
        ++klassen[klasse];
        ++k.nutz;
        if (WertUndefiniert(k.min) || x < k.min) k.min = x;
        if (WertUndefiniert(k.max) || x > k.max) k.max = x;
        k.summe += x;
    }
    return k;
}

Integer KlassenSumme(const TStichFeld& klassen) {
    Integer s = 0;
    for (size_t i = 1; i <= 100; ++i)
        s += klassen[i];
    return s;
}

// Moves the `nutz` values after the first `unter` rows of a column up to row 1.
void SpalteNachruecken(Integer spalte, Integer unter, Integer nutz) {
    // Going upwards is essential because the ranges may overlap: each source row r + unter lies
    // behind the row being written, so it is read before it is overwritten. With unter = 2 and
    // nutz = 3, rows 3, 4, 5 move to 1, 2, 3.
    if (unter <= 0) return;
    for (Integer r = 1; r <= nutz; ++r)
        DatenMatrixSchreiben(spalte, r, DatenMatrixLesen(spalte, r + unter));
}

} // namespace

void StichprobeEingabeInitialisieren() {
    DatenmatrixArt = u'&';
    AktQuellenName.clear();
    AktZensArt = 0;
    AktStichNummer = -1;
    NutzAnzahl = NutzAusfaelle = NutzRechtsZens = NutzLinksZens = 0;
    AktStichMin = AktStichMax = 0;
    AktStichBezeichnung.clear();
    MemoStichName.clear();
    MemoStichZaehler = 0;
    DatenblattStichName.clear();
    StichZeiteinheit = 0;
    ZeichenUGrenze = ZeichenOGrenze = 0;
    StichprobenHinweis.clear();
    LetzterSchritt.clear();
    EmpirKennwerte = TEmpirKennwerte{};
    GrafikStichKopf.fill(QString());
    GrafikBeschriftung.fill(QString());
    ParaRech->fPar1 = 2;
    ParaRech->fPar2 = 250;
    ParaRech->fPar3 = 0;
    AnalyseVorgabe->fIVert = 0;
}

void LeereDatenMatrix() {
    AnpassungsModus = 0;
    // An already empty matrix is left alone and no window is notified; only the adjustment mode
    // has been reset by then.
    if (!StichDatenGeladen && DatenmatrixArt == u'&') return;
    LetzterSchritt = QStringLiteral("Beginn LeereDatenMatrix");
    DatenMatrixReset();
    StichprobenHinweis.clear();
    StichEin->fNa = StichEin->fNr = StichEin->fNl = StichEin->fUmfang = 0;
    StichEin->fAusReiExist = 0;
    AnzahlAusfaelle = AnzahlRechtszens = AnzahlLinkszens = 0;
    DatenmatrixArt = u'&';
    StichDatenGeladen = false;
    RechenStatus = 0;
    LetzterSchritt = QStringLiteral("Nach Felder leeren");
    // The messages go out last, when counts, source kind and loaded flag already describe the
    // empty matrix.
    HauptfensterNachricht(Nachricht::DatenmatrixLeer, true);
    HauptfensterNachricht(Nachricht::DatenfelderLeer, false);
    HauptfensterNachricht(Nachricht::StichprobenZahlen, false);
    LetzterSchritt = QStringLiteral("Nach Datenbankstatus");
}

// Splits "value:count" and returns the count: "23:5" gives the text "23" and 5, "23" alone gives
// 1. 0 means refused, as for "23:", "23:0", "23:-2" or a count above `StichprobenumfangMax`.
// `wertText` is a view into the characters of `zeile`, so the caller must keep that string alive
// while using it.
Integer StichVielfachheit(QStringView zeile, QStringView& wertText) {
    wertText = zeile;
    const qsizetype dp = zeile.indexOf(u':');
    if (dp < 0) return 1;
    wertText = zeile.first(dp);
    const QStringView k = zeile.sliced(dp + 1).trimmed();
    // Digits only: no sign, separator, exponent or second colon; at most nine of them, so
    // the number is exact before it is compared with the limit.
    qsizetype ziffernAb = 0;
    while (ziffernAb < k.size() && k[ziffernAb] == u'0')
        ++ziffernAb;
    // Leading zeros do not use up the nine places: "0000000005" has ten characters but only one
    // that counts, and is read as 5.
    if (k.isEmpty() || k.size() - ziffernAb > 9) return 0;
    Integer anzahl = 0;
    for (const QChar c : k) {
        if (c < u'0' || c > u'9') return 0;
        anzahl = anzahl * 10 + (c.unicode() - u'0');
    }
    return anzahl >= 1 && anzahl <= StichprobenumfangMax ? anzahl : 0;
}

// Largest sample size allowed at this moment: half of the free memory divided by the need per
// value, capped at the fixed maximum. A negative answer of `ArbeitsspeicherAbfrage` means the free
// memory is unknown, and then only the fixed maximum applies.
Int64 StichprobenumfangGrenze() {
    const Int64 frei = ArbeitsspeicherAbfrage();
    if (frei < 0) return StichprobenumfangMax;
    return std::min<Int64>(StichprobenumfangMax, frei / 2 / SpeicherJeStichwert);
}

// `grenze` alone decides; the free memory is asked again only to fill in the message.
bool StichprobenumfangTragbar(Int64 anzahl, Int64 grenze) {
    if (anzahl <= grenze) return true;
    const Int64 frei = ArbeitsspeicherAbfrage();
    // The cap at 2^50 keeps the product from overflowing 64 bits for an absurdly large count, as
    // long as a value needs less than 8192 bytes.
    const Int64 bedarf = std::min<Int64>(anzahl, Int64{1} << 50) * SpeicherJeStichwert;
    // Rounds up to whole megabytes, so 1 byte shows as 1 and 1048577 bytes show as 2.
    const auto mb = [](Int64 bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); };
    Fehler(StringTabellenText("Stichprobe zu groß: ") + QString::number(anzahl) +
           StringTabellenText(" Werte brauchen etwa ") + mb(bedarf) +
           StringTabellenText(" MB Arbeitsspeicher, verfügbar sind ") +
           (frei < 0 ? QStringLiteral("?") : mb(frei)) + StringTabellenText(" MB.") + crlf +
           StringTabellenText("Höchstens ") + QString::number(StichprobenumfangMax) +
           StringTabellenText(" Werte und die Hälfte des freien Arbeitsspeichers."));
    return false;
}

bool StichprobeAusStringliste(const QStringList& zeilen, const QString& name, char16_t quelle) {
    if (zeilen.size() <= 7) {
        RechenStatus = 1;
        Fehler(StringTabellenText("Memo enthält zuwenig Zeilen !"));
        return false;
    }
    bool ok = false;
    const QString artZeile = zeilen[3].trimmed();
    const Integer art = artZeile.toInt(&ok);
    if (!ok || art < 0 || art > 3) {
        RechenStatus = 17;
        Fehler(StringTabellenText("Zensierungsart fehlerhaft: ") + ZitatKuerzen(zeilen[3]));
        return false;
    }
    // Every line is checked before the current sample is touched, so a refused memo leaves the
    // sample as it was.
    std::array<std::vector<Extended>, 4> werte;
    bool rechts = false, links = false;
    // Taken once before the loop, so the bound does not shrink while the vectors below use up
    // memory themselves.
    const Int64 grenze = StichprobenumfangGrenze();
    for (qsizetype i = 4; i < zeilen.size(); ++i) {
        const QString zeile = Bereinigt(zeilen[i]);
        if (zeile == u'#') {
            if (art == 1)
                rechts = true;
            else if (art == 2)
                links = true;
            else if (art == 3) {
                // Two flags step through the groups: before the first "#" both are false
                // (uncensored), after it `rechts` is set, after the second `links`. A further "#"
                // switches back to right-censored. For kind 0 the separators have no effect and
                // all values stay uncensored.
                links = rechts;
                rechts = !rechts;
            }
            continue;
        }
        if (zeile.isEmpty()) continue;
        QStringView wertText;
        const Integer anzahl = StichVielfachheit(zeile, wertText);
        Extended wert = 0;
        const Int64 bisher = static_cast<Int64>(werte[1].size() + werte[2].size() + werte[3].size());
        // Tested before the value is stored, so a single line with a large count cannot push the
        // sample past the maximum.
        const bool zuViele = anzahl > 0 && bisher + anzahl > StichprobenumfangMax;
        // The order matters: with a refused count the value text is not parsed, and the message
        // quotes the whole line instead of only the value part.
        if (anzahl == 0 || zuViele || !StichTextInWert(wertText.toString(), wert)) {
            RechenStatus = 17;
            Fehler(StringTabellenText("Fehlerhafter Wert: ") +
                   ZitatKuerzen(anzahl == 0 || zuViele ? zeile : wertText.toString()) +
                   StringTabellenText(" in Zeile ") + QString::number(i + 1));
            return false;
        }
        if (!StichprobenumfangTragbar(bisher + anzahl, grenze)) {
            RechenStatus = 17;
            return false;
        }
        // The vector index equals the matrix column: 1 uncensored, 2 right-censored, 3
        // left-censored.
        auto& ziel = werte[rechts ? 2 : links ? 3 : 1];
        for (Integer k = 0; k < anzahl; ++k)
            ziel.push_back(wert);
    }
    const size_t umfang = werte[1].size() + werte[2].size() + werte[3].size();
    if (umfang <= 1) {
        RechenStatus = 9;
        StichprobenHinweis = StringTabellenText("Zu wenig Stichprobenwerte");
        Fehler(StringTabellenText("Fehler beim Dateneinlesen") + crlf + EmpirFehlerText(9));
        return false;
    }

    // From here on the old sample is replaced. The kind must differ from '&' before
    // `StichWerteNeu` runs, because `DatenmatrixKontrolle` refuses an empty matrix.
    DatenmatrixArt = quelle == u'X' ? u'X' : u'M';
    StichprobeLoeschen();
    DatenMatrixReset();
    RechenStatus = 0;
    StichEin->fUmfang = 0;
    NutzAnzahl = 0;
    KanalKopfLoeschen(AktStichKopf);
    AktStichKopf.KNam = KanalText(zeilen[0]);
    AktStichKopf.Komm = KanalText(zeilen[1]);
    AktStichKopf.Dimension = KanalText(zeilen[2]);
    LD_MERKMAL_GRA = KanalText(zeilen[2]);
    AktZensArt = static_cast<Word>(art);
    Integer* zaehler[4] = {nullptr, &AnzahlAusfaelle, &AnzahlRechtszens, &AnzahlLinkszens};
    bool erster = true;
    for (Integer spalte = 1; spalte <= 3; ++spalte) {
        const auto& w = werte[static_cast<size_t>(spalte)];
        // One row more than there are values, for the count in row 0.
        DatenMatrix->SpalteReservieren(spalte, static_cast<Integer>(w.size()) + 1);
        for (size_t r = 0; r < w.size(); ++r) {
            DatenMatrixSchreiben(spalte, static_cast<Integer>(r + 1), w[r]);
            // The limits become the exact minimum and maximum over all three columns. `StichWerte`
            // classifies before anything is sorted, and with these limits no value counts as
            // below, and none ends its loop early.
            if (erster || w[r] < StichEin->fUGr) StichEin->fUGr = w[r];
            if (erster || w[r] > StichEin->fOGr) StichEin->fOGr = w[r];
            erster = false;
        }
        *zaehler[spalte] = static_cast<Integer>(w.size());
        // Row 0 holds the count, so copies of the matrix take every value.
        DatenMatrixSchreiben(spalte, 0, static_cast<Extended>(w.size()));
    }
    NutzAnzahl = StichEin->fUmfang = static_cast<Integer>(umfang);
    StichWerteNeu();
    StichDatenGeladen = true;
    // A data sheet sample takes neither a memo name nor a memo number, and sends no messages from
    // here.
    if (quelle == u'X') return true;
    ++MemoStichZaehler;
    MemoStichName = name.isEmpty() ? AktStichKopf.KNam : name;
    HauptfensterNachricht(Nachricht::StichprobeGeaendert, true);
    HauptfensterNachricht(Nachricht::StichprobeGelesen, true);
    return true;
}

void StichprobenStrukturListe(QStringList& zeilen, Integer art) {
    zeilen.clear();
    // For other kinds the caller gets an empty list, not its old content.
    if (art != 1) return;
    for (const char* z :
         {"1. Zeile        = Bezeichnung für Daten ", "2. Zeile        = Kommentar zu den Daten",
          "3. Zeile        = Maßeinheit der Daten  ",
          "4. Zeile        = Zensierungsart der Stichprobe",
          "5. Zeile u. ff. = je Zeile ein Datenwert",
          "Hinweise: ", "Wenn ein Wert mehrfach vorhanden ist,",
          "kann die Anzahl nach einem (:) angegeben werden", "<ENTER> am Ende jeder Zeile ",
          "Eine Sortierung der Werte nach Größe ist nicht erforderlich",
          "Zwischen den Zensierungsgruppen jeweils", "ein Doppelkreuz (#) als Trennzeile einfügen",
          "Zensierungsarten:"})
        zeilen.append(StringTabellenText(z));
    for (Integer k = 0; k <= 3; ++k)
        zeilen.append(QStringLiteral("   %1 = ").arg(k) + ZensierungsartBezeichnung(k));
    for (const char* z : {"Reihenfolge der Zensierungsgruppen:", "   1. unzensierte Werte",
                          "   2. rechtszensierte Werte", "   3. linkszensierte Werte", "Beispiel:",
                          "Ereignisse am Motorprüfstand", "Motor XYZ", "Betriebsstunden"})
        zeilen.append(StringTabellenText(z));
    // Values of the example in the form `StichprobeAusStringliste` reads: kind 3, then 5+1+1+3 =
    // 10 uncensored, 2+1+1 = 4 right-censored and 1+2+1 = 4 left-censored values, 18 in all.
    for (const char* z :
         {"3", "23:5", "56", "38", "99:3", "#", "88:2", "112", "145", "#", "87", "134:2", "91"})
        zeilen.append(QString::fromLatin1(z));
}

// Spreads 100 equal classes over the current limits, so 5 .. 25 gives a width of 0.2, and equal
// limits give 0. It must run again whenever fUGr or fOGr changes, since the shown minimum and
// maximum are copied here too.
void KlassenbreiteSetzen() {
    AktStichMax = StichEin->fOGr;
    AktStichMin = StichEin->fUGr;
    StichEin->fKlaBr = (StichEin->fOGr - StichEin->fUGr) / 100;
}

// Clears the characteristic values and the class tables. It also sets `RechenStatus` to 0, so a
// status that is still needed has to be read before the call.
void KlassenLeeren() {
    RechenStatus = 0;
    StichAuswertungBereit = false;
    TParaRech& p = *ParaRech;
    p.fEW = p.fStreu = p.fStandAb = p.fVariaKoeff = p.fSchiefe = p.fExzess = 0;
    p.fEta3 = p.fEta4 = p.fModal = 0;
    StichEin->fAusfall.fill(0);
    StichEin->fReZens.fill(0);
    StichEin->fLiZens.fill(0);
}

// Counts the values inside the limits, cuts the matrix down to them and then has the sample
// prepared. A cut is final: values outside the limits are no longer reachable through the counts
// afterwards.
void StichWerte() {
    LetzterSchritt = QStringLiteral("StichWerte 1");
    KlassenbreiteSetzen();
    // A status that forbids calculating ends the run with the old class tables intact;
    // `StichWerteNeu` clears the status first to get past this point.
    if (!RechenStatusZulaessig()) return;
    TStichEin& se = *StichEin;
    StatusZuruecksetzen();
    EmpirKennwerte = TEmpirKennwerte{};
    EmpirKennwerte.wert[9] = se.fOGr - se.fUGr;
    KlassenLeeren();
    RechenStatus = 0;
    NutzAnzahl = NutzAusfaelle = NutzRechtsZens = NutzLinksZens = 0;
    se.fUmfang = 0;
    LetzterSchritt = QStringLiteral("StichWerte 3");
    const TKlassierung a = SpalteKlassieren(1, AnzahlAusfaelle, se.fAusfall);
    EmpirKennwerte.wert[4] += a.summe;
    TKlassierung r, l;
    // A column that does not belong to the censoring kind keeps the empty result, so its count
    // becomes 0 below and its values drop out of the sample.
    if (AktZensArt == 1 || AktZensArt == 3) r = SpalteKlassieren(2, AnzahlRechtszens, se.fReZens);
    if (AktZensArt == 2 || AktZensArt == 3) l = SpalteKlassieren(3, AnzahlLinkszens, se.fLiZens);
    NutzAusfaelle = a.nutz;
    NutzRechtsZens = r.nutz;
    NutzLinksZens = l.nutz;
    NutzAnzahl = se.fUmfang = a.nutz + r.nutz + l.nutz;
    LetzterSchritt = QStringLiteral("StichWerte 5");
    if (DatenmatrixKontrolle()) {
        // Values below the limits go by shifting, values above by the smaller count. With 10
        // values, 2 below and 7 inside, rows 3 .. 9 move to 1 .. 7 and the count becomes 7.
        SpalteNachruecken(1, a.unter, a.nutz);
        SpalteNachruecken(2, r.unter, r.nutz);
        SpalteNachruecken(3, l.unter, l.nutz);
        AnalyseVorgabe->fZe = AktZensArt;
        AnzahlAusfaelle = NutzAusfaelle;
        AnzahlRechtszens = NutzRechtsZens;
        AnzahlLinkszens = NutzLinksZens;
        // Row 0 follows the counts, so the matrix stays consistent with them.
        DatenMatrixSchreiben(1, 0, AnzahlAusfaelle);
        DatenMatrixSchreiben(2, 0, AnzahlRechtszens);
        DatenMatrixSchreiben(3, 0, AnzahlLinkszens);
        // The limits shrink to the smallest and largest value really used, across all groups.
        // `UndefiniertWert` marks a group without values and must be tested before comparing; if
        // no group has one, the limits stay as they are.
        Extended mn = a.min, mx = a.max;
        for (const TKlassierung* k : {&r, &l}) {
            if (!WertUndefiniert(k->min) && (WertUndefiniert(mn) || k->min < mn)) mn = k->min;
            if (!WertUndefiniert(k->max) && (WertUndefiniert(mx) || k->max > mx)) mx = k->max;
        }
        if (!WertUndefiniert(mn)) {
            se.fUGr = mn;
            se.fOGr = mx;
        }
        KlassenbreiteSetzen();
    }
    LetzterSchritt = QStringLiteral("StichWerte 6");
    if (StichprobeAufbereiten()) {
        se.fNa = AnzahlAusfaelle;
        se.fNr = AnzahlRechtszens;
        se.fNl = AnzahlLinkszens;
        se.fUmfang = se.fNa + se.fNr + se.fNl;
        // Without uncensored values at least one of the censored columns must give more than 1e-9,
        // otherwise the sample counts as having no usable value.
        const bool keinWert =
            se.fNa == 0 && StichLetzterWert(2, 0) <= 1e-9L && StichLetzterWert(3, 0) <= 1e-9L;
        if (se.fUmfang < StiMinimum || keinWert) RechenStatus = 9;
    }
    LetzterSchritt = QStringLiteral("StichWerte 10");
}

// Entry for a new sample: an error left over from the previous one would otherwise stop
// `StichWerte` at its status test.
void StichWerteNeu() {
    StatusZuruecksetzen();
    StichWerte();
}

// Sorts the columns, takes counts and limits from the sorted matrix, refills stale class tables
// and computes the empirical distribution. It is false when values were lost while writing or the
// distribution failed. The counts in `AnzahlAusfaelle`, `AnzahlRechtszens` and `AnzahlLinkszens`
// must be right on entry, as they are written to row 0 first.
bool StichprobeAufbereiten() {
    TStichEin& se = *StichEin;
    LetzterSchritt = QStringLiteral("AnzahlZuweisungN 1");
    StichZeiteinheit = BetriebsZeiteinheitIndex(AktStichKopf.Dimension, LD_MERKMAL);
    // A unit that names neither the alternative nor an operating time falls back to the conversion
    // setting.
    if (StichZeiteinheit < 0) StichZeiteinheit = FIT_Umrechnungsart;
    bool ergebnis = true;
    StichDatenGeladen = true;
    se.fAusReiExist = 0;
    HauptfensterNachricht(Nachricht::StichprobenZahlen, false);
    se.fNa = AnzahlAusfaelle;
    se.fNr = AnzahlRechtszens;
    se.fNl = AnzahlLinkszens;
    DatenMatrixSchreiben(1, 0, AnzahlAusfaelle);
    DatenMatrixSchreiben(2, 0, AnzahlRechtszens);
    DatenMatrixSchreiben(3, 0, AnzahlLinkszens);
    LetzterSchritt = QStringLiteral("AnzahlZuweisungN 3");
    if (DatenMatrixSchreibFehler() >= 1) {
        Fehler(StringTabellenText("Schreibfehler beim Einlesen: ") +
               QString::number(DatenMatrixSchreibFehler()));
        // A sample with lost values is not prepared.
        ergebnis = false;
    } else {
        // Nothing between this call and `SanduhrSetzen(false)` returns early; a new exit in this
        // branch would have to switch the wait cursor off itself.
        SanduhrSetzen(true);
        StichprobeSortieren(1);
        // The counts are read back from row 0 after sorting; the matrix stores floating-point
        // numbers, hence the rounding.
        se.fNa = RundenGeradeInt(DatenMatrixLesen(1, 0));
        se.fNr = RundenGeradeInt(DatenMatrixLesen(2, 0));
        se.fNl = RundenGeradeInt(DatenMatrixLesen(3, 0));
        se.fUmfang = NutzAnzahl = se.fNa + se.fNr + se.fNl;
        LetzterSchritt = QStringLiteral("AnzahlZuweisungN 6");
        se.fUGr = se.fOGr = UndefiniertWert;
        const Integer anzahl[4] = {0, se.fNa, se.fNr, se.fNl};
        for (Integer spalte = 1; spalte <= 3; ++spalte) {
            if (anzahl[spalte] <= 0) continue;
            // After sorting, the first and last row of a column are its minimum and maximum, so
            // two reads per column are enough for the limits.
            const Extended erster = DatenMatrixLesen(spalte, 1);
            const Extended letzter = DatenMatrixLesen(spalte, anzahl[spalte]);
            if (WertUndefiniert(se.fUGr) || erster < se.fUGr) se.fUGr = erster;
            if (WertUndefiniert(se.fOGr) || letzter > se.fOGr) se.fOGr = letzter;
        }
        // Classes left over from an earlier sample are filled again for this one.
        const bool rechts = AktZensArt == 1 || AktZensArt == 3;
        const bool links = AktZensArt == 2 || AktZensArt == 3;
        // The tables must add up to the counts. For a group outside the censoring kind the
        // expected sum is 0, so entries left there also trigger the refill.
        if (KlassenSumme(se.fAusfall) != se.fNa ||
            KlassenSumme(se.fReZens) != (rechts ? se.fNr : 0) ||
            KlassenSumme(se.fLiZens) != (links ? se.fNl : 0)) {
            KlassenbreiteSetzen();
            se.fAusfall.fill(0);
            se.fReZens.fill(0);
            se.fLiZens.fill(0);
            SpalteKlassieren(1, se.fNa, se.fAusfall);
            if (rechts) SpalteKlassieren(2, se.fNr, se.fReZens);
            if (links) SpalteKlassieren(3, se.fNl, se.fLiZens);
        }
        LetzterSchritt = QStringLiteral("AnzahlZuweisungN 7");
        // Kept over the status reset and the empirical distribution and written back after
        // success, so the chosen model survives both.
        const Integer vert = AnalyseVorgabe->fIVert;
        StatusZuruecksetzen();
        const Integer vorher = se.fUmfang;
        NutzAusfaelle = KlassenSumme(se.fAusfall);
        NutzRechtsZens = KlassenSumme(se.fReZens);
        NutzLinksZens = KlassenSumme(se.fLiZens);
        se.fUmfang = NutzAnzahl = NutzAusfaelle + NutzRechtsZens + NutzLinksZens;
        if (!EmpirischeVerteilungBerechnen(0)) {
            ergebnis = false;
            RechenStatus = 98;
            LetzterSchritt =
                QStringLiteral("Fehler in EmpirVer ") + crlf +
                QStringLiteral("Vorher na/nr/nl: %1/%2/%3").arg(se.fNa).arg(se.fNr).arg(se.fNl) +
                crlf + QStringLiteral("Umfang vorher =%1  nachher: %2").arg(vorher).arg(se.fUmfang);
        } else {
            LetzterSchritt = QStringLiteral("AnzahlZuweisungN 8");
            AnalyseVorgabe->fIVert = vert;
            // Drawing starts with the full range of the sample; `ZeichengrenzenSetzen` then
            // carries it into the drawing variables.
            AnalyseVorgabe->fUGrZeich = se.fUGr;
            AnalyseVorgabe->fOGrZeich = se.fOGr;
            ZeichengrenzenSetzen();
        }
        SanduhrSetzen(false);
    }
    LetzterSchritt = QStringLiteral("AnzahlZuweisungN 10");
    if (!RechenStatusZulaessig() && !MeldungenUnterdrueckt())
        Fehler(StringTabellenText("Fehlernummer: ") + QString::number(RechenStatus) + crlf +
               StringTabellenText("bei Bestimmung der Empirischen Verteilung") + crlf +
               EmpirFehlerText(RechenStatus));
    LetzterSchritt = QStringLiteral("AnzahlZuweisungN 11");
    return ergebnis;
}

// Takes the preset drawing range only if it has a positive width; equal or reversed limits fall
// back to the range of the sample.
void ZeichengrenzenSetzen() {
    if (AnalyseVorgabe->fUGrZeich < AnalyseVorgabe->fOGrZeich) {
        ZeichenUGrenze = AnalyseVorgabe->fUGrZeich;
        ZeichenOGrenze = AnalyseVorgabe->fOGrZeich;
    } else {
        ZeichenUGrenze = StichEin->fUGr;
        ZeichenOGrenze = StichEin->fOGr;
    }
}

bool StichprobeEingelesen() {
    return StichDatenGeladen;
}

bool DatenmatrixKontrolle() {
    // The hint is set beforehand and cleared once the matrix proves filled, so this check also
    // wipes an earlier hint.
    StichprobenHinweis = StringTabellenText("Leere Datenmatrix");
    if (DatenmatrixArt == u'&') return false;
    StichprobenHinweis.clear();
    return RechenStatusZulaessig();
}

bool StichprobenumfangAusreichend() {
    if (StichEin->fUmfang > 1) return true;
    RechenStatus = 9;
    StichprobenHinweis = StringTabellenText("Zu wenig Stichprobenwerte");
    return false;
}

// Empty text means the sample is sufficient. With more than one uncensored value `fDirektUmfang`
// is judged instead of the count: fNa = 5 with fDirektUmfang = 1 is still reported as
// insufficient.
QString StichprobenMangelText() {
    if (!StichDatenGeladen) return StringTabellenText("Keine Stichprobe eingelesen");
    Integer n = StichEin->fNa;
    if (n > 1) n = StichEin->fDirektUmfang;
    if (n == 0 || n == 1)
        return StringTabellenText(
            "Anzahl bzw. Lage der Ereignisse oder/und Zensierungen unzureichend");
    return QString();
}

// Returns -1 without a loaded sample, otherwise 0 for not evaluable, 1 for a borderline case, or
// the number of uncensored values. With a context text a warning is shown as well, for 0 and also
// for 1; the -1 case leaves silently.
Integer StichprobeAuswertbar(const QString& kontext) {
    if (!StichDatenGeladen) return -1;
    const TStichEin& se = *StichEin;
    Integer n = se.fNa;
    if (se.fNa > 1) {
        if (se.fDirektUmfang == 0) {
            n = 0;
        } else if (se.fDirektUmfang == 1) {
            if (se.fNr <= 0) {
                n = 0;
            } else {
                // Column 2 is sorted, so equal first and last values mean that all right-censored
                // values are equal. If they also coincide with the first uncensored value, within
                // 1e-9, the sample has only one position and the result is 0.
                const Extended erster = DatenMatrixLesen(2, 1);
                const Extended letzter = DatenMatrixLesen(2, se.fNr);
                const bool gleich =
                    letzter - erster < 1e-9L && std::fabs(erster - DatenMatrixLesen(1, 1)) < 1e-9L;
                n = gleich ? 0 : 1;
            }
        }
    }
    const QString grund = StichprobenMangelText();
    if (!grund.isEmpty() && !kontext.isEmpty())
        StichprobenMeldung(grund + crlf + kontext, 6, false);
    return n;
}

// More than a query: the kind is set to '&' and put back only if the sample still counts as
// loaded. A file sample whose file has vanished, or an unknown kind, therefore ends up as not
// loaded with an empty matrix kind.
QString AktuelleStichprobenbezeichnung() {
    AktStichBezeichnung = StringTabellenText("Datenmatrix ist leer");
    const char16_t art = DatenmatrixArt;
    DatenmatrixArt = u'&';
    switch (art) {
    case u'A':
        if (!Stichprobenfile.isEmpty() && QFileInfo::exists(Stichprobenfile))
            AktStichBezeichnung = Stichprobenfile;
        else
            StichDatenGeladen = false;
        break;
    case u'M':
        AktStichBezeichnung = MemoStichName;
        break;
    case u'O':
        AktStichBezeichnung = AktQuellenName;
        break;
    case u'T':
        TestreiheText(Testreihe, AktZensArt, AktStichBezeichnung);
        break;
    case u'X':
        AktStichBezeichnung = DatenblattStichName;
        break;
    default:
        StichDatenGeladen = false;
        break;
    }
    if (StichDatenGeladen) DatenmatrixArt = art;
    return AktStichBezeichnung;
}

QString AktuelleStichprobenbezeichnungKurz() {
    // Read before the call, because `AktuelleStichprobenbezeichnung` may reset the kind to '&'.
    const char16_t art = DatenmatrixArt;
    const QString name = AktuelleStichprobenbezeichnung();
    if (art == u'A' || (!name.isEmpty() && QFileInfo(name).isFile()))
        return QFileInfo(name).fileName();
    return name;
}

namespace {

// Scientific form of width 12: one digit, three decimals and a four-digit exponent.
QString WissenschaftlichText(Extended x) {
    QString t = QString::number(static_cast<double>(x), 'E', 3);
    // Infinity and NaN have no exponent part and pass through unchanged.
    const qsizetype e = t.indexOf(u'E');
    if (e >= 0) {
        const QString mantisse = t.left(e + 2); // up to and including the exponent sign
        const int exponent = t.mid(e + 2).toInt();
        // 1500 first gives "1.500E+03"; the exponent 3 is padded to four digits, which makes
        // "1.500E+0003".
        t = mantisse + QStringLiteral("%1").arg(exponent, 4, 10, QChar(u'0'));
    }
    return t.trimmed();
}

} // namespace

void GrafikStichprobenKopf() {
    GrafikStichKopf.fill(QString());
    // This call may clear `StichDatenGeladen`, so the flag can differ after the header is built.
    if (StichDatenGeladen) GrafikStichKopf[3] = AktuelleStichprobenbezeichnung();
    QString t;
    if (NutzAusfaelle > 0) t += QStringLiteral("Unzens:%1 ").arg(NutzAusfaelle);
    if (NutzRechtsZens > 0) t += QStringLiteral("Rechtsz.%1 ").arg(NutzRechtsZens);
    if (NutzLinksZens > 0) t += QStringLiteral("Linksz.%1 ").arg(NutzLinksZens);
    t += QStringLiteral("  Ges:%1").arg(NutzAnzahl);
    const Integer gesamt = AnzahlAusfaelle + AnzahlRechtszens + AnzahlLinkszens;
    // The total appears only when the limits left values out, as in "Ges:18 von 20".
    if (NutzAnzahl < gesamt) t += QStringLiteral(" von %1").arg(gesamt);
    GrafikStichKopf[5] = t;
    GrafikStichKopf[6] = QStringLiteral("Min: ") + WissenschaftlichText(AktStichMin) +
                         QStringLiteral("Max. ") + WissenschaftlichText(AktStichMax);
    GrafikBeschriftung.fill(QString());
}

QString ZensierungsartBezeichnung(Integer art) {
    static const char* const texte[] = {" unzensiert",      " rechtszensiert",
                                        " linkszensiert",   " beidseitigzensiert",
                                        "Parametervorgabe", " Stichprobensimulation"};
    // An index outside the table gives an empty text instead of reading past its end.
    return art >= 0 && art <= 5 ? StringTabellenText(texte[art]) : QString();
}

QString WerteartBezeichnung(Integer art) {
    static const char* const texte[] = {"Unzens.Werte",
                                        "Rechtszensierte Werte",
                                        "Linkszensierte Werte",
                                        "beidseitigzensierte Werte",
                                        "X-Werte",
                                        "Y-Werte"};
    return art >= 0 && art <= 5 ? StringTabellenText(texte[art]) : QString();
}

// Looks for a file that may have moved and returns the first candidate that is an existing file,
// not a folder; empty if there is none. The order sets the priority: the path as given, the
// remembered folder, then the weaker guesses.
QString DateiPfadSuchen(const QString& pfad) {
    if (pfad.isEmpty()) return QString();
    const QString name = QFileInfo(pfad).fileName();
    const auto verbunden = [&name](const QString& ordner) {
        return ordner.endsWith(u'/') ? ordner + name : ordner + u'/' + name;
    };
    QStringList kandidaten = {pfad};
    if (!MerkInitialDir.isEmpty()) kandidaten << verbunden(MerkInitialDir);
    // Dropping two characters removes a drive prefix: "D:/daten/a.txt" is also tried as
    // "/daten/a.txt".
    kandidaten << pfad.mid(2) << verbunden(QDir::currentPath()) << name;
    for (const QString& k : kandidaten)
        if (!k.isEmpty() && QFileInfo(k).isFile()) return k;
    return QString();
}

// Switches both quiet modes on and later back to their former values. There is only one storage
// place, so calls must alternate: a second saving call before the restore would store the quiet
// state itself. A restore without a saving call turns both modes off.
void SchalterSichern(bool wiederherstellen) {
    static bool ruhe = false, fensterRuhe = false;
    if (!wiederherstellen) {
        ruhe = Ruhemodus;
        fensterRuhe = FensterRuhemodus;
        Ruhemodus = FensterRuhemodus = true;
    } else {
        Ruhemodus = ruhe;
        FensterRuhemodus = fensterRuhe;
    }
}
