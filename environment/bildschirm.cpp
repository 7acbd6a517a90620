/*
 * Converts a DPI value into scaling percentages, factors and pixel sizes, and keeps the
 * process-wide settings for graphic export and batch runs beside a few text helpers. The overloads
 * without a DPI argument pass on AktuelleDPI, which is the value BildschirmStart remembered or
 * else a fresh monitor query. SkalierungProzent is the base of the percentages and factors, and
 * DPIModusAktiv decides whether most sizes are scaled at all.
 */
#include "bildschirm.h"

#include "dienstoptionen.h"
#include "meldung.h"
#include "runden.h"

#include <QLocale>
#include <cmath>

// Zero means nothing is remembered yet, and AktuelleDPI then asks the monitor on each call.
int GemerkteDPI = 0;
std::array<QString, DatMatZeilen> ErgebnisZeilentexte;
int GrafikExportBreiteAktuell = 800;
int GrafikExportHoeheAktuell = 600;
bool GrafikExportKlein = false;
int GrafikExportSchrift = 10;
bool GrafikExportDrehen = false;
int GrafikExportArt = 0;

// Leaves the export size alone; GrafikExportGroesseSetzen sets that.
void GrafikExportEinstellungenZuruecksetzen() {
    GrafikExportSchrift = 10;
    GrafikExportDrehen = false;
    GrafikExportArt = 0;
}
bool BatchLauf = false;
bool BatchAnalyse = false;
int LaufZaehler = 1;

Port<TMonitorAngaben()> MonitorAbfrage("MonitorAbfrage", PortBedarf::Programm,
                                       [] { return TMonitorAngaben{}; });

int AktuelleDPI() {
    return GemerkteDPI > 0 ? GemerkteDPI : MonitorAbfrage().dpi;
}

int SkalierungProzent(int dpi) {
    // Adding 95 makes the integer division round up: 96 DPI gives 100, 97 gives 102, 120 gives
    // 125.
    return (dpi * 100 + 95) / 96;
}
int SkalierungProzent() {
    return SkalierungProzent(AktuelleDPI());
}

double SkalierungBruch(int dpi) {
    return SkalierungProzent(dpi) / 100.0;
}
double SkalierungBruch() {
    return SkalierungBruch(AktuelleDPI());
}

bool HoheSkalierung(int dpi) {
    // Reached from 120 DPI on; 119 DPI gives 124 percent and stays below.
    return SkalierungProzent(dpi) >= 125;
}
bool HoheSkalierung() {
    return HoheSkalierung(AktuelleDPI());
}

bool DPIModusAktiv(int dpi) {
    return DienstOptionen.dpiModusAktivieren && HoheSkalierung(dpi);
}
bool DPIModusAktiv() {
    return DPIModusAktiv(AktuelleDPI());
}

double SkalierungsFaktor(int dpi) {
    // Exactly 1.0 unless the option is switched on and the scaling reaches 125 percent.
    return DPIModusAktiv(dpi) ? SkalierungBruch(dpi) : 1.0;
}
double SkalierungsFaktor() {
    return SkalierungsFaktor(AktuelleDPI());
}

namespace {

// Products like 10 × 1.25 must not lose the exact .5 or whole values to binary fractions.
double Produkt(int wert, int prozent) {
    return static_cast<double>(wert) * prozent / 100.0;
}

} // namespace

// With the DPI mode active, 10 at 120 DPI is 12.5 and becomes 13; otherwise the value comes back
// unchanged.
int SkaliertAufrunden(int wert, int dpi) {
    const int prozent = DPIModusAktiv(dpi) ? SkalierungProzent(dpi) : 100;
    return static_cast<int>(std::ceil(Produkt(wert, prozent)));
}
int SkaliertAufrunden(int wert) {
    return SkaliertAufrunden(wert, AktuelleDPI());
}

// Unlike SkaliertAufrunden, this scales whether or not the DPI mode is active.
int SkaliertRunden(int wert, int dpi) {
    return RundenGeradeInt(Produkt(wert, SkalierungProzent(dpi)));
}
int SkaliertRunden(int wert) {
    return SkaliertRunden(wert, AktuelleDPI());
}

// Uses the exact ratio to 96 DPI, not the rounded-up percentage. 10 at 120 DPI gives 13, and a
// factor of 1.5 then makes 19.5, rounded up to 20. A factor of zero or less means no further
// scaling.
int DPIGroesseSkalieren(int groesse, double faktor, int dpi) {
    if (!DPIModusAktiv(dpi)) return groesse;
    // Integer multiply-divide: to the nearest integer with halves away from zero.
    const int s = static_cast<int>(RundenWeg(static_cast<double>(groesse) * dpi / 96.0));
    return faktor > 0 ? static_cast<int>(std::ceil(faktor * s)) : s;
}
int DPIGroesseSkalieren(int groesse, double faktor) {
    return DPIGroesseSkalieren(groesse, faktor, AktuelleDPI());
}

bool SkalierungPruefen(bool zeigen, int dpi) {
    const int prozent = SkalierungProzent(dpi);
    // Both limits are included, which is 96 to 192 DPI; 95 gives 99 percent and 193 gives 202.
    if (prozent >= 100 && prozent <= 200) return true;
    if (zeigen) {
        MeldungImmer(QStringLiteral("Die im Windows eingestellte Skalierung von ") +
                         QString::number(prozent) + QStringLiteral(" %") +
                         QStringLiteral("\r\nwird vom Programm nicht vollständig  unterstützt."
                                        "\r\nBitte wählen Sie nach Möglichkeit eine Skalierung "
                                        "im Bereich von ") +
                         QStringLiteral("100") + QStringLiteral(" bis ") + QStringLiteral("200") +
                         QStringLiteral(" %"),
                     0);
    }
    return false;
}
bool SkalierungPruefen(bool zeigen) {
    return SkalierungPruefen(zeigen, AktuelleDPI());
}

// The resolution is queried afresh while the DPI may be the remembered one, for example
// "1920|1080|96".
QString MonitorKennung() {
    const TMonitorAngaben m = MonitorAbfrage();
    return QString::number(m.breite) + u'|' + QString::number(m.hoehe) + u'|' +
           QString::number(AktuelleDPI());
}

QString BildschirmText() {
    const TMonitorAngaben m = MonitorAbfrage();
    return QStringLiteral("Bildschirmauflösung (BxH): ") + QString::number(m.breite) +
           QStringLiteral(" x ") + QString::number(m.hoehe) + QStringLiteral(" DPI = ") +
           QString::number(AktuelleDPI());
}

QString SkalierungText() {
    return QStringLiteral("DPI Scaling: ") + QString::number(SkalierungProzent()) +
           QStringLiteral(" % -> Skalierungsfaktor = ") +
           QString::number(SkalierungsFaktor(), 'g', 15);
}

void BildschirmStart() {
    // Stored before the check, which reads it through AktuelleDPI.
    GemerkteDPI = MonitorAbfrage().dpi;
    SkalierungPruefen(true);
}

int ZeilenhoeheAusSchrift(int schriftGroesse) {
    const int basis = DienstOptionen.treeZeilenHoehePlus;
    // The base height covers fonts up to size 5; each further size adds one, so size 9 adds 4.
    return schriftGroesse < 5 ? basis : basis + schriftGroesse - 5;
}

void ErgebnisZeilentexteLeeren() {
    for (auto& t : ErgebnisZeilentexte)
        t.clear();
}

void GrafikExportGroesseSetzen(bool klein) {
    GrafikExportKlein = klein;
    GrafikExportBreiteAktuell = klein ? 600 : DienstOptionen.grafikExportBreite;
    GrafikExportHoeheAktuell = klein ? 400 : DienstOptionen.grafikExportHoehe;
}

QString GrafikExportGroesseText() {
    return QStringLiteral("Grafikexport (BxH)=") +
           QString::number(DienstOptionen.grafikExportBreite) + u'x' +
           QString::number(DienstOptionen.grafikExportHoehe);
}

bool SicherungsTag(int tag) {
    return tag == 0 || tag == 6 || tag == 7 || tag == 9 || tag == 55;
}

QString ZahlMitTausendertrennung(qint64 zahl) {
    QLocale l;
    // Forces grouping even if the default locale omits it: 1234567 becomes "1.234.567" under a
    // German locale.
    l.setNumberOptions(l.numberOptions() & ~QLocale::OmitGroupSeparator);
    return l.toString(zahl);
}

// Gives the 1-based place in the table without regard to case, so "YMD" is 2; 255 marks an unknown
// pattern.
Byte DatumsReihenfolge(const QString& muster) {
    static const char* const kMuster[] = {"dmy", "ymd", "ydm", "myd", "dym"};
    const QString klein = muster.toLower();
    for (Byte i = 0; i < 5; ++i)
        if (klein == QLatin1String(kMuster[i])) return static_cast<Byte>(i + 1);
    return 255;
}

bool BatchAnalyseAktiv() {
    return BatchLauf || BatchAnalyse;
}
// Looks at the run counter, not at BatchLauf, so a first run with only BatchLauf set gives false
// here but true in BatchAnalyseAktiv.
bool BatchOderMehrfachlauf() {
    return LaufZaehler > 1 || BatchAnalyse;
}

// Both arguments must be different strings, because the target is emptied before the source is
// read.
void TextZuweisen(QString& ziel, const QString& quelle) {
    ziel.clear();
    ziel = quelle;
}
void TextUebernehmen(QString& ziel, const QString& quelle) {
    ziel = quelle;
}

void TextAnhaengen(QString& ziel, const QString& quelle) {
    ziel += quelle;
}
void KurzTextZuweisen(QString& ziel, const QString& quelle, int maxLaenge) {
    ziel = quelle.left(maxLaenge);
}
// The limit applies to the joined text: "abc" and "def" with 5 give "abcde".
void KurzTextAnhaengen(QString& ziel, const QString& quelle, int maxLaenge) {
    ziel = (ziel + quelle).left(maxLaenge);
}
