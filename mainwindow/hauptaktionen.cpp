/*
 * Turns the program's numbered messages into main-window actions and holds the fixed tables that
 * describe commands, ribbon and bars. HauptfensterNachrichtVerteilen picks an action and passes it
 * to the window's Ausfuehren; the rows of Befehle carry the same action values, so a message and a
 * button can lead to the same behaviour. The ribbon groups and the three name lists refer to
 * commands by their text name, which BefehlNachName looks up in Befehle. A renamed command
 * therefore has to be changed in the table and in each list that uses it.
 */
#include "hauptaktionen.h"

#include "nachrichten.h"

#include <QRegularExpression>

bool HauptfensterNachrichtVerteilen(Word nummer, THauptfensterAktionen& aktionen) {
    using A = THauptAktion;
    namespace N = Nachricht;
    // Has no initial value: each case must assign it before its break or return from the function,
    // because Ausfuehren below reads it.
    A aktion;
    switch (nummer) {
    case N::StatusText:
        // Changed in place because an action carries no text of its own: the status text travels
        // in this shared variable. "  Bereit " becomes "Bereit", and a text of blanks becomes
        // empty.
        StatusZeilenText = StatusZeilenText.trimmed();
        aktion = A::StatusText;
        break;
    case N::StichprobeAusListe:
        aktion = A::StichAusListe;
        break;
    case N::Fortschritt:
        return true; // progress reports are accepted and ignored
    case N::DatenmatrixLeer:
        aktion = A::Statusleiste;
        break;
    case N::DateiUebergeben:
        aktion = A::DateiAusNachricht;
        break;
    case N::StichprobeGelesen:
        aktion = A::StichprobeGelesen;
        break;
    case N::ExponentialGrafik:
        aktion = A::ExponentialGrafik;
        break;
    case N::DatenblattListe:
        aktion = A::DatenblattListe;
        break;
    case N::DateiMerken:
        aktion = A::DateiMerken;
        break;
    case N::DatenblattGewechselt:
        aktion = A::DatenblattAbgleichen;
        break;
    case N::MethodeGeaendert:
        aktion = A::DokumentnameZeigen;
        break;
    // Both numbers give the action that the F9 command ActionZuvAnalyse also carries, so the start
    // by message, tile or key takes the same way.
    case N::AnalyseStarten:
    case N::KachelAnalyse:
        aktion = A::Analyse;
        break;
    case N::KachelVorgaben:
        aktion = A::Vorgaben;
        break;
    case N::KachelNeuesDatenblatt:
        aktion = A::NeuesDatenblatt;
        break;
    case N::KachelUpdate:
        aktion = A::Update;
        break;
    case N::KachelProtokollSenden:
        aktion = A::ProtokollSenden;
        break;
    case N::KachelInternet:
        aktion = A::Internet;
        break;
    case N::KachelVerteilungsGrafik:
        aktion = A::VerteilungsGrafik;
        break;
    case N::KachelPpm:
        aktion = A::Ppm;
        break;
    case N::KachelDichtefunktionen:
        aktion = A::Dichtefunktionen;
        break;
    case N::KachelDichteKennwerte:
        aktion = A::DichteKennwerte;
        break;
    case N::KachelStandardvorgaben:
        aktion = A::Standardvorgaben;
        break;
    case N::KachelKalender:
        aktion = A::Kalender;
        break;
    case N::ProgrammReset:
        aktion = A::ProgrammReset;
        break;
    case N::Diagrammfenster:
        aktion = A::Diagrammfenster;
        break;
    case N::IniDateiGeaendert:
        aktion = A::OptionenNeuLesen;
        break;
    // Returns before the call below, so an unknown number never reaches Ausfuehren with an unset
    // action.
    default: return false;
    }
    // The one place where a message becomes an action. The true that follows says that the number
    // was known, not that the action succeeded, since Ausfuehren reports nothing back.
    aktionen.Ausfuehren(aktion);
    return true;
}

// The table is built at the first call and not changed afterwards, so the reference and the
// pointers that BefehlNachName hands out stay valid while the program runs.
const std::vector<TBefehl>& Befehle() {
    using A = THauptAktion;
    // The columns are name, caption, hint, key, action and the large flag. Rows that leave out the
    // last value get false, so only ActionZuvAnalyse is marked large. The keys taken are F9, F3
    // and F12; a new row needs a different one.
    static const std::vector<TBefehl> befehle{
        {"ActionZuvAnalyse", "Zuverlässigkeitsanalyse", "Neue Zuverlässigkeitsanalyse\r\ndurchführen", "F9", A::Analyse, true},
        {"ActionVorgaben", "Analysevorgaben ändern", "", "", A::Vorgaben},
        {"ActionStandard", "Standardvorgaben nutzen", "", "", A::Standardvorgaben},
        {"Home", "Home", "Wechseln zur\r\nHome-Seite", "", A::Home},
        {"VerteilungsGrafikAction", "Verteilungs-Grafik", "", "", A::VerteilungsGrafik},
        {"ppmAction", "ppm-Umrechnung", "", "", A::Ppm},
        {"DichteAction", "Dichtefunktionen", "", "", A::Dichtefunktionen},
        {"InternetAction", "KXV-Webseite\r\nbesuchen", "", "", A::Internet},
        {"ActionEnde", "DUR-MEX beenden", "", "", A::Ende},
        {"ActionTextStichprobeEinlesen", "Stichprobe einlesen", "", "F3", A::StichprobeEinlesen},
        {"ActionStichprobeEinlesen", "Datenblatt einlesen", "Datenblatt als\r\naktive Stichprobe einlesen", "", A::DatenblattEinlesen},
        {"NeueStichprobe", "Neues Datenblatt", "", "", A::NeuesDatenblatt},
        {"ActionDatenblattWeg", "Datenblatt entfernen", "", "", A::DatenblattEntfernen},
        {"ActionAlleDatenblaetterWeg", "Alle Datenblätter entfernen", "", "", A::AlleDatenblaetterWeg},
        {"ActionStichprobebegrenzen", "Stichprobe begrenzen", "", "", A::Begrenzen},
        {"ActionStichprobespeichern", "Aktive Stichprobe speichern", "", "", A::StichprobeSichern},
        {"ActionExcelladen", "Arbeitsmappe laden", "", "", A::ArbeitsmappeLaden},
        {"ActionExcelSpeichern", "Arbeitsmappe speichern", "", "", A::ArbeitsmappeSpeichern},
        {"ActionReportleeren", "Report löschen", "Report-Dokument\r\nkomplett löschen", "", A::ReportLoeschen},
        {"ActionReportLaden", "Report laden", "", "", A::ReportLaden},
        {"ActionReportSpeichern", "Report speichern", "", "", A::ReportSpeichern},
        {"ActionArbeitspfad", "Arbeitsverzeichnis wählen", "Ordner für Ablage \r\nder Ergebnisse\r\nauswählen", "", A::Arbeitspfad},
        {"ActionListeEntfernen", "Dateiliste löschen", "", "", A::DateilisteLoeschen},
        {"ActionAbout", "Über DUR-MEX", "", "", A::Info},
        {"ActionUpdate", "Suche nach Updates", "Im WEB nach\r\nUpdates suchen", "", A::Update},
        {"Actionprogrammprotokoll", "Protokoll \r\nsenden", "Protokoll des Progarmms per Mail\r\nan KXV Orlenz senden", "", A::ProtokollSenden},
        {"HelpContextAction", "Hilfe", "", "", A::Hilfe},
        {"KalenderGesamtreportAction", "Kalendereintrag \r\nGesamtreport\r\n", "Gesamtreport mit \r\nKalender verknüpfen", "", A::KalenderGesamtreport},
        {"KalenderEinzelreportAction", "Kalendereintrag \r\nEinzelreport", "", "", A::KalenderEinzelreport},
        {"TestfehlerAction", "Testfehler erzeugen", "", "", A::Testfehler},
        {"ActionReset", "Programm Reset", "", "", A::ProgrammReset},
        {"MinimalesFensteAction", "Minimale Fenstergröße", "", "F12", A::MinimaleGroesse},
        // bar buttons without an action of their own
        {"Ersatzteilplanung", "Ersatzteilplanung", "", "", A::Ersatzteilplanung},
        {"Standardansicht", "Standardansicht", "", "", A::Standardansicht},
        {"StandardansichtSchnell", "Standardansicht", "Standardansicht\r\nherstellen", "", A::StandardansichtPanels},
        {"Programmprotoll", "Programmprotoll", "", "", A::Programmprotokoll},
    };
    return befehle;
}

// Compares exactly and with case: "ActionEnde" is found, "actionende" gives null. The first match
// wins, so names must be unique; captions are not, as "Standardansicht" stands in two rows with
// different actions. Ribbon entries with a leading bar have no row and also give null, so a caller
// has to sort them out first.
const TBefehl* BefehlNachName(const QString& name) {
    for (const TBefehl& b : Befehle())
        if (b.name == name) return &b;
    return nullptr;
}

QString EinzeiligerText(const QString& text) {
    static const QRegularExpression umbruch(QStringLiteral("[\\r\\n]+"));
    // Works on a copy, so the caption in the table keeps its breaks. "Kalendereintrag
    // \r\nGesamtreport\r\n" first becomes a text with two blanks in the middle and one at the end;
    // simplified() then leaves "Kalendereintrag Gesamtreport".
    return QString(text).replace(umbruch, QStringLiteral(" ")).simplified();
}

// The tab is repeated in each group: four groups make three tabs, because "Stichprobe" holds both
// "Stichprobe" and "Datenblätter". The names must match Befehle letter for letter, unusual
// spellings such as "Programmprotoll" included.
const std::vector<TRibbonGruppe>& RibbonGruppen() {
    static const std::vector<TRibbonGruppe> gruppen{
        {"Analyse", "Analyse",
         {"ActionZuvAnalyse", "Ersatzteilplanung", "ActionStandard", "ActionVorgaben",
          "ActionReportleeren", "ActionReportSpeichern", "ActionReportLaden",
          "KalenderGesamtreportAction", "KalenderEinzelreportAction"}},
        {"Stichprobe", "Stichprobe",
         {"ActionTextStichprobeEinlesen", "ActionStichprobespeichern", "NeueStichprobe",
          "|Datenblatt auswählen", "ActionStichprobeEinlesen"}},
        {"Stichprobe", "Datenblätter",
         {"ActionExcelSpeichern", "ActionExcelladen", "ActionDatenblattWeg",
          "ActionAlleDatenblaetterWeg", "ActionStichprobebegrenzen"}},
        {"Sonstiges", "Sonstiges",
         {"|Layout", "ActionListeEntfernen", "InternetAction", "ActionUpdate",
          "Actionprogrammprotokoll", "ActionArbeitspfad", "TestfehlerAction", "ActionReset",
          "MinimalesFensteAction", "ActionAbout", "HelpContextAction", "Programmprotoll"}},
    };
    return gruppen;
}

// Takes StandardansichtSchnell, whose action sets the panel widths as well, and not the plain
// Standardansicht. The list is built anew at each call, so a caller may change its copy.
QStringList SchnellzugriffBefehle() {
    return {"Home", "ActionTextStichprobeEinlesen", "NeueStichprobe", "ActionStichprobeEinlesen",
            "ActionReportleeren", "ActionZuvAnalyse", "VerteilungsGrafikAction",
            "StandardansichtSchnell", "ActionAbout"};
}

QStringList ArbeitsumgebungBefehle() { return {"ActionArbeitspfad", "ActionZuvAnalyse", "Home"}; }

// Of the layouts here only this menu contains ActionEnde; dropping it would leave neither ribbon
// nor bars with a command to close the program.
QStringList AnwendungsmenueBefehle() {
    return {"ActionVorgaben", "ActionStandard", "ActionTextStichprobeEinlesen", "NeueStichprobe",
            "ActionDatenblattWeg", "ActionAlleDatenblaetterWeg", "ActionReportleeren",
            "ActionReportSpeichern", "ActionReportLaden", "ActionZuvAnalyse",
            "ActionListeEntfernen", "ActionEnde"};
}
