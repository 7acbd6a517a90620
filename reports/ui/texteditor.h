#pragma once
// The text editor frame: a memo with loading, saving, find and replace, printing and the
// spreadsheet export, and beside it a read-only memo with the prescribed layout of a sample
// text file, so that a sample can be typed or pasted and read in. The main window shows one
// on "Textformat"; every call of `EditFrameAnlegen` makes a new one. The rules without widgets
// are in texteditorregeln.h.

#include "basistypen.h"
#include "texteditorregeln.h"

#include <QDialog>
#include <QString>
#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSplitter;
class QToolButton;

class TEdit_Frame;

// The find dialog and, with `ersetzen`, the replace dialog of an editor; it stays open beside
// the editor (not modal) and runs its commands on the editor.
class TEditSuchDialog : public QDialog {
    Q_OBJECT
public:
    TEditSuchDialog(TEdit_Frame* editor, bool ersetzen);
    bool ErsetzenModus() const { return ersetzen_; }
    TSuchOptionen Optionen() const;

    QLineEdit* SuchText;
    QLineEdit* ErsatzText = nullptr;
    QCheckBox* GrossKlein;
    QCheckBox* GanzesWort;
    QRadioButton* Abwaerts;
    QPushButton* Weitersuchen;
    QPushButton* ErsetzenKnopf = nullptr;
    QPushButton* AlleErsetzen = nullptr;

private:
    TEdit_Frame* editor_;
    bool ersetzen_;
};

class TEdit_Frame : public QWidget {
    Q_OBJECT
public:
    // With a file name the file is read; else with `neueDatei` an empty document; else the
    // open dialog chooses (and the desktop's viewer may take the file instead).
    TEdit_Frame(QWidget* owner, bool NeueDatei, const QString& DateiName);
    ~TEdit_Frame() override;

    QMenuBar* MainMenuEF;
    QMenu* MenuBearbeiten;
    QMenu* PopupMenu1;
    QWidget* Panel1;          // top bar, shown with the sample layout
    QToolButton* SpeedButton1; // "Einlesen"
    QLabel* Label1;           // over the layout memo
    QLabel* Label2;           // over the input memo (shown with the layout)
    QSplitter* Splitter1;
    QPlainTextEdit* Memo1;    // the text
    QPlainTextEdit* Memo2;    // the prescribed layout, read-only

    bool ini_lesen = false;        // the document is the program's settings file
    bool stich_eingelesen = false; // the text was read in as a sample

    // The document's file name; empty: untitled.
    const QString& DokumentName() const { return dateiName_; }
    // Reads the file into the memo (status text while reading), caret to the start,
    // read-only by `NurLesen`; a file the editor cannot load goes to the viewer. False with a
    // message when it could not be read (the memo then stays as it was).
    bool DateiLesen(const QString& DateiName, bool NurLesen);
    // Shows one line (with `loeschen` alone, fonts reset); read-only, no pop-up menu.
    void TextZeileAnzeigen(const QString& Zeile, bool loeschen);
    // Shows or hides the sample layout of kind `Art` beside the input.
    void StrukturanzeigeEinschalten(bool Anschalten, Integer Art);
    void AddStichprobenstruktur(Integer Art) { StrukturanzeigeEinschalten(true, Art); }
    // Both memos take user font 3.
    void StandardFontToMemo();
    // True when the layout is hidden or the text is a sample text; otherwise the error is
    // shown and the result is false.
    bool StichFormatOK();

    // The commands of the menus (also the tests' way in).
    bool Speichern();
    bool SpeichernUnter();
    bool DateiEinlesen();
    // Searches with the options; a missed search shows its message. True on a hit.
    bool Suchen(const QString& text, const TSuchOptionen& optionen);
    // Replaces a selection equal to `text` (any case) by `ersatz`, then searches on; `alle`
    // replaces every further hit (forward from the caret).
    void Ersetzen(const QString& text, const QString& ersatz, const TSuchOptionen& optionen, bool alle);
    void SucheWiederholen();
    void WortUmbruch(bool an);
    bool AlsStichprobeEinlesen();
    void Drucken();
    void ExcelExport();
    // The action of an object name ("SpeichernAction", ...); null when none.
    QAction* Aktion(const QString& name) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void MenuesAnlegen();
    QAction* NeueAktion(const char* name, const QString& text, const QKeySequence& taste);
    bool Laden(const QString& datei, bool NurLesen);
    bool Schreiben(const QString& datei);
    void SuchDialogZeigen(bool ersetzen);
    void SchriftZuruecksetzen();
    void Ausrichten(Qt::Alignment a, QAction* haken);

    QString dateiName_;
    QString letzterSuchtext_;
    TSuchOptionen letzteOptionen_;
    TEditSuchDialog* suchDialog_ = nullptr;
    QPrinter* drucker_ = nullptr;
};

// Makes a new editor frame named "Editframe" and a counter raised first, fills `parent` with
// it; with `stichprobe` the layout of sample kind 1 is shown, else the two read-in items are
// hidden. Returns the frame (also in `frame`).
TEdit_Frame* EditFrameAnlegen(bool NeueDatei, bool stichprobe, const QString& DateiName,
                              TEdit_Frame*& frame, QWidget* owner, QWidget* parent);
// Restarts the frame counter (tests).
void EditFrameZaehlerZuruecksetzen();
