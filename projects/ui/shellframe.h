#pragma once
// The embedded file explorer: a folder tree over a file list (large icons, small icons, list,
// details) with a tool bar and a status line. It publishes the chosen folder and file through
// `ExplorerVerzeichnis`, `NachrichtDateiName` and the numbered window messages, and reads a
// chosen sample text file on request. Hosts: the sample list's page "Suche", the folder dialog
// (tree only), the main window's explorer tab.

#include "rahmenschnittstellen.h"

#include <QString>
#include <QWidget>

class QFileSystemModel;
class QLabel;
class QListView;
class QModelIndex;
class QShowEvent;
class QSplitter;
class QStackedWidget;
class QToolButton;
class QTreeView;

class TShellBasisFrame : public QWidget, public TExplorerRahmenDienst {
    Q_OBJECT
public:
    explicit TShellBasisFrame(QWidget* eltern = nullptr);

    // Full path of the item last selected in the list; empty for a folder or nothing.
    QString AusgewaehlteDatei;
    // The list is shown and used; false: folder tree only.
    bool ListViewAktiv = true;

    // Makes an existing folder (text longer than 3 characters) the tree's current folder.
    void SetDir(const QString& ordner);
    // Makes an existing folder the tree's root.
    void SetRootFolder(const QString& ordner);
    // The tree's current folder.
    QString AusgewaehlterPfad() const;
    // The project file kind of `AusgewaehlteDatei`, -1 when missing or unknown.
    int AuswahlDateiArt() const;
    // True for an existing ".TXT" file that the sample check accepts.
    bool StichprobenAnzeige(const QString& datei) const;
    // The read action: with a valid sample selected, `ExplorerVerzeichnis` becomes the tree's
    // folder and, with `lesen`, the sample is read (1048 to all windows, 1066 to the active
    // form). Otherwise, with both flags, the error "Keine gültige Stichprobendatei ausgewählt !".
    void StichprobenVerrwaltung(bool lesen, bool anzeigen);
    // Rereads the folders.
    void ShellAnsichtErneuern();
    // Makes the folder of a file path the tree's current folder.
    void Verzeichnisaufrufen(const QString& datei) override;
    // Hides the read button and forbids dragging items out.
    void ZusatzAktionenDeaktivieren();
    // Called whenever no valid sample is selected; does nothing here.
    virtual void OhneStichprobe() {}
    // View of the list: 0 large icons, 1 small icons, 2 list, 3 details (only with the list).
    void AnsichtSetzen(int art);
    int Ansicht() const { return ansicht_; }
    // Turns the list off: the frame is a folder tree only.
    void ListeAbschalten();

    // The list's selection of an item (`ausgewaehlt` false: it lost the selection).
    void ListenAuswahl(const QString& pfad, bool ausgewaehlt);
    // A click on a list item and on the tree; a double click on a list item.
    void ListenKlick(const QString& pfad);
    void BaumKlick(const QString& ordner);
    void ListenDoppelklick(const QString& pfad);

    QTreeView* StShellTreeView = nullptr;
    QListView* StShellListView = nullptr;
    QTreeView* StShellDetailView = nullptr;
    QToolButton* btnLargeIcons = nullptr;
    QToolButton* btnSmallIcons = nullptr;
    QToolButton* btnList = nullptr;
    QToolButton* btnReport = nullptr;
    QToolButton* StichToolButton = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButtonDok = nullptr;
    QLabel* StatusBar2 = nullptr;
    QWidget* Panel3 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void AktuellenOrdnerZeigen();
    void ListenOrdnerSetzen(const QString& ordner);
    QString ListenOrdner() const;
    void OrdnerWechseln(const QString& ordner);

    QFileSystemModel* ordnerModell_ = nullptr;
    QFileSystemModel* dateiModell_ = nullptr;
    QStackedWidget* listenStapel_ = nullptr;
    int ansicht_ = 2;
    bool ordnerZeigen_ = false; // the current folder is kept in view while the tree fills
};

// Creates the explorer frame on `eltern`, named "Shellframe" + a running number, with the start
// folder and the list flag (without the list: folder tree only). The file mask is accepted and
// not applied: the list shows every item of the folder.
TShellBasisFrame* ShellFrameAnlegen(const QString& startordner, QWidget* eltern,
                                    const QString& maske, bool mitListe);
