#pragma once
// The distribution graphics tab: a distribution type with its parameters (or those of the last
// analysis) drawn as distribution, density, failure rate, reliability, ppm rate, renewal
// function or renewal density; up to 21 curves with their own stress factors on one or two
// axes; the empirical curve of a sample over them; the density formula of the type; a
// simulated sample of the model. The chart is the chart frame, filled from the chart record.

#include "rahmenschnittstellen.h"
#include "vertgrafregeln.h"

#include <QWidget>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QGroupBox;
class TDichteformelnRichTextForm;
class TGrafikFrame;

class TVerteilungsGrafikFrame : public QWidget, public TVerteilungsGrafikRahmenDienst {
    Q_OBJECT
public:
    explicit TVerteilungsGrafikFrame(QWidget* eltern);

    QWidget* PanelOben;
    QListWidget* ListBox1;
    QLabel *LabelP1, *LabelP2, *LabelP3, *LabelOGr, *LabelT, *LabelIH;
    QLineEdit *Par1Edit, *Par2Edit, *Par3Edit, *Edit2, *NutzEdit, *IHEdit;
    QLineEdit *VonEdit, *BisEDit, *Edit1, *Edit3;
    QLabel* IntervallHinweis;
    QCheckBox *ZusatztextBox, *ZweiAchsen, *Prozentausgabe, *Kennwerte, *WeiBayesBox;
    QLineEdit* ZusatztextEdit;
    QButtonGroup* AusgabeVon;
    QPushButton *StandardBtn, *ParameterBtn, *OKBtn, *BitBtn1, *EmpirikBtn, *SimulationBtn, *TestBtn;
    QCheckBox *VorgabenBox, *FormelnBox;
    QWidget* Panel1;  // formula panel
    QLabel* FormelText;
    TDichteformelnRichTextForm* frm = nullptr; // the formula row of the chosen type
    QWidget* Panel2;  // stress line
    QLabel* StressZeile;
    QLabel* FehlerPanel;
    QWidget* GrafikPlatz;
    TGrafikFrame* MyFormDia = nullptr;

    TKurvenliste Kurven;
    QString ModellTitel;       // caption of the last curve
    bool Empirik = false;      // the empirical curve is on the chart
    QString EmpirTitel;
    std::vector<double> EmpirDataX, EmpirDataY;
    int AnalyseArtMerk = -1;

    // The inputs of the edits.
    TGrafikEingaben Eingaben() const;
    int Ausgabe() const;
    void ListBox1Click();
    void ParameterEdit();
    bool ParameterAbfrage();
    bool AddGrafikReihe(bool NeueReihe);
    void OKBtnClick();
    void BitBtn1Click();
    bool EmpirikBtnClick();
    void SimulationBtnClick();
    void StandardWerte(int Art);
    bool ParameterEinlesen(bool Anzeige);
    void ResetVergleich();
    void SchalterAbfrage();
    void WeiBayesAnpassen();
    void FormShow();

    // The main window's view of the tab.
    void ErsteEintraegeWaehlen() override;
    void ParameterSetzen(int nummer, const QString& text) override;
    void GrenzeSetzen(bool obere, const QString& text) override;
    void AuswahlNeuZeichnen() override { ListBox1Click(); }
    void NeueGrafik() override { OKBtnClick(); }

private:
    void FrameInit();
    void EmpirikZeichnen();
};

// Creates the frame once on `seite`, named "VertGrafframe" + the page's name; with `mitZeigen`
// the first graphic is drawn at once.
TVerteilungsGrafikFrame* VertGrafFrameAnlegen(TVerteilungsGrafikFrame*& frame, QWidget* seite, bool mitZeigen);
