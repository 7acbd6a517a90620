/*
 * Small helpers that mostly compute a value from their arguments, the clock or the locale. The
 * margin functions go from the millimetre globals of druckraender.h through `DruckerPunkteJe100mm`
 * to printer pixels, so they follow the last values read there. The diagnostic steps share
 * `DiagnoseText`, and `DateiwerkzeugeStart` has to run before the first optional step that should
 * reach the trace, because `Ablaufverfolgung` is off until then.
 */
#include "dateiwerkzeuge.h"

#include "druckraender.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "runden.h"
#include "stringtabelle.h"
#include "uhr.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <cmath>
#include <exception>
#include <typeinfo>

bool Ablaufverfolgung = false;

// The default answer 0 leads `DruckerPunkteJe100mm` to its fixed value 100.
Port<int(int)> DruckerPunkteJeZoll("DruckerPunkteJeZoll", PortBedarf::Programm,
                                   [](int) { return 0; });

void DateiPfadZerlegen(const QString& pfad, QString& ordner, QString& name, QString& endung) {
    // Without a "/" the index is -1, so the folder becomes empty and the whole text is the name.
    const qsizetype trenner = pfad.lastIndexOf(u'/');
    ordner = pfad.left(trenner + 1);
    name = pfad.mid(trenner + 1);
    const qsizetype punkt = name.lastIndexOf(u'.');
    endung = punkt < 0 ? QString() : name.mid(punkt);
    // "/a/b.tar.gz" gives "/a/", "b.tar" and ".gz"; "b." keeps its dot in the name and also
    // returns "." as extension; ".profile" leaves an empty name.
    if (endung.size() > 1) name.chop(endung.size());
}

QString OrdnerAufProgrammLaufwerk(const QString& ordner) {
    return QFileInfo(ordner).isDir() ? ordner : QString();
}

qint64 DateiGroesse(const QString& datei) {
    const QFileInfo info(datei);
    return info.isFile() ? info.size() : -1;
}

QDateTime DateiDatum(const QString& datei) {
    return QFileInfo(datei).lastModified();
}

int ExcelDateiFormat(const QString& datei) {
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung == u"xlsb") return 50;
    if (endung == u"xlsm") return 52;
    if (endung == u"xls") return 56;
    return 51;
}

namespace {

// The locale's long time format without its time-zone part.
QString LangeZeitFormat(const QLocale& l) {
    QString format = l.timeFormat(QLocale::LongFormat);
    // In Qt time formats "t" stands for the time zone; trimming then drops the blank that
    // separated it, so "HH:mm:ss t" becomes "HH:mm:ss".
    format.remove(u't');
    return format.trimmed();
}

// The locale's short date format with a four-digit year, as the program's date texts show it.
QString KurzesDatumFormat(const QLocale& l) {
    QString format = l.dateFormat(QLocale::ShortFormat);
    // The test is needed because replacing "yy" inside "yyyy" would double it to eight letters;
    // "dd.MM.yy" becomes "dd.MM.yyyy".
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

} // namespace

QString DatumZeitLokal(const QDateTime& zeit) {
    const QLocale l;
    return l.toString(zeit.date(), KurzesDatumFormat(l)) + u' ' +
           l.toString(zeit.time(), LangeZeitFormat(l));
}

QString DatumText() {
    const QLocale l;
    return l.toString(JetztZeit().date(), KurzesDatumFormat(l));
}

QString ZeitText() {
    const QLocale l;
    return l.toString(JetztZeit().time(), LangeZeitFormat(l));
}

QString DatumZeitText() {
    return DatumText() + u'/' + ZeitText();
}

int DruckerPunkteJe100mm(int achse) {
    if (DruckerPunkteJeZoll(72) < 1) return 100;
    // An inch has 25.4 mm, and the cast cuts the fraction: 300 dpi gives 1181.
    return static_cast<int>(DruckerPunkteJeZoll(achse) * 100 / 25.4);
}

int DruckRandPixel(int achse, int millimeter) {
    // Integer division cuts toward zero. With 1181 pixels per 100 mm, 20 mm gives 1181 × 15 / 100
    // = 177, 5 mm gives 0, and 3 mm gives -23 and therefore 5.
    const int pixel = DruckerPunkteJe100mm(achse) * (millimeter - 5) / 100;
    return pixel < 0 ? 5 : pixel;
}

int DruckRandLinks() {
    return DruckRandPixel(72, LiRandMM);
}
int DruckRandRechts() {
    return DruckRandPixel(72, ReRand);
}
int DruckRandOben() {
    return DruckRandPixel(0, ObRandMM);
}
int DruckRandUnten() {
    return DruckRandPixel(0, UnRand);
}

int ZollNachMetrisch(double wert) {
    return RundenGeradeInt(wert * 2.54);
}

int SchriftFaktor(double schriftGroesse) {
    // Size 10 gives 66; size 8 gives exactly 82.5, which goes to the even 82.
    return RundenGeradeInt(11.0 / schriftGroesse * 60.0);
}

int GroessererWert(int a, int b) {
    return a > b ? a : b;
}
int KleinererWert(int a, int b) {
    return a < b ? a : b;
}

void DiagnoseSchritt(const QString& text) {
    DiagnoseText = text;
    ProgrammprotokollSchritt(text);
}

void DiagnoseSchrittOptional(const QString& text) {
    DiagnoseText = text;
    if (Ablaufverfolgung) ProgrammprotokollSchritt(text);
}

QString AusnahmeText() {
    const std::exception_ptr ausnahme = std::current_exception();
    if (!ausnahme) return QString();
    QString text;
    // An `exception_ptr` cannot be inspected directly, so it is thrown again and caught here by
    // type; exceptions not derived from `std::exception` get a fixed text. The spelling of the
    // type name depends on the compiler.
    try {
        std::rethrow_exception(ausnahme);
    } catch (const std::exception& e) {
        text = QString::fromLatin1(typeid(e).name()) + QStringLiteral(": ") +
               QString::fromLocal8Bit(e.what());
    } catch (...) {
        text = QStringLiteral("Unbekannte Ausnahme");
    }
    return text.left(8192);
}

bool ImportSchalterIR(const QStringList& argumente) {
    return !argumente.isEmpty() && argumente.first().toUpper() == u"/IR";
}

bool ImportSchalterIR() {
    // The argument list needs an application object; before one exists the switch counts as not
    // given.
    if (!QCoreApplication::instance()) return false;
    // Element 0 is the program itself, so it is dropped before the test.
    return ImportSchalterIR(QCoreApplication::arguments().mid(1));
}

QString ProduktVarianteCode() {
    return LogischerProgrammName();
}
QString ProduktVariante() {
    return ProduktVarianteCode();
}

void DateiwerkzeugeStart() {
    Ablaufverfolgung = AblaufverfolgungSchalter();
}
