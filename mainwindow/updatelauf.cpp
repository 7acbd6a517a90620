/*
 * Fetches the version file, downloads the archive and hands it on to be unpacked and installed.
 * The start-up check and the dialog's check both go through `KleineDateiHolen`, which waits in a
 * local event loop, while `TUpdateDownload` works through signals and returns at once. Its signals
 * end in `beenden`, which fixes the result, closes the file and calls `beendet`; after that
 * `DownloadEnde` can judge the file. Both ways of fetching share `Anfragen` and so the same
 * redirect, cache and timeout rules.
 */
#include "updatelauf.h"

#include "homeordner.h"
#include "meldung.h"
#include "optionswerte.h"
#include "protokoll.h"
#include "werkzeuge.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>

bool UpdateGeprueft = false;

namespace {

// Same scheme, host and port as the address asked for.
bool GleicherOrt(const QUrl& a, const QUrl& b) {
    // A port that is not written out compares as -1, so an address naming its default port differs
    // from one that omits it.
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port() == b.port();
}

QNetworkReply* Anfragen(QNetworkAccessManager& netz, const QUrl& adresse, int zeitlimitMs) {
    QNetworkRequest anfrage(adresse);
    // With this policy a redirect waits until `redirectAllowed` is emitted, which lets the handler
    // below check the target first.
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // Goes past the cache so that an old copy of the version file cannot hide a newer build.
    anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    anfrage.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Limits the time without any transferred bytes, not the whole duration: with 30000 a slow
    // archive may take minutes as long as data keeps coming.
    anfrage.setTransferTimeout(zeitlimitMs);
    QNetworkReply* antwort = netz.get(anfrage);
    // Measures each target against the address first asked for, not against the previous hop.
    // `adresse` is captured by value because the handler runs after this function has returned.
    QObject::connect(antwort, &QNetworkReply::redirected, antwort, [antwort, adresse](const QUrl& weiter) {
        if (GleicherOrt(adresse, adresse.resolved(weiter)) && UpdateAdresseErlaubt(adresse.resolved(weiter)))
            emit antwort->redirectAllowed();
        else
            antwort->abort();
    });
    return antwort;
}

} // namespace

// Cuts only the last extension: "durmex.test.exe" gives "durmex.test".
QString UpdateName(const TUpdateKontext& k) { return QFileInfo(k.programm).completeBaseName(); }

TUpdateKontext LaufenderUpdateKontext(const QString& ordner, const QString& support) {
    TUpdateKontext k;
    k.ordner = ordner;
    k.support = support;
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    k.installation = exe.absolutePath();
    k.programm = exe.fileName();
    // Text that is not a number gives build 0.
    k.build = QString::fromLatin1(BuildNummer).toLongLong();
    return k;
}

// Blocks its caller but keeps handling events, so other slots can run during the wait. On false,
// `inhalt` may still hold part of an answer.
bool KleineDateiHolen(const QUrl& adresse, int zeitlimitMs, QByteArray& inhalt) {
    inhalt.clear();
    if (!UpdateAdresseErlaubt(adresse)) return false;
    QNetworkAccessManager netz;
    QNetworkReply* antwort = Anfragen(netz, adresse, zeitlimitMs);
    bool voll = false;
    QEventLoop schleife;
    QObject::connect(antwort, &QNetworkReply::readyRead, &schleife, [&] {
        // Asks only for what is left up to the limit, so `inhalt` never grows beyond it.
        inhalt += antwort->read(VersionsdateiMaxBytes - inhalt.size());
        if (inhalt.size() >= VersionsdateiMaxBytes) {
            voll = true;
            antwort->abort();
        }
    });
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    // If the reply had already finished, `quit` would not come again and the loop would not end.
    if (!antwort->isFinished()) schleife.exec();
    // Reaching the limit aborts the reply, which leaves an error behind; `voll` makes that count
    // as success.
    const bool ok = voll || antwort->error() == QNetworkReply::NoError;
    if (ok && !voll) inhalt += antwort->read(VersionsdateiMaxBytes - inhalt.size());
    antwort->deleteLater();
    return ok;
}

bool UpdatePruefen(const TUpdateKontext& k, const std::function<void()>& dialogZeigen) {
    if (UpdateGeprueft || k.ordner.trimmed().isEmpty()) return false;
    // Set before the fetch, so a failed connection is not tried again in this run. An empty folder
    // returns earlier and leaves the flag alone.
    UpdateGeprueft = true;
    QByteArray inhalt;
    if (!KleineDateiHolen(UpdateAdressen(k.ordner, UpdateName(k)).versionsdatei, k.zeitlimitMs, inhalt))
        return false;
    TVersionsangaben v;
    if (!VersionsdateiLesen(inhalt, k.build, v)) return false;
    // The answer does not change the return value: a No still gives true. An empty `dialogZeigen`
    // is skipped after the question.
    if (FrageJaNein(QStringLiteral("Neue Programmversion ") + VersionsText(v) +
                    QStringLiteral(" ist verfügbar.\r\nNeue Version installieren ?")) &&
        dialogZeigen)
        dialogZeigen();
    return true;
}

// The closing line is written after `dialogZeigen` has returned, and also when `UpdatePruefen`
// gives up at once for lack of a folder.
bool UpdateBeimStart(const TUpdateKontext& k, const std::function<void()>& dialogZeigen) {
    if (!AutoUpdateKontrolle) return false;
    ProgrammprotokollZeile(QStringLiteral("Update-Prüfung begonnen"));
    const bool neuer = UpdatePruefen(k, dialogZeigen);
    ProgrammprotokollZeile(QStringLiteral("Update-Prüfung beendet"));
    return neuer;
}

QString KeineVerbindungText(const QUrl& archiv, const QString& support) {
    return QStringLiteral("Es ist keine Internetverbindung verfügbar\r\n oder Link ") + archiv.toString() +
           QStringLiteral(" ist ungültig (ggf. neuen Link unter ") + support + QStringLiteral(" erfragen)");
}

QString UpdateFehlerText(const TUpdateKontext& k) {
    if (k.ordner.trimmed().isEmpty())
        return QStringLiteral(
            "Es ist kein Update-Ordner eingestellt (Einstellung \"UpdateOrdner\").");
    return KeineVerbindungText(UpdateAdressen(k.ordner, UpdateName(k)).archiv, k.support);
}

// `verbunden` says only that the file arrived. `info` is filled for an older or equal build too,
// because the dialog shows it in its question.
TUpdatePruefung UpdateDialogPruefen(const TUpdateKontext& k) {
    TUpdatePruefung p;
    QByteArray inhalt;
    if (k.ordner.trimmed().isEmpty() ||
        !KleineDateiHolen(UpdateAdressen(k.ordner, UpdateName(k)).versionsdatei, k.zeitlimitMs, inhalt))
        return p;
    p.verbunden = true;
    p.neuer = VersionsdateiLesen(inhalt, k.build, p.angaben);
    p.info = QStringLiteral("Aktuelle Build-Nummer=") + QString::number(k.build) +
             QStringLiteral("\r\nWebversion-Build-Nummer=") + p.angaben.build + QStringLiteral("\r\nWebversion ") +
             VersionsText(p.angaben);
    return p;
}

// Defined here, like the destructor, because the header only declares QNetworkAccessManager and
// the `unique_ptr` needs the full type to delete it.
TUpdateDownload::TUpdateDownload() : netz_(std::make_unique<QNetworkAccessManager>()) {}

TUpdateDownload::~TUpdateDownload() {
    if (antwort_) {
        // Comes before `abort`, whose `finished` signal would otherwise call `beendet` while the
        // owner is being destroyed.
        QObject::disconnect(antwort_, nullptr, nullptr, nullptr);
        antwort_->abort();
        delete antwort_;
    }
}

// Resets the state of the previous run, so one object can serve several downloads in turn. The
// result starts as `Fehler`, which keeps `laeuft()` false on the early returns.
bool TUpdateDownload::starten(const QUrl& adresse, const QString& ziel, int zeitlimitMs) {
    if (laeuft()) return false;
    ziel_ = ziel;
    fehler_.clear();
    empfangen_ = 0;
    gesamt_ = -1;
    abgebrochen_ = false;
    ergebnis_ = Ergebnis::Fehler;
    if (!UpdateAdresseErlaubt(adresse)) {
        fehler_ = adresse.toString() + QStringLiteral(" kann nicht geöffnet werden");
        return false;
    }
    datei_.setFileName(ziel);
    if (!datei_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fehler_ = ziel + QStringLiteral(" kann nicht angelegt werden");
        return false;
    }
    ergebnis_ = Ergebnis::Laeuft;
    antwort_ = Anfragen(*netz_, adresse, zeitlimitMs);
    // Ends an archive announced as too large before its data is taken. Without a length `gesamt_`
    // stays -1 and the count in `gelesen` enforces the limit.
    QObject::connect(antwort_, &QNetworkReply::metaDataChanged, antwort_, [this] {
        const QVariant laenge = antwort_->header(QNetworkRequest::ContentLengthHeader);
        gesamt_ = laenge.isValid() ? laenge.toLongLong() : -1;
        if (gesamt_ > ArchivMaxBytes) beenden(Ergebnis::Fehler, QStringLiteral("Das Archiv ist zu groß."));
    });
    QObject::connect(antwort_, &QNetworkReply::readyRead, antwort_, [this] { gelesen(); });
    QObject::connect(antwort_, &QNetworkReply::finished, antwort_, [this] { fertig(); });
    return true;
}

void TUpdateDownload::gelesen() {
    // `fertig` also calls this method, when the reply may already be closed, and `beenden` leaves
    // `antwort_` null.
    if (!antwort_ || ergebnis_ != Ergebnis::Laeuft || !antwort_->isOpen()) return;
    const QByteArray block = antwort_->readAll();
    empfangen_ += block.size();
    if (datei_.write(block) != block.size()) {
        beenden(Ergebnis::Fehler, ziel_ + QStringLiteral(" kann nicht geschrieben werden"));
        return;
    }
    if (empfangen_ > ArchivMaxBytes) {
        beenden(Ergebnis::Fehler, QStringLiteral("Das Archiv ist zu groß."));
        return;
    }
    if (fortschritt) fortschritt(empfangen_, gesamt_);
}

void TUpdateDownload::fertig() {
    if (!antwort_ || ergebnis_ != Ergebnis::Laeuft) return;
    // Checked first, because an aborted reply also carries an error and would otherwise be
    // reported as a failed connection.
    if (abgebrochen_) return beenden(Ergebnis::Abgebrochen, QStringLiteral("Abbruch durch Anwender!"));
    gelesen();
    // The last read can itself end the download on a write error or the size limit; going on would
    // call `beendet` twice.
    if (ergebnis_ != Ergebnis::Laeuft) return;
    // With 1000 bytes announced and 600 received the download is `Vorzeitig`. An error after some
    // bytes counts the same; an error with no bytes and no announced length becomes `Fehler`.
    const bool kurz = gesamt_ >= 0 && empfangen_ < gesamt_;
    if (kurz || (antwort_->error() != QNetworkReply::NoError && empfangen_ > 0))
        return beenden(Ergebnis::Vorzeitig, QStringLiteral("Download wurde vorzeitig beendet!"));
    if (antwort_->error() != QNetworkReply::NoError)
        return beenden(Ergebnis::Fehler, antwort_->url().toString() + QStringLiteral(" kann nicht geöffnet werden"));
    beenden(Ergebnis::Fertig, QString());
}

void TUpdateDownload::abbrechen() {
    if (!laeuft()) return;
    // Set before `abort`, since the `finished` signal it causes leads to `fertig`, which reads the
    // flag.
    abgebrochen_ = true;
    antwort_->abort();
}

// The single end of a started download. The file is closed first so that the callback can read and
// delete it. `antwort_` is cleared and disconnected before `abort`, so no signal leads back here,
// and `deleteLater` is needed because a signal of this very reply may still be running. `beendet`
// comes last, when the object is ready for a new `starten`.
void TUpdateDownload::beenden(Ergebnis e, const QString& fehler) {
    ergebnis_ = e;
    fehler_ = fehler;
    datei_.close();
    if (antwort_) {
        QNetworkReply* a = antwort_;
        antwort_ = nullptr;
        QObject::disconnect(a, nullptr, nullptr, nullptr);
        a->abort();
        a->deleteLater();
    }
    if (beendet) beendet();
}

// The tests run from harmless to final: result, checksum, write rights, unpacking, and only then
// the swap, the first step that gets the installation folder to change.
TUpdateEnde DownloadEnde(const TUpdateDownload& d, const TUpdateKontext& k, const TVersionsangaben& v,
                         QStringList& meldungen) {
    meldungen.clear();
    const QString zip = d.ziel();
    // Its destructor deletes the archive on every return path, so new exits need no cleanup of
    // their own.
    struct Aufraeumen {
        QString datei;
        ~Aufraeumen() {
            if (!datei.isEmpty()) QFile::remove(datei);
        }
    } aufraeumen{zip};
    if (d.ergebnis() == TUpdateDownload::Ergebnis::Abgebrochen) {
        meldungen << QStringLiteral("Abbruch durch Anwender!");
        return TUpdateEnde::Abgebrochen;
    }
    QString grund;
    if (d.ergebnis() != TUpdateDownload::Ergebnis::Fertig) {
        grund = d.fehler();
    } else if (!Sha256Gleich(zip, v.sha256)) {
        grund = QStringLiteral("Die Prüfsumme des Archivs stimmt nicht.");
    } else if (KeineSchreibrechte(k.installation, false)) {
        grund = QStringLiteral("Keine Schreibrechte für Installationsverzeichnis - manuelles Update durchführen");
    } else {
        QTemporaryDir staging(QDir::tempPath() + QStringLiteral("/durmex_update_XXXXXX"));
        QString fehler;
        if (!staging.isValid() || !ArchivEntpacken(zip, staging.path(), k.programm, fehler))
            grund = QStringLiteral("Fehler beim Entpacken \r\nvon ") + zip + (fehler.isEmpty() ? QString() : u'\n' + fehler);
        else if (!InstallationTauschen(k.installation, staging.path(), k.programm, fehler))
            grund = fehler;
    }
    // An empty `grund` stands for success, so a new failing branch has to put a text into it.
    if (grund.isEmpty()) {
        meldungen << QStringLiteral("Download wurde erfolgreich abgeschlossen\r\nProgramm wird neu gestartet!");
        return TUpdateEnde::Installiert;
    }
    if (!grund.isEmpty()) meldungen << grund;
    meldungen << QStringLiteral("Download konnte nicht vollständig durchgeführt werden!");
    return TUpdateEnde::Fehlgeschlagen;
}
