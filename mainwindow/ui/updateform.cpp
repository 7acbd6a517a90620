/*
 * Leads the user from the update check to the installation and restarts the program once the new
 * version is in place. `UpdateDialogZeigen` tests the write rights first, because `Pruefen` uses
 * the result to decide whether the download button works. `Pruefen` keeps the version details in
 * `angaben_` and switches to the download page. `Herunterladen` then starts `download_` into a
 * temporary folder, and its `beendet` callback leads to `Ende`, which has the archive installed
 * and closes the dialog or keeps it open.
 */
#include "updateform.h"

#include "fensteranbindung.h"
#include "meldung.h"
#include "werkzeuge.h"

#include <QDir>

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

Port<void(const QString&)> Neustart{"Neustart", PortBedarf::Programm, [](const QString&) {}};

namespace {

// `DownloadEnde` spells out the same sentence when the installation folder cannot be written, so a
// change of wording belongs in both places.
const QString KeineRechte =
    QStringLiteral("Keine Schreibrechte für Installationsverzeichnis - manuelles Update durchführen");

QPushButton* Knopf(QHBoxLayout* zeile, const QString& text) {
    auto* k = new QPushButton(text);
    zeile->addWidget(k);
    return k;
}

// Copies the address of the archive, not of the version file, so that the user can fetch the
// update by hand. Without a clipboard object nothing happens.
void LinkKopieren(const TUpdateKontext& k) {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(UpdateAdressen(k.ordner, UpdateName(k)).archiv.toString());
}

} // namespace

TKXVUpdateForm::TKXVUpdateForm(const TUpdateKontext& k, QWidget* parent) : TBasisDialog(parent), k_(k) {
    setObjectName(QStringLiteral("KXVUpdateForm"));
    setProperty("HelpContext", 24); // F1 on the dialog opens its own topic
    setWindowTitle(QStringLiteral("Update-Suche für ") + UpdateName(k));
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(new QLabel(QStringLiteral("Aktuelle Version: ") + ProgrammDatumQuelle(true)));
    haupt->addWidget(new QLabel(QStringLiteral("Installationspfad: ") + k.installation));
    WarnLabel = new QLabel(KeineRechte);
    WarnLabel->setStyleSheet(QStringLiteral("color: red"));
    WarnLabel->hide();
    haupt->addWidget(WarnLabel);
    Seiten = new QStackedWidget;
    haupt->addWidget(Seiten);

    auto* pruefSeite = new QWidget;
    auto* p = new QVBoxLayout(pruefSeite);
    p->addWidget(new QLabel(QStringLiteral("Prüfen Sie hier ob neue Updates verfügbar sind:")));
    ErgebnisLabel = new QLabel;
    ErgebnisLabel->setWordWrap(true);
    p->addWidget(ErgebnisLabel);
    auto* pKnoepfe = new QHBoxLayout;
    p->addLayout(pKnoepfe);
    PruefenKnopf = Knopf(pKnoepfe, QStringLiteral("&Prüfen"));
    QPushButton* beenden = Knopf(pKnoepfe, QStringLiteral("&Beenden"));
    QPushButton* link = Knopf(pKnoepfe, QStringLiteral("Link kopieren"));
    link->setToolTip(QStringLiteral("Download-Link in \r\nZwischenablage kopieren"));
    Seiten->addWidget(pruefSeite);

    auto* ladeSeite = new QWidget;
    auto* l = new QVBoxLayout(ladeSeite);
    l->addWidget(new QLabel(QStringLiteral("Starten Sie nun das Update der neuen Version:")));
    versionLabel_ = new QLabel;
    zielLabel_ = new QLabel(QStringLiteral("Zielpfad: ") + k.installation);
    fortschritt_ = new QProgressBar;
    l->addWidget(versionLabel_);
    l->addWidget(zielLabel_);
    l->addWidget(fortschritt_);
    auto* lKnoepfe = new QHBoxLayout;
    l->addLayout(lKnoepfe);
    DownloadKnopf = Knopf(lKnoepfe, QStringLiteral("&Download"));
    AbbruchKnopf = Knopf(lKnoepfe, QStringLiteral("&Abbruch"));
    Notizen = new QTextEdit;
    Notizen->setReadOnly(true);
    Notizen->setPlainText(QStringLiteral("Wichtigste Änderungen der neuen Programmversion:"));
    l->addWidget(Notizen);
    // Gets index 1 because the check page was added before it; `Pruefen` switches to it by that
    // number.
    Seiten->addWidget(ladeSeite);

    connect(PruefenKnopf, &QPushButton::clicked, this, &TKXVUpdateForm::Pruefen);
    connect(beenden, &QPushButton::clicked, this, &QDialog::reject);
    // Uses the copy `k_`, since the constructor's `k` is a reference that may be gone by the time
    // of a click.
    connect(link, &QPushButton::clicked, this, [this] { LinkKopieren(k_); });
    connect(DownloadKnopf, &QPushButton::clicked, this, &TKXVUpdateForm::Herunterladen);
    // During a download the button only cancels and leaves closing to `Ende`; otherwise it closes
    // the dialog.
    connect(AbbruchKnopf, &QPushButton::clicked, this, [this] {
        if (download_.laeuft()) download_.abbrechen();
        else reject();
    });
    // Counts in units of 1024 bytes so that large sizes fit the bar's int range: 5242880 bytes
    // become 5120 steps. An unknown size (-1) sets the maximum to 0, which makes the bar show
    // activity without a percentage.
    download_.fortschritt = [this](qint64 empfangen, qint64 gesamt) {
        fortschritt_->setMaximum(gesamt > 0 ? int(gesamt / 1024) : 0);
        fortschritt_->setValue(int(empfangen / 1024));
    };
    download_.beendet = [this] { Ende(); };
}

// Stays on the check page, with its button disabled, when the fetch fails or the user declines a
// version that is not newer; otherwise it moves on to the download page.
void TKXVUpdateForm::Pruefen() {
    const TUpdatePruefung p = UpdateDialogPruefen(k_);
    if (!p.verbunden) {
        ErgebnisLabel->setStyleSheet(QStringLiteral("color: red"));
        ErgebnisLabel->setText(UpdateFehlerText(k_));
        // Without an update folder there is no link to copy.
        if (!k_.ordner.trimmed().isEmpty()) LinkKopieren(k_);
        PruefenKnopf->setEnabled(false);
        return;
    }
    // Kept even for a version that is not newer: if the user takes it anyway, its checksum is the
    // one the download is compared with.
    angaben_ = p.angaben;
    // A newer build skips the question, because `||` stops at a true `p.neuer`.
    const bool neuer =
        p.neuer || FrageJaNein(p.info + QStringLiteral("\r\nLetzte freigegebene Web-Version übernehmen?"));
    if (!neuer) {
        ErgebnisLabel->setText(QStringLiteral("Es ist keine neuere Version vorhanden.\r\n") + p.info);
        PruefenKnopf->setEnabled(false);
        return;
    }
    ErgebnisLabel->setText(QStringLiteral("Neue Version ") + VersionsText(angaben_) + QStringLiteral(" ist verfügbar."));
    versionLabel_->setText(QStringLiteral("Neue Version ") + VersionsText(angaben_));
    Notizen->append(angaben_.notizen);
    // Without write rights or a checksum only the link is offered.
    DownloadKnopf->setEnabled(SchreibRechteVorhanden && !angaben_.sha256.isEmpty());
    if (!DownloadKnopf->isEnabled()) LinkKopieren(k_);
    Seiten->setCurrentIndex(1);
}

void TKXVUpdateForm::Herunterladen() {
    // A member, because the download goes on after this method returns and its target file lies in
    // this folder.
    ablage_ = std::make_unique<QTemporaryDir>();
    DownloadKnopf->setEnabled(false);
    // When `starten` returns false, `beendet` is not called and `Ende` does not run, so the button
    // has to be enabled again here.
    if (!ablage_->isValid() || !download_.starten(UpdateAdressen(k_.ordner, UpdateName(k_)).archiv,
                                                  ablage_->filePath(UpdateName(k_) + QStringLiteral(".zip")),
                                                  k_.zeitlimitMs)) {
        MeldungImmer(download_.fehler(), 1);
        DownloadKnopf->setEnabled(true);
    }
}

void TKXVUpdateForm::Ende() {
    DownloadKnopf->setEnabled(true);
    QStringList meldungen;
    // Must come before `ablage_.reset()`, which deletes the folder holding the archive.
    const TUpdateEnde ende = DownloadEnde(download_, k_, angaben_, meldungen);
    ablage_.reset();
    // After a plain cancel the dialog stays open for another try. If the user was closing it, this
    // message is skipped and `reject` below ends the dialog.
    if (ende == TUpdateEnde::Abgebrochen && !schliessenNachEnde_) {
        MeldungImmer(meldungen.join(QStringLiteral("\r\n")), 6);
        return;
    }
    if (ende == TUpdateEnde::Installiert) {
        MeldungImmer(meldungen.join(QStringLiteral("\r\n")), 0);
        Installiert = true;
        accept();
        return;
    }
    if (ende == TUpdateEnde::Fehlgeschlagen) MeldungImmer(meldungen.join(QStringLiteral("\r\n")), 1);
    reject();
}

// Refuses the close event while a download runs. After a Yes the flag is set before the cancel, so
// that `Ende` finds it and closes the dialog itself. If the download ended while the question was
// open, `abbrechen` does nothing.
void TKXVUpdateForm::closeEvent(QCloseEvent* e) {
    if (!download_.laeuft()) return TBasisDialog::closeEvent(e);
    e->ignore();
    if (FrageJaNein(QStringLiteral("Download noch nicht abgeschlossen\r\nTrotzdem schließen ?"))) {
        schliessenNachEnde_ = true;
        download_.abbrechen();
    }
}

void UpdateDialogZeigen(const TUpdateKontext& k, bool automatisch) {
    TKXVUpdateForm dialog(k, Hauptfenster());
    QString fehler;
    SchreibrechtePruefen(k.installation, false, fehler);
    // Has to be set before `Pruefen` runs, which reads it when it enables the download button.
    dialog.SchreibRechteVorhanden = fehler.isEmpty();
    if (!dialog.SchreibRechteVorhanden) {
        dialog.WarnLabel->show();
        LinkKopieren(k);
    }
    if (automatisch) dialog.Pruefen();
    DialogLauf(dialog);
    // Only after a verified swap, once the dialog is gone.
    if (dialog.Installiert) Neustart(QDir(k.installation).filePath(k.programm));
}
