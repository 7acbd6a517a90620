/*
 * Builds the display texts for result items, models, methods, units and file filters, and decides
 * which result items a result kind may show. Items are known by number: 0 to 86 index a label
 * table, with some labels composed from current options, and negative numbers stand for special
 * lines. ErgebnisNummer goes the other way by building the labels again and comparing them. Most
 * texts read global option and result objects at the moment of the call, so a text kept by a
 * caller does not follow later option changes. The last two functions pass remembered drawing
 * limits to the analysis options and derive the step from them.
 */
#include "ergebnistexte.h"

#include "analyseobjekte.h"
#include "formatkopie.h"
#include "homeordner.h"
#include "modellvorgaben.h"
#include "optionstexte.h"
#include "optionswerte.h"
#include "schaetzschalter.h"
#include "stichvorgaben.h"
#include "stringtabelle.h"
#include "vorgabenhilfen.h"
#include "zahlentext.h"

#include <QFileInfo>
#include <cmath>
#include <initializer_list>

Extended ZeichenSchrittweite = 0;
// Index 0 is the lower limit and index 1 the upper one, here and in the array below.
std::array<Extended, 2> GemerkteZeichenGrenzen{};
std::array<Extended, 2> GrafikZeichenGrenzen{};

namespace {

// The German literal itself is what the table is asked for, so even a changed blank or colon in a
// literal makes it a different lookup.
QString T(const char* deutsch) {
    return StringTabellenText(deutsch);
}

// Fixed labels of the items 0..86; nullptr where the label is built from options or results.
constexpr const char* FesteBezeichnungen[87] = {nullptr,
                                                "Verteilungstyp",
                                                "SP-Min.: ",
                                                "SP-Max.: ",
                                                "SP-Umfang",
                                                "Rechtszens.",
                                                "Linkszens.",
                                                "EW=Erwartungswert",
                                                "Streuung",
                                                "Standardabw.",
                                                "Var.Koeff.",
                                                "Schiefe",
                                                "Exzess",
                                                "Eta3",
                                                "Eta4",
                                                "Modalwert",
                                                "Konfidenz",
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                "Min.FID(EW)",
                                                "FID(EW)",
                                                "Max.FID(EW)",
                                                "Min.Lambda(EW)",
                                                "Lambda(EW)",
                                                "Max.Lambda(EW)",
                                                "Min.F(EW)",
                                                "F(EW)",
                                                "Max.F(EW)",
                                                "Min.f(EW) ",
                                                "f(EW) ",
                                                "Max.f(EW) ",
                                                "Min.R(EW)",
                                                "R(EW)",
                                                "Max.R(EW)",
                                                "P1",
                                                "P2",
                                                "P3",
                                                "emp.EW",
                                                "emp.Streuung",
                                                "Maximaler Abstand",
                                                "Analysebeginn: ",
                                                "Analyseende  : ",
                                                "Konfidenzniveau: ",
                                                "",
                                                "Min.MTBF|exp",
                                                "MTBF|exp",
                                                "Max.MTBF|exp",
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                "Min.Lambda(GWE)",
                                                "Lambda(GWE)",
                                                "Max.Lambda(GWE)",
                                                "Min.Lambda(GI)",
                                                "Lambda(GI)",
                                                "Max.Lambda(GI)",
                                                "Min.Lambda(BE)",
                                                "Lambda(BE)",
                                                "Max.Lambda(BE)",
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                "RND(GWE)",
                                                "RND(GI)",
                                                "RND(BE)",
                                                "Ereignisse",
                                                "Zensierungen",
                                                "Spannweite",
                                                nullptr,
                                                "RND(EW)",
                                                "Opt.IH-Strategie",
                                                "Opt.IH-Intervall",
                                                "Opt. Betriebskostenrate",
                                                "MM-Verfügbkt.(EW)",
                                                "IV-Verfügbkt.(EW)",
                                                "Dauerverfügbkt",
                                                "VW-Rekurrenz(EW)",
                                                "RW-Rekurrenz(EW)",
                                                "Bewertungsgrenze",
                                                "Median",
                                                "Min.FPY|exp",
                                                "FPY|exp",
                                                "Max.FPY|exp",
                                                "Eneuerungsfkt.N(EW)",
                                                "Min.EW=Erwartungswert",
                                                "Max.EW=Erwartungswert"};

// Item lists of the result kinds 0..10, in their stored order.
const std::array<std::vector<Integer>, 11>& ErgebnisArtListen() {
    // Built once, on the first call, by the lambda called in place; C++ makes this initialisation
    // of a local static safe across threads. The callers only test membership, so the order within
    // a list does not affect them.
    static const std::array<std::vector<Integer>, 11> listen = [] {
        std::array<std::vector<Integer>, 11> l;
        l[0] = {-7, -6, -5, 1, 2, 3};
        // Together with the fixed entries, kind 0 leaves out 4, 41, 42, 44, 67 and 71 to 84, so
        // ErgebnisArtZulaessig refuses these for kind 0 even when their selection flag is set.
        for (Integer n = 5; n <= 40; ++n)
            l[0].push_back(n);
        l[0].push_back(43);
        for (Integer n = 45; n <= 66; ++n)
            l[0].push_back(n);
        l[0].insert(l[0].end(), {68, 69, 70, 85, 86});
        l[1] = {85, 7,  86, 26, 27, 28, 35, 36, 37, -5, 16, 40, 15,
                17, 18, 19, 8,  9,  10, 23, 24, 25, 81, 82, 83};
        l[2] = {7, 35, 36, 37, 20, 21, 22, 38, 39};
        l[3] = {7, 35, 36, 37, 20, 21, 22, 23, 24, 25, 38, 39};
        l[4] = {7, 8, 11, 17, 18, 19, 21, 35, 36, 37, 24, 38, 39};
        l[5] = {7, 8, 9, 10, 11, 15, 16, 17, 18, 19, 35, 36, 37, 38, 39};
        l[6] = {35, 36, 37, 45, 46, 47, 48, 49, 50};
        l[7] = {7, 9, 15, 35, 36, 37};
        for (Integer n = 51; n <= 65; ++n)
            l[7].push_back(n);
        l[8] = {-6, 16, -5, 35, 36, 37, 48, 49, 50};
        l[9] = {7, 10, 17, 18, 19, 35, 36, 37, 26, 27, 28, 46, -5, 79};
        l[10] = {-6, -5, 35, 36, 37, 7, 27, 46, 17, 18, 19};
        return l;
    }();
    return listen;
}

// Items that need no sample: the model items and the sample items.
const std::vector<Integer> ModellItemsOhneStichprobe = {1,  7,  8,  9,  10, 11, 12, 15,
                                                        17, 18, 19, 24, 27, 30, 33};
const std::vector<Integer> StichItemsOhneStichprobe = {2, 3, 4, 5, 6, 68};

bool enthalten(const std::vector<Integer>& liste, Integer n) {
    // IndexInListe wants the last valid index, not the count. An empty list gives -1, its loop
    // does not run, and the answer is false.
    return IndexInListe(n, liste.data(), static_cast<Integer>(liste.size()) - 1) >= 0;
}

bool inListe(Integer n, std::initializer_list<Integer> liste) {
    for (Integer k : liste)
        if (k == n) return true;
    return false;
}

QString testErgebnis(bool mitTest) {
    if (!mitTest || !StichDatenGeladen) return {};
    // Only a value above the given limit rejects: 0.96 against 0.95 gives " abgelehnt", exactly
    // 0.95 still gives " angenommen".
    return AnpassungstestName(AnalyseVorgabe->fIAnp) +
           (ParaRech->fSicherErg > AnalyseVorgabe->fSicherVor ? T(" abgelehnt") : T(" angenommen"));
}

QString P3Behandlung(Integer art) {
    static const char* const namen[] = {"Schätzen (Beliebig)", "Schätzen(>= 0)",
                                        "Festlegen (Beliebig)",
                                        "Festlegen (untere Stichprobengrenze)", "Festlegen (=0)"};
    // Without a third argument the list counts from 0, so art 0 is the first entry; the lists
    // called with 1 start at 1.
    return ListenText(namen, art);
}

// Method actually used (item -1): none without estimation, the best method found for the
// choice "best", with a note when it differs from the choice.
QString verwendetesVerfahren() {
    const Integer gewaehlt = AnalyseVorgabe->fPSchaetzVer;
    const Integer bestes = ParaRech->fBestPS;
    // An estimate needs more than one failure and no test plan (fVpSch below 1). Otherwise method
    // 0 is named and no note is added.
    const bool geschaetzt = AnalyseVorgabe->fVpSch < 1 && StichEin->fNa > 1;
    QString name;
    // Choice 9 means "best". With choice 9 and fBestPS 3, the name of method 3 appears with "
    // (Bestes Verfahren)"; with choice 2 and fBestPS 3, the name of method 2 appears with "
    // (angepasst)".
    SchaetzverfahrenText(!geschaetzt ? 0 : (gewaehlt == 9 ? bestes : gewaehlt), name);
    if (geschaetzt && gewaehlt != bestes)
        name += gewaehlt == 9 ? T(" (Bestes Verfahren)") : T(" (angepasst)");
    return name;
}

QString nProFlotte(const QString& bezug) {
    // With NFaktor 1000 and "(GI)" this gives "N pro 1000(GI)".
    return T("N pro ") + NFaktorText() + bezug;
}

QString zahlMitTrenner(double x) {
    // QString::number writes a point whatever the locale, so the one replacement below is enough.
    // 15 significant digits keep 0.1 as "0.1", where 17 would show the binary rounding.
    QString text = QString::number(x, 'g', 15);
    text.replace(u'.', FormatKopie.DecimalSeparator);
    return text;
}

} // namespace

void LDVorgabenSetzen() {
    ProName.clear();
    ProObjekt.clear();
    // For LaufMin and LaufMax 0 means no limit, as StichBegrenzungText shows it.
    KM_Mittel = KM_MittelMin = KM_MittelMax = LaufMin = LaufMax = LaufMaxTag = 0;
    DatumSuche = MikmSuche = MitOrtsSuche = false;
    // Both labels are looked up here and stored, so a later change of the string table does not
    // reach them until they are set again.
    LD_MERKMAL = T("LD-Merkmal: ");
    LD_MERKMAL_GRA = T("Lebensdauer");
    STU_Mittel = 1.0;
    STU_proTag = 24.0;
    Tage_Pro_Jahr = 365.0;
    ProSTART = ProENDE = HeuteKurzDatumText();
    GWEnde = 0;
    GrundIS = 0;
}

QString ProgrammDatumText(bool mitZeit) {
    const QChar trenner = FormatKopie.DateSeparator;
    QString text = QString::fromLatin1(BuildDatum);
    text.replace(u'.', trenner);
    // Lower case lets one search find the month, which Qt formats write as a capital M.
    const QString format = FormatKopie.ShortDateFormat.toLower();
    if (!format.isEmpty()) {
        // The slices rely on BuildDatum having two digits for the day, two for the month and four
        // for the year, each pair of parts separated by one character.
        const QString tag = QString::fromLatin1(BuildDatum).mid(0, 2);
        const QString monat = QString::fromLatin1(BuildDatum).mid(3, 2);
        const QString jahr = QString::fromLatin1(BuildDatum).mid(6, 4);
        const qsizetype d = format.indexOf(u'd');
        const qsizetype m = format.indexOf(u'm');
        const qsizetype y = format.indexOf(u'y');
        // True when letter a occurs and stands before b and c; a letter that is missing has index
        // -1 and cannot come first. For "yyyy-mm-dd" y is at 0, m at 5 and d at 8, so the
        // year-first branch below is taken.
        const auto zuerst = [](qsizetype a, qsizetype b, qsizetype c) {
            return a >= 0 && (b < 0 || a < b) && (c < 0 || a < c);
        };
        if (zuerst(d, m, y))
            text = tag + trenner + monat + trenner + jahr;
        else if (zuerst(y, d, m))
            text = jahr + trenner + monat + trenner + tag;
    }
    // Parsing the text with the format itself is the test whether it fits; a text that does not
    // fit is replaced by today's date.
    if (!QDate::fromString(text, FormatKopie.ShortDateFormat).isValid())
        text = HeuteKurzDatumText();
    // Date, time and build number are joined by slashes, whatever the date separator is.
    if (mitZeit)
        text += u'/' + QString::fromLatin1(BuildZeit) + u'/' + QString::fromLatin1(BuildNummer);
    return text;
}

QString StichBegrenzungText() {
    if (WertIstNull(LaufMin) && WertIstNull(LaufMax))
        return QStringLiteral("Keine Begrenzung der Stichprobenwerte");
    // One side alone may be open: LaufMin 0 and LaufMax 500 give "Minimum= ohne" and "Maximum=
    // 500".
    const auto grenze = [](double x) { return WertIstNull(x) ? T("ohne") : zahlMitTrenner(x); };
    return QStringLiteral("Stichprobenbegrenzung: ") + QStringLiteral(" Minimum= ") +
           grenze(LaufMin) + u'|' + QStringLiteral(" Maximum= ") + grenze(LaufMax);
}

// Index 0 names the mean and index 1 a quantile; with another index only the label remains. The
// quantile is stored as a fraction, so 0.5 appears as "50 %-Quantil".
QString RNDKennwertText() {
    QString text = T("RND-Kennwert: ");
    if (ErneuMerk.Me_RNDIndex == 0)
        text += T("Mittl.Restnutzungsd.") + QStringLiteral("(EW)");
    else if (ErneuMerk.Me_RNDIndex == 1)
        text +=
            zahlMitTrenner(static_cast<double>(AnalyseVorgabe->fQuMRest * 100)) + T(" %-Quantil");
    return text;
}

// Given parameters override the class passed in. A class outside 1 to 6 leaves `text` as it was,
// so the caller has to set it beforehand.
void VerteilungsKlassenText(Integer klasse, QString& text) {
    static const char* const namen[] = {"Beste Verteilung",
                                        "Beste parametr. Verteilung",
                                        "Beste nichtparametr.Verteilung",
                                        "Ausgewählte Verteilung",
                                        "Beste param.Verteil.mit Konfidenzgr.",
                                        "Vorgabe von Verteilungsparametern"};
    if (ParameterVorgegeben()) klasse = 6;
    if (klasse >= 1 && klasse <= 6) text = ListenText(namen, klasse, 1);
}

// The order of the tests sets the priority: a test plan hides everything else, and given
// parameters hide the chosen class.
QString ModellwahlText(Integer klasse, Integer typ, bool mitKonfidenz) {
    QString text;
    if (AnalyseVorgabe->fVpSch >= 1) return T("Versuchsplan");
    if (ParameterVorgegeben()) {
        VerteilungsKlassenText(6, text);
        return text;
    }
    switch (klasse) {
    case 0:
    case 2:
        // Classes count from 0 here but from 1 in VerteilungsKlassenText, so 0 becomes 1 and 2
        // becomes 3. Class 1 has its own case because it alone takes the confidence note.
        VerteilungsKlassenText(klasse + 1, text);
        break;
    case 1:
        VerteilungsKlassenText(2, text);
        if (mitKonfidenz) text += T(" mit Konfidenzgrenzen");
        break;
    case 3:
        text = VerteilungsTypKurztext(typ);
        break;
    default:
        break;
    }
    return text;
}

QString AktuellerModellwahlText() {
    return ModellwahlText(ModellAuswahl.VertKlasVorgabe, ModellAuswahl.IVertVorgabe,
                          ModellAuswahl.KonfSchVorgabe);
}

// Composed and special labels are handled in the switch, the rest comes from the table. `mitTest`
// matters only for items 0 and -4, which also need a loaded sample; without both they are empty.
QString ErgebnisBezeichnung(Integer n, bool mitTest) {
    switch (n) {
    case -10:
        return QStringLiteral("UgrSchaetz");
    case -9:
        return QStringLiteral("OgrSchaetz");
    case -8:
        return AnpassungstestName(AnalyseVorgabe->fIAnp);
    case -7:
        return T("emp.Var.Koeff.");
    case -6:
        return T("Modell");
    case -5:
        return T("Akzeptanz");
    case -4:
        return mitTest && StichDatenGeladen ? AnpassungstestName(AnalyseVorgabe->fIAnp) : QString();
    case -3:
        return T("Bestimmung von ") + QStringLiteral("tø") + QStringLiteral(": ") +
               P3Behandlung(AnalyseVorgabe->fP3Sch);
    case -2: {
        // With given parameters nothing is estimated, so this item and -1 are empty. This one
        // names the chosen method, -1 the one reported after the calculation.
        if (ParameterVorgegeben()) return {};
        QString name;
        SchaetzverfahrenText(AnalyseVorgabe->fPSchaetzVer, name);
        return T("Schätzung: ") + name;
    }
    case -1:
        return ParameterVorgegeben() ? QString() : T("Schätzung: ") + verwendetesVerfahren();
    case 0:
        return testErgebnis(mitTest);
    case 17:
    case 18:
    case 19:
        // Items 17, 18 and 19 become quantiles 1, 2 and 3, and the label shows the percentage set
        // in QW1, QW2 or QW3.
        return QuantilProzentText(n - 16);
    case 48:
        // The unit part follows FIT: with FIT 1 the label is "Min.øFIT|exp", without a unit
        // "Min.øLambda|exp".
        return QStringLiteral("Min.ø") + LambdaEinheitText() + QStringLiteral("|exp");
    case 49:
        return QStringLiteral("ø") + LambdaEinheitText() + QStringLiteral("|exp");
    case 50:
        return QStringLiteral("Max.ø") + LambdaEinheitText() + QStringLiteral("|exp");
    case 60:
        // With limits 0 and 24 and NFaktor 1000 this gives "N(0,24)|1000".
        return QStringLiteral("N(") + QString::number(GWBeginn) + u',' + QString::number(GWEnde) +
               QStringLiteral(")|") + NFaktorText();
    case 61:
        return nProFlotte(QStringLiteral("(GI)"));
    case 62:
        return nProFlotte(QStringLiteral("(BE)"));
    case 69:
        return nProFlotte(QStringLiteral("(EW)"));
    default:
        break;
    }
    // The nullptr entries of the table (0, 17 to 19, 48 to 50, 60 to 62 and 69) all have a case
    // above, so none reaches the lookup. A new nullptr entry needs a case too.
    if (n < 0 || n > 86) return {};
    return T(FesteBezeichnungen[n]);
}

// Gives the quantile and fleet items labels free of the current numbers: item 17 is
// "1.Standard-Quantil" whatever QW1 holds, and item 60 names the fleet instead of NFaktor and the
// limits. Other items, apart from 37, share the label of ErgebnisBezeichnung.
QString ErgebnisBezeichnungMitBezug(Integer n, bool mitTest) {
    const auto flotte = [](const char* bezug) {
        return T("N pro ") + TextFlotte() + QString::fromLatin1(bezug);
    };
    switch (n) {
    case 17:
    case 18:
    case 19:
        return QString::number(n - 16) + T(".Standard-Quantil");
    case 37:
        return QStringLiteral("tø");
    case 60:
        return flotte("(GWE)");
    case 61:
        return flotte("(GI)");
    case 62:
        return flotte("(BE)");
    case 69:
        return flotte("(EW)");
    default:
        return ErgebnisBezeichnung(n, mitTest);
    }
}

Integer ErgebnisNummer(const QString& text) {
    // Item 0 has an empty label when built without the test, so an empty text would otherwise be
    // taken for item 0.
    if (text.isEmpty()) return -1;
    // Labels are compared as the current options build them: "10 %-Quantil" is item 17 only while
    // QW1 is 10. With equal labels the lowest number wins, so if QW1 and QW2 are both 10, item 18
    // is not found by that text. Special negative items are not searched, and -1 here means no
    // match, not item -1.
    for (Integer n = 0; n <= 86; ++n)
        if (ErgebnisBezeichnung(n, false) == text || ErgebnisBezeichnungMitBezug(n, false) == text)
            return n;
    return -1;
}

// Given parameters restrict the items even when a sample is loaded. Then item 7 still passes
// through the model list and item 4 through the sample list, while 38 is refused.
bool ErgebnisZulaessig(Integer n) {
    if (StichDatenGeladen && !ParameterVorgegeben()) return true;
    return enthalten(ModellItemsOhneStichprobe, n) || enthalten(StichItemsOhneStichprobe, n);
}

// Kind 99 stands for the model items alone. For kinds 1 to 10 being in the list is enough; kind 0
// also needs the user selection and, with `pruefen`, the test of ErgebnisZulaessig.
bool ErgebnisArtZulaessig(Integer art, Integer n, bool pruefen) {
    if (art == 99) return enthalten(ModellItemsOhneStichprobe, n);
    // Keeps the index into the 11 lists valid.
    if (art < 0 || art > 10) return false;
    if (!enthalten(ErgebnisArtListen()[static_cast<std::size_t>(art)], n)) return false;
    if (art != 0) return true;
    // The selection holds one flag per item 1..86; the special numbers are never listed.
    if (n < 1 || ErgebnisAuswahl[n] != 1) return false;
    return !pruefen || ErgebnisZulaessig(n);
}

// `letzterIndex` is the last index to look at, so a list of 5 entries needs 4. The first match
// counts.
Integer IndexInListe(Integer wert, const Integer* liste, Integer letzterIndex) {
    for (Integer i = 0; i <= letzterIndex; ++i)
        if (liste[i] == wert) return i;
    return -1;
}

// The number groups do not overlap, so their order is free. Items in no group, such as 10 or 26,
// have no unit and give an empty text.
QString ErgebnisEinheitText(Integer n) {
    if (inListe(n, {2,  3,  7,  9,  15, 17, 18, 19, 37, 38, 45, 46,
                    47, 63, 64, 65, 68, 70, 72, 79, 80, 85, 86}))
        return LD_MERKMAL;
    // Items 8 and 39 are variances, so their unit is the square of the sample's unit.
    if (n == 8 || n == 39) return LD_MERKMAL + QStringLiteral("²");
    if (inListe(n, {4, 5, 6, 66, 67, 60, 61, 62, 69, 84})) return T("Anzahl");
    if (n >= 20 && n <= 22) return QStringLiteral("FID");
    // Empty unless FIT is 1 or 2, because FitFidKurz has no text for other units.
    if ((n >= 23 && n <= 25) || (n >= 48 && n <= 59)) return FitFidKurz(FIT);
    if (n == 40) return T("Wkt.");
    return {};
}

QString FunktionsArtText(Integer art) {
    static const char* const namen[] = {"Verteilung",  "Zuverl.Funktion", "Dichte",
                                        "Ausfallrate", "Erneuer.-Fkt.",   "ppm-Rate"};
    if (art < 1 || art > 6) return T("Unbekannt");
    QString text = ListenText(namen, art, 1);
    // Only the distribution and reliability functions can be shown in percent; the failure rate
    // takes the fit or fid unit instead. With FIT 1, art 4 gives "Ausfallrate [fit] ".
    if ((art == 1 || art == 2) && Ve_in_pro) text += QStringLiteral(" [%]");
    if (art == 4 && FIT > 0) text += FitFidKurz(FIT);
    return text;
}

QString FitFidText(Integer einheit) {
    if (einheit == 1) return T(" in fit (failures in time) ");
    if (einheit == 2) return T(" in fid (failures in distance) ");
    return {};
}

// An empty text for other units lets callers append the result without a test of their own.
QString FitFidKurz(Integer einheit) {
    if (einheit == 1) return QStringLiteral(" [fit] ");
    if (einheit == 2) return QStringLiteral(" [fid] ");
    return {};
}

QString LambdaEinheitText() {
    if (FIT == 1) return QStringLiteral("FIT");
    if (FIT == 2) return QStringLiteral("FID");
    return QStringLiteral("Lambda");
}

QString AusgabeArtText(Integer art) {
    static const char* const namen[] = {"Verteilungsliste",
                                        "Kenngrößen",
                                        "Funktionswertetabelle:",
                                        "Parameter-/Quantiltabelle",
                                        "Zusätzliche Quantile:",
                                        "Zusätzliche Funktionswerte:",
                                        "Häufigkeitsgrafik",
                                        "Grafik Verteilung F(t)",
                                        "Grafik Zuverl.-Funktion R(t)",
                                        "Grafik Dichte f(t)",
                                        "Grafik Ausfallr. Lambda(t)",
                                        "Komplexgrafik",
                                        "Weibull-Papier",
                                        "Grafik Ern.-Fkt. H(t)",
                                        "ppm-Rate Poisson-Prozess"};
    // The upper bound belongs to the 15 entries above and has to move with them.
    if (art < 0 || art > 14) return T("unbekannte Ausgabeart");
    return ListenText(namen, art);
}

QString AnalyseMethodeText(Integer methode, bool mitPlan) {
    static const char* const methoden[] = {"Empirische Statistik",
                                           "Verteilungsschätzung",
                                           "Parametervorgabe für Stichprobe",
                                           "Parametervorgabe",
                                           "Verteilungsvergleich",
                                           "Versuchsplanung",
                                           "Prozessmodelle (N,A,RND,REK)",
                                           "Stichprobenvergleich",
                                           "Zuverlässigkeitsreport"};
    static const char* const plaene[] = {"N,O,T-Plan", "N,E,T-Plan", "N,O,r-Plan", "N,E,r-Plan"};
    if (methode < 1 || methode > 9) return T("Unbekannte Methode");
    QString text = ListenText(methoden, methode, 1);
    // Only method 6 has a plan. With fVpSch 2 the text is "Versuchsplanung: N,E,T-Plan".
    if (methode == 6 && mitPlan)
        text += QStringLiteral(": ") + ListenText(plaene, AnalyseVorgabe->fVpSch, 1);
    return text;
}

QString VerteilungsauswahlText(Integer wahl) {
    static const char* const namen[] = {"Beste Verteilung",
                                        "Beste parametrische Verteilung",
                                        "Beste nichtparametrische Verteilung",
                                        "Ausgewählte Verteilung",
                                        "Beste parametrische Verteilung mit Konfidenzgrenzen",
                                        "Vorgabe von Verteilungsparametern"};
    // Uses the same numbers 1 to 6 as VerteilungsKlassenText with longer wording, but passes
    // `wahl` on without a range test of its own.
    return ListenText(namen, ParameterVorgegeben() ? 6 : wahl, 1);
}

// Numbers 2 and 5 are treated alike: the confidence wording depends on KonfSchVorgabe, so 5
// without that setting still reads "Beste parametr. Verteilung". Only number 4 uses `typ`.
QString ModellBezeichnung(Integer wahl, Integer typ) {
    QString text;
    if (ParameterVorgegeben())
        text = T("Parametervorgabe");
    else if (wahl == 1)
        text = T("Beste Verteilung");
    else if (wahl == 2 || wahl == 5)
        text = ModellAuswahl.KonfSchVorgabe ? T("Beste param.Verteil.mit Konfidenzgr.")
                                            : T("Beste parametr. Verteilung");
    else if (wahl == 3)
        text = T("Beste nichtpar.Verteilung");
    else if (wahl == 4)
        text = T("Ausgewählte Verteilung") + u' ' + VerteilungsTypText(typ);
    else
        text = T("Ungültiges Modell");
    // The leading blank belongs to the result, also for an invalid number.
    return u' ' + text;
}

QString ZeiteinheitText(Integer einheit) {
    static const char* const namen[] = {"Zahlen",   "Tage",      "Wochen", "Monate",
                                        "Quartale", "Halbjahre", "Jahre"};
    return ListenText(namen, einheit);
}

QString BetriebsZeiteinheitText(Integer einheit) {
    static const char* const namen[] = {"Betriebstage",      "Betriebsmonate", "Betriebsquartale",
                                        "Betriebshalbjahre", "Betriebsjahre",  "Betriebsstunden",
                                        "Inbetriebnahmejahr"};
    // 99 asks for the units from months to years as one list: "Betriebsmonate, Betriebsquartale,
    // Betriebshalbjahre, Betriebsjahre". Other numbers outside 0 to 6 give an empty text.
    if (einheit == 99) {
        QStringList teile;
        for (Integer i = 1; i <= 4; ++i)
            teile.append(T(namen[i]));
        return teile.join(QStringLiteral(", "));
    }
    return einheit >= 0 && einheit <= 6 ? T(namen[einheit]) : QString();
}

// The result is one higher than the number BetriebsZeiteinheitText takes, since 0 is reserved for
// `alternative`: "Betriebstage" gives 1 and "Betriebsstunden" gives 6. Only `alternative` is
// compared without regard to case, and it wins if it equals a unit name. Unit 6 is not searched,
// so "Inbetriebnahmejahr" gives -1 unless it is the alternative.
Integer BetriebsZeiteinheitIndex(const QString& text, const QString& alternative) {
    if (text.compare(alternative, Qt::CaseInsensitive) == 0) return 0;
    for (Integer i = 0; i <= 5; ++i)
        if (text == BetriebsZeiteinheitText(i)) return i + 1;
    return -1;
}

QString TextVerteilungsvergleich() {
    return T("Verteilungsvergleich: ");
}
QString TextStichprobenvergleich() {
    return T("Stichprobenvergleich: ");
}
QString TextElement() {
    return T("Element: ");
}

QString TextTestdaten(Integer nummer) {
    // Pads to two digits with zeros: 7 gives "(07)", while 123 stays "(123)".
    return T("Testdaten") + QStringLiteral(" (%1)").arg(nummer, 2, 10, QChar(u'0'));
}

// The form without padding, so 7 gives "(7)"; the two texts are not interchangeable in
// comparisons.
QString TextTestdatenNr(Integer nummer) {
    return T("Testdaten") + QStringLiteral(" (") + QString::number(nummer) + u')';
}

// This text and the two below, like TextErwartungswert, repeat the table labels of items 2, 3, 4
// and 7. Change them together, or ErgebnisNummer no longer finds the item for such a text.
QString TextSPMin() {
    return T("SP-Min.: ");
}
QString TextSPMax() {
    return T("SP-Max.: ");
}
QString TextSPUmfang() {
    return T("SP-Umfang");
}
QString TextErwartungswert() {
    return T("EW=Erwartungswert");
}
QString TextParameter3() {
    return T("Parameter 3 (tø)");
}
QString TextZeitpunktBeobachtungsende() {
    // Two lookups are joined, so the string table needs the common beginning only once for the
    // four texts of this kind. The blank at the end is part of each text.
    return T("zum Zeitpunkt ") + T("des Beobachtungsendes ");
}
QString TextZeitpunktErwartungswert() {
    return T("zum Zeitpunkt ") + T("des Erwartungswertes ");
}
QString TextZeitpunktGewaehrleistungsende() {
    return T("zum Zeitpunkt ") + T("des Gewährleistungs-/Betrachtungsendes ");
}
QString TextZeitpunktGrundinstandhaltung() {
    return T("zum Zeitpunkt ") + T("der 1.Grundinstandhaltung ");
}

QString QuantilProzentText(Integer nummer) {
    // Any number other than 1 or 2 falls to QW3, so callers must keep to 1 to 3.
    const Integer wert = nummer == 1 ? QW1 : nummer == 2 ? QW2 : QW3;
    return QString::number(wert) + T(" %-Quantil");
}

QString NFaktorText() {
    return QString::number(NFaktor);
}
QString TextFlotte() {
    return T(" Flotte ");
}

QString DNTEndung(bool mitPunkt) {
    return mitPunkt ? QStringLiteral(".DNT") : QStringLiteral("DNT");
}

QString DNTDateiName(bool pruefen, const QString& dateiname) {
    const QFileInfo info(dateiname);
    const QString name = info.fileName();
    // The dot is searched in the file name alone, so one in a folder name does no harm:
    // "a.b/probe" becomes "a.b/probe.DNT". Only the last ending is replaced, so "probe.v2.txt"
    // becomes "probe.v2.DNT".
    const qsizetype punkt = name.lastIndexOf(u'.');
    // Taking the folder part from the given text, with its closing separator, keeps a relative
    // path relative.
    const QString ordner = dateiname.left(dateiname.size() - name.size());
    const QString neu = ordner + (punkt >= 0 ? name.left(punkt) : name) + DNTEndung(true);
    // With the check on, both the given file and its DNT partner must exist; otherwise the result
    // is empty.
    if (pruefen && !(QFileInfo::exists(dateiname) && QFileInfo::exists(neu))) return {};
    return neu;
}

// Numbers without a case, 1 among them, get the SFI filter set here.
QString DateiFilterText(Integer art) {
    const char* beschreibung = "Filterdateien (*.";
    const char* endung = "SFI";
    switch (art) {
    case 2:
        beschreibung = "Optionen (*.";
        endung = "OPT";
        break;
    case 3:
        beschreibung = "Kriterien (*.";
        endung = "KRT";
        break;
    case 4:
        beschreibung = "Tabelleneinstellungen (*.";
        endung = "GRD";
        break;
    case 5:
        beschreibung = "Zuverlässigkeitsreporteinstellungen (*.";
        endung = "ZRV";
        break;
    case 6:
        beschreibung = "Optionen für  Schwachstellenanalyse (*.";
        endung = "STA";
        break;
    case 14:
        beschreibung = "Optionen für Systemimport (*.";
        endung = "SIK";
        break;
    case 15:
        beschreibung = "Optionen für Gutläufersimulation (*.";
        endung = "GLK";
        break;
    case 16:
        beschreibung = "Optionen für  Verfügbarkeitsoptimierungen (*.";
        endung = "VFK";
        break;
    case 17:
        beschreibung = "Datenbank-Verweise (*.";
        endung = "DBV";
        break;
    case 18:
        beschreibung = "Optionen für Systemanalyse (*.";
        endung = "FTL";
        break;
    default:
        break;
    }
    const QString e = QString::fromLatin1(endung);
    // Builds description and pattern pairs separated by bars, such as "Optionen (*.OPT)|*.OPT|Alle
    // Dateien|*.*". Each description ends in "(*." because the ending and the bracket are added
    // here.
    return T(beschreibung) + e + QStringLiteral(")|*.") + e + u'|' + T("Alle Dateien|*.*");
}

void ZeichenSchrittweiteSetzen() {
    // A point count below zero would divide by zero or turn the step negative.
    const Integer teiler = ZeiKlaZaNeu + 1;
    // Points between the limits make one more interval than points: limits 0 and 100 with
    // ZeiKlaZaNeu 9 give 100 / 10 = 10. The absolute value keeps the step positive when the limits
    // are swapped.
    ZeichenSchrittweite =
        teiler > 0 ? std::fabs(AnalyseVorgabe->fOGrZeich - AnalyseVorgabe->fUGrZeich) / teiler : 0;
}

// Takes over the limits even when it returns false, so the result only tells whether they can be
// drawn with.
bool ZeichenGrenzenUebernehmen() {
    AnalyseVorgabe->fUGrZeich = GemerkteZeichenGrenzen[0];
    AnalyseVorgabe->fOGrZeich = GemerkteZeichenGrenzen[1];
    GrafikZeichenGrenzen = GemerkteZeichenGrenzen;
    // Has to follow the two assignments to AnalyseVorgabe, from which the step is computed.
    ZeichenSchrittweiteSetzen();
    // False for equal or swapped limits and for a negative point count.
    return ZeiKlaZaNeu + 1 > 0 && GemerkteZeichenGrenzen[1] > GemerkteZeichenGrenzen[0];
}
