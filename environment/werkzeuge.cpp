/*
 * Holds the program-wide folders, texts and mode switches as globals, together with small helpers
 * that read or set them. The working folders hang on ProgrammOrdner, so ArbeitsOrdnerSetzen
 * settles that one first and has to run again after it changes. The file helpers ask before
 * overwriting, create a folder on demand and report through Meldung. Version and print-header
 * texts take the program's date from the port ProgrammDatumQuelle, whose default here reads the
 * executable's file time. ZintoolStart runs the start steps in a fixed order, because test-user
 * mode depends on the developer switch set just before it.
 */
#include "werkzeuge.h"

#include "dateiwerkzeuge.h"
#include "dienstoptionen.h"
#include "homeordner.h"
#include "inidatei.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "stringtabelle.h"
#include "uhr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMetaType>
#include <QTemporaryFile>
#include <algorithm>
#include <thread>

const QString ProduktName = QStringLiteral("DUR-MEX");
const QString ProduktTitel = QStringLiteral("DUR-MEX: KXV Orlenz");
const QString HerstellerText = QStringLiteral("KXV Orlenz");

QString ProgrammOrdner = QStringLiteral("/NQ/");
QString BildOrdner;
QString ErgebnisOrdner;
QString TextOrdner;
int DruckSeitenZaehler = 0;
bool Entwicklungsumgebung = false;
bool EntwicklerFehlerAnzeigen = false;
bool Testbenutzermodus = false;
QDateTime AnalyseStartVorgabe;
QDateTime AnalyseEndeVorgabe;

namespace {

// Shared by all calls of InitialDirMerken; while it names an existing folder, the INI file is not
// read again.
QString merkOrdner;
const QString kCrLf = QStringLiteral("\r\n");

// Qt can name the executable only once an application object exists; before that the path is empty
// and callers have to cope with it.
QString AusfuehrbarePfad() {
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

QString AusfuehrbarerOrdner() {
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() + u'/'
                                        : QDir::currentPath() + u'/';
}

// Everything up to and including the last "/"; empty when the path has none.
QString OrdnerTeil(const QString& pfad) {
    const qsizetype i = pfad.lastIndexOf(u'/');
    return i < 0 ? QString() : pfad.left(i + 1);
}

QString DatumUhrText(const QDateTime& zeit) {
    return QLocale().toString(zeit, QStringLiteral("dddd, d. MMMM yyyy, HH:mm")) +
           StringTabellenText(" Uhr");
}

} // namespace

// The default ignores the flag for build details, so both settings give the same text; without an
// application object the text is empty.
Port<QString(bool)> ProgrammDatumQuelle("ProgrammDatumQuelle", PortBedarf::Programm, [](bool) {
    const QString exe = AusfuehrbarePfad();
    return exe.isEmpty() ? QString() : DatumUhrText(QFileInfo(exe).lastModified());
});
Port<void()> StartFensterZeigen("StartFensterZeigen", PortBedarf::Programm, [] {});

void ProgrammOrdnerPruefen() {
    // The existence test comes before the slash is added, so a kept folder and a replaced one both
    // end in "/". ArbeitsOrdnerSetzen appends its names directly and relies on that.
    if (!QFileInfo(ProgrammOrdner).isDir()) ProgrammOrdner = AusfuehrbarerOrdner();
    if (!ProgrammOrdner.endsWith(u'/')) ProgrammOrdner += u'/';
}

// Only forms the paths; no folder is created here. An existing "/NQ/" gives "/NQ/BILD/" for the
// pictures.
void ArbeitsOrdnerSetzen() {
    ProgrammOrdnerPruefen();
    BildOrdner = ProgrammOrdner + QStringLiteral("BILD/");
    ErgebnisOrdner = ProgrammOrdner + QStringLiteral("RESUL/");
    TextOrdner = ProgrammOrdner + QStringLiteral("TEXT/");
}

QString InitialDirMerken(const QString& pfad) {
    const QString sektion = QStringLiteral("Optionen");
    const QString schluessel = QStringLiteral("MerkInitialDir");
    if (!pfad.isEmpty()) {
        // Cuts after the last "/", so a folder passed without a trailing slash loses its last
        // part: "/a/b" is remembered as "/a/", "/a/b/" stays whole.
        merkOrdner = OrdnerTeil(pfad);
        TIniDatei(ProgrammIniDatei()).WriteString(sektion, schluessel, merkOrdner);
    } else if (merkOrdner.isEmpty() || !QFileInfo(merkOrdner).isDir()) {
        merkOrdner = TIniDatei(ProgrammIniDatei()).ReadString(sektion, schluessel, QString());
    }
    return merkOrdner;
}

QString DialogStartOrdner() {
    const QString gemerkt = InitialDirMerken(QString());
    // InitialDirMerken may hand back an INI value it has not checked, so the folder is tested
    // again before a dialog gets it.
    if (!gemerkt.isEmpty() && QFileInfo(gemerkt).isDir()) return gemerkt;
    const QString ergebnisse = DokumenteUnterordner(QStringLiteral("RESULTS"), true, false);
    return QFileInfo(ergebnisse).isDir() ? ergebnisse
                                         : DokumenteUnterordner(QString(), true, false);
}

bool DateiVorhanden(const QString& datei) {
    const QFileInfo info(datei);
    return !datei.isEmpty() && info.dir().exists() && info.isFile();
}

bool UeberschreibenBestaetigen(const QString& datei) {
    // Resolves to the overload with two texts, so the question shows the file under its own path.
    return UeberschreibenBestaetigen(datei, datei);
}

bool UeberschreibenBestaetigen(const QString& datei, const QString& anzeige) {
    if (!QFileInfo::exists(datei)) return true;
    // Only an explicit Yes permits overwriting; every other answer counts as a refusal.
    return Meldung(QStringLiteral("Datei existiert ! ") + kCrLf + anzeige +
                       QStringLiteral(" Überschreiben ?"),
                   2) == MeldungsErgebnis::Ja;
}

bool TextdateiAnlegen(bool frage, const QString& name, QSaveFile& ausgabe) {
    if (frage && !UeberschreibenBestaetigen(name)) return false;
    const QString fehlerText =
        QStringLiteral("Datei ") + name + QStringLiteral(" kann nicht angelegt werden !");
    ausgabe.setFileName(name);
    // The first attempt needs no folder check: only when opening fails is the folder part created
    // and the opening tried once more.
    if (ausgabe.open(QIODevice::WriteOnly)) return true;
    const QString ordner = OrdnerTeil(name).trimmed();
    if (ordner.isEmpty()) return false;
    if (!QDir().mkpath(ordner)) {
        Meldung(QStringLiteral("Ordner: ") + ordner +
                    QStringLiteral(" kann nicht angelegt werden !"),
                1);
        return false;
    }
    if (ausgabe.open(QIODevice::WriteOnly)) return true;
    Meldung(fehlerText, 1);
    return false;
}

void SchreibrechtePruefen(const QString& ordner, bool zeigen, QString& fehler) {
    // KeineSchreibrechte takes any text left in here as a failure, so an old value of the caller
    // must go first.
    fehler.clear();
    QString meldung;
    // A fresh temporary name in the folder: an existing user file is never overwritten or
    // deleted by the test, and the file removes itself.
    QString basis = ordner;
    if (!basis.endsWith(u'/')) basis += u'/';
    QTemporaryFile probe(basis + QStringLiteral("durmex_schreibtest_XXXXXX.tmp"));
    if (!probe.open() || !QFileInfo::exists(probe.fileName())) {
        fehler = ordner;
        meldung = StringTabellenText("Keine Schreibrechte für Verzeichnis:") +
                  QStringLiteral(": ") + ordner;
    }
    if (fehler.isEmpty()) return;
    // The failure is traced even when `zeigen` is off, so silent checks still leave a mark in the
    // program log.
    ProgrammprotokollSchritt(meldung);
    if (zeigen) Meldung(meldung, 1);
}

bool KeineSchreibrechte(const QString& ordner, bool zeigen) {
    QString fehler;
    SchreibrechtePruefen(ordner, zeigen, fehler);
    return !fehler.isEmpty();
}

QString DateinamenPraefixEinfuegen(const QString& pfad, const QString& praefix) {
    // "/a/b.txt" with the prefix "x_" becomes "/a/x_b.txt"; without a "/" the prefix simply leads
    // the name.
    return OrdnerTeil(pfad) + praefix + pfad.mid(OrdnerTeil(pfad).size());
}

bool IstExcelBlattName(const QString& name) {
    return name.contains(u'$') && !name.contains(u'[');
}

QString TabellenNameAusDatei(const QString& datei) {
    QString name = datei;
    const QFileInfo info(datei);
    const QString endung = info.suffix().isEmpty() ? QString() : u'.' + info.suffix().toUpper();
    if (endung == u".DBF" || endung == u".DB" || info.isFile()) {
        // The extra 1 removes the dot: "KUNDEN.DBF" loses four characters and becomes "KUNDEN".
        // For other extensions this happens only if the file exists, so a dot inside a plain table
        // name survives.
        if (!info.suffix().isEmpty()) name.chop(info.suffix().size() + 1);
    }
    // Tested on the shortened name: "Tabelle1$" becomes "[Tabelle1$]", while names already holding
    // a quote or "[" stay as they are.
    if (IstExcelBlattName(name) && !name.contains(u'"') && !name.contains(u'['))
        name = u'[' + name + u']';
    return name;
}

QString TextDateiFilter() {
    return StringTabellenText("Textdateien|*.TXT") + u'|' + StringTabellenText("Alle Dateien|*.*");
}

QString DateiVersionsText(bool mitBuild, bool zeigen, const QString& datei,
                          const QString& praefix) {
    // Canonical paths resolve links and relative parts, so the executable is recognised however
    // its path is written. An empty name also stands for the program.
    const bool programm = datei.isEmpty() || QFileInfo(datei).canonicalFilePath() ==
                                                 QFileInfo(AusfuehrbarePfad()).canonicalFilePath();
    const QString datum =
        programm ? ProgrammDatumQuelle(mitBuild) : DatumUhrText(QFileInfo(datei).lastModified());
    if (!zeigen) return praefix + datum;
    const QString text = praefix + kCrLf + datum;
    Meldung(text, 0);
    return text;
}

QString ProgrammVersionsText(bool mitBuild, bool zeigen) {
    return DateiVersionsText(mitBuild, zeigen, AusfuehrbarePfad(), QStringLiteral("Version: "));
}

QString DruckKopfzeile(bool mitSeite) {
    // Counts every header, even one printed without its page number. The step comes before the
    // text is built, so a counter at 4 prints " S. 5".
    ++DruckSeitenZaehler;
    QString text = ProduktName + u'(' + HerstellerText + u'-' + ProgrammDatumQuelle(true) + u')';
    if (DienstOptionen.datumKennung) text += u' ' + DatumText();
    if (DienstOptionen.zeitKennung) text += u' ' + ZeitText();
    if (mitSeite) text += QStringLiteral(" S. ") + QString::number(DruckSeitenZaehler);
    return text;
}

QString BenutzerAngabenText() {
    if (!DienstOptionen.betreiberKennung) return QString();
    QStringList teile;
    for (const QString& t :
         {DienstOptionen.betreiber, DienstOptionen.abteilung, DienstOptionen.unternehmen})
        if (!t.isEmpty()) teile << t;
    return teile.join(u'-');
}

void Warten(qint64 ms, bool pumpen) {
    const qint64 start = TickZaehler();
    // The comparison includes equality, so the wait ends only when the difference exceeds `ms`:
    // from tick 100 with 50 ms, at 151 or later. With `pumpen`, message handlers run inside this
    // loop, so callers must expect state to change meanwhile.
    while (TickZaehler() - start <= ms) {
        if (pumpen)
            NachrichtVerarbeiten();
        else
            std::this_thread::yield();
    }
}

void WartenOhneNachrichten(qint64 ms) {
    Warten(ms, false);
}

// The first step whose upper limit holds n wins, so the table must stay sorted by limit: 400
// passes 250 and gives 25. Beyond the table n / 500 applies, 1000000 giving 2000. The result is at
// least 1 even for n = 0, so it can serve as a divisor.
int FortschrittSchrittweite(int n) {
    if (n < 0) return 10;
    struct Stufe {
        int bis;
        int weite;
    };
    static constexpr Stufe kStufen[] = {
        {10, 1},      {20, 2},        {30, 3},        {40, 4},     {50, 5},
        {250, 10},    {500, 25},      {700, 50},      {2500, 100}, {25000, 250},
        {50000, 500}, {100000, 1000}, {300000, 1500},
    };
    for (const Stufe& s : kStufen)
        if (n <= s.bis) return s.weite;
    return n / 500;
}

int FeldtypZahlArt(int metaTyp) {
    switch (metaTyp) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return 1;
    case QMetaType::Double:
    case QMetaType::Float:
        return 2;
    // Whatever is not listed counts as non-numeric, including Bool and the character types.
    default:
        return 0;
    }
}

int DBGridSpaltenbreite(int ziffern, int nullBreite, int ueberhang) {
    // Digits overlap by the overhang, which is added back once for the last one. With zero width 7
    // and overhang 1, 8 digits give 8 * 6 + 1 + 5 = 54; 2 digits give 18, raised to 20.
    return std::max(20, ziffern * (nullBreite - ueberhang) + ueberhang + 5);
}

void DiagnoseTextSetzen(const QString& text) {
    DiagnoseText = text;
    // Cleared so that a supplement from an earlier diagnosis cannot appear beside the new text.
    DiagnoseZusatzText.clear();
}

void EntwicklungsumgebungPruefen() {
    Entwicklungsumgebung = EntwicklerFehlerAnzeigen = DiagnoseEinstellung();
}

void TestbenutzerPruefen() {
    // Reads Entwicklungsumgebung, so EntwicklungsumgebungPruefen has to run first, as ZintoolStart
    // does.
    Testbenutzermodus = Entwicklungsumgebung && DiagnoseEinstellung();
}

bool KeinTestbenutzer() {
    return !Testbenutzermodus;
}

void ZintoolStart() {
    StartFensterZeigen();
    ProgrammprotokollSchritt(QStringLiteral("initialization zintool1 - Anfang"));
    EntwicklungsumgebungPruefen();
    ProgrammprotokollSchritt(QStringLiteral("initialization zintool1 - Test Entwicklungsumgebung"));
    TestbenutzerPruefen();
    ProgrammprotokollSchritt(QStringLiteral("initialization zintool1 - Kontrolle Testuser"));
    AnalyseEndeVorgabe = JetztZeit();
    // Derived from the end just stored instead of a second clock reading, so the two defaults lie
    // exactly 365 days apart.
    AnalyseStartVorgabe = AnalyseEndeVorgabe.addDays(-365);
    ProgrammprotokollSchritt(
        QStringLiteral("initialization zintool1 - Initialisierung Formateinstellungen"));
    ProgrammprotokollSchritt(QStringLiteral("initialization zintool1 - Ende"));
}
