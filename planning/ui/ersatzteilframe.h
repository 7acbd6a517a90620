#pragma once
// The tab "Ersatzteile": spare parts or repair capacities for a fleet. The page "Basisplanung"
// answers one planning question from a Weibull model (sliders), freely chosen renewal
// distributions or an exponential estimate; "Variantenplanung" repeats the plan for a changed
// scale P2, forecasts the P2 that meets a target cost and draws the target-cost chart. In the
// reduced mode (`DurmexIntern`) only the base planning is shown. The pages "Systemkosten",
// "Systemkosten-Matrix" and "Kostenplanung Fristarbeiten" belong to the full mode. The rules
// live in ersatzteilregeln.h; the frame gathers its controls' texts and shows the results.

#include "ersatzteilregeln.h"

#include <QWidget>

class QVBoxLayout;

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class TFristenSeite;
class TMiNuFrame;
class TParSchiebFrame;
class TRadioGruppe;
class TStringGridSchalterFrame;
class TSystemkostenSeite;
class TVerteilungsListenFrame;

class TErsatzteilDialogFrame : public QWidget {
    Q_OBJECT
public:
    explicit TErsatzteilDialogFrame(QWidget* eltern = nullptr);
    ~TErsatzteilDialogFrame() override;

    bool DurmexIntern = false; // reduced mode
    TErsatzteilRechnung R;     // the planning state
    int lfn = 0;               // rows of the base table
    int VarZa = 0, P2Za = 0;   // rows of the variant and P2 tables
    int GrafReihen = 0;

    QScrollArea* ScrollBox1;
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;
    // Shared panel.
    QWidget *LDPanel, *PanelV4;
    QLineEdit *KostenEdit, *Edit1, *Edit2, *SicherheitEdit;
    QCheckBox* MittelwertCheckbox;
    // Base planning.
    TRadioGruppe *RadioGroup1, *ModellRadioGroup, *RadioGroup13;
    QGroupBox* ExpGruppe; // "Abschätzung über Exp.-Verteilung"
    QWidget *AnzahlPanel, *StressPanel, *ObjektPanel, *TeilePanel, *ZeitPanel, *ParameterPanel;
    QWidget *SchiebPanel, *Panel10, *Panel12;
    QLabel *ObjektLabel, *VariantenHinweis;
    QLineEdit *Edit19, *AnzahlEdit, *Edit18, *ObjektEdit, *TeileEdit, *ZeitEdit;
    QPlainTextEdit* Memo1;
    QPushButton *OKBtn, *BitBtn4, *BitBtn12;
    QMenu* PopupMenu1;
    // Variant planning.
    QLineEdit *Edit3, *KostenEditNeu, *Edit4;
    QSpinBox* P2Anpassung;
    QPlainTextEdit* Memo2;
    QPushButton *BitBtn5, *BitBtn7, *BitBtn1, *BitBtn6;
    QWidget *Panel30, *Panel31;
    // System costs (the lifetime entries move here) and the distribution list.
    QWidget *Panel11, *Panel44;

    TParSchiebFrame* MyParSchiebFrame = nullptr;
    TMiNuFrame* MyMiNuFrame = nullptr;
    TVerteilungsListenFrame* MyVertListFrame = nullptr;
    TStringGridSchalterFrame* MyStringGridSchalterFrame = nullptr;
    TStringGridSchalterFrame* MyStringGridSchalterFrame2 = nullptr;
    TStringGridSchalterFrame* MyStringGridSchalterFrame3 = nullptr;
    TSystemkostenSeite* SystemkostenSeite = nullptr; // "Systemkosten" and "Systemkosten-Matrix"
    TFristenSeite* FristenSeite = nullptr;           // "Kostenplanung Fristarbeiten"

    // Set-up after creation: tables, defaults, layout, the settings file read.
    void FormCreate();
    // The reduced mode: Weibull only, the other pages and the exponential estimate hidden.
    void DurMexAnpassung();
    // The settings file "_ErsatzteilplanungOptionen.OPT" in the home folder.
    static QString StatusSaveName();

    int AnArt() const;
    // Layout of the question and the model (also run on page changes).
    void RadioGroup1Click();
    void ModellRadioGroupClick();
    void PlanStandardWerte();
    // "Basisplanung".
    void SpeedButton1Click();
    void Planungsrechnung(bool P2Prognose);
    void TabRechnung();
    void TabReset();
    void VariantenSchalter(bool An);
    void VariantenOK();
    // Variant planning.
    bool VarianteOK();
    void SpeedButton3Click();
    void P2prognoseButtonClick();
    void DatenInputVariante();
    void TabButtonClick();
    void PageControl1Change();
    // The memo's lines.
    QStringList MemoZeilen() const;
    // True when the page's tab is shown.
    bool SeiteSichtbar(QWidget* seite) const;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void BasisseiteAufbauen();
    QWidget* EingabenAufbauen(QWidget* seite);
    void VariantenseiteAufbauen();
    void LDPanelAufbauen();
    void TabellenAnlegen();
    void MenueAnlegen();
    void SeiteZeigen(QWidget* seite, bool zeigen);
    TErsatzteilEingabe Eingabe() const;
    TSchieberWerte Schieber() const;
    void MemoSetzen(const QStringList& zeilen);
    void MemoAnhaengen(const QString& zeile);
    void P2AnpassungChange();
    void Edit3Change();
    void Einstellungen(bool laden);
    QString Waehrung() const;
    void TabelleZeileAnhaengen(TStringGridSchalterFrame* f, int& zaehler, const QStringList& zellen);

    QStringList memo_;
    bool kopplung_ = false; // the linked variant entries are being set
};

// A page's content panel filling its tab sheet; its margin-free layout goes to `inhalt`.
QWidget* SeitenPanelAnlegen(QWidget* tabSeite, const QString& name, QVBoxLayout*& inhalt);

// Creates the spare-parts frame on its page with the mode flag, set up and adapted.
QWidget* ErsatzteilFrameErzeugen(QWidget* eltern, bool durmexIntern);
