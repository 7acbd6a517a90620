#pragma once
// Folder rahmen/: the contracts between the main window and its frames, below every frame library,
// so no frame library links the main window: this header (project panel, data sheets, sample list,
// options, report editor, distribution graphics, home, density formulas, calendar, file preview,
// file explorer) and `laufschnittstellen.h` (the analysis layer and the window as the run driver
// sees it).
//
// What the main window asks of the frames on its pages. A frame that offers one of these
// services derives from its interface; the window finds it by a cast on the frame it created.
// A frame that is missing or does not offer the service gets the placeholder, whose every
// routine does nothing and answers "no".

#include <QString>
#include <QStringList>

// The project panel.
class TProjektRahmenDienst {
public:
    virtual ~TProjektRahmenDienst() = default;
    // The analysis method as text, long or short form.
    virtual QString MethodenString(bool) { return {}; }
    // Takes a new sample's limits into the drawing limits when it is set to do so.
    virtual void GrenzenZuweisung() {}
    // Checks the model choice against the events of the sample just read.
    virtual void ModellwahlPruefen() {}
    // Adapts the panel to its analysis method.
    virtual void AnzeigeOptionenAbfragen() {}
    // Resets the panel's layout.
    virtual void StandardAnsichtProjektFrame() {}
    // Shows the method page.
    virtual void AktivereMethodenseite() {}
    // Hides the page "Sonstige".
    virtual void ProjektOptionenAusblenden() {}
};

// The data-sheet frame.
class TDatenblattRahmenDienst {
public:
    virtual ~TDatenblattRahmenDienst() = default;
    // Captions of all sheets, and the index of the active one (-1 when none).
    virtual QStringList BlattNamen() { return {}; }
    virtual int AktivesBlatt() { return -1; }
    // Activates the sheet with the caption; false when there is none.
    virtual bool Blattsuche(const QString&) { return false; }
    // Adds a sheet of that name at the end.
    virtual void NeueExcelSeite(const QString&) {}
    // Writes the current sample into the active-sample sheet.
    virtual void StichprobeToExcelBlatt() {}
    // Writes the current sample into the active sheet.
    virtual void StichprobeInAktivesBlatt() {}
    // Recreates the active-sample sheet.
    virtual void KontrolleAktivesDatenblatt() {}
    // Reads the sample of the active sheet.
    virtual void StichAusDatenblatt() {}
    // True when the sheet of the current sample was edited since it was read.
    virtual bool StichprobeIstBearbeitet() { return false; }
    // Reads the current sample again from its edited sheet.
    virtual void BearbeiteteStichprobeEinlesen() {}
    // Creates a new sample sheet after checking that its name is free.
    virtual void StichprobenblattPruefen() {}
    // Adds the empty sheet of the configured sample (named by its short description), laid out
    // for its configuration, and shows it.
    virtual void StichprobenBlattEinfuegen() {}
    // Deletes the active sheet, or all sheets but the first, after the frame's question.
    virtual void SeiteEntfernen() {}
    virtual void AlleSeitenEntfernen() {}
    // Loads or saves the project's workbook; the workbook's file name.
    virtual void ProjektTabellenLaden() {}
    virtual void ProjektTabellenSpeichern() {}
    virtual QString ProjektTabelleName() { return {}; }
    // With `lesen` loads the project's workbook when it exists and, with `einlesen`, reads the
    // sheet that was active at saving as the current sample (quietly); without it saves it.
    virtual void LetzteStichprobentabelleBearbeiten(bool /*lesen*/, bool /*einlesen*/) {}
};

// The sample-list frame.
class TStichListenRahmenDienst {
public:
    virtual ~TStichListenRahmenDienst() = default;
    virtual void StichListeAktualisieren() {}
    // Reads the sample chosen in the tree as the current sample; true when one is loaded.
    virtual bool StichAusListeLesen() { return false; }
    // Shows the ticked samples in the selection list.
    virtual void AuswahListeAnzeigen() {}
    // Checks the number of ticked samples: at least `minimum`, at most `hoechstens`, exactly
    // `vorgabe` when that is above 0; `meldung` gets the problem (shown with `anzeigen`), empty
    // when there is none. The number of ticked samples.
    virtual int AnzahlWahlStichproben(bool /*anzeigen*/, int /*minimum*/, QString& meldung,
                                      int /*vorgabe*/, int /*hoechstens*/) {
        meldung.clear();
        return 0;
    }
    // Shows the tab "Auswahl".
    virtual void AuswahlSeiteZeigen() {}
};

// The options frame.
class TOptionsRahmenDienst {
public:
    virtual ~TOptionsRahmenDienst() = default;
    // Takes over the frame's settings.
    virtual void OptionenSetzen() {}
    // Resets to the standard values and reports it.
    virtual void StandardSetzen() {}
    // Hides the database settings.
    virtual void DatenbankOptionenAusblenden() {}
};

// A report editor frame (overall and single report).
class TReportRahmenDienst {
public:
    virtual ~TReportRahmenDienst() = default;
    // Clears the report after a question naming it by `titel`.
    virtual void ReportLoeschen(const QString&) {}
    // The frame's own open and save commands.
    virtual void Oeffnen() {}
    virtual void Speichern() {}
    // Reads or writes the report as RTF; false when it could not.
    virtual bool RtfLaden(const QString&) { return false; }
    virtual bool RtfSpeichern(const QString&) { return false; }
};

// The distribution graphics frame.
class TVerteilungsGrafikRahmenDienst {
public:
    virtual ~TVerteilungsGrafikRahmenDienst() = default;
    // Selects the first entry of the distribution list and of the output kind.
    virtual void ErsteEintraegeWaehlen() {}
    // Text of parameter edit 1..3.
    virtual void ParameterSetzen(int, const QString&) {}
    // Text of the lower (false) or upper (true) drawing-limit edit.
    virtual void GrenzeSetzen(bool, const QString&) {}
    // Redraws the current selection (the list's selection handler).
    virtual void AuswahlNeuZeichnen() {}
    // "Neue Grafik".
    virtual void NeueGrafik() {}
};

// The home tile portal.
class THomeRahmenDienst {
public:
    virtual ~THomeRahmenDienst() = default;
    // Shows the first tile page.
    virtual void ErsteKachelseite() {}
};

// The density-formula frame.
class TDichteFormRahmenDienst {
public:
    virtual ~TDichteFormRahmenDienst() = default;
    // Writes the explanatory comment.
    virtual void Kommentarschreiben() {}
};

// The analysis calendar.
class TKalenderRahmenDienst {
public:
    virtual ~TKalenderRahmenDienst() = default;
    // With `laden` loads the calendar's storage file (true when it existed); without saves it
    // (false).
    virtual bool KalenderSpeicherDatei(bool) { return false; }
};

// The file preview pane of the explorer tab.
class TVorschauRahmenDienst {
public:
    virtual ~TVorschauRahmenDienst() = default;
    // Shows the file on the page of its kind; an empty name shows the empty selection.
    virtual void DateiAuswahl(const QString&) {}
};

// The file explorer of the explorer tab.
class TExplorerRahmenDienst {
public:
    virtual ~TExplorerRahmenDienst() = default;
    // Makes the folder of a file path the explorer's current folder.
    virtual void Verzeichnisaufrufen(const QString&) {}
};

// Every service in its placeholder form.
class TRahmenPlatzhalterDienste : public TProjektRahmenDienst,
                                  public TDatenblattRahmenDienst,
                                  public TStichListenRahmenDienst,
                                  public TOptionsRahmenDienst,
                                  public TReportRahmenDienst,
                                  public TVerteilungsGrafikRahmenDienst,
                                  public THomeRahmenDienst,
                                  public TDichteFormRahmenDienst,
                                  public TKalenderRahmenDienst,
                                  public TVorschauRahmenDienst,
                                  public TExplorerRahmenDienst {};
