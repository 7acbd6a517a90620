/*
 * Sets up throw-away MariaDB and PostgreSQL servers and a Firebird template database for the
 * tests, all in one temporary folder. ServerStarten launches the installers side by side, waits
 * for them, starts the servers and then polls until each takes a connection. Its result, a
 * TServerLage, holds addresses, process ids and error texts; LageSchreiben and LageLesen carry it
 * through a file of key=value lines. ServerLaufen checks such a state, and ServerStoppen ends the
 * processes before it deletes the folder.
 */
#include "serverstart.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Serves as user id and as group id, both when a child gives up root and when the PostgreSQL
// folder changes its owner.
constexpr uid_t Nobody = 65534;
// Limit for one server in BereitWarten, so two servers that hang can take twice as long.
constexpr int BereitSekunden = 60;

bool AlsRoot() {
    return geteuid() == 0;
}

// Starts a program with its output into `protokoll`; `alsNobody` drops root first (PostgreSQL
// refuses to run as root). A detached child gets its own session; an attached one dies with
// this process.
pid_t ProgrammStarten(const QStringList& argumente, const QString& protokoll, bool alsNobody,
                      bool abgetrennt) {
    // All memory is allocated before the fork. argv merely points into teile, so teile must stay
    // unchanged and alive until execv.
    std::vector<QByteArray> teile;
    for (const QString& a : argumente) teile.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& t : teile) argv.push_back(t.data());
    argv.push_back(nullptr);
    const QByteArray logDatei = QFile::encodeName(protokoll);
    // Remembered before the fork so that the child can tell later whether its parent is still the
    // same.
    const pid_t elternteil = getpid();
    const pid_t pid = fork();
    // After a failed fork the callers get -1, which their tests for a value above 0 treat as not
    // started.
    if (pid != 0) return pid; // parent (or -1)
    // Child: only async-signal-safe calls until exec.
    setsid();
    const int log = open(logDatei.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // Standard input reads from /dev/null, so a program that asks a question gets end of file
    // instead of waiting for a terminal.
    const int leer = open("/dev/null", O_RDONLY);
    if (leer >= 0) dup2(leer, 0);
    if (log >= 0) {
        dup2(log, 1);
        dup2(log, 2);
    }
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups. If one step fails the child ends with 126 rather than going on as root.
    if (alsNobody && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
        _exit(126);
    if (!abgetrennt) {
        // Has to come after the change of user, because Linux clears this setting when the
        // credentials change.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent ended between fork and prctl, no signal would arrive any more. A changed
        // parent id reveals this, and the child ends by itself.
        if (getppid() != elternteil) _exit(125);
    }
    // execv does not search PATH, so the first argument has to be a full path.
    execv(argv[0], argv.data());
    // Reached just when execv failed; 127 then arrives in Warten. _exit skips the exit handlers
    // and buffers copied from the parent.
    _exit(127);
}

// True while the process runs (a zombie that nobody reaps counts as ended).
bool Laeuft(pid_t pid) {
    int status = 0;
    // Collects the process if it is an ended child of ours. For a process started by someone else
    // waitpid fails, and the checks below decide.
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return false;
    // Signal 0 sends nothing and just tests whether the process can be reached.
    if (kill(pid, 0) != 0) return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray zeile = stat.readAll();
        // The state letter follows the program name in brackets, and the name may itself contain
        // brackets or blanks. Searching for the last closing bracket is therefore needed: in "42
        // (a) b) Z 1" the Z stands two places behind it.
        const qsizetype klammer = zeile.lastIndexOf(')');
        if (klammer >= 0 && klammer + 2 < zeile.size() && zeile[klammer + 2] == 'Z') return false;
    }
    return true;
}

// Waits for a child and gives its exit code (-1 when it did not exit normally).
int Warten(pid_t pid) {
    int status = 0;
    // A signal can interrupt the wait without the child having ended, so EINTR leads to another
    // try.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A child killed by a signal has no exit code and gives -1, so callers can treat everything
    // but 0 as failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A free TCP port on the loopback address.
int FreierPort() {
    // Binds to port 0, which lets the system choose a free port, and reads the choice back with
    // getsockname. Returns 0 when a step fails.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return 0;
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof adresse;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &laenge) == 0)
        port = ntohs(adresse.sin_port);
    // Closed again so that the server can bind the port itself. From here the number is not
    // reserved, so callers fetch it shortly before the start.
    close(s);
    return port;
}

QString ProtokollEnde(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Keeps the last 1500 bytes, where the reason for a failed start usually stands. A log that
    // cannot be opened gives an empty text.
    const QByteArray alles = f.readAll();
    return QString::fromLocal8Bit(alles.right(1500));
}

// Twenty random small letters plus a digit and a capital. As no apostrophe, equals sign or line
// break can occur, the password fits unchanged into the SQL text and into the key=value file.
QString ZufallsPasswort() {
    QString p;
    for (int i = 0; i < 20; ++i)
        p += QChar(u'a' + QRandomGenerator::system()->bounded(26));
    return p + QStringLiteral("9X");
}

// Polls until the server takes a connection (or has ended, or 60 s passed); runs `danach` on it.
bool BereitWarten(pid_t pid, const QString& treiber, const QString& host, int port,
                  const QString& benutzer, const QString& datenbank, const QString& optionen,
                  const QStringList& danach, QString& fehler) {
    // The connection name contains the driver, so the polls for the two servers use separate
    // entries in Qt's list of connections.
    const QString name = QStringLiteral("durmex_serverstart_") + treiber;
    bool ok = false;
    {
        // db and the query live in an inner block, because removeDatabase below expects that no
        // object uses the connection any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(treiber, name);
        db.setHostName(host);
        db.setPort(port);
        db.setUserName(benutzer);
        db.setDatabaseName(datenbank);
        db.setConnectOptions(optionen);
        QDeadlineTimer frist(BereitSekunden * 1000);
        while (!frist.hasExpired()) {
            if (db.open()) {
                ok = true;
                break;
            }
            // A server that has ended will take no connection, so the wait stops at once instead
            // of using up the time limit.
            if (!Laeuft(pid)) break;
            QThread::msleep(25);
        }
        if (!ok) {
            fehler = QStringLiteral("no connection: ") + db.lastError().text();
        } else {
            // Commands run in the given order. The first failure stores its message, skips the
            // rest and turns the result into false, even though the server itself answers.
            QSqlQuery q(db);
            for (const QString& befehl : danach)
                if (!q.exec(befehl)) {
                    fehler = q.lastError().text();
                    ok = false;
                    break;
                }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

// An empty result means not installed, and ServerStarten then leaves this server out.
QString MariadbProgramm() {
    return QFileInfo::exists(QStringLiteral("/usr/sbin/mariadbd")) ? QStringLiteral("/usr/sbin/mariadbd")
                                                                  : QString();
}

QString MariadbInstallProgramm() {
    return QFileInfo::exists(QStringLiteral("/usr/bin/mariadb-install-db"))
               ? QStringLiteral("/usr/bin/mariadb-install-db")
               : QString();
}

QString PostgresOrdner() {
    // The newest installed version.
    QStringList versionen =
        QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compares as numbers, since as text 15 would come before 9. A folder name that is no number
    // counts as 0 and lands at the front.
    std::sort(versionen.begin(), versionen.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    // Goes from the highest version down and takes the first one with both programs, so a version
    // with just a part of them is passed over.
    for (auto it = versionen.crbegin(); it != versionen.crend(); ++it) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*it);
        if (QFileInfo::exists(bin + QStringLiteral("/postgres")) &&
            QFileInfo::exists(bin + QStringLiteral("/initdb")))
            return bin;
    }
    return {};
}

QString IsqlProgramm() {
    return QFileInfo::exists(QStringLiteral("/usr/bin/isql-fb")) ? QStringLiteral("/usr/bin/isql-fb")
                                                                : QString();
}

bool FirebirdEmbeddedVorhanden() {
    for (const char* pfad : {"/usr/lib/x86_64-linux-gnu/firebird/3.0/plugins/libEngine12.so",
                             "/usr/lib/aarch64-linux-gnu/firebird/3.0/plugins/libEngine12.so"})
        if (QFileInfo::exists(QString::fromLatin1(pfad))) return true;
    return false;
}

// A product that is not installed is left out without an error text; an error text stands for
// something that was tried and failed. The caller has to pass the result to ServerStoppen even
// after errors, as processes and the folder may exist.
TServerLage ServerStarten(bool abgetrennt) {
    TServerLage lage;
    QByteArray muster = QFile::encodeName(QDir::tempPath() + QStringLiteral("/durmex_db_XXXXXX"));
    // mkdtemp replaces the six X in the buffer itself, so muster holds the real path afterwards.
    if (!mkdtemp(muster.data())) {
        lage.mariadb.fehler = lage.postgresql.fehler = lage.firebirdFehler =
            QStringLiteral("no temporary folder");
        return lage;
    }
    lage.ordner = QFile::decodeName(muster);
    chmod(muster.constData(), 0711); // PostgreSQL runs as nobody below it
    const QDir ordner(lage.ordner);
    const bool mariadb = !MariadbProgramm().isEmpty() && !MariadbInstallProgramm().isEmpty();
    const QString pgBin = PostgresOrdner();
    const bool firebird = FirebirdEmbeddedVorhanden() && !IsqlProgramm().isEmpty();

    // The three slow set-ups run side by side.
    const QString myDaten = ordner.filePath(QStringLiteral("mariadb"));
    const QString pgOrdner = ordner.filePath(QStringLiteral("postgresql"));
    const QString pgDaten = pgOrdner + QStringLiteral("/daten");
    // Values of -1 stand for not started. The later checks for more than 0 cover a missing product
    // and a failed fork alike.
    pid_t myInstall = -1, pgInit = -1, fbInit = -1;
    if (mariadb) {
        QStringList a = {MariadbInstallProgramm(), QStringLiteral("--no-defaults"),
                         QStringLiteral("--datadir=") + myDaten,
                         QStringLiteral("--auth-root-authentication-method=normal"),
                         QStringLiteral("--skip-test-db")};
        // MariaDB refuses to run as root unless that user is named explicitly, and the same holds
        // for the server start below.
        if (AlsRoot()) a << QStringLiteral("--user=root");
        myInstall = ProgrammStarten(a, ordner.filePath(QStringLiteral("mariadb-install.log")),
                                    false, abgetrennt);
    }
    if (!pgBin.isEmpty()) {
        QDir().mkpath(pgOrdner);
        // initdb runs as nobody and has to create its data folder in here. If the hand-over fails,
        // the error text set here later keeps the server from being started.
        if (AlsRoot() && chown(QFile::encodeName(pgOrdner).constData(), Nobody, Nobody) != 0)
            lage.postgresql.fehler = QStringLiteral("cannot hand the folder to nobody");
        // The trust method asks for no password, so the PostgreSQL entry has a user but its
        // password field is not filled.
        pgInit = ProgrammStarten({pgBin + QStringLiteral("/initdb"), QStringLiteral("-D"), pgDaten,
                                  QStringLiteral("--auth=trust"), QStringLiteral("-U"),
                                  QStringLiteral("durmex"), QStringLiteral("--no-sync"),
                                  QStringLiteral("-E"), QStringLiteral("UTF8"),
                                  QStringLiteral("--locale=C.UTF-8")},
                                 pgOrdner + QStringLiteral("/initdb.log"), AlsRoot(), abgetrennt);
    }
    const QString fbVorlage = ordner.filePath(QStringLiteral("vorlage.fdb"));
    if (firebird) {
        const QString skript = ordner.filePath(QStringLiteral("vorlage.sql"));
        QFile f(skript);
        if (f.open(QIODevice::WriteOnly))
            f.write(QStringLiteral("CREATE DATABASE '%1' USER 'SYSDBA' PAGE_SIZE 8192 "
                                   "DEFAULT CHARACTER SET UTF8;\n")
                        .arg(fbVorlage)
                        .toUtf8());
        // Closing writes the buffered text to disk before isql-fb, started next, reads the script.
        f.close();
        fbInit = ProgrammStarten({IsqlProgramm(), QStringLiteral("-q"), QStringLiteral("-i"), skript},
                                 ordner.filePath(QStringLiteral("firebird.log")), false, abgetrennt);
    }

    if (myInstall > 0) {
        // The set-ups are collected one after the other, but as they have been running together,
        // the wait is about as long as the slowest one.
        const int rc = Warten(myInstall);
        if (rc != 0) {
            lage.mariadb.fehler = QStringLiteral("mariadb-install-db failed: ") +
                                  ProtokollEnde(ordner.filePath(QStringLiteral("mariadb-install.log")));
        } else {
            TServerInfo& m = lage.mariadb;
            m.host = QStringLiteral("127.0.0.1");
            m.port = FreierPort();
            // The path of the socket file lies in the temporary folder, so it cannot collide with
            // a MariaDB installed on the machine.
            m.socket = ordner.filePath(QStringLiteral("mariadb.sock"));
            m.benutzer = QStringLiteral("durmex");
            m.passwort = ZufallsPasswort();
            QStringList a = {MariadbProgramm(), QStringLiteral("--no-defaults"),
                             QStringLiteral("--datadir=") + myDaten,
                             QStringLiteral("--port=%1").arg(m.port),
                             QStringLiteral("--bind-address=127.0.0.1"),
                             QStringLiteral("--socket=") + m.socket,
                             QStringLiteral("--pid-file=") + ordner.filePath(QStringLiteral("mariadb.pid")),
                             QStringLiteral("--skip-name-resolve"),
                             QStringLiteral("--character-set-server=utf8mb4"),
                             QStringLiteral("--collation-server=utf8mb4_unicode_ci"),
                             QStringLiteral("--innodb-flush-log-at-trx-commit=0")};
            if (AlsRoot()) a << QStringLiteral("--user=root");
            // exec replaces the child without a new process, so this id is the one of the server
            // and serves for polling and stopping.
            m.pid = ProgrammStarten(a, ordner.filePath(QStringLiteral("mariadb.log")), false,
                                    abgetrennt);
        }
    }
    if (pgInit > 0) {
        const int rc = Warten(pgInit);
        if (rc != 0) {
            lage.postgresql.fehler =
                QStringLiteral("initdb failed: ") + ProtokollEnde(pgOrdner + QStringLiteral("/initdb.log"));
        } else if (lage.postgresql.fehler.isEmpty()) {
            TServerInfo& p = lage.postgresql;
            p.host = QStringLiteral("127.0.0.1");
            p.port = FreierPort();
            // PostgreSQL takes the folder for its socket, while MariaDB above takes the full file
            // name.
            p.socket = pgOrdner;
            p.benutzer = QStringLiteral("durmex");
            // Started directly (no wrapper), so its process id is the server's.
            p.pid = ProgrammStarten(
                {pgBin + QStringLiteral("/postgres"), QStringLiteral("-D"), pgDaten,
                 QStringLiteral("-p"), QString::number(p.port), QStringLiteral("-k"), pgOrdner,
                 QStringLiteral("-c"), QStringLiteral("listen_addresses=127.0.0.1"),
                 QStringLiteral("-c"), QStringLiteral("fsync=off"), QStringLiteral("-c"),
                 QStringLiteral("synchronous_commit=off")},
                pgOrdner + QStringLiteral("/server.log"), AlsRoot(), abgetrennt);
        }
    }
    if (fbInit > 0) {
        // An exit code of 0 is not enough here: the database file has to exist as well.
        if (Warten(fbInit) != 0 || !QFileInfo::exists(fbVorlage))
            lage.firebirdFehler = QStringLiteral("isql-fb could not create a database: ") +
                                  ProtokollEnde(ordner.filePath(QStringLiteral("firebird.log")));
        else
            lage.firebirdVorlage = fbVorlage;
    }

    // The polling begins after both servers were launched, so they start up at the same time. On
    // failure the process id stays set beside the error text, so ServerStoppen can still end the
    // process.
    if (lage.mariadb.pid > 0) {
        TServerInfo& m = lage.mariadb;
        // root answers over the socket; the test user with its password is made there.
        const QString benutzer = QStringLiteral("'durmex'@'%1' IDENTIFIED BY '%2'");
        QString fehler;
        // Host and port stay empty because the UNIX_SOCKET option sets the way in.
        if (!BereitWarten(pid_t(m.pid), QStringLiteral("QMYSQL"), QString(), 0,
                          QStringLiteral("root"), QString(),
                          QStringLiteral("UNIX_SOCKET=") + m.socket,
                          {QStringLiteral("CREATE USER ") + benutzer.arg(QStringLiteral("127.0.0.1"), m.passwort),
                           QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO 'durmex'@'127.0.0.1'"),
                           QStringLiteral("CREATE USER ") + benutzer.arg(QStringLiteral("localhost"), m.passwort),
                           QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO 'durmex'@'localhost'")},
                          fehler))
            m.fehler = QStringLiteral("MariaDB did not start: ") + fehler + u'\n' +
                       ProtokollEnde(ordner.filePath(QStringLiteral("mariadb.log")));
    }
    if (lage.postgresql.pid > 0) {
        TServerInfo& p = lage.postgresql;
        QString fehler;
        // Connects over TCP to the database postgres, which initdb creates. The user durmex exists
        // from initdb too, so no commands have to follow.
        if (!BereitWarten(pid_t(p.pid), QStringLiteral("QPSQL"), p.host, p.port, p.benutzer,
                          QStringLiteral("postgres"), QString(), {}, fehler))
            p.fehler = QStringLiteral("PostgreSQL did not start: ") + fehler + u'\n' +
                       ProtokollEnde(pgOrdner + QStringLiteral("/server.log"));
    }
    return lage;
}

void ServerStoppen(const TServerLage& lage) {
    // MariaDB ends on SIGTERM, PostgreSQL's fast shutdown is SIGINT.
    const std::pair<qint64, int> server[] = {{lage.mariadb.pid, SIGTERM},
                                             {lage.postgresql.pid, SIGINT}};
    // Both servers get their signal before the first wait, so they shut down side by side.
    for (const auto& [pid, signal] : server)
        if (pid > 0) kill(pid_t(pid), signal);
    for (const auto& [pid, signal] : server) {
        if (pid <= 0) continue;
        // Each server has 30 seconds to end in order; after that SIGKILL follows, and the loop
        // waits until the process is really gone.
        QDeadlineTimer frist(30000);
        while (Laeuft(pid_t(pid)) && !frist.hasExpired()) QThread::msleep(20);
        if (Laeuft(pid_t(pid))) {
            kill(pid_t(pid), SIGKILL);
            while (Laeuft(pid_t(pid))) QThread::msleep(20);
        }
    }
    // Comes last, because a server that still runs would go on writing into the folder.
    if (!lage.ordner.isEmpty()) {
        std::error_code fehler;
        // The form with an error code throws no exception, so leftovers that cannot be deleted do
        // not break off the caller.
        std::filesystem::remove_all(QFile::encodeName(lage.ordner).toStdString(), fehler);
    }
}

bool ServerLaufen(const TServerLage& lage) {
    if (lage.ordner.isEmpty() || !QFileInfo(lage.ordner).isDir()) return false;
    // A process id of 0 or less stands for a server that was not started and does not count as a
    // failure. Without any server the folder alone decides.
    for (const qint64 pid : {lage.mariadb.pid, lage.postgresql.pid})
        if (pid > 0 && !Laeuft(pid_t(pid))) return false;
    return true;
}

bool LageSchreiben(const QString& datei, const TServerLage& lage) {
    QString text;
    auto zeile = [&text](const QString& schluessel, const QString& wert) {
        QString w = wert;
        // The reader splits at line breaks, and error texts carry several lines of a log. Turned
        // into blanks, they stay in one entry.
        w.replace(u'\n', u' ');
        text += schluessel + u'=' + w + u'\n';
    };
    const std::pair<const char*, const TServerInfo*> server[] = {{"mariadb", &lage.mariadb},
                                                                 {"postgresql", &lage.postgresql}};
    for (const auto& [name, s] : server) {
        const QString n = QString::fromLatin1(name);
        zeile(n + QStringLiteral(".host"), s->host);
        zeile(n + QStringLiteral(".port"), QString::number(s->port));
        zeile(n + QStringLiteral(".socket"), s->socket);
        zeile(n + QStringLiteral(".user"), s->benutzer);
        zeile(n + QStringLiteral(".password"), s->passwort);
        zeile(n + QStringLiteral(".pid"), QString::number(s->pid));
        zeile(n + QStringLiteral(".error"), s->fehler);
    }
    zeile(QStringLiteral("firebird.template"), lage.firebirdVorlage);
    zeile(QStringLiteral("firebird.error"), lage.firebirdFehler);
    zeile(QStringLiteral("folder"), lage.ordner);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a reader sees either
    // the old content or the complete new one.
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // The file contains the MariaDB password, so the rights are narrowed to the owner before
    // anything is written.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(text.toUtf8());
    // Also gives false when an earlier write failed; the target then keeps its old content.
    return f.commit();
}

// Entries without a line in the file keep the value they have in lage, and unknown keys are
// skipped, so callers should pass a fresh object.
bool LageLesen(const QString& datei, TServerLage& lage) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(u'\n');
    for (const QString& z : zeilen) {
        // Splits at the first equals sign, so a value may contain more of them. Blank lines and
        // lines without a key are passed over.
        const qsizetype gleich = z.indexOf(u'=');
        if (gleich <= 0) continue;
        const QString schluessel = z.left(gleich), wert = z.mid(gleich + 1);
        TServerInfo* s = schluessel.startsWith(QStringLiteral("mariadb.")) ? &lage.mariadb
                         : schluessel.startsWith(QStringLiteral("postgresql.")) ? &lage.postgresql
                                                                                : nullptr;
        // Without a dot indexOf gives -1, so mid starts at 0 and returns the whole key; for
        // mariadb.port it returns port.
        const QString feld = schluessel.mid(schluessel.indexOf(u'.') + 1);
        if (s) {
            if (feld == QStringLiteral("host")) s->host = wert;
            // Text that is no number becomes 0 here, as it does for the process id, and counts as
            // not started there.
            if (feld == QStringLiteral("port")) s->port = wert.toInt();
            if (feld == QStringLiteral("socket")) s->socket = wert;
            if (feld == QStringLiteral("user")) s->benutzer = wert;
            if (feld == QStringLiteral("password")) s->passwort = wert;
            if (feld == QStringLiteral("pid")) s->pid = wert.toLongLong();
            if (feld == QStringLiteral("error")) s->fehler = wert;
        }
        if (schluessel == QStringLiteral("firebird.template")) lage.firebirdVorlage = wert;
        if (schluessel == QStringLiteral("firebird.error")) lage.firebirdFehler = wert;
        if (schluessel == QStringLiteral("folder")) lage.ordner = wert;
    }
    return true;
}
