/*
 * Keeps the open project and the sample settings in two global records and builds file paths from
 * them. At start-up ProjekteInitialisieren fills both records with defaults and then reads the
 * remembered project path from the INI file; ProjekteFinalisieren writes that path back.
 * ProjektDateiPfad takes the folder and the name prefix from Projektdaten at the moment of the
 * call, so the record has to be filled before a report path is asked for.
 */
#include "projektdaten.h"

#include "datumtext.h"
#include "homeordner.h"
#include "inidatei.h"
#include "meldung.h"
#include "stringtabelle.h"
#include "textbereinigung.h"
#include "uhr.h"

#include <QDir>

TTLX_Projektkonfiguration Projektdaten;
TTLX_Stichprobenkonfiguration Stichprobendaten;
int StichprobenHistorieWahl = 0;

namespace {
const QString Sektion = QStringLiteral("Optionen");
const QString PfadSchluessel = QStringLiteral("TLX_Projektpfadkomplett");
} // namespace

void ErgebnisOrdnerSetzen() {
    Projektdaten.TLX_Projektname = QStringLiteral("DUR-MEX ");
    Projektdaten.TLX_Projektordner = DokumenteUnterordner(QStringLiteral("RESULTS"), false, false);
}

void ProjektVorgabenSetzen() {
    // One reading of the clock serves the dates below, so start, state and observation begin agree
    // exactly.
    const TDateTime jetzt = JetztWert();
    // A fresh record starts from the member defaults, so fields not set here, such as the
    // censoring and classing kinds, go back to 0 when it replaces Stichprobendaten.
    TTLX_Stichprobenkonfiguration s;
    s.TLX_Ereignisbeschreibung = StringTabellenText("Ereignis");
    s.TLX_Stichprobenbeschreibung = StringTabellenText("Auswertung Motorausfälle");
    s.TLX_Stichprobenkommentar = StringTabellenText("Im Auftrag von Herrn ") +
                                 StringTabellenText("Mustermann");
    s.TLX_LDMerkmal = StringTabellenText("TKM");
    s.TLX_Objektbeschreibung = StringTabellenText("Fahrzeug ");
    s.TLX_UntereKlassenGrenze = 0;
    s.TLX_ObereKlassenGrenze = 1000;
    s.TLX_KlassenBreite = 100;
    s.TLX_KlassenSchrittbreite = 1;
    s.TLX_KlassenAnzahl = 10;
    s.TLX_Objektanzahl = 10;
    s.TLX_Ereignisanzahl = 10;
    s.TLX_Beobachtungsbeginn = jetzt;
    s.TLX_Nevada_Periodenart = 3;
    s.TLX_Nevada_Startzahl_Verkauf = 1;
    s.TLX_Nevada_Startdatum_Verkauf = jetzt;
    s.TLX_Nevada_Periodenanzahl_Verkauf = 10;
    s.TLX_Nevada_Periodenintervall_Verkauf = 1;
    s.TLX_Nevada_Startzahl_Ausfall = 1;
    s.TLX_Nevada_Startdatum_Ausfall = jetzt;
    s.TLX_Nevada_Periodenanzahl_Ausfall = 10;
    s.TLX_Nevada_Periodenintervall_Ausfall = 1;
    Stichprobendaten = s;

    // The next line replaces the whole record, so the path is saved here and put back at the end.
    // ErgebnisOrdnerSetzen has to run after the replacement, or its name and folder would be lost.
    const QString pfad = Projektdaten.TLX_Projektpfadkomplett;
    Projektdaten = TTLX_Projektkonfiguration{};
    ErgebnisOrdnerSetzen();
    Projektdaten.TLX_Projektbeschreibung = StringTabellenText("Beispielprojekt");
    Projektdaten.TLX_Projektbearbeiter = StringTabellenText("KXV-Orlenz");
    Projektdaten.TLX_Projektauftraggeber = StringTabellenText("Musterfabrik");
    Projektdaten.TLX_Projektstartdatum = jetzt;
    Projektdaten.TLX_Projektstand = jetzt;
    Projektdaten.TLX_Projektpfadkomplett = pfad;
}

QString ProjektDateiPfad(const QString& unterordner, const QString& name, const QString& endung,
                         bool mitProjektname, bool anlegen) {
    // The project folder is a folder whether or not its name ends with the separator.
    QString basis = PfadVerbinden(Projektdaten.TLX_Projektordner, QString());
    // The added slash makes the subfolder itself, not its parent, the part that is cut out and
    // created below.
    if (!unterordner.isEmpty()) basis = PfadVerbinden(basis, unterordner) + u'/';
    const QString ordner = basis.left(basis.lastIndexOf(u'/') + 1);
    if (anlegen && !ordner.isEmpty() && !QDir(ordner).exists() && !QDir().mkpath(ordner)) {
        basis = PfadVerbinden(Projektdaten.TLX_Projektordner, QString());
        Meldung(QStringLiteral("Ordner: \r\n") + ordner + QStringLiteral("\r\n kann nicht angelegt werden !"), 1);
    }
    QString datei = name;
    if (!datei.isEmpty() && mitProjektname) datei = Projektdaten.TLX_Projektname + u'_' + datei;
    // Cleaning covers the project-name prefix too and comes before the extension is added, so the
    // dot survives.
    datei = FeldnameBereinigen(datei);
    if (!endung.isEmpty()) datei += u'.' + endung;
    return PfadVerbinden(basis, datei);
}

QString ProjektReportDatei() {
    return ProjektDateiPfad({}, StringTabellenText("Ergebnisreport"), QStringLiteral("RTF"), true, true);
}

QString ProjektEinzelreportDatei() {
    const QString stempel = JetztZeit().toString(QStringLiteral("yyyyMMddhhmmss"));
    return ProjektDateiPfad({}, stempel + u'_' + StringTabellenText("Einzelreport"), QStringLiteral("RTF"),
                            true, true);
}

void ProjektpfadSichern(QChar modus) {
    TIniDatei ini(ProgrammIniDatei());
    // A missing key gives an empty path; letters other than R and W do nothing.
    if (modus == u'R')
        Projektdaten.TLX_Projektpfadkomplett = ini.ReadString(Sektion, PfadSchluessel, {});
    else if (modus == u'W')
        ini.WriteString(Sektion, PfadSchluessel, Projektdaten.TLX_Projektpfadkomplett);
}

void ProjekteInitialisieren() {
    ProjektVorgabenSetzen();
    ProjektpfadSichern(u'R');
}

void ProjekteFinalisieren() { ProjektpfadSichern(u'W'); }
