// The program's wiring: the ports of every unit, the frames of the main window's pages and the
// unit start-ups in their fixed order.
#include "programmanbindung.h"

#include "aktionsmodul.h"
#include "analyseanbindung.h"
#include "analyseoptionen.h"
#include "analyseschicht.h"
#include "anbindung.h"
#include "ausgabegrenzen.h"
#include "auswertungsanbindung.h"
#include "auswertungsdienste.h"
#include "controlsstart.h"
#include "diagrammfensteroeffnen.h"
#include "dialogdienste.h"
#include "dichteformeln.h"
#include "edition.h"
#include "druckwerkzeuge.h"
#include "erneuhilfe.h"
#include "exceltool.h"
#include "grafikaussehen.h"
#include "grafikdatei.h"
#include "grafikframe.h"
#include "grafikseiten.h"
#include "grafikvorgabedlg.h"
#include "grafikzeichner.h"
#include "gridschalterframe.h"
#include "hauptdienste.h"
#include "hauptfenster.h"
#include "hauptfensterregeln.h"
#include "homeordner.h"
#include "inidatei.h"
#include "kachelportal.h"
#include "kennwertframe.h"
#include "kennwerttabellen.h"
#include "matrixanzeige.h"
#include "meldung.h"
#include "meldungsfenster.h"
#include "modellauswahlframe.h"
#include "modellvorgaben.h"
#include "plattformanbindung.h"
#include "powerpointdialog.h"
#include "portpruefung.h"
#include "programmreset.h"
#include "projektdaten.h"
#include "projektdateien.h"
#include "projekteanbindung.h"
#include "protokoll.h"
#include "qtuebersetzung.h"
#include "rahmenregistry.h"
#include "rechtebericht.h"
#include "schaddatenbank.h"
#include "reportsuistart.h"
#include "richviewframe.h"
#include "seldialog.h"
#include "skalierung.h"
#include "sortgrid.h"
#include "stichumfangframe.h"
#include "stichprobenliste.h"
#include "vergleich.h"
#include "vertgrafframe.h"
#include "weibullframe.h"
#include "wordtools.h"
#include "zvgrafikframe.h"

#include <QGuiApplication>
#include <QSqlDatabase>
#include <cstdio>

void OberflaecheAnbinden() {
    // The message box first: the single-instance check may already need it. Then the pump
    // that notices Esc, the wait cursor and the main-window test.
    MeldungsFensterAnschliessen();
    // Qt's own buttons and dialogs speak the edition's language.
    QtUebersetzungLaden();
    // Without a screen nobody could answer a box: its text goes to the error output and the
    // box takes its first button.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
        MeldungsFenster.installieren([](const TMeldungsBox& box) {
            std::fprintf(stderr, "%s\n", box.text.toLocal8Bit().constData());
            return box.knoepfe.isEmpty() ? MeldungsErgebnis::Ok : box.knoepfe.first();
        });
    PlattformAnschliessen();
    // Chart pictures for the libraries without widgets, and the theme palettes.
    ChartsUiAnschliessen();
    GrafikVorgabeDialogAnschliessen();
    GrafikVorgabenAnschliessen();
    GrafikDruckvorschau.installieren([](const QString& titel, const QImage& bild) { BildDruckvorschau(titel, bild); });
    ThemaDateiAnwenden.installieren(
        [](TGrafikModell& chart, const QString& pfad) { return ThemaDateiLaden(chart, pfad); });
    DiagrammFensterZeigen.installieren([] { DiagrammFensterOeffnen(); });
}

std::vector<TProgrammSchritt> ProgrammAnbinden() {
    DatenbanktreiberListe.installieren([] { return QSqlDatabase::drivers(); });
    // The controls read their settings once the program options are read; their adaptation
    // options are written back before the options are.
    std::vector<TProgrammSchritt> schritte = ProgrammSchritte(
        {QStringLiteral("Controls"),
         [] {
             // The folder report and the reset run before the settings file is opened.
             VerzeichnisrechteAbfragen(true);
             Modul3Initialisieren();
             TIniDatei ini(ProgrammIniDatei());
             ControlsInitialisieren(ini);
             DialogDiensteAnschliessen();
             AnalyseDialogeAnschliessen();
         },
         [] {
             {
                 TIniDatei ini(ProgrammIniDatei());
                 AnpassungsOptionenLesenSchreiben(ini, 'W');
             }
             ControlsFinalisieren();
         }});
    // The reports' shared module (style sheet) and chart item exist before any window; both
    // report pages of the main window show the report editor frame.
    ProgrammSchrittEinfuegen(schritte, QStringLiteral("Zintool"),
                             {QStringLiteral("Reports"),
                              [] {
                                  ReportsInitialisieren();
                                  ReportsUiInitialisieren();
                                  ReportSeitenAnbinden();
                                  KalenderAnbinden();
                                  RahmenRegistrieren(QStringLiteral("TRichViewFrame"), RVFrameErzeugen);
                              },
                              [] {
                                  ReportsUiFinalisieren();
                                  ReportsFinalisieren();
                              }});
    // The analysis unit's settings are read once the options are and written back at exit.
    // Settings without any chosen result item (a first start) list the standard items.
    ProgrammSchrittEinfuegen(schritte, QStringLiteral("Zintool"),
                             {QStringLiteral("Analyse"),
                              [] {
                                  AnalyseOptionen(u'R');
                                  ErgebnisAuswahlPruefen(true);
                              },
                              [] { AnalyseOptionen(u'W'); }});
    // The workbook of the spreadsheet exports, and the pictures the frames send there.
    ProgrammSchrittEinfuegen(schritte, QStringLiteral("Zintool"),
                             {QStringLiteral("Excel"),
                              [] {
                                  ProgrammprotokollSchritt(QStringLiteral("exeltool - vor ExelOleAnlegen"));
                                  ExelOleAnlegen();
                                  ProgrammprotokollSchritt(QStringLiteral("exeltool - nach ExelOleAnlegen"));
                              },
                              ExelOleFreigeben});
    // The open presentation and document of the office exports; the slide presets are read at
    // the start and written back at the end.
    ProgrammSchrittEinfuegen(schritte, QStringLiteral("Zintool"),
                             {QStringLiteral("Powerpoint"), PowerpointInitialisieren, [] {
                                  PowerpointDialogFreigeben();
                                  PowerpointFinalisieren();
                              }});
    ProgrammSchrittEinfuegen(schritte, QStringLiteral("Zintool"),
                             {QStringLiteral("Wordtools"), WordToolsInitialisieren, WordToolsFinalisieren});
    GrafikBildInTabelle.installieren([](const QString& datei) { return BildToExcel(datei, 0) > 0; });
    // The chart frame's data export and slide.
    GrafikDatenInTabelle.installieren(
        [](const TGrafikModell& chart, const TZellenSchrift& schrift) { return GrafikDatenToExcel(chart, &schrift); });
    GrafikInPraesentation.installieren(ChartToPowerpoint);
    TabelleMitTitelExportieren.installieren(
        [](const TZellenTabelle& tabelle, const QString& titel) { return GridToExcelMitTitel(0, tabelle, titel) > 0; });
    BildNachExcelDienst.installieren(
        [](const QString& datei, int zeile) { return BildToExcel(datei, zeile) > zeile; });
    // A double-clicked row of a result table reads the sample it names.
    TabellenStichprobeLesen.installieren([](const QString& datei) { return StichprobeTextLesen(datei); });
    ListenStichprobeEinlesen.installieren([](const QString& name) {
        const Integer i = StichprobenIndex(name);
        return i >= 0 && StichprobeTextLesen(Stichprobenliste[size_t(i)]->Textdateiname);
    });
    // The tab of the characteristic-value descriptions.
    RahmenRegistrieren(QStringLiteral("TMatrixAnzeigeFrame"), [](QWidget* eltern) -> QWidget* {
        TMatrixAnzeigeFrame* frame = nullptr;
        MatrixAnzeigeFrameAnlegen(3, frame, eltern);
        return frame;
    });
    // The conversion tools of the tab "Kennwerte" and the sample-size tab.
    RahmenRegistrieren(QStringLiteral("TKWUmRechFrame"), [](QWidget* eltern) -> QWidget* {
        TKWUmRechFrame* frame = nullptr;
        return KWUmRechFrameErzeugen(frame, eltern);
    });
    RahmenRegistrieren(QStringLiteral("TStichUmfangFrame"), [](QWidget* eltern) -> QWidget* {
        TStichUmfangFrame* frame = nullptr;
        return StichUmfangFrameErzeugen(frame, eltern);
    });
    RahmenRegistrieren(QStringLiteral("TDichteFormFrame"), [](QWidget* eltern) -> QWidget* {
        TDichteFormFrame* frame = nullptr;
        return DichteFormFrameAnlegen(frame, eltern);
    });
    RahmenRegistrieren(QStringLiteral("TVerteilungsGrafikFrame"), [](QWidget* eltern) -> QWidget* {
        TVerteilungsGrafikFrame* frame = nullptr;
        return VertGrafFrameAnlegen(frame, eltern, true);
    });
    // The limit and class inputs of the evaluations on the input dialogs.
    GrenzenEingabeDialog.installieren([](QStringList& werte, const QStringList& texte, int art) {
        if (art == 1)
            return SelDialogListenEingabe(werte, texte);
        if (art == 2) {
            GanzTyp ganz{}, real{};
            for (int i = 0; i < 4; ++i)
                ganz[size_t(i)] = true;
            real[4] = true;
            return SelDialogZahlenEingabeOhneDatum(werte, int(werte.size()), texte, ganz, real);
        }
        return SelDialogTextEingabe(werte, int(werte.size()), texte);
    });
    // The complex-graphic page of a run: the reliability-graphics frame on the report page,
    // evaluated as the page asks, its composite as the report's picture.
    KomplexGrafikAuswerten.installieren([](QWidget* rahmen, const TKomplexAuftrag& auftrag) {
        if (!rahmen)
            return QImage();
        TZV_GrafikFrame* zv = qobject_cast<TZV_GrafikFrame*>(rahmen);
        if (!zv)
            zv = rahmen->findChild<TZV_GrafikFrame*>();
        if (!zv)
            KomplexGrafikFrameErzeugen(false, zv, rahmen);
        bool ok = false;
        switch (auftrag.art) {
        case TKomplexAnalyse::Empirisch:
            ok = zv->StandardAnalyseEmpirisch();
            break;
        case TKomplexAnalyse::Standard:
            ok = zv->StandardAnalyse(QString(), auftrag.iVert, false);
            break;
        case TKomplexAnalyse::Parametrisch:
            ok = zv->StandardAnalyseParametrisch();
            break;
        case TKomplexAnalyse::ParametrischVergleich: {
            std::vector<VEPARA> reihen(auftrag.reihen.begin(), auftrag.reihen.end());
            ok = zv->StandardAnalyseParametrischVergleich(auftrag.anzahl, auftrag.grafikTyp, reihen);
            break;
        }
        }
        return ok ? zv->Gesamtgrafik(false, true, 8, 1, 1) : QImage();
    });
    // The database layer: the damage-database record, the user's terms and the reliability
    // database's entry, the provider level, the dataset defaults and the named connections;
    // the evaluation's texts name objects by its term.
    ProgrammSchrittEinfuegen(schritte, QStringLiteral("Zintool"), DatenbankSchritt());
    DatenbankAnbinden();
    ObjektBezeichnungMitLeerzeichen.installieren(ObjektBezeichnungMitLeerzeichenText);
    // The project records (defaults, remembered project file) once the settings can be read.
    ProgrammSchrittEinfuegen(schritte, QStringLiteral("Zintool"),
                             {QStringLiteral("Projekte"), ProjekteInitialisieren, ProjekteFinalisieren});
    // The project panel and the options page plug into the main window's pages.
    ProjekteUiAnschliessen([](const QString& klasse, std::function<QWidget*(QWidget*)> erzeuger) {
        RahmenRegistrieren(klasse, std::move(erzeuger));
    });
    ProjekteAnbinden();
    // The project's file kinds tell the main window which files it opens and remembers.
    DateiArtAusDatei.installieren(DateiArtErmitteln);
    // The planning tabs ("K aus N-Systeme" and its neighbours).
    PlanungUiAnschliessen();
    // The run driver of the window calls the analysis frames' run routines; the run reads the
    // project's name and folder and asks the model of a compared sample on the project frames.
    AnalyseSchichtAnschliessen();
    ProjektOrtLesen.installieren(
        [] { return TProjektOrt{Projektdaten.TLX_Projektname, Projektdaten.TLX_Projektordner}; });
    ProjektOrtSetzen.installieren([](const TProjektOrt& ort) {
        Projektdaten.TLX_Projektname = ort.name;
        Projektdaten.TLX_Projektordner = ort.ordner;
    });
    ErgebnisOrdnerVorgabe.installieren([] { ErgebnisOrdnerSetzen(); });
    ModellAuswahlDialogDienst.installieren([] { return ModellAuswahlDialogZeigen(true, false, false); });
    // The evaluation's dialogs; "Begriffe" of the renewal set-up shows the renewal terms window.
    AuswertungDialogeAnschliessen();
    ErneuHilfeDienst.installieren([] { ErneuHilfeZeigen(); });
    HauptfensterAnbinden();
    // The tile portal's settings are read once the options are and written back at exit.
    ProgrammSchrittEinfuegen(schritte, QStringLiteral("Zintool"),
                             {QStringLiteral("Home"), HomePortalInitialisieren, HomePortalFinalisieren});
    // The edition's own steps and ports (the English edition's report database and dashboard).
    EditionAnbinden(schritte);
    // Last: every port the programs need is installed by now, or named in the protocol.
    schritte.push_back({QStringLiteral("Portpruefung"), [] { PortsPruefen(); }, {}});
    return schritte;
}

void ProgrammLoesen() {
    AnalyseSchichtLoesen();
    PlattformLoesen();
    QtUebersetzungLoesen();
    AllePortsZuruecksetzen();
}
