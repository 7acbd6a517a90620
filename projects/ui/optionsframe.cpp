/*
 * Edits the program's global options through one table of rows, where a row holds page, group,
 * caption, control kind and two closures that read and write its option. Aufbauen fills the table
 * first and then creates one control per row, so the pages follow from the table alone.
 * OptionenAbfragen copies options into controls and OptionenSetzen copies them back, after a check
 * of the usage values. Options that influence the empirical calculation bypass the generic
 * writing: KontrolleEmpirik compares old and new values first, so that a recalculation runs when
 * something relevant changed. Existing frames are kept in a shared list, and storing in one
 * reloads the others. The dialog and the free functions at the end wrap a frame for interactive
 * use and for setting the standard values without display.
 */
#include "optionsframe.h"

#include "analyseobjekte.h"
#include "bildschirm.h"
#include "dienstoptionen.h"
#include "empirisch.h"
#include "exceltool.h"
#include "fenstereinstellungen.h"
#include "fenstergroesse.h"
#include "filtersicherung.h"
#include "formanpassung.h"
#include "formatkopie.h"
#include "meldung.h"
#include "modellvorgaben.h"
#include "nachrichten.h"
#include "optionsregeln.h"
#include "optionswerte.h"
#include "protokoll.h"
#include "schaetzschalter.h"
#include "schriftpass.h"
#include "skalierung.h"
#include "statistikoptionen.h"
#include "stepframe.h"
#include "stichvorgaben.h"
#include "stringtabelle.h"
#include "teeexportframe.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"
#include "zahlformat.h"
#include "zufall.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <type_traits>

namespace {

using Art = TOptionsZeile::Art;

// Reading and storing a variable that a getter returns by reference.
template <typename G> std::function<QVariant()> Leser(G g) {
    // The getter is called anew at each read rather than once here, so an option behind a pointer
    // such as AnalyseVorgabe is looked up at the time of access. The type is stripped of const and
    // reference before the branches, because the getter yields a reference and no comparison would
    // match otherwise. Whatever is not bool, floating point or QString travels as qlonglong.
    return [g]() -> QVariant {
        const auto& v = g();
        using T = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) return QVariant(v);
        else if constexpr (std::is_floating_point_v<T>) return QVariant(static_cast<double>(v));
        else if constexpr (std::is_same_v<T, QString>) return QVariant(v);
        else return QVariant(static_cast<qlonglong>(v));
    };
}
// Counterpart of Leser: it assigns through the reference the getter returns and converts back to
// the variable's own type. An invalid QVariant converts to false, 0 or an empty text, so a number
// field for which Wert returns no value ends up stored as 0.
template <typename G> std::function<void(const QVariant&)> Schreiber(G g) {
    return [g](const QVariant& x) {
        auto& v = g();
        using T = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) v = x.toBool();
        else if constexpr (std::is_floating_point_v<T>) v = static_cast<T>(x.toDouble());
        else if constexpr (std::is_same_v<T, QString>) v = x.toString();
        else v = static_cast<T>(x.toLongLong());
    };
}
// The parentheses around x matter: with decltype(auto) they make the lambda return a reference to
// the option. Without them a plain variable or member would be returned by value, and Schreiber
// could not bind its non-const reference to it.
#define OPT(x) []() -> decltype(auto) { return (x); }

// Works like a cursor: `seite` and `gruppe` are set once and stamped on the rows added afterwards
// until they change. The rows go into the caller's vector. The reference returned by add points
// into that vector and is valid only until the next add, since push_back may move the rows, so
// adjust a row straight away.
struct Tabelle {
    std::vector<TOptionsZeile>& z;
    QString seite, gruppe;
    template <typename G>
    TOptionsZeile& add(const char* name, const char* text, Art art, G g, double min = 0,
                       double max = 0, double schritt = 1, QStringList eintraege = {}) {
        TOptionsZeile r;
        r.seite = seite;
        r.gruppe = gruppe;
        // The name is the key by which Control finds the widget, and it is repeated as a literal
        // in OptionenAbfragen, KontrolleEmpirik, StandardKnopf and others. A renamed row must be
        // renamed there too: WertSetzen silently ignores an unknown name, and Wert returns an
        // invalid value for it, which reads as 0 or false.
        r.name = QString::fromLatin1(name);
        r.beschriftung = StringTabellenText(text);
        r.art = art;
        r.min = min;
        r.max = max;
        r.schritt = schritt;
        r.eintraege = std::move(eintraege);
        // Both closures keep their own copy of the getter, so a caller may replace one without
        // touching the other. Setting `schreiben` to nullptr takes the row out of the generic
        // storing loop in OptionenSetzen.
        r.lesen = Leser(g);
        r.schreiben = Schreiber(g);
        z.push_back(std::move(r));
        return z.back();
    }
    void haken(const char* name, const char* text, auto g) { add(name, text, Art::Haken, g); }
};

QStringList Texte(std::initializer_list<const char*> l) {
    QStringList t;
    for (const char* s : l) t << StringTabellenText(s);
    return t;
}

// Index stored as (index = 0) in a Boolean.
void IndexNullAlsBool(TOptionsZeile& z) {
    // The old closures must be copied before the row's members are replaced, because the new ones
    // call them. Example: an option that is true shows as index 0, the first entry; choosing index
    // 1 evaluates 1 == 0 and stores false.
    auto lesen = z.lesen;
    auto schreiben = z.schreiben;
    z.lesen = [lesen] { return QVariant(lesen().toBool() ? 0 : 1); };
    z.schreiben = [schreiben](const QVariant& v) { schreiben(QVariant(v.toInt() == 0)); };
}

// Used both as the page of the first rows and as the key to look that page up again in Aufbauen.
// The two must stay the same string, because a lookup with a different one yields a null layout.
const QString SeiteAllgemein = QStringLiteral("Allgemein");

} // namespace

namespace {
// The options frames that exist (the main window's page, an open dialog).
QList<TOptionsFrame*>& OptionsFrames() {
    // A static inside the function is created at the first call, so the list exists no matter when
    // the first frame is constructed.
    static QList<TOptionsFrame*> frames;
    return frames;
}
} // namespace

TOptionsFrame::TOptionsFrame(QWidget* parent) : QWidget(parent) {
    Aufbauen();
    setProperty("HelpContext", 35);
    // Registered only after Aufbauen, so that a frame in the list has its full set of controls
    // when another frame asks it to reload.
    OptionsFrames().append(this);
}

// OptionenSetzen calls the frames in the list through their pointers; a destroyed frame left in it
// would be called through a dangling pointer.
TOptionsFrame::~TOptionsFrame() { OptionsFrames().removeAll(this); }

namespace {

// The settings of the pages "Allgemein" and "Lebensdauer/Stichprobe".
void AllgemeineZeilen(Tabelle& t) {
    t.haken("AnaZeitCheckBox", "Analysezeitraum speichern", OPT(Analysezeitraum_speichern));
    // The writer that add generated is replaced here, because this option has to reach two places.
    // The generated reader stays in use.
    t.add("JahreSpin", "Rückwärtsjahre ab Jahr 2000", Art::Ganz,
          OPT(TwoDigitYearCenturyWindowVorgabe), 0, 99)
        .schreiben = [](const QVariant& v) {
        // The window of two-digit years in date conversion follows the option.
        TwoDigitYearCenturyWindowVorgabe = static_cast<Word>(v.toInt());
        FormatKopie.TwoDigitYearCenturyWindow = TwoDigitYearCenturyWindowVorgabe;
    };
    t.haken("cxCheckBoxTabWechselseitig", "Untergeordnete Register wechselseitig anordnen",
            OPT(TabsWechselseitig));
    t.haken("cxCheckBoxBSC", "Bitmaps scalieren bei High-DPI-Anzeige",
            OPT(AnpassungsOptionen.BitMapsSkalieren));
    t.haken("SkalierenCheckBox", "Programmgesteuerte DPI Skalierung",
            OPT(DienstOptionen.dpiModusAktivieren));
    t.haken("cxCheckBoxFont", "Font-Anpassung aktivieren",
            OPT(AnpassungsOptionen.FontAnpassungAktivieren));
    t.haken("cxCheckBoxBuffered", "Anzeige zwischenspeichern (speicherintensiv)",
            OPT(AnpassungsOptionen.DoubleBufferedVorgabe));
    t.haken("cxCheckBoxRand", "Anzeigeelemente mit Abstand und ohne Rahmen darstellen",
            OPT(AnpassungsOptionen.AlignwithMarginsVorgabe));
    t.gruppe = StringTabellenText("Pareto- (ABC)-Bereiche");
    t.add("cxSpinEditPR1", "(A)", Art::Ganz, OPT(PRW1), 0, 100, 5);
    t.add("cxSpinEditPR2", "(B)", Art::Ganz, OPT(PRW2), 0, 100, 5);
    t.add("cxSpinEditPR3", "(C)", Art::Ganz, OPT(PRW3), 0, 100, 5);
    // Colours are edited as plain integers in a spin box, with 0xFFFFFF = 16777215 as the upper
    // end of the 24-bit range.
    t.add("cxColorComboBox1", "Farbe (A)", Art::Ganz, OPT(PRC1), 0, 0xFFFFFF);
    t.add("cxColorComboBox2", "Farbe (B)", Art::Ganz, OPT(PRC2), 0, 0xFFFFFF);
    t.add("cxColorComboBox3", "Farbe (C)", Art::Ganz, OPT(PRC3), 0, 0xFFFFFF);
    t.gruppe = StringTabellenText("Grafikkonfiguration");
    t.haken("CheckBox10", "Marker anzeigen", OPT(MarkerVorgabe));
    t.haken("CheckBox11", "3D-Darstellung", OPT(DreiDVorgabe));
    t.haken("CheckBox12", "Farbverlauf", OPT(GradientVorgabe));
    t.haken("CheckBox13", "Y-Achse anpassen #", OPT(YAchseAnpassen));
    t.haken("CheckBox14", "Transparente Marker", OPT(MarkerTransparent));
    t.haken("CheckBox5", "Ausgabe Filterkriterien", OPT(FilterInGrafikAnzeigen));
    t.haken("CheckBox6", "Mittelwert", OPT(MittelwertVorgabe));
    t.haken("CheckBox7", "Editor anzeigen", OPT(Grafikeditoranzeigen));
    t.haken("CheckBox8", "Rechte Grafikachse nutzen #", OPT(BeiBedarf2GrafikAchsen));
    t.haken("GrafikRandCheckBox", "Grafikrand", OPT(GrafikMitRand));
    t.add("cxSpinEdit1", "Marker-Position", Art::Ganz, OPT(MarkerAbstandsvorgabe), -1000, 1000, 5);
    t.add("LiniendickenSpin", "Liniendicke (1..5)", Art::Ganz, OPT(Liniendicke), 1, 5);
    t.add("GitterlinienSpin", "Gitterlinien (0..15; 0=auto#)", Art::Ganz, OPT(LinResolution), 0, 15);
    {
        // Entry 0 stands for no theme and the stored value is the index minus one: "Kein Thema"
        // stores -1, "Light" stores 0 and "Qt", the ninth entry, stores 7. Inserting a theme in
        // the middle would therefore shift the meaning of values stored earlier.
        QStringList themen{StringTabellenText("Kein Thema")};
        themen << QStringLiteral("Light") << QStringLiteral("Blue Cerulean") << QStringLiteral("Dark")
               << QStringLiteral("Brown Sand") << QStringLiteral("Blue NCS")
               << QStringLiteral("High Contrast") << QStringLiteral("Blue Icy") << QStringLiteral("Qt");
        TOptionsZeile& r =
            t.add("ComboBox1", "Grafik-Layout", Art::Auswahl, OPT(GrafikThemeVorgabe), 0, 0, 1, themen);
        // The closure captures the number of entries, 9, by value, because the list itself is
        // local to this block and is gone when the row is read later.
        const int n = static_cast<int>(themen.size());
        r.lesen = [n] { return QVariant(ThemaIndex(GrafikThemeVorgabe, n)); };
        r.schreiben = [](const QVariant& v) { GrafikThemeVorgabe = v.toInt() - 1; };
    }
    t.add("SpinEdit15", "Beschriftungswinkel", Art::Ganz, OPT(LabelWinkelVorgabe), 0, 360);
    t.add("GrafikSchriftSpinEdit", "Standardschriftgröße", Art::Ganz, OPT(GrafikSchrifthoehe), 5, 50);
    // The rows that follow belong to the group without a title. They are radio groups that bring
    // their own titled box, so Aufbauen puts them into one flat, untitled box.
    t.gruppe.clear();
    t.add("RadioGroup1", "Standardgrafiktyp", Art::Gruppe, OPT(StandardGrafikTyp), 0, 0, 1,
          Texte({"Vertikale Balken", "Horizontale Balken", "Fläche", "Kreis", "Punkt", "Linie"}));
    t.add("LegendPosRadioGroup", "Position Grafiklegende", Art::Gruppe, OPT(LegendenPositionsIndex),
          0, 0, 1, Texte({"Oben", "Unten", "Links", "Rechts"}));
    t.add("GrafikMausklick", "Bei Mausklick auf Grafik", Art::Gruppe, OPT(GrafikMausKlickArt), 0,
          0, 1, Texte({"Werte anzeigen", "Punkt hinzufügen", "Keine Aktion durchführen"}));
    t.add("RadioGroup2", "Stapelart für Balkengrafik", Art::Gruppe, OPT(BalkenStapelArt), 0, 0, 1,
          Texte({"Keine", "Nebeneinander", "Stapel", "Stapel 100%", "Alle nebeneinander",
                 "Gleiche aufeinander"}));
    t.add("TabPosRadioGroup", "Position Register (Tabs)", Art::Gruppe,
          OPT(AnpassungsOptionen.RegisterPositionsIndex), 0, 0, 1,
          Texte({"Oben", "Unten", "Links", "Rechts", "Vorgabe"}));

    // Changing the page here is enough to start a new tab: Aufbauen creates a page when it meets
    // the first row that names it. The order of these blocks is thus the order of the tabs.
    t.seite = StringTabellenText("Lebensdauer/Stichprobe");
    t.gruppe = StringTabellenText("Zu berechnende Standard-Quantile");
    t.add("SpinEdit4", "1. Quantil [%]", Art::Ganz, OPT(QW1), 1, 100, 5);
    t.add("SpinEdit3", "2. Quantil [%]", Art::Ganz, OPT(QW2), 1, 100, 5);
    t.add("SpinEdit5", "3. Quantil [%]", Art::Ganz, OPT(QW3), 1, 100, 5);
    t.gruppe = StringTabellenText("Stichprobe");
    // Rows of the kind Zahl are free text fields without a range. If the text gives an undefined
    // number, Wert returns an invalid value and 0 is stored, which for the minimum means no limit.
    t.add("LebMin", "Minimaler Stichprobenwert (0=ohne Begrenzung)", Art::Zahl, OPT(LaufMin));
    t.add("LebMax", "Maximaler Stichprobenwert", Art::Zahl, OPT(LaufMax));
    t.add("MinEreignisseSpinEdit", "Minimale Ereignisanzahl (für Standard-Zuv.-Report)", Art::Ganz,
          OPT(MinimaleEreignisAnzahlZuvReport), 0, 1000, 5);
    // No generic writer: KontrolleEmpirik must still find the old UmfMax when it compares it with
    // the control. If the loop in OptionenSetzen stored the new value first, the two would be
    // equal and the change would go unnoticed.
    t.add("SpinEditKlassierung", "Stichproben klassieren ab Ereignisanzahl (Wert > 100)", Art::Ganz,
          OPT(UmfMax), 100, 1000000, 100).schreiben = nullptr;
    // Also stored by KontrolleEmpirik, which passes it through MindestensHundert. Unlike the
    // classing limit it sets no change flag.
    t.add("SpinEditSimulation", "Stichprobenumfang bei Simulation", Art::Ganz,
          OPT(SimulationsUmfang), 100, 100000, 100).schreiben = nullptr;
    t.add("FitUmrechnung", "LD-Einheit der Stichprobe", Art::Gruppe, OPT(FIT_Umrechnungsart), 0, 0,
          1, Texte({"Lebensdauer", "Betriebstage", "Betriebsmonate", "Betriebsquartale",
                    "Betriebshalbjahre", "Betriebsjahre", "Betriebsstunden"}));
    t.add("FitAusgabe", "Umrechnungsart Ausfallrate", Art::Gruppe, OPT(FIT), 0, 0, 1,
          Texte({"Keine", "Zeitbezogen [fit]", "Laufstreckenbezogen [fid]"}));
    t.gruppe = StringTabellenText("Spezielle Anwendervorgaben");
    // The limit of 2000000000 stays below the largest 32-bit int, 2147483647. That matters because
    // ControlErzeugen casts the double bounds to int for the spin box.
    t.add("SpinEdit16", "Gewährleistung-/Betrachtungsbeginn (in LD-Einheit)", Art::Ganz,
          OPT(GWBeginn), 0, 2000000000);
    t.add("SpinEdit7", "Betrachtungsende (in LD-Einheit)", Art::Ganz, OPT(GWEnde), 0, 2000000000);
    t.add("SpinEdit8", "Grundinstandsetzung", Art::Ganz, OPT(GrundIS), 0, 2000000000);
    t.add("SpinEdit9", "Flottengröße (Einbauplätze) für Berechnung von N", Art::Ganz, OPT(NFaktor),
          0, 2000000000);
    t.gruppe = StringTabellenText("Nutzungsvorgaben");
    t.add("StundNutz", "Nutzung pro Stunde ", Art::Zahl, OPT(STU_Mittel));
    // This row and "NutzJahr" are the ones NutzungPruefen reads by name. As long as their values
    // are refused, OptionenSetzen stores none of the options.
    t.add("TagNutz", "Betriebsstunden pro Tag", Art::Zahl, OPT(STU_proTag));
    t.add("NutzJahr", "Nutzungstage pro Jahr", Art::Zahl, OPT(Tage_Pro_Jahr));

}

// The settings of the pages "Modell", "Modellgrafik" and "Systemanalyse".
void ModellZeilen(Tabelle& t) {
    t.seite = StringTabellenText("Modell");
    t.gruppe.clear();
    // The combo index is stored unchanged, so the order of the entries must match the numbers that
    // AnpassungstestName takes. The "#" marks the standard value, as the legend in the button bar
    // says.
    t.add("Anpassung", "Anpassungstest", Art::Auswahl, OPT(AnalyseVorgabe->fIAnp), 0, 0, 1,
          {AnpassungstestName(0) + QStringLiteral("  #"), AnpassungstestName(1)});
    {
        QStringList verfahren;
        // The method codes have a gap, so the combo index cannot serve as the stored value. The
        // position in this list has to agree with SchaetzverfahrenIndex and
        // SchaetzverfahrenAusIndex, which convert in the two directions. The last entry, code 9,
        // gets the "#" of the standard value.
        for (Integer v : {0, 1, 2, 9}) {
            QString text;
            SchaetzverfahrenText(v, text);
            verfahren << text;
        }
        verfahren.last() += QStringLiteral("  #");
        TOptionsZeile& r = t.add("Schatz", "Schätzverfahren", Art::Auswahl,
                                 OPT(AnalyseVorgabe->fPSchaetzVer), 0, 0, 1, verfahren);
        r.lesen = [] { return QVariant(SchaetzverfahrenIndex(AnalyseVorgabe->fPSchaetzVer)); };
        r.schreiben = [](const QVariant& v) {
            AnalyseVorgabe->fPSchaetzVer = SchaetzverfahrenAusIndex(v.toInt());
        };
    }
    // This row and the next two have no writer for the same reason as the classing limit:
    // KontrolleEmpirik needs the old values to see whether the empirical distribution has to be
    // calculated again.
    t.add("Parameter3", "Ermittlung Parameter 3", Art::Gruppe, OPT(AnalyseVorgabe->fP3Sch), 0, 0,
          1, Texte({"Schätzen (beliebig) #", "Schätzen (>=0)", "Festlegen (beliebig)",
                    "Festlegen (untere Stichprobengrenze)", "Festlegen (=0)"}))
        .schreiben = nullptr;
    t.add("CheckBoxP3Zens", "Zensierungen bei tø-Schätzung vernachlässigen", Art::Haken,
          OPT(StichEin->fT0nurAusf)).schreiben = nullptr;
    t.add("cxCheckBoxBias", "Bias-Korrektur bei Schätzung Weibull-Parameter durchführen #",
          Art::Haken, OPT(AnalyseVorgabe->fBiasKorr)).schreiben = nullptr;
    {
        TOptionsZeile& r = t.add("Tesiwert", "Konfidenzniveau (0.001...0.999), 0,900 = #",
                                 Art::Komma, OPT(AnalyseVorgabe->fSicherVor), 0.001, 0.999, 0.1);
        // The value shown goes through KonfidenzniveauAnzeige, while storing is left to
        // KontrolleEmpirik, which compares the old and new level before it assigns.
        r.lesen = [] { return QVariant(KonfidenzniveauAnzeige(AnalyseVorgabe->fSicherVor)); };
        r.schreiben = nullptr;
    }
    // The option is a Boolean but is shown as two radio buttons: index 0, the mean value, stands
    // for true, and index 1, the quantity for a given certainty, stands for false.
    IndexNullAlsBool(t.add("cxRadioGroupESB", "Art der Ersatzstückzahlberechnung", Art::Gruppe,
                           OPT(ET_MittelWertBerechnung), 0, 0, 1,
                           Texte({"Mittelwert der Ersatzstückzahl",
                                  "Stückzahl zu einer vorgegebenen Sicherheit #"})));

    t.seite = StringTabellenText("Modellgrafik");
    // The group is still the empty one set for the page "Modell". That does not mix the pages,
    // because Aufbauen looks up groups by page and title together.
    IndexNullAlsBool(t.add("EmpVertGraf", "Ausgabe der empirischen Verteilung als", Art::Gruppe,
                           OPT(EmpVerEinzelwert), 0, 0, 1,
                           Texte({"Einzelwertdarstellung #", "Klassierte Darstellung"})));
    t.add("SpinEdit6", "Anzahl Histogrammklassen  (5...100)", Art::Ganz,
          OPT(AnalyseVorgabe->fHistKla), 5, 100);
    t.gruppe = StringTabellenText("Optionen für automatische Grafik (KWB+Report)");
    t.add("AutoGrafikRadioGroup", "Untere Zeichengrenze", Art::Gruppe, OPT(ArtAutoGrafikGrenze), 0,
          0, 1, Texte({"auf 0 setzen ", "auf Stichprobenminimum/Vorgabe setzen"}));
    t.gruppe = StringTabellenText("Optionen für Weibull-Papier");
    t.haken("CheckGerade", "Mit Ausgleichsgerade", OPT(WP_Ausgleichsgerade));
    t.haken("CheckHalt", "Halt zwischen einzelnen Schritten", OPT(WP_Halt));
    t.gruppe = StringTabellenText("Sonstige Grafikoptionen");
    {
        TOptionsZeile& r = t.add("SpinEdit2", "Anzahl Zeichenpunkte (10..1000)", Art::Ganz,
                                 OPT(ZeiKlaZaNeu), 10, ZeichenpunkteMaximum);
        r.lesen = [] { return QVariant(ZeichenpunkteAnzeige(ZeiKlaZaNeu)); };
        r.schreiben = [](const QVariant& v) { ZeiKlaZaNeu = ZeichenpunkteSpeichern(v.toInt()); };
    }
    t.add("BewertungsGrenzenRadioGroup", "Bewertungsgrenze setzen auf", Art::Gruppe,
          OPT(BewertungsGrenzenArt), 0, 0, 1,
          Texte({"Letztes Ereignis #", "Letzten Zensierungswert"}));
    t.gruppe = StringTabellenText("Ausgabe von");
    t.haken("CheckEmpWe", "Empirischen Verläufen", OPT(EmpWeAnz));
    t.haken("CheckKonFi", "Konfidenzgrenzen Verteilung/Zuverlässigkeitsfunktion", OPT(KonFiAnz));
    t.haken("CheckBox1", "Konfidenzgrenzen Ausfallrate (nur parametrisch möglich)", OPT(KonFiAnzAR));
    t.haken("CheckBox2", "Konfidenzgrenzen für Dichte (nur parametrisch möglich)", OPT(KonFiAnzDI));
    t.haken("CheckDeWe", "Deskriptiven Kennwerten bzw. Einzelpunkten", OPT(Punkte_sichtbar));
    t.haken("GrafikOptionsCheckBox", "Optionsausgabe", OPT(GrafikMitOptionen));
    t.haken("GrafikModellCheckBox", "Modellausgabe", OPT(GrafikMitModell));
    t.haken("ZweiAchsenCheckBox", "Zweite Achse für Empirische Dichte", OPT(ZweiAchsenEmpDichte));

    t.seite = StringTabellenText("Systemanalyse");
    t.gruppe.clear();
    t.add("SystemIconGroesse", "Symbolgröße im Strukturbaum", Art::Auswahl, OPT(SystemIconGroesse),
          0, 0, 1, Texte({"16 Pixel", "32 Pixel", "48 Pixel"}));
    {
        TOptionsZeile& r = t.add("SystemRegisterAnordnung", "Anordnung der Eingabeseiten",
                                 Art::Auswahl, OPT(SystemRegisterAnordnung), 0, 0, 1,
                                 Texte({"1", "2", "3"}));
        // The option counts from 1 and the combo from 0. The clamp keeps a stored value outside
        // 1..3 displayable: 0 shows as the first entry and 7 as the third. The next storing then
        // writes the shown entry back, in these cases 1 and 3.
        r.lesen = [] { return QVariant(std::clamp(SystemRegisterAnordnung - 1, 0, 2)); };
        r.schreiben = [](const QVariant& v) { SystemRegisterAnordnung = v.toInt() + 1; };
    }
    t.haken("SystemKopierenBestaetigen", "Kopieren bestätigen", OPT(SystemKopierenBestaetigen));
    t.haken("SystemLoeschenBestaetigen", "Löschen bestätigen", OPT(SystemLoeschenBestaetigen));
    t.haken("SystemKopieKennzeichnen", "Kopien kennzeichnen", OPT(SystemKopieKennzeichnen));
    t.haken("SystemLCCNurStruktur", "Strukturelemente nur für LCC", OPT(SystemLCCNurStruktur));
    t.haken("SystemBaumFarbig", "Baumelemente farbig", OPT(SystemBaumFarbig));
    t.add("SystemBezTrennZeichen", "Zeilentrennzeichen für Bezeichnungen", Art::Text,
          OPT(SystemBezTrennZeichen));
    t.haken("SystemProzentausgabe", "Prozentausgabe", OPT(SystemProzentausgabe));
    // The spin accepts negative numbers down to -32, but storing raises them to 0: an entry of -5
    // is stored as 0, while 4 stays 4.
    t.add("SystemProzentStellen", "Nachkommastellen", Art::Ganz, OPT(SystemProzentStellen), -32,
          32).schreiben = [](const QVariant& v) { SystemProzentStellen = std::max(0, v.toInt()); };
    t.haken("SystemExpoAusgabe", "Exponentialformat", OPT(SystemExpoAusgabe));

}

// The settings of the page "Sonstiges".
void SonstigeZeilen(Tabelle& t) {
    t.seite = StringTabellenText("Sonstiges");
    t.gruppe = StringTabellenText("Vorgaben für Datenanzeige");
    t.add("cxSpinEditGridRowHeight", "Zeilenhöhe für Datentabellen (< 10 automatische Anpassung)",
          Art::Ganz, OPT(cxGridRowHeightDefaultX), 0, 50);
    t.add("cxSpinEditCaption", "Breite Beschriftung (0=automatisch)", Art::Ganz,
          OPT(CxGridCaptionWidthX), 0, 500, 5);
    t.add("cxSpinEditValue", "Breite Editor (0=automatisch)", Art::Ganz,
          OPT(CxGridStandardValuewidthX), 0, 500, 5);
    t.add("MemoLinesSpin", "Zeilenanzahl für Memo in Tabellen (0=automatisch)", Art::Ganz,
          OPT(VisibleLineCountVorgabe), 0, 50);
    t.add("TreeSpinEdit", "Zeilenhöhe für Tree-Views", Art::Ganz,
          OPT(DienstOptionen.treeZeilenHoehePlus), 0, 50);
    t.haken("cxCheckBoxExpoZahlen", "Wissenschaftliche Zahlendarstellung nutzen",
            OPT(ScientificFormatVorgabe));
    t.gruppe = StringTabellenText("ADO-Datenbankeinstellungen");
    {
        // The list is for display only. The getter handed to add merely satisfies its signature,
        // since both closures that use it are replaced below; with the generated writer, the
        // result of this row would be written into ADOFetchNutzen.
        TOptionsZeile& r = t.add("ListBoxADOTreiber", "Verfügbare ADO-Datenbanktreiber", Art::Liste,
                                 OPT(ADOFetchNutzen));
        r.lesen = [] { return QVariant(DatenbanktreiberListe()); };
        r.schreiben = nullptr;
    }
    t.haken("ADOFetchCheckBox", "Asynchrone Datenbankabfragen (mit Abbruchoption)", OPT(ADOFetchNutzen));
    t.haken("CheckBoxADOVersion", "Neuesten ADO-Treiber automatisch auswählen (Standard = 12.0)",
            OPT(ADOProviderSuchen));
    t.gruppe = StringTabellenText("Ergebnisausgabe allgemein");
    t.haken("ExpoDarstellung", "Exponentialdarstellung", OPT(ExpoAnzeige));
    t.add("cxSpinEditExpoPrecision", "Genauigkeit Exponential", Art::Ganz, OPT(ExpoLang), 0, 32);
    t.add("cxSpinEditExpoLang", "Exponentenlänge", Art::Ganz, OPT(ExpoHoch), 0, 32);
    t.add("Genauigkeit", "Genauigkeit (Nachkommastellen)", Art::Ganz, OPT(DezZahl), 0, 32);
    t.add("SpinEdit1", "Maximale Vorkommastellen (wenn mehr Exponent)", Art::Ganz, OPT(VorKomma), 0, 32);
    t.gruppe = StringTabellenText("Ausgabeoptionen");
    t.haken("CheckBox3", "Wahrscheinlichkeiten bzw. Stichprobenzusammensetzung in % angeben",
            OPT(Ve_in_pro));
    t.haken("CheckBox4", "Zwischenlinien bei Ergebnislisten", OPT(ZwLiAnzeige));
    t.haken("ExpoAnzeigeCheckBox", "Vermerk zur Verwendung der Exponentialverteilung",
            OPT(SEXPO_Anzeige));
    t.haken("CheckBox9", "SQL-Scripts mit automatischer Zeilentrennung", OPT(AutoTrennung));
    t.haken("CheckBoxExcelStichprobeRunden", "Anzeige Excel-Stichproben auf 2 Stellen runden",
            OPT(ExcelStichprobenRunden));
    t.add("StichGenauigkeit", "Genauigkeit für Lebensdauerwerte", Art::Ganz, OPT(StiStel), -1, 32);
    t.gruppe = StringTabellenText("Sonstiges");
    t.haken("UpdateCheckBox", "Updatekontrolle beim Programmstart", OPT(AutoUpdateKontrolle));
    t.haken("CheckBoxNullwerte", "Nur Werte > 0 bei Summierung berücksichtigen", OPT(WerteUeberNull));
    t.haken("cxCheckBoxZuvStandard", "Nutzung der Standardfilter und Analysevorgaben",
            OPT(StandardEinstellungenNutzen));
    t.haken("cxCheckBoxSQLServerDatumKonvertieren", "SQL-Server Datumsfelder konvertieren",
            OPT(SQL_Server_Datum_konvertieren));
    {
        // The entries come from the export code and the chosen index is stored as it is, so the
        // stored number has a meaning only in the order of that list. The same holds for the Excel
        // layouts further down.
        QStringList formate;
        WordTabellenFormatListe(formate);
        t.add("WordLayoutComboBox", "Word-Tabellen-Layout für Export", Art::Auswahl,
              OPT(WordTabFormat), 0, 0, 1, formate);
    }
    // The spin holds every value the option can store, so nothing is clamped on the way.
    t.add("RandomSpin", "Startpunkt Zufallsgenerator (<=0 ->Systemzeit)", Art::Ganz,
          OPT(RandomStart), 0, 65535);
    t.gruppe = StringTabellenText("Optionen für Excel-Export");
    {
        QStringList formate;
        ExcelAutoFormatListe(formate);
        t.add("TabLayoutComboBox", "Excel-Tabellen-Layout", Art::Auswahl, OPT(ExcelTabFormat), 0, 0,
              1, formate);
    }
    t.haken("MappeNeuCheckbox", "Neue Arbeitsmappe bei neuem Excel-Export", OPT(ExportMappeNeu));
    t.haken("cxCheckBoxExcelZeilenvorschub", "Excel-Zeilenvorschub einfügen", OPT(ExcelZeilenVorschub));
    t.haken("cxCheckBoxExcelFarbig", "Excel-Export mit Farbübernahme", OPT(ExcelExportFarbig));
    t.haken("cxCheckBoxExcelAuto", "Excel-Zellen beim Export durch Programm formatieren",
            OPT(ExcelAutoFormat));
    t.haken("SQLScriptCheckBox", "Excel-Export mit Kopfzeilen/SQL-Script", OPT(SQLScriptExport));
    t.add("ExcelEdit", "Excel-Zahlenformatzeichen (z.B. @=Textformat/Leer=Autoformat", Art::Text,
          OPT(ExcelNumberFormat));
    t.add("EditExcelTrennung", "Zeilentrennzeichen für Excel-Export", Art::Text,
          OPT(ExcelZeilenTrennzeichen));
}

} // namespace

// Runs once, from the constructor, in two phases. The table has to be complete before the loop
// creates the widgets, because rows and controls are matched by position from then on. The loop
// creates no values; the controls keep their initial state until OptionenAbfragen fills them.
void TOptionsFrame::Aufbauen() {
    Tabelle t{zeilen_, SeiteAllgemein, StringTabellenText("Basiseinstellungen")};
    AllgemeineZeilen(t);
    ModellZeilen(t);
    SonstigeZeilen(t);

    // The pages and their groups.
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    haupt->addWidget(PageControl1, 1);
    QMap<QString, QVBoxLayout*> seiten;
    QMap<QString, QFormLayout*> gruppen;
    for (const TOptionsZeile& r : zeilen_) {
        if (!seiten.contains(r.seite)) {
            auto* scroll = new QScrollArea(PageControl1);
            scroll->setWidgetResizable(true);
            auto* inhalt = new QWidget(scroll);
            auto* l = new QVBoxLayout(inhalt);
            // setWidget moves `inhalt` under the viewport of the scroll area. From the page's
            // layout it therefore takes three parentWidget steps to reach the widget that the tab
            // holds: `inhalt`, viewport, scroll area. The call that hides the page "Systemanalyse"
            // further down relies on exactly this nesting.
            scroll->setWidget(inhalt);
            PageControl1->addTab(scroll, r.seite);
            seiten.insert(r.seite, l);
        }
        QVBoxLayout* seite = seiten.value(r.seite);
        // The page is part of the key because group titles are not unique: the empty title occurs
        // on several pages, and with the title alone those rows would all land in the box of the
        // first page.
        const QString schluessel = r.seite + u'|' + r.gruppe;
        if (!gruppen.contains(schluessel)) {
            auto* box = new QGroupBox(r.gruppe, seite->parentWidget());
            if (r.gruppe.isEmpty()) box->setFlat(true);
            auto* form = new QFormLayout(box);
            seite->addWidget(box);
            gruppen.insert(schluessel, form);
            // Remembered so that DatenbankOptionenAusblenden can hide the whole group. The
            // comparison uses the same translated text that SonstigeZeilen gave the group, so both
            // places must change together.
            if (r.gruppe == StringTabellenText("ADO-Datenbankeinstellungen")) adoGruppe_ = box;
        }
        QFormLayout* form = gruppen.value(schluessel);
        QWidget* c = ControlErzeugen(r, form->parentWidget());
        // Exactly one control is appended per row, in row order. Control depends on controls_[i]
        // belonging to zeilen_[i], so a row must not be skipped here, nor the table be sorted or
        // extended afterwards.
        controls_.push_back(c);
        // Check boxes and radio groups carry their caption themselves and take the full width; the
        // other kinds get the caption as a label in front.
        if (r.art == Art::Haken || r.art == Art::Gruppe) form->addRow(c);
        else form->addRow(r.beschriftung, c);
    }
    // The stretch goes to the end of each page once all groups are in place. The widgets inserted
    // later at position 0 are not affected, as they go to the top.
    for (QVBoxLayout* l : seiten) l->addStretch();
    // The graphic-export settings on the page "Modellgrafik".
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    seiten.value(StringTabellenText("Modellgrafik"))->insertWidget(0, Panel2);
    TeeExportFrameAnlegen(MyGrafikExportFrame, Panel2);
    auto* exportKnopf = new QPushButton(StringTabellenText("Grafik-Exportgröße anpassen"), this);
    Panel4 = new QLabel(this);
    seiten.value(SeiteAllgemein)->insertWidget(0, Panel4);
    // Inserted at position 0 after Panel4, so the button ends up above the label that shows the
    // current export size.
    seiten.value(SeiteAllgemein)->insertWidget(0, exportKnopf);
    connect(exportKnopf, &QPushButton::clicked, this, [this] {
        GrafikExportGroesseVorgeben();
        Panel4->setText(GrafikExportGroesseText());
    });
    // The fault-tree page is not offered; its controls carry their options through.
    PageControl1->setTabVisible(PageControl1->indexOf(
                                    seiten.value(StringTabellenText("Systemanalyse"))
                                        ->parentWidget()->parentWidget()->parentWidget()),
                                false);

    Panel1 = new QWidget(this);
    auto* leiste = new QHBoxLayout(Panel1);
    leiste->addWidget(new QLabel(StringTabellenText("  # = Standardwerte "), Panel1));
    const auto knopf = [&](const char* text) {
        auto* b = new QPushButton(StringTabellenText(text), Panel1);
        leiste->addWidget(b);
        return b;
    };
    BitBtn1 = knopf("Standard #");
    BitBtn1->setToolTip(StringTabellenText("Alle Einstellungen\nauf Standardvorgaben\nzurücksetzen"));
    BitBtn4 = knopf("Speichern");
    BitBtn5 = knopf("Laden");
    QPushButton* tabellenFont = knopf("Tabellenfont");
    QPushButton* beschriftungsFont = knopf("Beschriftungsfont");
    QPushButton* memoFont = knopf("Memo-/Baumfont");
    QPushButton* layout = knopf("Standard-Layout");
    leiste->addStretch();
    haupt->addWidget(Panel1);
    Memo4 = new QPlainTextEdit(this);
    // The memo is hidden and serves as storage for the description text: OptionenAbfragen fills
    // it, and EinstellungenSichern hands it to the save or load dialog and takes it back.
    Memo4->hide();
    haupt->addWidget(Memo4);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { StandardKnopf(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { EinstellungenSichern(false); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { EinstellungenSichern(true); });
    // The buttons' handlers copy this lambda, because the local variable is gone when Aufbauen
    // returns. The number selects which font SchriftDialogAusfuehren works on: 1 for tables, 2 for
    // captions, 9 for memos and trees.
    const auto schrift = [this](int art) {
        QFontDialog dialog(this);
        SchriftDialogAusfuehren(dialog, art);
    };
    connect(tabellenFont, &QPushButton::clicked, this, [schrift] { schrift(1); });
    connect(beschriftungsFont, &QPushButton::clicked, this, [schrift] { schrift(2); });
    connect(memoFont, &QPushButton::clicked, this, [schrift] { schrift(9); });
    connect(layout, &QPushButton::clicked, this, [this] { StandardAnzeigeVorgaben(true); });
}

// Creates the widget for a row without a value. The widget class chosen here decides how Wert and
// WertSetzen treat the row later, since both go by the class of the control, so a new kind needs a
// matching branch in all three methods.
QWidget* TOptionsFrame::ControlErzeugen(const TOptionsZeile& r, QWidget* eltern) {
    QWidget* c = nullptr;
    switch (r.art) {
    case Art::Haken: c = new QCheckBox(r.beschriftung, eltern); break;
    case Art::Ganz: {
        auto* s = new QSpinBox(eltern);
        // A spin box limits any value set later to this range. An option outside it is shown as
        // the nearest limit, and that limit is what the next OptionenSetzen stores.
        s->setRange(static_cast<int>(r.min), static_cast<int>(r.max));
        s->setSingleStep(static_cast<int>(r.schritt));
        c = s;
        break;
    }
    case Art::Komma: {
        auto* s = new QDoubleSpinBox(eltern);
        // Three decimals are needed for the confidence level: with the default of two, the bounds
        // 0.001 and 0.999 would be rounded to 0.00 and 1.00.
        s->setDecimals(3);
        s->setRange(r.min, r.max);
        s->setSingleStep(r.schritt);
        c = s;
        break;
    }
    case Art::Zahl:
    case Art::Text: c = new QLineEdit(eltern); break;
    case Art::Auswahl: {
        auto* b = new QComboBox(eltern);
        b->addItems(r.eintraege);
        c = b;
        break;
    }
    case Art::Gruppe: {
        // Radio buttons with the same parent exclude each other by themselves, so a box per row is
        // enough to keep the rows' choices independent. The buttons are created in the order of
        // the entries, which Knoepfe relies on for the index.
        auto* g = new QGroupBox(r.beschriftung, eltern);
        auto* l = new QVBoxLayout(g);
        for (const QString& e : r.eintraege) l->addWidget(new QRadioButton(e, g));
        c = g;
        break;
    }
    case Art::Liste: c = new QListWidget(eltern); break;
    }
    c->setObjectName(r.name);
    return c;
}

// Searches the rows by name and returns the control at the same position, or null for an unknown
// name. Callers that use the result directly, such as the hide calls in OptionenAbfragen, need the
// row to exist.
QWidget* TOptionsFrame::Control(const QString& name) const {
    for (size_t i = 0; i < zeilen_.size(); ++i)
        if (zeilen_[i].name == name) return controls_[i];
    return nullptr;
}

namespace {
QList<QRadioButton*> Knoepfe(QWidget* g) {
    // The children come back in the order of their creation, so the position in the list equals
    // the index of the entry in the row.
    return g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}
} // namespace

// Returns what the control shows, in the form the row's writer expects: a Boolean, a number, an
// index or a text. The cast of a null pointer yields null, so an unknown name falls through to the
// invalid value at the end, as does a list.
QVariant TOptionsFrame::Wert(const QString& name) const {
    QWidget* c = Control(name);
    if (auto* h = qobject_cast<QCheckBox*>(c)) return h->isChecked();
    if (auto* s = qobject_cast<QSpinBox*>(c)) return s->value();
    if (auto* s = qobject_cast<QDoubleSpinBox*>(c)) return s->value();
    if (auto* b = qobject_cast<QComboBox*>(c)) return b->currentIndex();
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        // A line edit serves both numbers and texts, and only the row tells them apart. For a
        // number, an undefined result becomes an invalid QVariant, which lets NutzungPruefen
        // distinguish a missing entry from a typed 0.
        for (const TOptionsZeile& r : zeilen_)
            if (r.name == name && r.art == Art::Zahl) {
                const Extended x = TextInZahl(e->text().trimmed());
                return WertUndefiniert(x) ? QVariant() : QVariant(static_cast<double>(x));
            }
        return e->text();
    }
    if (qobject_cast<QGroupBox*>(c)) {
        const QList<QRadioButton*> k = Knoepfe(c);
        for (int i = 0; i < k.size(); ++i)
            if (k[i]->isChecked()) return i;
        // No button is checked when the stored index was outside the entries from the start. The
        // first entry then counts as chosen.
        return 0;
    }
    return {};
}

// Mirror image of Wert, again chosen by the class of the control. It changes the display only; the
// option itself is written by OptionenSetzen.
void TOptionsFrame::WertSetzen(const QString& name, const QVariant& wert) {
    QWidget* c = Control(name);
    if (auto* h = qobject_cast<QCheckBox*>(c)) h->setChecked(wert.toBool());
    else if (auto* s = qobject_cast<QSpinBox*>(c)) s->setValue(wert.toInt());
    else if (auto* d = qobject_cast<QDoubleSpinBox*>(c)) d->setValue(wert.toDouble());
    else if (auto* b = qobject_cast<QComboBox*>(c)) b->setCurrentIndex(wert.toInt());
    else if (auto* l = qobject_cast<QListWidget*>(c)) {
        l->clear();
        l->addItems(wert.toStringList());
    } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
        // Leser delivers floating-point options as double, whatever their own type, so this test
        // picks out the number fields; texts are shown as they are.
        e->setText(wert.typeId() == QMetaType::Double
                       ? GleitTextAllgemein(static_cast<Extended>(wert.toDouble()))
                       : wert.toString());
    } else if (qobject_cast<QGroupBox*>(c)) {
        const QList<QRadioButton*> k = Knoepfe(c);
        const int i = wert.toInt();
        // An index outside the entries is ignored and the previous choice remains, which avoids an
        // access beyond the list.
        if (i >= 0 && i < k.size()) k[i]->setChecked(true);
    }
}

// Discards what has been typed into the controls and shows the stored options again. It is also
// called for the other frames after a storing, so unsaved entries in those are lost.
void TOptionsFrame::OptionenAbfragen() {
    // The combo box offers the methods 0, 1, 2 and 9 only, so 4 is turned into 9 before the rows
    // are read. This changes the option itself, not just the display.
    if (AnalyseVorgabe->fPSchaetzVer == 4) AnalyseVorgabe->fPSchaetzVer = 9;
    for (const TOptionsZeile& r : zeilen_) WertSetzen(r.name, r.lesen());
    // The controls now show the stored values, so there is no pending change that would call for a
    // recalculation.
    Zens_NEU = Klassierung_Neu = P3_Neu = Konf_Neu = false;
    Memo4->setPlainText(EinstellungsBeschreibung);
    // The three boxes are hidden but remain in the table: their values are loaded above and
    // written back unchanged by OptionenSetzen.
    Control(QStringLiteral("ExpoAnzeigeCheckBox"))->hide();
    Control(QStringLiteral("CheckBox4"))->hide();
    Control(QStringLiteral("CheckHalt"))->hide();
    Panel4->setText(GrafikExportGroesseText());
    PageControl1->setCurrentIndex(0);
}

bool TOptionsFrame::NutzungPruefen(bool melden) const {
    const QVariant stunden = Wert(QStringLiteral("TagNutz")), tage = Wert(QStringLiteral("NutzJahr"));
    // A field without a usable number is passed on as -1, so the check receives a value for both
    // fields in any case.
    const QStringList fehler = NutzungsvorgabenPruefen(stunden.isValid() ? stunden.toDouble() : -1,
                                                       tage.isValid() ? tage.toDouble() : -1);
    if (melden)
        for (const QString& f : fehler) Meldung(f, 1);
    return fehler.isEmpty();
}

// The order matters: the usage values are checked before anything is written, the generic rows
// come next, then KontrolleEmpirik stores the rest and sets the change flags, and only after that
// can the need for a recalculation be decided.
void TOptionsFrame::OptionenSetzen() {
    if (!NutzungPruefen(true)) {
        // On refusal the two usage fields return to their stored values and the method ends
        // without storing. The other controls keep what the user entered.
        for (const char* name : {"TagNutz", "NutzJahr"})
            for (const TOptionsZeile& r : zeilen_)
                if (r.name == QLatin1String(name)) WertSetzen(r.name, r.lesen());
        return;
    }
    // Rows without a writer are skipped here; apart from the display-only driver list,
    // KontrolleEmpirik takes care of them.
    for (const TOptionsZeile& r : zeilen_)
        if (r.schreiben) r.schreiben(Wert(r.name));
    NiPa_KurvenArt = 0;
    KontrolleEmpirik();
    // Without loaded sample data there is nothing to recalculate, and a change of other options,
    // such as colours or export settings, does not lead to it either.
    if (StichDatenGeladen && (Zens_NEU || Klassierung_Neu || P3_Neu || Konf_Neu)) {
        EmpirischeVerteilungBerechnen(0);
        StichEin->fWieder = 0;
    }
    // The frame itself is left out, since its controls are the source of the new values. The
    // reload writes no options through the rows and does not call OptionenSetzen, so the frames
    // cannot trigger each other in a loop.
    for (TOptionsFrame* anderer : OptionsFrames())
        if (anderer != this) anderer->OptionenAbfragen();
}

// Reads the controls, compares them with the stored options and sets the flags that OptionenSetzen
// evaluates. It must run after the controls have their final values and before that evaluation.
void TOptionsFrame::KontrolleEmpirik() {
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    const bool bias = Wert(QStringLiteral("cxCheckBoxBias")).toBool();
    const int p3 = Wert(QStringLiteral("Parameter3")).toInt();
    const double konf = Wert(QStringLiteral("Tesiwert")).toDouble();
    const bool t0 = Wert(QStringLiteral("CheckBoxP3Zens")).toBool();
    const int klassen = Wert(QStringLiteral("SpinEditKlassierung")).toInt();
    // A change of the bias correction sets three flags at once, while the conditions below set a
    // single flag each.
    if (bias != av.fBiasKorr) P3_Neu = Konf_Neu = Zens_NEU = true;
    if (p3 != av.fP3Sch) P3_Neu = true;
    // The tolerance keeps differences from converting between the spin's double and the stored
    // type from counting as a change. A step from 0.9 to 0.901 is far above 1e-14 and does count.
    if (std::fabs(konf - static_cast<double>(av.fSicherVor)) > 1e-14) Konf_Neu = true;
    if (t0 != StichEin->fT0nurAusf) Zens_NEU = true;
    if (klassen != UmfMax) Klassierung_Neu = true;
    // The assignments start only after all comparisons. Moving one up would make its comparison
    // see the new value on both sides and suppress the recalculation.
    av.fP3Sch = p3;
    av.fSicherVor = konf;
    StichEin->fT0nurAusf = t0;
    UmfMax = MindestensHundert(klassen);
    // The simulation size is limited and stored here, but no flag belongs to it, so changing it
    // alone does not recalculate the empirical distribution.
    SimulationsUmfang = MindestensHundert(Wert(QStringLiteral("SpinEditSimulation")).toInt());
    av.fBiasKorr = bias;
}

// Puts the standard analysis values into the controls. These become effective with OptionenSetzen,
// so the user can still cancel them in the dialog; the assignment to fWieder, in contrast, acts at
// once. Rows not named here keep their current entry.
void TOptionsFrame::StandardKnopf() {
    const auto w = [this](const char* name, const QVariant& v) { WertSetzen(QLatin1String(name), v); };
    w("cxCheckBoxZuvStandard", false);
    // Index 1 is the entry marked "#"; through IndexNullAlsBool it is stored as false.
    w("cxRadioGroupESB", 1);
    AlleVerteilungenMarkieren();
    w("CheckBox13", true);
    w("CheckBox8", true);
    w("GitterlinienSpin", 0);
    w("SpinEditKlassierung", 10000);
    w("BewertungsGrenzenRadioGroup", 0);
    w("Parameter3", 0);
    w("StichGenauigkeit", 3);
    P3ErstSetzen();
    // This is the combo index, not the method code: 3 is the fourth entry and belongs to method 9.
    w("Schatz", 3);
    w("Anpassung", 0);
    w("Tesiwert", 0.9);
    w("LebMin", 0.0);
    w("LebMax", 0.0);
    for (const char* n : {"CheckEmpWe", "CheckKonFi", "CheckBoxP3Zens", "cxCheckBoxBias", "CheckDeWe"})
        w(n, true);
    w("EmpVertGraf", 0);
    w("RadioGroup2", 1);
    StichEin->fWieder = 0;
    update();
}

// StandardKnopf only fills the controls, so OptionenSetzen has to follow for the values to be
// stored.
void TOptionsFrame::StandardSetzen(bool anzeige) {
    StandardKnopf();
    OptionenSetzen();
    if (anzeige) MeldungImmer(StringTabellenText("Standardvorgaben für Analyse eingestellt !"), 0);
}

// Changes the display settings in the controls and leaves the analysis values alone. The new
// layout is stored with the next OptionenSetzen, not here.
void TOptionsFrame::StandardAnzeigeVorgaben(bool anzeige) {
    const auto w = [this](const char* name, const QVariant& v) { WertSetzen(QLatin1String(name), v); };
    w("cxCheckBoxFont", true);
    w("cxCheckBoxRand", false);
    w("cxCheckBoxBuffered", true);
    w("SkalierenCheckBox", true);
    w("cxCheckBoxBSC", true);
    // For these four fields 0 means automatic sizing, according to their captions.
    for (const char* n : {"cxSpinEditGridRowHeight", "cxSpinEditCaption", "cxSpinEditValue",
                          "MemoLinesSpin"})
        w(n, 0);
    if (anzeige)
        Meldung(StringTabellenText("Layout-Vorgaben für Anzeige wurden auf Standard gesetzt"), 0);
}

void TOptionsFrame::DatenbankOptionenAusblenden() {
    // The check box for SQL scripts belongs to the group "Ausgabeoptionen" and is therefore hidden
    // separately. The hidden controls stay in the table, so their options continue to be loaded
    // and stored.
    if (adoGruppe_) adoGruppe_->hide();
    Control(QStringLiteral("CheckBox9"))->hide();
}

bool TOptionsFrame::EinstellungenSichern(bool laden, const QString& datei) {
    // The description goes in and out: it starts with the text from the memo, and FilterSicherung
    // may replace it. The memo takes over the result only on success, so a cancelled or failed
    // action leaves the old text in place.
    QString beschreibung = Memo4->toPlainText();
    const bool ok = FilterSicherung(
        2, !datei.isEmpty(), datei, QString(), this, laden, beschreibung,
        laden ? StringTabellenText("Optionen laden") : StringTabellenText("Optionen speichern"));
    if (ok) {
        Memo4->setPlainText(beschreibung);
        if (window()) window()->raise();
    }
    return ok;
}

TOptionsDialog::TOptionsDialog(QWidget* parent) : TBasisDialog(parent) {
    setWindowTitle(StringTabellenText("Programmeinstellungen und Analysevorgaben"));
    auto* l = new QVBoxLayout(this);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setWidgetResizable(true);
    Panel1 = new QWidget(ScrollBox);
    // The name has to be set before OptionsframeAnlegen runs, because the frame's own name is
    // formed from it: "OPtDiaframe" plus "Panel1".
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ScrollBox->setWidget(Panel1);
    StepPanel = new QWidget(this);
    l->addWidget(ScrollBox, 1);
    l->addWidget(StepPanel);
    OptionsframeAnlegen(Frame, Panel1, 1);
    StepByStepErzeugen(MyStepFrame, this, StepPanel);
    FormAnpassenNachTyp(this, 1);
}

// Accepting needs valid usage values; otherwise the method returns without calling the base class
// and the dialog stays open. The check comes before OptionenSetzen because that would reset the
// two fields, whereas here the user's entries remain for correction. Any other result closes the
// dialog without storing.
void TOptionsDialog::done(int r) {
    if (IstOKErgebnis(r)) {
        if (!Frame->NutzungPruefen(true)) return;
        Frame->OptionenSetzen();
    }
    TBasisDialog::done(r);
}

TOptionsFrame* OptionsframeAnlegen(TOptionsFrame*& frame, QWidget* eltern, int tabPosition) {
    const QString name = QStringLiteral("OPtDiaframe") + eltern->objectName();
    // The callback prepares the frame by loading the options into its controls and choosing the
    // side of the tabs: 1 puts them at the bottom, other values at the top.
    return FrameErzeugen(frame, eltern, name, [&](TOptionsFrame& f) {
        f.OptionenAbfragen();
        f.PageControl1->setTabPosition(tabPosition == 1 ? QTabWidget::South : QTabWidget::North);
    });
}

// With `standard` the dialog is built but not shown: its frame merely carries the standard values
// from the controls into the options. Otherwise the user decides, and the storing happens in
// TOptionsDialog::done.
void OptionenDialogZeigen(bool standard) {
    TOptionsDialog dlg;
    dlg.Frame->PageControl1->setCurrentIndex(0);
    bool neuLaden = standard;
    if (standard) {
        dlg.Frame->StandardKnopf();
        dlg.Frame->OptionenSetzen();
        StichEin->fWieder = 0;
    } else {
        neuLaden = IstOKErgebnis(DialogLauf(dlg));
    }
    // Shows what was really stored, which can differ from the entry where a writer or
    // KontrolleEmpirik adjusts a value. A cancelled dialog needs no reload, as it is discarded on
    // return.
    if (neuLaden) dlg.Frame->OptionenAbfragen();
    // Both messages are sent after a cancelled dialog as well, since they do not depend on
    // `neuLaden`.
    AlleFensterNachricht(Nachricht::OptionenGeaendert);
    HauptformNachricht(Nachricht::MeldungOeffnet);
}

void AnalyseStandardVorgaben(bool anzeige) {
    // The standard options must be stored before the selection of results is checked, and the
    // windows are told about new quantiles last, when both steps are done.
    OptionenDialogZeigen(true);
    ErgebnisAuswahlPruefen(true);
    if (anzeige) MeldungImmer(StringTabellenText("Standardvorgaben für Analyse eingestellt !"), 0);
    AlleFensterNachricht(Nachricht::QuantileNeu);
}
