/*
 * Lets the user pick a project folder in a tree or create a subfolder there, and hands the path
 * back only when the dialog closes with result 1. The choice is kept in `AusgewaehlterOrdner`,
 * written by `SetPfad` and by the explorer message handled in `event`. Double click and both
 * closing buttons end in `done`, which checks the choice before a result of 1 gets through.
 * `ExplorerVerzeichnis`, which is no member of the dialog, carries the folder for that message.
 */
#include "verzeichniswahl.h"

#include "fensteranbindung.h"
#include "formanpassung.h"
#include "meldung.h"
#include "nachrichten.h"
#include "projektordner.h"
#include "shellframe.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// A file of that name does not count, only a folder does.
bool OrdnerVorhanden(const QString& ordner) { return !ordner.isEmpty() && QFileInfo(ordner).isDir(); }

} // namespace

TTLX_Verzeichniswahl::TTLX_Verzeichniswahl(QWidget* eltern) : TBasisDialog(eltern) {
    setObjectName(QStringLiteral("TLX_Verzeichniswahl"));
    setWindowTitle(QStringLiteral("Projektverzeichnis auswählen bzw. anlegen"));
    setToolTip(QStringLiteral("Verzeichnis durch\r\nDoppelklick auswählen"));
    auto* layout = new QVBoxLayout(this);
    Panel4 = new QLabel(QStringLiteral("Aktueller Pfad"), this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setToolTip(QStringLiteral("Aktuelle\r\nausgewähltes Verzeichnis"));
    Panel4->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(Panel4);

    auto* panel7 = new QGroupBox(QStringLiteral("Bezeichnung für neuen Unterordner angeben"), this);
    auto* zeile = new QHBoxLayout(panel7);
    Edit1 = new QLineEdit(QStringLiteral("Projekt"), panel7);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    BitBtn3 = new QPushButton(QStringLiteral("Unterordner anlegen"), panel7);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setToolTip(QStringLiteral("Neuen Unterordner\r\nim ausgewählten Ordner\r\nanlegen"));
    zeile->addWidget(Edit1, 1);
    zeile->addWidget(BitBtn3);
    layout->addWidget(panel7);

    auto* panel5 = new QGroupBox(QStringLiteral("Projektverzeichnis durch Doppelkick auswählen"), this);
    panel5->setObjectName(QStringLiteral("Panel5"));
    MyShellFrame = ShellFrameAnlegen(QString(), panel5, QString(), false);
    MyShellFrame->StShellTreeView->setToolTip(toolTip());
    layout->addWidget(panel5, 1);

    auto* knoepfe = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("Verzeichnis auswählen"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtn1);
    knoepfe->addWidget(BitBtn2);
    layout->addLayout(knoepfe);
    resize(520, 560);

    // 1 means OK and is the only result `done` checks; 2 closes without a choice.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(1); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(2); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { UnterordnerAnlegen(); });
    // A double click on a folder chooses it.
    connect(MyShellFrame->StShellTreeView, &QTreeView::doubleClicked, this, [this] {
        SetPfad(MyShellFrame->AusgewaehlterPfad());
        done(1);
    });
}

// A refused path changes nothing, so the earlier choice stays and no message appears. The length
// test keeps out bare drive roots: "D:\" has 3 characters and is ignored, "D:\A" has 4 and passes.
void TTLX_Verzeichniswahl::SetPfad(const QString& ordner) {
    if (ordner.size() <= 3 || !OrdnerVorhanden(ordner) || !MyShellFrame) return;
    // The view is renewed before the folder is set, because `UnterordnerAnlegen` passes a folder
    // it created only a moment earlier.
    MyShellFrame->ShellAnsichtErneuern();
    MyShellFrame->SetDir(ordner);
    Panel4->setText(ordner);
    AusgewaehlterOrdner = ordner;
}

void TTLX_Verzeichniswahl::UnterordnerAnlegen() {
    if (!OrdnerVorhanden(AusgewaehlterOrdner)) {
        MeldungImmer(QStringLiteral("Kein gültiges Verzeichnis ausgewählt!"), 7);
        return;
    }
    const QString name = Edit1->text();
    // A name is one folder below the chosen one: no separator, no "." or "..".
    if (name.trimmed().isEmpty() || name.contains(u'/') || name.contains(u'\\') ||
        name == QStringLiteral(".") || name == QStringLiteral("..")) {
        MeldungImmer(QStringLiteral("Bezeichnung für neuen Ordner ungültig"), 7);
        return;
    }
    // A separator at the end is cut so that the joined path has just one: "D:/Daten/" and
    // "Projekt" give "D:/Daten/Projekt".
    QString basis = AusgewaehlterOrdner;
    if (basis.size() > 1 && (basis.endsWith(u'/') || basis.endsWith(u'\\'))) basis.chop(1);
    const QString neu = basis + u'/' + name;
    // True for a file of that name as well, so the name must be free of both files and folders.
    if (QFileInfo::exists(neu)) {
        MeldungImmer(QStringLiteral("Ordner\r\n") + neu + QStringLiteral("\r\nexistiert bereits"), 7);
        return;
    }
    if (!FrageJaNein(QStringLiteral("Neuen Projektordner\r\n") + neu + QStringLiteral("\r\nanlegen ?")))
        return;
    if (!QDir().mkpath(neu)) {
        MeldungImmer(QStringLiteral("Projektordner\r\n") + neu + QStringLiteral("\r\nkann nicht angelegt werden"), 1);
        return;
    }
    MyShellFrame->StShellTreeView->setFocus();
    SetPfad(neu);
    // `event` copies this variable into the choice, so it has to name the new folder too;
    // otherwise a later message could bring back an older one.
    ExplorerVerzeichnis = neu;
}

// Returning without the call of the base class keeps the dialog open, so the user can choose again
// after a message. The folder is tested here once more because it may have been removed since it
// was chosen, and `event` stores its folder untested.
void TTLX_Verzeichniswahl::done(int ergebnis) {
    // OK closes only with a folder that exists and passes the project-folder check.
    if (ergebnis == 1) {
        if (!OrdnerVorhanden(AusgewaehlterOrdner)) {
            MeldungImmer(QStringLiteral("Kein gültiges Verzeichnis ausgewählt!"), 7);
            return;
        }
        if (!ProjektordnerPruefen(AusgewaehlterOrdner, 1)) return;
    }
    TBasisDialog::done(ergebnis);
}

// The type is compared first, since the cast is valid only for a `TNachrichtEvent`. Other events
// must reach the base class, or the dialog would no longer react to them.
bool TTLX_Verzeichniswahl::event(QEvent* e) {
    if (e->type() == TNachrichtEvent::Typ() &&
        static_cast<TNachrichtEvent*>(e)->Nummer() == Nachricht::ExplorerOrdner) {
        Panel4->setText(ExplorerVerzeichnis);
        AusgewaehlterOrdner = ExplorerVerzeichnis;
        return true;
    }
    return TBasisDialog::event(e);
}

QString ProjektverzeichnisDialog(const QString& start) {
    TTLX_Verzeichniswahl d;
    SchriftFormAnpassen(&d);
    // Starts with no choice, so when `SetPfad` refuses `start`, OK is rejected until a folder has
    // been chosen.
    d.AusgewaehlterOrdner.clear();
    d.SetPfad(start);
    return DialogLauf(d) == 1 ? d.AusgewaehlterOrdner : QString();
}
