/*
 * Provides the services behind the main window's actions: ports with built-in functions for
 * dialogs and program-wide calls, the work that follows a newly read sample, and the data for web
 * addresses, the protocol mail and calendar entries. A chosen text sample passes from
 * StichprobenWahl through DateiNachArtOeffnen to StichprobeTextLesen, which announces success by a
 * message. StichprobeGelesenVerarbeiten then brings project panel, data sheets and sample list
 * into line with the shared sample state. Several built-in functions do nothing or return an empty
 * name, so callers must cope with that.
 */
#include "hauptdienste.h"

#include "grafrec.h"
#include "hauptfensterregeln.h"
#include "hilfe.h"
#include "homeordner.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "stichprobendienste.h"
#include "stichprobeneingabe.h"
#include "stichprobenliste.h"
#include "stringtabelle.h"
#include "uhr.h"
#include "werkzeuge.h"

#include <QUrl>

QString ProEinzelReportNameIntern;
Port<QString()> ReportDateiName("ReportDateiName", PortBedarf::Programm, [] { return QString(); });
Port<QString()> EinzelreportDateiName("EinzelreportDateiName", PortBedarf::Programm,
                                      [] { return QString(); });

// The null test comes first, so the two counts are read only from an existing record.
bool DiagrammDatenVorhanden() { return GrafRec && GrafRec->nPts >= 1 && GrafRec->nGroup >= 1; }

Port<void(const QString&)>
    StichprobenWahl("StichprobenWahl", PortBedarf::Programm, [](const QString&) {
        const QString datei = DateiverweisDialog(
            true, StringTabellenText("Textstichprobe auswählen"), TextDateiFilter(),
            QStringLiteral("TXT"), InitialDirMerken(QString()), 0);
        // An empty name means that nothing was chosen: the remembered folder stays as it is and no
        // file is opened.
        if (datei.isEmpty()) return;
        InitialDirMerken(datei);
        DateiNachArtOeffnen(datei, true);
    });
Port<bool(const QString&, bool)> DateiNachArtOeffnen("DateiNachArtOeffnen", PortBedarf::Vorgabe,
                                                     [](const QString& datei, bool lesen) {
                                                         // Serves only reading of file kind 1 and refuses
                                                         // everything else with false. The result tells
                                                         // whether the kind was served, not whether the
                                                         // sample could be read.
                                                         if (!lesen || DateiArtAusDatei(datei) != 1)
                                                             return false;
                                                         StichprobeTextLesen(datei);
                                                         return true;
                                                     });
Port<void()> StichprobeBegrenzen("StichprobeBegrenzen", PortBedarf::Programm, [] {});
Port<void()> StichprobeSpeichern("StichprobeSpeichern", PortBedarf::Programm, [] {});
Port<void()> DiagrammFensterZeigen("DiagrammFensterZeigen", PortBedarf::Programm, [] {});
Port<void()> InfoAnzeigen("InfoAnzeigen", PortBedarf::Programm,
                          [] { ProgrammVersionsText(true, true); });
Port<void(bool)> UpdateSuchen("UpdateSuchen", PortBedarf::Vorgabe, [](bool) {});
Port<void(int)> HilfeAufrufen("HilfeAufrufen", PortBedarf::Vorgabe,
                              [](int kontext) { HilfeBefehl(1, kontext); }); // 1: context topic
Port<void()> ProgrammResetAusfuehren("ProgrammResetAusfuehren", PortBedarf::Programm, [] {});

bool StichprobeTextLesen(const QString& datei) {
    TStichprobenobjekt objekt;
    if (!objekt.StichprobeAusTextdatei(datei)) return false;
    // Sent only after a successful read, so a file that fails starts no follow-up work in the main
    // window.
    HauptformNachricht(Nachricht::StichprobeGelesen);
    return true;
}

// A negative number stands for no current sample. The upper end is not tested here, so code that
// indexes Stichprobenliste has to compare with StichprobenlisteAnzahl itself.
bool StichprobeAktiv() { return AktStichNummer >= 0 && StichprobeEingelesen(); }

QString StatusStichprobenText() {
    return StichprobeAktiv() ? AktuelleStichprobenbezeichnung()
                             : QStringLiteral("Keine aktive Stichprobe");
}

void StichprobeGelesenVerarbeiten(THauptfensterEinstellungen& e, TProjektRahmenDienst& projekt,
                                  TDatenblattRahmenDienst& datenblatt,
                                  TStichListenRahmenDienst& liste,
                                  const std::function<void()>& statusleiste) {
    projekt.GrenzenZuweisung();
    projekt.ModellwahlPruefen();
    const bool ausDatenblatt = DatenmatrixArt == u'X';
    // A sample that came from a data sheet ('X') is not remembered again, and further down it gets
    // neither a recent-file entry nor a new sheet.
    if (!ausDatenblatt) AktuelleStichprobeMerken();
    datenblatt.StichprobeToExcelBlatt();
    statusleiste();
    if (!ausDatenblatt && StichprobeAktiv() && AktStichNummer < StichprobenlisteAnzahl) {
        const TStichprobenobjekt& s = *Stichprobenliste[static_cast<size_t>(AktStichNummer)];
        // For kind 'M' the name is left empty, so no source file is put on the recent list; for
        // other kinds the file must still exist.
        const QString datei = DatenmatrixArt == u'M' ? QString() : s.ReadDatenQuelle();
        if (DateiVorhanden(datei)) LetzteDateiMerken(e, datei);
        const QString blatt = s.ReadBezeichnung();
        // Searching by name first keeps a sample that is read again from getting a second sheet.
        // After creating one the search is repeated, because StichprobeInAktivesBlatt takes no
        // sheet name and would otherwise write into whichever sheet is active.
        if (!datenblatt.Blattsuche(blatt)) {
            datenblatt.NeueExcelSeite(blatt);
            if (datenblatt.Blattsuche(blatt)) datenblatt.StichprobeInAktivesBlatt();
        }
    }
    liste.StichListeAktualisieren();
}

bool WebAdresseErlaubt(const QString& adresse) {
    // Strict mode refuses malformed input instead of repairing it. A bare host name has no scheme
    // and is refused like a file or mail address, and a scheme without a host fails the last test.
    const QUrl url(adresse.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    return url.isValid() && (schema == QStringLiteral("http") || schema == QStringLiteral("https")) &&
           !url.host().isEmpty();
}

QString WebAdresseAbgelehntText(const QString& adresse) {
    // Blanks alone count as no address set. The function does not check the address itself; it
    // expects one that WebAdresseErlaubt has refused, and quotes it untrimmed.
    if (adresse.trimmed().isEmpty())
        return QStringLiteral("Für diese Schaltfläche ist keine Web-Adresse eingestellt.");
    return QStringLiteral("Die Adresse \"%1\" ist keine Web-Adresse (http oder https) und wird "
                          "nicht geöffnet.")
        .arg(adresse);
}

// Only fills the record, with lines separated by "\r\n" and the protocol given as a file name;
// sending is up to the caller.
TProtokollMail ProtokollMail() {
    TProtokollMail m;
    m.betreff = QStringLiteral("Programmprotokoll ") + ProduktName;
    m.text = QStringLiteral("Programmprotokoll ") + ProduktName + u':' +
             JetztZeit().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) +
             QStringLiteral("\r\n") + BenutzerAngabenText() + QStringLiteral("\r\n") +
             ProgrammVersionsText(false, false);
    m.anhang = ProgrammprotokollDatei();
    return m;
}

Port<void(QObject*, const QString&, const QString&, bool, const QString&, TDateTime)> KalendereintragPort(
    "KalendereintragPort", PortBedarf::Programm,
    [](QObject*, const QString&, const QString&, bool, const QString&, TDateTime) {});

bool KalenderEintragen(bool einzel, QObject* kalender) {
    // The single report's name comes from a shared variable, the overall report's from a port
    // whose built-in function returns an empty name. Either one being empty ends in the message
    // below, without an entry.
    const QString datei = einzel ? ProEinzelReportNameIntern : ReportDateiName();
    if (datei.isEmpty() || !DateiVorhanden(datei)) {
        MeldungImmer(QStringLiteral("Reportdatei existiert nicht!\r\n") + datei, 1);
        return false;
    }
    // A file system that keeps no creation time gives the last write instead of day 0.
    TDateTime datum = einzel ? DateiErstelltAm(datei) : 0;
    // The overall report starts with 0 and so always gets its last change, which suits a file that
    // grows with each run; the single report gets here only without a creation date.
    if (datum == 0) datum = DateiGeaendertAm(datei);
    KalendereintragPort(kalender, einzel ? QStringLiteral("Einzelreport DURMEX") : QStringLiteral("Gesamtreport DURMEX"),
                        datei, true, QStringLiteral("Gesamtreport: ") + ReportDateiName(), datum);
    return true;
}
