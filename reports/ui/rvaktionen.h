#pragma once
// The editing actions every report editor shares: file, edit, text, paragraph, list, insert,
// table, miscellaneous and reading-order commands as `QAction`s of one module, captions from
// the string table. They act on the report editor that had the focus last; their dialogs run
// through the dialog runner.

#include "reporteditorregeln.h"
#include "rvedit.h"
#include "stilvorlage.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QPrinter;
class QTextDocument;
class QTextEdit;
class QWidget;

// The shared editing actions.
class TRVAktionen : public QObject {
    Q_OBJECT
public:
    TRVAktionen();
    ~TRVAktionen() override;

    // The action of that component name ("rvActionBold1" ...); nullptr for an unknown name.
    QAction* Aktion(const QString& name) const;
    // Names of all actions in their order, and of those of one category ("RVE File" ...).
    const QStringList& Namen() const { return namen_; }
    QStringList Kategorie(const QString& kategorie) const;
    // Appends " (Standard)" and " (Erweitert)" to the two font actions, once.
    void Lokalisieren();
    // The editor the actions act on (the one focused last).
    TRVEdit* Ziel() const { return ziel_; }
    void ZielSetzen(TRVEdit* editor);
    // The printer of the print actions.
    QPrinter& Drucker();
    // Enables and checks the actions by the target's caret (bold, alignment, table ...).
    void Aktualisieren();

    // Searches `SuchText` onwards from the caret of `editor`; false (with a message) when there
    // is none further on.
    bool SuchenWeiter(TRVEdit& editor);
    // Replaces the found text (or, with `alle`, every occurrence); the number replaced.
    int Ersetzen(TRVEdit& editor, bool alle);

    QString SuchText;    // last text searched
    QString ErsatzText;  // last replacement
    bool GrossKlein = false; // search matches case

signals:
    // The document of `editor` was loaded, saved or begun anew under `datei`.
    void DokumentDateiGeaendert(TRVEdit* editor, const QString& datei, bool neu);

private:
    void Anlegen(const QString& kategorie, const QString& name, const char* text,
                 std::function<void(TRVEdit&)> ausfuehren, bool pruefbar = false);
    std::map<QString, QAction*> aktionen_;
    std::map<QString, QString> kategorien_;
    QStringList namen_;
    QPointer<TRVEdit> ziel_;
    std::unique_ptr<QPrinter> drucker_;
};

// The one module; nullptr before `RVAktionenAnlegen` and after `RVAktionenFreigeben`.
extern TRVAktionen* rvAktionen;
// Creates the module when there is none.
void RVAktionenAnlegen();
// Frees it.
void RVAktionenFreigeben();

// Changes the text style of the selection (or of the text typed next): each run's style
// changed by `aendern`, equal styles of the style sheet reused, others appended.
void TextStilAendern(QTextEdit& editor, const std::function<void(TTextStil&)>& aendern);
// The extended font action without its dialog: only the name, or only the size.
void SchriftNameAnwenden(QTextEdit& editor, const QString& name);
void SchriftGroesseAnwenden(QTextEdit& editor, int groesse);
// Loads an RTF file as the editor's whole report (a file that does not read leaves the report
// as it was, with a message); the caret at the end. True when loaded.
bool ReportLaden(TRVEdit& editor, const QString& datei);
// Saves the editor's report as RTF to `datei` (which becomes its path); a failure is shown.
bool ReportSpeichern(TRVEdit& editor, const QString& datei);
// The report printed on `drucker` (chart items as vectors).
void ReportDrucken(const QTextDocument& dokument, QPrinter& drucker);
// Writes the report as `art`; a failure is shown with its reason. True when written.
bool ReportExportMitMeldung(const QTextDocument& dokument, const QString& pfad, ReportExportArt art);
// Asks for file and kind (dialog title `titel`) and exports; false when cancelled or failed.
bool ReportExportDialog(const QTextDocument& dokument, QWidget* eltern, const QString& titel);
// The text style number at the caret (style 1 when the caret has none).
int StilAmCaret(const QTextEdit& editor);
