/*
 * Keeps a running text protocol of one program run. The line writers end in
 * `ProgrammprotokollSchreiben`, which hands the finished text to `Anhaengen`; that opens and
 * closes the file for each append, so no handle is kept between lines. The path is rebuilt at each
 * use from the home folder and the start time, so changing either during a run sends later lines
 * to another file. `SystemInfoProtokollieren` starts the step clock, `ProgrammprotokollSchritt`
 * advances it and keeps the slowest step, and `StartzeitProtokollieren` reports both. The host,
 * user, locale and environment helpers supply text for such lines.
 */
#include "protokoll.h"

#include "bildschirm.h"
#include "dateiwerkzeuge.h"
#include "homeordner.h"
#include "nachrichten.h"
#include "programmlog.h"
#include "stringtabelle.h"
#include "textcodec.h"
#include "uhr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>
#include <QtGlobal>

QString DiagnoseText;
QString DiagnoseZusatzText;
qint64 StartTick = 0;
qint64 LetzterSchrittTick = -1;
qint64 MaxSchrittDauer = 0;
QString MaxSchrittText;
bool StartAbgeschlossen = false;
bool Entwicklerbetrieb = false;
bool HomeNeuAngelegtGemeldet = false;

Port<void(const QString&)> DateiAnzeigen("DateiAnzeigen", PortBedarf::Programm,
                                         [](const QString&) {});
Port<QStringList()> DatenbanktreiberListe("DatenbanktreiberListe", PortBedarf::Programm,
                                          [] { return QStringList(); });
Port<QStringList()> LaenderEinstellungenListe("LaenderEinstellungenListe", PortBedarf::Programm,
                                              [] { return QStringList(); });

namespace {

QDateTime startZeit;
const QString kCrLf = QStringLiteral("\r\n");

QString Sternzeile() {
    return QString(47, u'*');
}

QString AusfuehrbareDatei() {
    // Qt knows the executable's path only while an application object exists; before that the
    // logical program name stands in.
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    return LogischerProgrammName();
}

// Appends to the protocol. Appending never touches the lines already written, so the file is
// not rewritten per line (a start writes about a hundred). It stays in one encoding: Windows-1252
// while every line fits, else it is converted once, whole and atomically, to UTF-8 with BOM.
bool Anhaengen(const QString& text) {
    const QString pfad = ProgrammprotokollDatei();
    QFile datei(pfad);
    // Doubles as the existence test: a missing file fails here instead of being created by the
    // append below, and `ProgrammprotokollSchreiben` then decides whether to create it.
    if (!datei.open(QIODevice::ReadOnly)) return false;
    // The first three bytes alone decide the encoding. A new, empty file has none and so counts as
    // Windows-1252.
    const bool utf8 = datei.read(3) == QByteArray("\xEF\xBB\xBF");
    datei.close();
    // A file already in UTF-8 skips this branch. When the old text cannot be read, `&&` stops
    // before the write, so the existing lines are not replaced by the new text alone.
    if (!utf8 && !PasstInWindows1252(text)) {
        QString bisher;
        return TextDateiLesen(pfad, bisher) && TextDateiSchreiben(pfad, bisher + text);
    }
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const QByteArray bytes = utf8 ? text.toUtf8() : TextKodieren(text);
    return datei.write(bytes) == bytes.size();
}

} // namespace

QDateTime ProtokollStartZeit() {
    // An invalid time means "not set yet". Handing an invalid time to `ProtokollStartZeitSetzen`
    // therefore makes the next call here take the current time.
    if (!startZeit.isValid()) startZeit = JetztZeit();
    return startZeit;
}

void ProtokollStartZeitSetzen(const QDateTime& zeit) {
    startZeit = zeit;
}

QString ProgrammprotokollDatei() {
    // Resolution is one second: a start at 14:07:09 ends the stamp in "14_07_09", and the same
    // program started twice within that second from one home folder shares a file.
    const QString stempel = ProtokollStartZeit().toString(QStringLiteral("dd_MM_yyyy_HH_mm_ss"));
    return HomeVerzeichnis() + u'_' + stempel + u'_' +
           QFileInfo(LogischerProgrammName()).completeBaseName() + QStringLiteral(".FPK");
}

void ProgrammprotokollSchreiben(const QString& text, bool datiert) {
    QString zeilen;
    // Date line and text go into one string, so a single append carries both.
    if (datiert) zeilen = DatumZeitLokal(JetztZeit()) + kCrLf;
    zeilen += text + kCrLf;
    if (Anhaengen(zeilen)) return;
    // An existing protocol is never emptied: a line it does not take is dropped. A missing
    // one is created (with its folder, when the home folder has gone) and takes the line.
    const QString pfad = ProgrammprotokollDatei();
    // Tells the two causes of a failed append apart: a file that is there but refuses the line, or
    // no file at all.
    if (QFileInfo::exists(pfad)) return;
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (!QFileInfo::exists(ordner)) {
        if (!QDir().mkpath(ordner)) return;
        if (!HomeNeuAngelegtGemeldet) {
            HomeNeuAngelegtGemeldet = true;
            const QString hinweis =
                QStringLiteral("Programmverzeichnis fehlte und wurde neu angelegt: ") + ordner;
            LogFile().LogWarn(hinweis);
            // The notice goes in front of the waiting text because the protocol does not exist
            // yet; it becomes the first line of the new file.
            zeilen = hinweis + kCrLf + zeilen;
        }
    }
    ProgrammprotokollAnlegen();
    // Last attempt: its result is ignored, so a second failure drops the line silently.
    Anhaengen(zeilen);
}

void ProgrammprotokollZeile(const QString& text) {
    ProgrammprotokollSchreiben(text, true);
}

void ProtokollZeilen(const QString& erste, const QString& zweite) {
    if (!erste.isEmpty()) ProgrammprotokollSchreiben(erste, false);
    ProgrammprotokollSchreiben(zweite, false);
}

void ProtokollListe(const QString& ueberschrift, const QStringList& zeilen) {
    if (!ueberschrift.isEmpty()) ProgrammprotokollSchreiben(ueberschrift, false);
    for (const QString& z : zeilen)
        ProgrammprotokollSchreiben(z, false);
}

void ProgrammprotokollPruefen() {
    if (!QFile::exists(ProgrammprotokollDatei())) ProgrammprotokollAnlegen();
}

void ProgrammprotokollAnlegen() {
    // Creates the file only where none is: an existing protocol keeps its lines.
    QFile datei(ProgrammprotokollDatei());
    // `NewOnly` makes the open itself fail on an existing file, so no separate check is needed
    // that another process could overtake.
    if (datei.open(QIODevice::WriteOnly | QIODevice::NewOnly)) datei.close();
}

void ProgrammprotokollAnzeigen() {
    DateiAnzeigen(ProgrammprotokollDatei());
}

void ProgrammprotokollSchritt(const QString& text) {
    NachrichtVerarbeiten();
    ProgrammprotokollPruefen();
    QString zeile = text;
    // Until `SystemInfoProtokollieren` has set the tick, the text is logged plain. Afterwards, a
    // last tick of 4200 and a current one of 5000 give "*** text (800 msek)", and 5000 becomes the
    // new reference.
    if (LetzterSchrittTick > 0) {
        const qint64 jetzt = TickZaehler();
        const qint64 d = jetzt - LetzterSchrittTick;
        zeile = QStringLiteral("*** ") + text + QStringLiteral(" (") + QString::number(d) +
                QStringLiteral(" msek)");
        // Strictly greater, so among equally slow steps the first one stays recorded.
        if (d > MaxSchrittDauer) {
            MaxSchrittDauer = d;
            MaxSchrittText = QStringLiteral("Maximale Zeit bei ") + zeile;
        }
        LetzterSchrittTick = jetzt;
    }
    ProgrammprotokollZeile(zeile);
}

void StartzeitProtokollieren() {
    // Meaningful only after `SystemInfoProtokollieren` has set `StartTick`; while it is 0 the
    // whole tick count would be reported.
    ProgrammprotokollZeile(QStringLiteral("Gesamtzeit für Programmstart: ") +
                           QString::number(TickZaehler() - StartTick) + QStringLiteral(" msek"));
    ProgrammprotokollZeile(MaxSchrittText);
}

void SystemInfoProtokollieren() {
    ProgrammprotokollPruefen();
    // Both clocks start from the same tick, so the closing step "FehlerdateiInit Ende" measures
    // this whole block.
    StartTick = LetzterSchrittTick = TickZaehler();
    ProgrammprotokollZeile(QStringLiteral("Computername: ") + ComputerName());
    ProgrammprotokollZeile(QStringLiteral("Username: ") + BenutzerName());
    ProgrammprotokollZeile(QStringLiteral("Userkennung: ") + RechnerBenutzerPraefix());
    ProgrammprotokollZeile(Sternzeile());
    ProgrammprotokollSchreiben(QStringLiteral("Installierte Datenbanktreiber"), false);
    for (const QString& treiber : DatenbanktreiberListe())
        ProgrammprotokollSchreiben(treiber, false);
    ProgrammprotokollZeile(Sternzeile());
    EntwicklerPruefen();
    const QString datei = ProgrammprotokollDatei();
    const QFileInfo info(datei);
    ProgrammprotokollZeile(AusfuehrbareDatei() + QStringLiteral(" gestartet ") +
                           DatumZeitLokal(JetztZeit()));
    ProgrammprotokollZeile(QString());
    ProgrammprotokollZeile(QStringLiteral("Protokolldatei mit Pfad: ") + datei);
    ProgrammprotokollZeile(QStringLiteral("Protokolldatei ohne Pfad: ") + info.fileName());
    // `suffix()` returns the extension without its dot, so the dot is put back, giving ".FPK".
    ProgrammprotokollZeile(QStringLiteral("Protokolldatei Dateiendung: ") + u'.' +
                           info.suffix().toUpper());
    ProgrammprotokollZeile(QStringLiteral("Protokolldatei ohne Pfad und ohne Endung: ") +
                           info.completeBaseName());
    ProgrammprotokollZeile(QString());
    ProgrammVersionSchreiben();
    ProgrammprotokollZeile(BetriebssystemText(false));
    LaenderEinstellungenSchreiben();
    ProgrammprotokollZeile(BildschirmText());
    ProgrammprotokollZeile(SkalierungText());
    ProgrammprotokollSchritt(QStringLiteral("FehlerdateiInit Ende"));
}

void ProgrammEndeProtokollieren() {
    ProgrammprotokollZeile(QStringLiteral("Programm beendet ") + DatumZeitLokal(JetztZeit()));
    if (!StartAbgeschlossen) ProgrammprotokollAnzeigen();
}

void ZeileErgaenzen(const QString& zeile, QString& text) {
    // The test is for a substring, not a whole line: "Datei 1" is not added when the text already
    // holds "Datei 12".
    if (zeile.isEmpty() || text.contains(zeile)) return;
    if (!text.isEmpty()) text += kCrLf;
    text += zeile;
}

void ProgrammVersionSchreiben() {
    // The build stamp after the two spaces stays empty: the programs keep none.
    ProgrammprotokollZeile(QFileInfo(AusfuehrbareDatei()).fileName() + QStringLiteral("  "));
}

void LaenderEinstellungenSchreiben() {
    ProtokollListe(QString(), LaenderEinstellungenListe());
}

void TestfehlerErzeugen() {
    DiagnoseText = QStringLiteral("Testfehler erzeugen");
    ProgrammprotokollSchritt(DiagnoseText);
    throw std::logic_error("Testfehler erzeugen");
}

QString ComputerName() {
    const QString name = QSysInfo::machineHostName().left(255);
    return name.isEmpty() ? QStringLiteral("Namenlos") : name;
}

QString BenutzerName() {
    QString name = qEnvironmentVariable("USER");
    // LOGNAME is asked only when USER is unset or empty.
    if (name.isEmpty()) name = qEnvironmentVariable("LOGNAME");
    name = name.left(255);
    return name.isEmpty() ? QStringLiteral("NoName") : name;
}

QString RechnerBenutzerPraefix() {
    return ComputerName() + u'_' + BenutzerName() + u'_';
}

bool DiagnoseEinstellung() {
    // Only the exact text "1" switches it on; "true" or "01" leaves it off.
    return qEnvironmentVariable("DURMEX_DIAGNOSE") == u"1";
}

void EntwicklerPruefen() {
    Entwicklerbetrieb = DiagnoseEinstellung();
}

QString BetriebssystemText(bool mitSystemverzeichnis) {
    QString text = QSysInfo::prettyProductName() + u' ' + SpracheKurz();
    if (mitSystemverzeichnis) text += kCrLf + QStringLiteral("Systemverzeichnis: /");
    return text;
}

QString SpracheKurz() {
    return QLocale().name();
}

bool DeutschesGebietsschema() {
    const QLocale l;
    // Language and country must both match, so German for Austria yields false.
    return l.language() == QLocale::German && l.territory() == QLocale::Germany;
}

QString UmgebungsvariablenErsetzen(const QString& text) {
    // Group 1 holds a braced name, group 2 a bare one. `\w` includes the underscore, so "$X_neu"
    // looks up X_neu, while "${X}_neu" looks up X.
    static const QRegularExpression muster(QStringLiteral(R"(\$\{(\w+)\}|\$(\w+))"));
    QString ergebnis;
    qsizetype pos = 0;
    for (auto it = muster.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        ergebnis += text.mid(pos, m.capturedStart() - pos);
        const QString name = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        // An unset variable becomes empty text. Inserted values are not scanned again, so a "$"
        // inside one stays as it is.
        ergebnis += qEnvironmentVariable(name.toLocal8Bit().constData());
        pos = m.capturedEnd();
    }
    ergebnis += text.mid(pos);
    // The cap of 32768 characters applies to the expanded text, not to the input.
    return ergebnis.left(32768);
}
