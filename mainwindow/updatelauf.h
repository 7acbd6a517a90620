#pragma once
// The update's network side on the main thread: the version file fetched with a time limit,
// the check at start-up (once per run, only with an update folder set and the option
// "AutoUpdateKontrolle" on), the check of the dialog's "&Prüfen", the asynchronous download
// of the archive with progress and cancel, and `DownloadEnde`, which installs a download only
// after its size, its SHA-256 and every archive entry were found right. Redirects are followed
// only to the same scheme, host and port; only addresses `UpdateAdresseErlaubt` takes are
// fetched.

#include "programmupdate.h"

#include <QFile>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkAccessManager;

// What an update needs to know about the program and its settings.
struct TUpdateKontext {
    QString ordner;       // the setting "UpdateOrdner"; empty: no update check at all
    QString support;      // the support address named when the link fails
    QString installation; // the program folder
    QString programm;     // the running executable's file name
    qint64 build = 0;     // the built-in build number
    int zeitlimitMs = 30000;
};
// The update name ("durmex", "durmex_en"): the executable's name without its extension.
QString UpdateName(const TUpdateKontext& k);
// The context of the running program: its folder, file name and build, the given settings.
TUpdateKontext LaufenderUpdateKontext(const QString& ordner, const QString& support);

// Fetches a small file (its first `VersionsdateiMaxBytes`); false when the address is not
// allowed, no connection could be made, the server answered with an error or the time ran out.
bool KleineDateiHolen(const QUrl& adresse, int zeitlimitMs, QByteArray& inhalt);

// Set once the start-up check has run in this program run (tests reset it).
extern bool UpdateGeprueft;
// The start-up check: at most once per run, nothing without an update folder. A newer build
// is announced with the question "Neue Programmversion <version> ist verfügbar.\r\nNeue Version
// installieren ?"; Yes calls `dialogZeigen`. True when a newer build was found.
bool UpdatePruefen(const TUpdateKontext& k, const std::function<void()>& dialogZeigen);
// `UpdatePruefen` between the protocol lines "Update-Prüfung begonnen" and "Update-Prüfung
// beendet", only when the option "AutoUpdateKontrolle" is on.
bool UpdateBeimStart(const TUpdateKontext& k, const std::function<void()>& dialogZeigen);

// The red text when the version file could not be fetched.
QString KeineVerbindungText(const QUrl& archiv, const QString& support);
// The red text of a failed "&Prüfen": with no update folder set it says so, otherwise
// `KeineVerbindungText` for the folder's archive.
QString UpdateFehlerText(const TUpdateKontext& k);
// The result of the dialog's "&Prüfen".
struct TUpdatePruefung {
    bool verbunden = false; // the version file was fetched
    bool neuer = false;     // its build is newer than the built-in one
    TVersionsangaben angaben;
    QString info; // "Aktuelle Build-Nummer=…\r\nWebversion-Build-Nummer=…\r\nWebversion …"
};
TUpdatePruefung UpdateDialogPruefen(const TUpdateKontext& k);

// One download of an archive into a local file, asynchronous on the main thread.
class TUpdateDownload {
public:
    enum class Ergebnis { Laeuft, Fertig, Abgebrochen, Vorzeitig, Fehler };
    TUpdateDownload();
    ~TUpdateDownload();
    TUpdateDownload(const TUpdateDownload&) = delete;
    TUpdateDownload& operator=(const TUpdateDownload&) = delete;
    // Called with the bytes received and the expected size (-1 when the server gives none).
    std::function<void(qint64 empfangen, qint64 gesamt)> fortschritt;
    // Called once when the download has ended in any way.
    std::function<void()> beendet;
    // Starts the download into `ziel` (created or emptied); false (with `fehler`) at once when
    // the address is not allowed or the file cannot be created.
    bool starten(const QUrl& adresse, const QString& ziel, int zeitlimitMs);
    // Cancels a running download; `beendet` follows with `Abgebrochen`.
    void abbrechen();
    bool laeuft() const { return ergebnis_ == Ergebnis::Laeuft && antwort_; }
    Ergebnis ergebnis() const { return ergebnis_; }
    const QString& fehler() const { return fehler_; }
    const QString& ziel() const { return ziel_; }

private:
    void gelesen();
    void fertig();
    void beenden(Ergebnis e, const QString& fehler);
    std::unique_ptr<QNetworkAccessManager> netz_;
    QPointer<QNetworkReply> antwort_;
    QFile datei_;
    QString ziel_;
    QString fehler_;
    qint64 empfangen_ = 0;
    qint64 gesamt_ = -1;
    bool abgebrochen_ = false;
    Ergebnis ergebnis_ = Ergebnis::Fehler;
};

// How a download ended for the program.
enum class TUpdateEnde { Abgebrochen, Installiert, Fehlgeschlagen };
// After the download: a cancel leaves the installation alone ("Abbruch durch Anwender!"); a
// complete archive whose SHA-256 equals `v.sha256` is unpacked into a staging folder and
// swapped into the installation (`InstallationTauschen`); anything else fails with its
// reason and "Download konnte nicht vollständig durchgeführt werden!". The messages to show,
// in order, go to `meldungen`. The downloaded archive is removed in every case.
TUpdateEnde DownloadEnde(const TUpdateDownload& d, const TUpdateKontext& k, const TVersionsangaben& v,
                         QStringList& meldungen);
