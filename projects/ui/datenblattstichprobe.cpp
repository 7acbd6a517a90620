// The data sheet's samples: the active-sample sheet, writing the current sample into a sheet,
// reading a sheet as the current sample, and the project's table workbook.
#include "datenblattframe.h"

#include "datenblattmodell.h"
#include "datumtext.h"
#include "dynmatrix.h"
#include "meldung.h"
#include "nachrichten.h"
#include "projektdaten.h"
#include "projektdateien.h"
#include "prowizzard.h"
#include "schaetzschalter.h"
#include "stichprobenblatt.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "stichzugriff.h"
#include "stringtabelle.h"

#include <QFileInfo>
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

} // namespace

void TFeaturesMainForm::KontrolleAktivesDatenblatt()
{
    if (AktiveStichprobeWirdEingelesen)
        return;
    // Program-made: no undo step, no edit mark.
    for (size_t i = 0; i < Mappe.blaetter.size() && Mappe.blaetter.size() > 1; ++i)
        if (Mappe.blaetter[i].name.compare(AktiveStichprobe, Qt::CaseInsensitive) == 0) {
            Mappe.blaetter.erase(Mappe.blaetter.begin() + long(i));
            break;
        }
    if (Mappe.blaetter.empty() || Mappe.blaetter[0].name.compare(AktiveStichprobe, Qt::CaseInsensitive) != 0) {
        TExcelBlatt b;
        b.name = AktiveStichprobe;
        Mappe.blaetter.insert(Mappe.blaetter.begin(), std::move(b));
    }
    TExcelBlatt& erstes = Mappe.blaetter[0];
    erstes.zellen.clear();
    ZelleAusEingabe(erstes.zelle(1, 1), QStringLiteral("Keine aktive Stichprobe"), false);
    erstes.geschuetzt = true;
    Mappe.aktiv = 0;
    Historie->clear();
    NachLaden();
}

void TFeaturesMainForm::StichprobeInBlatt(int seite, bool nurLesen)
{
    if (!StichDatenGeladen)
        return;
    if (seite == 0 && (Mappe.blaetter.empty() || Mappe.blaetter[0].name != AktiveStichprobe))
        KontrolleAktivesDatenblatt();
    if (seite < 0 || seite >= int(Mappe.blaetter.size()))
        return;
    TExcelBlatt& b = Mappe.blaetter[size_t(seite)];
    b.zellen.clear();
    b.verbunden.clear();
    TStichKopf kopf;
    kopf.quelle = AktQuellenName;
    kopf.bezeichnung = AktStichKopf.KNam;
    kopf.kommentar = AktStichKopf.Komm;
    kopf.merkmal = AktStichKopf.Dimension;
    kopf.zensArt = int(AktZensArt);
    const TStichWerte werte = AktuelleWerte();
    const size_t umfang = werte[0].size() + werte[1].size() + werte[2].size();
    if (umfang > 40000 &&
        MeldungImmer(QStringLiteral("Stichprobenumfang = %1\r\nAnzeige großer Stichproben im Datenblatt kann zu "
                                    "Zeit- bzw. Speicherplatzproblemen führen!\r\nStichprobe trotzdem anzeigen ?")
                         .arg(umfang),
                     2) != MeldungsErgebnis::Ja) {
        StichprobenkopfSchreiben(b, kopf);
        ZelleAusEingabe(b.zelle(10, 2), QStringLiteral("Stichprobe zu groß für Anzeige in Datenblättern"), false);
    } else {
        StichprobenblattSchreiben(b, kopf, werte);
    }
    if (seite == 0)
        b.name = AktiveStichprobe;
    b.geschuetzt = nurLesen || seite == 0;
    Mappe.aktiv = seite;
    Historie->clear();
    NachLaden();
}

void TFeaturesMainForm::StichprobeToExcelBlatt() { StichprobeInBlatt(0, false); }

void TFeaturesMainForm::StichprobeInAktivesBlatt() { StichprobeInBlatt(std::max(0, Mappe.aktiv), false); }

bool TFeaturesMainForm::StichAusDatenblattLesen(bool anzeige)
{
    if (DateneinlesenAktiv)
        return true;
    DateneinlesenAktiv = true;
    AktiveStichprobeWirdEingelesen = false;
    const int vorher = Mappe.aktiv;
    bool ergebnis = false;
    if (Mappe.aktiv <= 0) {
        if (!Mappe.blaetter.empty()) {
            TExcelBlatt& erstes = Mappe.blaetter[0];
            ZelleAusEingabe(erstes.zelle(4, 1), QStringLiteral("Aktive Stichprobe kann nicht nochmals eingelesen werden!"),
                            false);
            BlattAktivieren(0);
        }
        DateneinlesenAktiv = false;
        return false;
    }
    StatusTextSetzen(QStringLiteral("Stichprobe wird aufbereitet, bitte warten..."));
    TExcelBlatt& b = Mappe.blaetter[size_t(Mappe.aktiv)];
    TBlattLesung lesung;
    const bool gelesen = StichprobenblattLesen(b, lesung);
    AnzahlLesefehler = lesung.ungueltig;
    if (!lesung.kopfFehler.isEmpty()) {
        if (anzeige)
            MeldungImmer(QStringLiteral("Stichprobenvorgaben Fehlerhaft: \r\n") + lesung.kopfFehler.join(QStringLiteral("\r\n")), 1);
    } else if (!gelesen) {
        if (anzeige)
            MeldungImmer(QStringLiteral("Stichprobe:  Fehlerhaft: \r\n") + lesung.fehler.join(QStringLiteral("\r\n")), 1);
    } else {
        StatusTextSetzen(QStringLiteral("Empirische Verteilung wird berechnet, bitte warten..."));
        const QString name = BlattnameBereinigen(lesung.kopf.bezeichnung).trimmed();
        const bool ruhig = Ruhemodus;
        Ruhemodus = Ruhemodus || !anzeige;
        ergebnis = StichprobeAusStringliste(StichprobenTextZeilen(lesung), name);
        Ruhemodus = ruhig;
        if (ergebnis) {
            DatenmatrixArt = u'X';
            AktQuellenName = b.name;
            DatenblattStichName = name;
            MerkStichprobenName = name;
            MerkBlatt = b.name;
            MerkBlattBearbeitet = false;
            AlleFensterNachricht(1048);
            if (ZuvProjektIsAktiv)
                AlleFensterNachricht(1093);
        }
    }
    StatusTextSetzen(QString());
    DateneinlesenAktiv = false;
    if (!ergebnis) {
        MerkStichprobenName.clear();
        BlattAktivieren(vorher);
    } else {
        // The painted cells show.
        Modell->Aktualisieren();
    }
    return ergebnis;
}

void TFeaturesMainForm::StichAusDatenblatt() { StichAusDatenblattLesen(true); }

bool TFeaturesMainForm::StichprobeIstBearbeitet()
{
    return StichDatenGeladen && !DateneinlesenAktiv && MerkBlattBearbeitet && !MerkBlatt.isEmpty();
}

void TFeaturesMainForm::BearbeiteteStichprobeEinlesen()
{
    if (!StichprobeIstBearbeitet() || !Blattsuche(MerkBlatt))
        return;
    if (StichAusDatenblattLesen(true))
        ++BearbeitungsNummer;
}

void TFeaturesMainForm::StichprobenblattPruefen()
{
    // The English edition shows the project wizard's sample page first; a cancel adds no sheet.
    if (EnglischeAusgabe() && !ProjektwizardZeigen(2, QString()))
        return;
    const QString name = BlattnameBereinigen(Stichprobendaten.TLX_StichprobenbeschreibungKurz.isEmpty()
                                                 ? Stichprobendaten.TLX_Stichprobenbeschreibung
                                                 : Stichprobendaten.TLX_StichprobenbeschreibungKurz)
                             .trimmed();
    if (name.isEmpty())
        return;
    for (const TExcelBlatt& b : Mappe.blaetter)
        if (b.name.trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            MeldungImmer(QStringLiteral("Tabellenblatt\r\n") + name +
                             QStringLiteral("\r\nexistiert bereits, bitte andere Stichprobenbeschreibung wählen !"),
                         1);
            return;
        }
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
    const auto klassen = kopf.klassArt == 1 ? KlassenGrenzen(double(k.TLX_UntereKlassenGrenze),
                                                             double(k.TLX_ObereKlassenGrenze), double(k.TLX_KlassenBreite))
                                            : std::vector<std::pair<double, double>>{};
    const int index = NeuesBlattEinfuegen(name, -1);
    if (index < 0)
        return;
    StichprobenkopfSchreiben(Mappe.blaetter[size_t(index)], kopf, klassen);
    if (kopf.klassArt == 1)
        Stichprobendaten.TLX_KlassenAnzahl = Integer(klassen.size());
    BlattNeuZeigen();
}

QString TFeaturesMainForm::ProjektTabelleName() { return DatenblaetterDateiXlsx(); }

void TFeaturesMainForm::ProjektTabellenLaden()
{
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
    if (ziel.isEmpty())
        return;
    QString fehler;
    if (!ExcelMappeSchreiben(Mappe, ziel, fehler)) {
        MeldungImmer(QStringLiteral("Excel-Datei: \r\n") + ziel + QStringLiteral("\r\nkann nicht gespeichert werden!\r\n") + fehler, 1);
        return;
    }
    DateinameMerken(ziel);
}
