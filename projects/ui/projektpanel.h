#pragma once
// The project panel: the analysis method and its sub-choices, the output entries of the
// report, the drawing limits and chart extras. It writes the run settings and presets and is
// what a run reads (`TProjektPanel`) and what the main window asks (`TProjektRahmenDienst`).

#include "analyselauf.h"
#include "rahmenschnittstellen.h"
#include "radiogruppe.h"

#include <QGroupBox>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class THistoryComboBox;
class TKWAuswahlFrame;
class TModellAuswahlFrm;
class TParameterFrame;
class TWertVorgabeFrame;

class TTLX_Pro_Frame : public QWidget, public TProjektPanel, public TProjektRahmenDienst {
    Q_OBJECT
public:
    explicit TTLX_Pro_Frame(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4;
    QWidget* MethodenPanel;
    QToolButton *ToolButton2, *ToolButton3, *ToolButton4, *ToolButton6, *KGSpeichernToolButton,
        *ToolButton5;
    TRadioGruppe* RadioGroup2; // method
    QLabel* cxImage1;          // the method needs a sample
    QWidget *ModellauswahlPanel, *VerteilungsauswahlPanel, *VersuchsplanpanelN, *ParameterPanelN;
    TRadioGruppe* RadioGroup4; // test plan
    TRadioGruppe* RadioGroup3; // process kind
    QListWidget* CheckListBox1; // output entries
    QToolButton *cxButton1, *cxButton2;
    TRadioGruppe* RadioGroup5; // sample output
    QWidget *QPanel, *FPanel;
    QCheckBox* GrenzCheckBox;
    QLineEdit *Edit1, *Edit2;
    THistoryComboBox* Edit3;
    QCheckBox *SollCheckBox, *CheckBox2, *CheckBox1;
    QLineEdit* Solledit;
    THistoryComboBox* HistoryComboBox1;
    QCheckBox *AutoSpeichernCheckBox, *ErgebnisCheckBox, *StichCheckBox, *AnalyseAnpassenCheckbox;
    QSpinBox* SpeicherSpinEdit;
    TRadioGruppe* RadioGroup6; // sample history

    TModellAuswahlFrm* MyModellAuswahlFrm = nullptr;
    TKWAuswahlFrame* MyKWAuswahlFrame = nullptr;
    TParameterFrame* MyParameterFrame = nullptr;
    TWertVorgabeFrame* MyWertVorgabeFrame = nullptr;
    TWertVorgabeFrame* MyQVorgabeFrame = nullptr;

    TIntAnzFeld Wahl_FuMark{};
    Extended MinKlaWert = 0, MaxKlaWert = 0, LaKla = 0, BrKlaWert = 0;
    Integer ZaKlaWert = 0;
    bool PermanenteStichauswahl = false;
    bool ParentPlus = true;

    // The rest of the creation: sub-frames, output list, settings loaded, display extent.
    void Einrichten(bool permanenteStichauswahl, int anzeigeUmfang, int methoden);

    // Run settings from the controls, or (`laden`) the controls from the run settings.
    void InitEinstellungen(bool laden);
    void InitEinstellungen() override { InitEinstellungen(false); }
    // Stores the method and gives entries 7 and 9 their texts.
    void AbfrageAnalyseMethode();
    void AnzeigeOptionenAbfragen() override;
    // The 15 entries, all enabled, 0, 1 and 7 ticked.
    void AnalyseUmfangInit();
    // Disables exactly the given entries.
    void ListeAuswahlAktualisieren(const std::vector<int>& gesperrt);
    int MarkierungZaehlen() override;
    bool AusgabeEintragGewaehlt(int i) override;
    QString TeilReportText(int i) override;
    QString MethodenString(bool lang) override;
    bool ZeichenGrenzenMerken(bool ohneMeldung) override;
    void GrenzenZuweisung() override;
    void ModellwahlPruefen() override;
    void StandardAnsichtProjektFrame() override { StandardAnsicht(true); }
    void StandardAnsicht(bool breiteAnpassen);
    void AktivereMethodenseite() override;
    void ProjektOptionenAusblenden() override;
    void InitAnzeige(int umfang);
    // Ticks or unticks every entry, enabled or not.
    void AlleEintraegeSetzen(bool haken);

    int Versuchsplan() override;
    bool KonfidenzgrenzenBeiVergleich() override;
    QString GrafikZusatztextEingabe() override;
    bool GrafikZusatztextGewaehlt() override;
    QString SollAusfallrateEingabe() override;
    bool SollAusfallrateGewaehlt() override;
    Extended MinKla() override { return MinKlaWert; }
    Extended MaxKla() override { return MaxKlaWert; }
    Extended BrKla() override { return BrKlaWert; }
    Integer ZaKla() override { return ZaKlaWert; }
    TQuantile QuantilVorgaben() override;
    TQuantile WertVorgaben() override;
    std::vector<Integer> WertFunktionsarten() override;
    bool Modelloptionsabfrage(bool ohneMeldung) override;
    bool ParameterOK(bool ohneMeldung) override;
    int FumarkAbfrage(TIntAnzFeld& marken) override;

private:
    void MethodeGeklickt();
};

// Creates the panel once on `eltern` ("Projektframe" + the parent's name) with up to eight
// methods and the display extent.
TTLX_Pro_Frame* ProjektPanelAnlegen(bool permanenteStichauswahl, TTLX_Pro_Frame*& frame,
                                    QWidget* eltern, int anzeigeUmfang, int methoden);
