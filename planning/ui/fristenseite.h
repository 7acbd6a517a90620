#pragma once
// The page "Kostenplanung Fristarbeiten" of the spare-parts tab (its full mode): the task table
// with its tool bar, the entries of usage per year and planning years, the cost table per year
// and the due-point table; deadline-plan files, print, Excel and chart of the tables. The
// rules live in fristenplan.h; the page gathers its controls' texts, runs them and shows the
// results.

#include "fristenplan.h"

#include <QObject>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QWidget;
class TErsatzteilDialogFrame;
class TRadioGruppe;
class TStringAlignGrid;

class TFristenSeite : public QObject {
    Q_OBJECT
public:
    // Builds the page into the frame's sheet "Kostenplanung Fristarbeiten".
    explicit TFristenSeite(TErsatzteilDialogFrame& frame);

    TErsatzteilDialogFrame& F;
    QWidget* Seite;
    QLineEdit *Edit12, *Edit13; // usage per year, planning years
    TRadioGruppe *RadioGroup6, *RadioGroup7;
    QPushButton* BitBtn2;
    QToolBar* ToolBar2;
    QLabel* Label27;
    TStringAlignGrid *StringGrid1, *StringGrid2, *StringGrid3; // tasks, costs, due points
    int WahlColF = -1, WahlRowF = -1; // selected cell of the task table

    // A tool-bar command by its name ("ToolButton13").
    QAction* Befehl(const QString& name) const;
    // The task table as the rules take it.
    TFristTabelle Aufgaben() const;
    // "Kostenplanung": the check and the due points, then the costs year by year.
    void BitBtn2Click();
    // The check; the result tables are rebuilt either way, the due points laid out when valid.
    bool FristvorgabenOK();
    // Task table commands.
    void FristanzahlVorgeben();
    void ZeileLoeschen();
    void TabelleLoeschen();
    // Deadline-plan files: the dialogs, then the file itself.
    void ToolButton12Click();
    void ToolButton13Click();
    bool SpeichernNach(const QString& pfad);
    bool LadenVon(const QString& pfad);
    // Which table to put out: 'V' tasks, 'A' counts and costs, 'F' due points, 27 cancelled.
    Word AusgabeWahl() const;
    void ExcelExport();
    void Drucken();
    void GrafikAusgabe();

private:
    void WerkzeugeAnlegen();
    QAction* Werkzeug(const QString& name, const QString& text, const QString& hinweis,
                      void (TFristenSeite::*f)());
    TStringAlignGrid* GewaehlteTabelle(Word wahl) const;
    const TRadioGruppe* MatrixWahl() const;
    void ErgebnisZeigen();

    TFristVorgaben vorgaben_;
    std::vector<std::vector<Int64>> punkte_;
    TFristErgebnis ergebnis_;
};
