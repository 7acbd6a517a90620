// The data sheet's samples: the active-sample sheet, writing the current sample into a sheet,
// reading a sheet as the current sample, and the project's table workbook.
#include "datenblattframe.h"

#include "datenbasis.h"
#include "datenblattmodell.h"
#include "datumtext.h"
#include "dynmatrix.h"
#include "meldung.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "projektdaten.h"
#include "projektdateien.h"
#include "prowizzard.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "stichprobenblatt.h"
#include "stichprobeneingabe.h"
#include "stichprobenliste.h"
#include "stichvorgaben.h"
#include "stichzugriff.h"
#include "stringtabelle.h"
#include "werkzeuge.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <QTableView>
#include <QUndoStack>

namespace {

const QString AktiveStichprobe = QStringLiteral("Aktive Stichprobe");

// The current sample's values by kind, in the stored order.
TStichWerte AktuelleWerte()
{
    TStichWerte w;
    const Integer anzahl[3] = {AnzahlAusfaelle, AnzahlRechtszens, AnzahlLinkszens};
    for (int art = 0; art < 3; ++art)
        for (Integer i = 1; i <= anzahl[art]; ++i)
            w[size_t(art)].push_back(double(StichWert(art + 1, i)));
    return w;
}

// The header of a new sheet for the configured sample.
TStichKopf KonfigurierterKopf()
{
    const TTLX_Stichprobenkonfiguration& k = Stichprobendaten;
    TStichKopf kopf;
    kopf.bezeichnung = k.TLX_Stichprobenbeschreibung;
    kopf.kommentar = k.TLX_Stichprobenkommentar;
    kopf.merkmal = k.TLX_LDMerkmal;
    kopf.zensArt = int(k.TLX_Zensierungsart);
    kopf.klassArt = int(k.TLX_Klassierungsart);
    kopf.uebergabe = int(k.TLX_WertUebergabe);
    kopf.klassenwert = int(k.TLX_Klassenwertart);
    if (!k.TLX_Objektbeschreibung.isEmpty())
        kopf.objektName = k.TLX_Objektbeschreibung;
    if (!k.TLX_Ereignisbeschreibung.isEmpty())
        kopf.ereignisName = k.TLX_Ereignisbeschreibung;
    kopf.objekte = int(k.TLX_Objektanzahl);
    kopf.ereignisse = int(k.TLX_Ereignisanzahl);
    kopf.beginn = double(k.TLX_Beobachtungsbeginn);
    kopf.heute = double(std::floor(JetztWert()));
    kopf.periodenart = int(k.TLX_Nevada_Periodenart);
    kopf.startVerkauf = double(k.TLX_Nevada_Startdatum_Verkauf);
    kopf.startAusfall = double(k.TLX_Nevada_Startdatum_Ausfall);
    kopf.intervallVerkauf = int(k.TLX_Nevada_Periodenintervall_Verkauf);
    kopf.intervallAusfall = int(k.TLX_Nevada_Periodenintervall_Ausfall);
    kopf.verkaufsperioden = int(k.TLX_Nevada_Periodenanzahl_Verkauf);
    kopf.ausfallperioden = int(k.TLX_Nevada_Periodenanzahl_Ausfall);
    return kopf;
}

// Puts the empty active-sample sheet at the front of a workbook, protected and active.
void LeeresAktivesBlattVorn(TExcelMappe& mappe)
{
    for (size_t i = 0; i < mappe.blaetter.size() && mappe.blaetter.size() > 1; ++i)
        if (mappe.blaetter[i].name.compare(AktiveStichprobe, Qt::CaseInsensitive) == 0) {
            mappe.blaetter.erase(mappe.blaetter.begin() + long(i));
            break;
        }
    if (mappe.blaetter.empty() ||
        mappe.blaetter[0].name.compare(AktiveStichprobe, Qt::CaseInsensitive) != 0) {
        TExcelBlatt b;
        b.name = AktiveStichprobe;
        mappe.blaetter.insert(mappe.blaetter.begin(), std::move(b));
    }
    TExcelBlatt& erstes = mappe.blaetter[0];
    erstes.zellen.clear();
    ZelleAusEingabe(erstes.zelle(1, 1), QStringLiteral("Keine aktive Stichprobe"), false);
    erstes.geschuetzt = true;
    mappe.aktiv = 0;
}

} // namespace

void TFeaturesMainForm::KontrolleAktivesDatenblatt()
{
    if (AktiveStichprobeWirdEingelesen || BlattArbeitLaeuft)
        return;
    // Program-made: no undo step, no edit mark. A file the user opened is left alone; the
    // project's workbook kept aside takes the change.
    if (FremdeMappe) {
        if (GeparkteProjektmappe)
            LeeresAktivesBlattVorn(*GeparkteProjektmappe);
        return;
    }
    LeeresAktivesBlattVorn(Mappe);
    Historie->clear();
    NachLaden();
}

void TFeaturesMainForm::StichprobeInBlatt(int seite, bool nurLesen)
{
    if (!StichDatenGeladen || BlattArbeitLaeuft)
        return;
    // Samples are written into the project's sheets only.
    ProjektmappeZurueck();
    if (FremdeMappe && ZuvProjektIsAktiv)
        return;
    // The header comes from the sample's entry in the sample list.
    Integer nummer = AktStichNummer;
    if (nummer < 0 || nummer >= StichprobenlisteAnzahl)
        nummer = StichprobenIndex(AktuelleStichprobenbezeichnung());
    if (nummer < 0 || nummer >= StichprobenlisteAnzahl || !Stichprobenliste[size_t(nummer)]) {
        DiagnoseTextSetzen(QStringLiteral("Keine Stichprobenliste"));
        return;
    }
    const TStichprobenobjekt& objekt = *Stichprobenliste[size_t(nummer)];
    // The configuration describes the sample shown: single values of its censoring kind.
    Stichprobendaten.TLX_Klassenwertart = Stichprobendaten.TLX_Klassierungsart = Stichprobendaten.TLX_WertUebergabe = 0;
    Stichprobendaten.TLX_Zensierungsart = objekt.ReadZensierungsArt();
    if (seite == 0 && (Mappe.blaetter.empty() || Mappe.blaetter[0].name != AktiveStichprobe))
        KontrolleAktivesDatenblatt();
    if (seite < 0 || seite >= int(Mappe.blaetter.size()))
        return;
    TExcelBlatt& b = Mappe.blaetter[size_t(seite)];
    // The sheet is held until it is written: the workbook takes no other change meanwhile.
    BlattArbeitLaeuft = true;
    b.zellen.clear();
    b.verbunden.clear();
    TStichKopf kopf;
    kopf.quelle = objekt.ReadDatenQuelle();
    kopf.bezeichnung = objekt.ReadBezeichnung();
    kopf.kommentar = objekt.ReadKommentar();
    kopf.merkmal = objekt.ReadLDMerkmal();
    kopf.zensArt = int(objekt.ReadZensierungsArt());
    const TStichWerte werte = AktuelleWerte();
    const size_t umfang = werte[0].size() + werte[1].size() + werte[2].size();
    SanduhrAn();
    if (umfang > 40000 &&
        MeldungImmer(QStringLiteral("Stichprobenumfang = %1\r\nAnzeige großer Stichproben im Datenblatt kann zu "
                                    "Zeit- bzw. Speicherplatzproblemen führen!\r\nStichprobe trotzdem anzeigen ?")
                         .arg(umfang),
                     2) != MeldungsErgebnis::Ja) {
        StichprobenkopfSchreiben(b, kopf);
        ZelleAusEingabe(b.zelle(10, 2), QStringLiteral("Stichprobe zu groß für Anzeige in Datenblättern"), false);
    } else {
        StatusZuruecksetzen();
        cxSpreadBook->setEnabled(false);
        StichprobenblattSchreiben(b, kopf, werte, StandardBlattFortschritt());
        cxSpreadBook->setEnabled(true);
        // A stop ends only the display; the sample stays usable.
        if (RechenStatus == StatusNutzerAbbruch)
            StatusZuruecksetzen();
    }
    SanduhrAus();
    const TSchriftDaten* schrift = DatenBasisKomponenten ? DatenBasisKomponenten->Schrift(1) : nullptr;
    ZellenSchriftSetzen(b, QString(), schrift ? schrift->groesse : 10);
    if (seite == 0)
        b.name = AktiveStichprobe;
    b.geschuetzt = nurLesen || seite == 0;
    BlattArbeitLaeuft = false;
    Mappe.aktiv = seite;
    Historie->clear();
    NachLaden();
}

void TFeaturesMainForm::StichprobeToExcelBlatt() { StichprobeInBlatt(0, false); }

void TFeaturesMainForm::StichprobeInAktivesBlatt() { StichprobeInBlatt(std::max(0, Mappe.aktiv), false); }

void TFeaturesMainForm::StandardAussehenAnwenden()
{
    StatusTextSetzen(QStringLiteral("Font wird angepasst..."));
    // The sheet is taken after the status text, whose display may let input through.
    TExcelBlatt* b = Mappe.aktivesBlatt();
    if (!b)
        return;
    const TSchriftDaten* s = DatenBasisKomponenten ? DatenBasisKomponenten->Schrift(1) : nullptr;
    ZellenSchriftSetzen(*b, s ? s->name : QStringLiteral("Tahoma"), s ? s->groesse : 10);
    const bool geschuetzt = b->geschuetzt;
    StandardZeilenhoeheSetzen(*b, ::StandardZeilenhoehe(cxGridRowHeightDefaultX));
    b->geschuetzt = geschuetzt;
    StatusTextSetzen(QString());
    BlattNeuZeigen();
}

// Takes the values read from the sheet `b` as the current sample, stores it in the sample list
// and reports it; false (with `anzeige` the status text) when the calculation refuses it.
bool TFeaturesMainForm::GelesenUebernehmen(const TExcelBlatt& b, const TBlattLesung& lesung, bool anzeige)
{
    StatusTextSetzen(QStringLiteral("Empirische Verteilung wird berechnet, bitte warten..."));
    const QString name = BlattnameBereinigen(lesung.kopf.bezeichnung).trimmed();
    const bool ruhig = Ruhemodus;
    Ruhemodus = Ruhemodus || !anzeige;
    const bool ergebnis = StichprobeAusStringliste(StichprobenTextZeilen(lesung), name, u'X');
    Ruhemodus = ruhig;
    if (!ergebnis)
        return false;
    ++Lesezaehler;
    MerkStichprobenName = name;
    MerkBlatt = b.name;
    MerkBlattBearbeitet = false;
    AktBlattName = b.name;
    // Kept in the sample list under its name; shown by the sheet's source name.
    DatenblattStichName = name;
    AktuelleStichprobeMerken();
    if (AktStichNummer >= 0 && AktStichNummer < StichprobenlisteAnzahl)
        Stichprobenliste[size_t(AktStichNummer)]->WriteDatenQuelle(name);
    DatenblattStichName = lesung.kopf.quelle.isEmpty() ? name : lesung.kopf.quelle;
    // The sheet is no longer used: the windows may act on the workbook (the main window writes
    // the active-sample sheet).
    BlattArbeitLaeuft = false;
    AlleFensterNachricht(1048);
    if (ZuvProjektIsAktiv)
        AlleFensterNachricht(1093);
    BlattArbeitLaeuft = true;
    return true;
}

bool TFeaturesMainForm::StichAusDatenblattLesen(bool anzeige)
{
    if (DateneinlesenAktiv)
        return true;
    DateneinlesenAktiv = true;
    AktiveStichprobeWirdEingelesen = false;
    const int vorher = Mappe.aktiv;
    bool ergebnis = false;
    if (Mappe.aktiv <= 0) {
        // The refusal is a message: the first sheet may hold the user's own data.
        DateneinlesenAktiv = false;
        if (!Mappe.blaetter.empty())
            BlattAktivieren(0);
        if (anzeige)
            MeldungImmer(QStringLiteral("Aktive Stichprobe kann nicht nochmals eingelesen werden!"),
                         0);
        return false;
    }
    // The sheet is held until the sample is taken: the workbook takes no other change meanwhile.
    BlattArbeitLaeuft = true;
    StatusTextSetzen(QStringLiteral("Stichprobe wird aufbereitet, bitte warten..."));
    const Integer statusVorher = RechenStatus;
    TExcelBlatt& b = Mappe.blaetter[size_t(Mappe.aktiv)];
    TBlattLesung lesung;
    cxSpreadBook->setEnabled(false);
    const bool gelesen = StichprobenblattLesen(b, lesung, StandardBlattFortschritt());
    cxSpreadBook->setEnabled(true);
    AnzahlLesefehler = lesung.ungueltig;
    if (lesung.kopfFehler.isEmpty()) {
        // The sheet's kinds become the configuration's; a sheet of objects or sales counts all
        // events of its history.
        Stichprobendaten.TLX_Zensierungsart = lesung.kopf.zensArt;
        Stichprobendaten.TLX_Klassierungsart = lesung.kopf.klassArt;
        Stichprobendaten.TLX_WertUebergabe = lesung.kopf.uebergabe;
        Stichprobendaten.TLX_Klassenwertart = lesung.kopf.klassenwert;
        if (lesung.kopf.klassArt == 0 && lesung.kopf.uebergabe > 0)
            StichprobenHistorieWahl = 0;
    }
    if (!lesung.kopfFehler.isEmpty()) {
        if (anzeige)
            MeldungImmer(QStringLiteral("Stichprobenvorgaben Fehlerhaft: \r\n") + lesung.kopfFehler.join(QStringLiteral("\r\n")), 1);
    } else if (lesung.abgebrochen) {
        // Stopped by the user: no message.
    } else if (!gelesen) {
        if (anzeige)
            MeldungImmer(QStringLiteral("Stichprobe:  Fehlerhaft: \r\n") + lesung.fehler.join(QStringLiteral("\r\n")), 1);
    } else {
        ergebnis = GelesenUebernehmen(b, lesung, anzeige);
    }
    BlattArbeitLaeuft = false;
    StatusTextSetzen(QString());
    // A read that takes no sample leaves the current one as it was, with its status.
    if (!ergebnis)
        RechenStatus = statusVorher;
    DateneinlesenAktiv = false;
    if (ergebnis && ZuvProjektIsAktiv) {
        // The active-sample sheet shows the sample read, protected.
        if (Mappe.blaetter.empty() || Mappe.blaetter[0].name != AktiveStichprobe)
            StichprobeInBlatt(0, false);
        if (!Mappe.blaetter.empty())
            Mappe.blaetter[0].geschuetzt = true;
        BlattAktivieren(0);
    } else if (ergebnis) {
        AlleFensterNachricht(1227);
        Modell->Aktualisieren();
    } else {
        MerkStichprobenName.clear();
        BlattAktivieren(vorher);
    }
    StandardAussehenAnwenden();
    AktiveStichprobeWirdEingelesen = false;
    return ergebnis;
}

void TFeaturesMainForm::StichAusDatenblatt() { StichAusDatenblattLesen(true); }

bool TFeaturesMainForm::StichprobeIstBearbeitet()
{
    return StichDatenGeladen && !DateneinlesenAktiv && MerkBlattBearbeitet && !MerkBlatt.isEmpty();
}

void TFeaturesMainForm::BearbeiteteStichprobeEinlesen()
{
    if (!StichprobeIstBearbeitet() || FremdeMappe || !Blattsuche(MerkBlatt))
        return;
    if (StichAusDatenblattLesen(true))
        ++BearbeitungsNummer;
}

void TFeaturesMainForm::StichprobenblattPruefen()
{
    // The English edition shows the project wizard's sample page first; a cancel adds no sheet.
    if (EnglischeAusgabe() && !ProjektwizardZeigen(2, QString()))
        return;
    ::StichprobenblattPruefen(*this, true);
}

void TFeaturesMainForm::StichprobenBlattEinfuegen()
{
    ProjektmappeZurueck();
    const TTLX_Stichprobenkonfiguration& k = Stichprobendaten;
    const QString name = BlattnameBereinigen(k.TLX_StichprobenbeschreibungKurz.isEmpty() ? k.TLX_Stichprobenbeschreibung
                                                                                         : k.TLX_StichprobenbeschreibungKurz)
                             .trimmed();
    if (name.isEmpty() || std::any_of(Mappe.blaetter.begin(), Mappe.blaetter.end(), [&](const TExcelBlatt& b) {
            return b.name.trimmed().compare(name, Qt::CaseInsensitive) == 0;
        }))
        return;
    const TStichKopf kopf = KonfigurierterKopf();
    const auto klassen = kopf.klassArt == 1 ? KlassenGrenzen(double(k.TLX_UntereKlassenGrenze),
                                                             double(k.TLX_ObereKlassenGrenze), double(k.TLX_KlassenBreite))
                                            : std::vector<std::pair<double, double>>{};
    const TSchriftDaten* s = DatenBasisKomponenten ? DatenBasisKomponenten->Schrift(1) : nullptr;
    MappenBefehl([&](TExcelMappe& m) {
        TExcelBlatt b;
        b.name = m.freierName(name);
        StichprobenkopfSchreiben(b, kopf, klassen);
        ZellenSchriftSetzen(b, s ? s->name : QStringLiteral("Tahoma"), s ? s->groesse : 10);
        m.blaetter.push_back(std::move(b));
        m.aktiv = int(m.blaetter.size()) - 1;
    });
    if (kopf.klassArt == 1)
        Stichprobendaten.TLX_KlassenAnzahl = Integer(klassen.size());
    Blattsuche(name);
}

QString TFeaturesMainForm::ProjektTabelleName() { return DatenblaetterDateiXlsx(); }

void TFeaturesMainForm::ProjektTabellenLaden()
{
    ProjektmappeZurueck();
    ZuvProjektIsAktiv = true;
    const QString xlsx = DatenblaetterDateiXlsx();
    const QString xls = DatenblaetterDatei();
    if (!xlsx.isEmpty() && QFileInfo(xlsx).isFile())
        SheetLaden(xlsx);
    else if (!xls.isEmpty() && QFileInfo(xls).isFile())
        SheetLaden(xls);
}

void TFeaturesMainForm::ProjektTabellenSpeichern()
{
    ZuvProjektIsAktiv = true;
    const QString ziel = DatenblaetterDateiXlsx();
    // While the user's own file is shown, the project's workbook kept aside is saved; that file
    // never replaces it.
    if (ziel.isEmpty() || (FremdeMappe && !GeparkteProjektmappe))
        return;
    TExcelMappe& mappe = FremdeMappe ? *GeparkteProjektmappe : Mappe;
    // While the active-sample sheet is shown, the sheet of the current sample is saved as the
    // active one, so the next start reads it again.
    const int aktiv = mappe.aktiv;
    if (aktiv == 0 && StichDatenGeladen && DatenmatrixArt == u'X' && !MerkBlatt.isEmpty())
        for (int i = 1; i < int(mappe.blaetter.size()); ++i)
            if (mappe.blaetter[size_t(i)].name == MerkBlatt)
                mappe.aktiv = i;
    QString fehler;
    const bool geschrieben = ExcelMappeSchreiben(mappe, ziel, fehler);
    mappe.aktiv = aktiv;
    if (!geschrieben) {
        MeldungImmer(QStringLiteral("Excel-Datei: \r\n") + ziel + QStringLiteral("\r\nkann nicht gespeichert werden!\r\n") + fehler, 1);
        return;
    }
    if (FremdeMappe)
        GeparkterDateiname = ziel;
    else
        DateinameMerken(ziel);
}

void TFeaturesMainForm::LetzteStichprobentabelleBearbeiten(bool lesen, bool einlesen)
{
    if (!lesen) {
        ProjektTabellenSpeichern();
        return;
    }
    ProjektmappeZurueck();
    const QString datei = DatenblaetterDateiXlsx();
    if (!datei.isEmpty() && QFileInfo(datei).isFile() && SheetLaden(datei)) {
        ZuvProjektIsAktiv = true;
        // The sheet active at saving is read where it is; the active-sample sheet is only a view.
        if (einlesen && Mappe.aktiv > 0)
            StichAusDatenblattLesen(false);
    }
    SheetInit();
}
