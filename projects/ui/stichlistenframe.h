#pragma once
// The sample list frame beside Home: the project's samples as a tree and as a check list of
// the samples that analyses with several samples use, a file explorer on the sample folder and
// the header of the current sample. It reads one sample or a folder of samples, removes
// samples, limits the current one, and saves and loads the list as a sample-list file. The
// main window asks it through `TStichListenRahmenDienst`.

#include "rahmenschnittstellen.h"
#include "strukturbaum.h"

#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
class TReportDokument;
class TRVEdit;
class TShellBasisFrame;
class TStrukFrame;

class TStichListenFrame : public QWidget, public TStichListenRahmenDienst {
    Q_OBJECT
public:
    explicit TStichListenFrame(QWidget* eltern = nullptr);
    ~TStichListenFrame() override;

    QToolBar* ToolBar1;
    QToolButton *ToolButton1, *ToolButton6, *ToolButton5, *ToolButton4, *ToolButton3,
        *ToolButtonDeleteAnalyse, *ToolButton2, *GrenzToolButton;
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3;
    QListWidget* CheckListBox1;
    QLabel* Label1;
    QToolButton *ToolButton7, *ToolButton8;
    TRVEdit* RichViewEdit1 = nullptr;

    TStrukFrame* MyTreeFrame = nullptr;
    TShellBasisFrame* MyVerzFrame = nullptr;
    QTreeWidgetItem *StartNode = nullptr, *StichNode = nullptr, *AnalyseNodeListe = nullptr,
                    *AnalyseNode = nullptr;
    QTabWidget* InternPageControl = nullptr;          // result pages, or none
    TBerechnungsliste* InternBerechnungsliste = nullptr; // calculation list, or none
    int FesteSeitenIntern = 0;     // fixed pages of the result page control
    bool MitLoeschenIntern = false; // mode "Aktive Struktur" with analyses
    QString SeitenTitel;
    int StichprobenobjektNummerMerk = -1;
    int BerechnungsObjektNummerMerk = -1;
    int AktuelleBerechnungsObjektNummer = -1;

    // The set-up of the creator: mode, fixed pages, calculation list, result pages; the tree,
    // the file explorer on the sample folder with `maske`, the first page active.
    void Einrichten(bool mitLoeschen, int festeSeiten, TBerechnungsliste* liste,
                    QTabWidget* seiten);

    // Rebuilds the check list and the tree; with `letzte` only the last sample stays ticked.
    void StichListeAktualisieren(bool letzte);
    void StichListeAktualisieren() override { StichListeAktualisieren(false); }
    // Each tick into the selection flag of the sample with the same index.
    void StichAuswahlKontrolle();
    // The number of ticked samples, shown in `Label1`.
    int StichAuswahlAnzahl();
    int AnzahlWahlStichproben(bool anzeigen, int minimum, QString& meldung, int vorgabe,
                              int hoechstens) override;
    // Shows (and activates) or hides the page "Auswahl".
    void AuswahlAnzeige(bool sichtbar);
    void AuswahlSeiteZeigen() override { AuswahlAnzeige(true); }
    // "Stichprobenauswahl" and one bullet line per ticked entry into the header view.
    void AuswahListeAnzeigen() override;
    // The header of the current sample into the header view.
    void StichprobenKopfAnzeigeErneuern();
    // Makes the sample of the selected tree node current; true when a sample is loaded. A
    // sample node with an invalid index gives "Keine gültige Stichprobe".
    bool StichAusListeLesen() override;
    // Mode "Aktive Struktur": true when a shown calculation belongs to the current sample
    // (with `anzeige` the error that the sample cannot be removed, always shown).
    bool Analyse_Zu_Stichprobe_Vorhanden(bool anzeige);
    // Replaces the calculation list.
    void BerechnungsObjektInit(TBerechnungsliste* liste) { InternBerechnungsliste = liste; }
    // Shows the result page of the selected tree node.
    void ReiterSuchen();
    // Unticks all entries and ticks the last one.
    void LetzteStichprobeWaehlen();
    // Selects the tree node named as the current sample and makes its index current.
    void AktuelleStichprobeSuchen();
    // Marks and ticks only the sample of the selected tree node.
    void EinzelneStichprobeWaehlen();
    // Shows the tree, or hides it and clears its nodes.
    void StrukturBaumsichtbar(bool sichtbar);
    // Shows or hides the header view.
    void StichprobenRichviewAnzeigen(bool sichtbar);

    // The tool buttons.
    void StichprobeEinlesenKlick();
    void VerzeichnisEinlesenKlick();
    void ListeSpeichernKlick();
    void ListeLadenKlick();
    void EntfernenKlick();
    void GrenzenKlick();

    // The header view's document.
    TReportDokument& Kopfbericht() { return *kopf_; }

private:
    void WerkzeugeAnlegen();
    void AuswahlSeiteAnlegen();
    void KopfAnsichtAnlegen();
    void BaumAufbauen();
    void ListenKlick(QListWidgetItem* eintrag);
    void AlleSetzen(bool an);
    // Frees the result page of a removed sample.
    void ErgebnisseiteFreigeben(const QString& kurzname);

    std::unique_ptr<TReportDokument> kopf_;
};

// The creator: creates the frame once, names it "Stichprobenliste" + the parent's name, sets
// the parent's width to 280 and fills it (see `Einrichten`).
TStichListenFrame* StichprobenlisteAnlegen(bool mitLoeschen, int festeSeiten,
                                           TBerechnungsliste* liste, QWidget* eltern,
                                           TStichListenFrame*& frame, QTabWidget* seiten);
