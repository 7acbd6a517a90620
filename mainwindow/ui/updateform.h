#pragma once
// The update dialog: a check page ("&Prüfen", "&Beenden", "Link kopieren") and a download page
// ("&Download", "&Abbruch", progress and the release notes). The download runs on the main
// thread; its end goes through `DownloadEnde`, and a verified installation ends in `Neustart`.

#include "dialoglauf.h"
#include "updatelauf.h"

#include <QTemporaryDir>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTextEdit;

// Restarts the program with the new executable after a verified swap. Headless: nothing.
extern Port<void(const QString& programm)> Neustart;

class TKXVUpdateForm : public TBasisDialog {
    Q_OBJECT
public:
    explicit TKXVUpdateForm(const TUpdateKontext& k, QWidget* parent = nullptr);
    // "&Prüfen".
    void Pruefen();
    // "&Download".
    void Herunterladen();
    bool SchreibRechteVorhanden = false;
    bool Installiert = false; // the new version is in place
    QLabel* ErgebnisLabel;
    QLabel* WarnLabel;
    QPushButton* PruefenKnopf;
    QPushButton* DownloadKnopf;
    QPushButton* AbbruchKnopf;
    QStackedWidget* Seiten;
    QTextEdit* Notizen;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Ende();
    TUpdateKontext k_;
    TVersionsangaben angaben_;
    TUpdateDownload download_;
    std::unique_ptr<QTemporaryDir> ablage_;
    QLabel* versionLabel_;
    QLabel* zielLabel_;
    QProgressBar* fortschritt_;
    bool schliessenNachEnde_ = false;
};

// Creates the dialog, tests the write rights and shows it; `automatisch` runs the check first.
void UpdateDialogZeigen(const TUpdateKontext& k, bool automatisch);
