#pragma once
// The pages "Systemkosten" and "Systemkosten-Matrix" of the spare-parts tab (its full mode): the
// element table with its tool bar and menu, the period and interval planning with interest,
// inflation and stress columns, the presets memo, the system-cost files, and the cost matrix
// with its export. The rules live in systemkosten.h; the page gathers its controls' texts, runs
// them and shows the results.

#include "systemkosten.h"

#include <QObject>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolBar;
class QWidget;
class TErsatzteilDialogFrame;
class TRadioGruppe;
class TStringAlignGrid;

class TSystemkostenSeite : public QObject {
    Q_OBJECT
public:
    // Builds both pages into the frame's sheets "Systemkosten" and "Systemkosten-Matrix".
    explicit TSystemkostenSeite(TErsatzteilDialogFrame& frame);

    TErsatzteilDialogFrame& F;
    bool stressok = false, JahrOK = false;
    int WahlRow = 1, WahlCol = 0;
    Extended MatrixSummeT = 0, MatrixSummeK = 0;
    QChar LoeschArt = u'E';

    // "Systemkosten".
    QWidget* Seite;
    QLineEdit *Edit16, *ObjektanzahlEdit, *Edit5, *PlanperiodeBis, *Edit14, *Edit15, *IBezEdit,
        *EditIVB, *LabeledEditZins, *LabeledEditInflation;
    TRadioGruppe *RadioGroup11, *RadioGroup10, *RadioGroup12, *RadioGroup8, *RadioGroup9;
    QWidget *PeriodenPanel, *IntervallPanel;
    QGroupBox* ZinsGruppe;
    QCheckBox *CheckBoxZins, *RundenCheckBox;
    QPushButton *BitBtn3, *JahresBitBtn, *GrafikBtn;
    QToolBar* ToolBar1;
    TStringAlignGrid* StringGrid4;
    QLabel *Label13, *Label30;
    QProgressBar* ProgressBar1;
    QPlainTextEdit* Memo3;
    QMenu* PopupMenu4;
    // "Systemkosten-Matrix".
    QWidget* MatrixSeite;
    QLineEdit *Edit6, *Edit7, *Edit9, *Edit8, *Edit10, *Edit11;
    TRadioGruppe *RadioGroup3, *RadioGroup4, *RadioGroup5;
    QPushButton *BitBtn10, *BitBtn11;
    TStringAlignGrid* StringGrid5;

    // A tool-bar command by its name ("ToolButton20").
    QAction* Befehl(const QString& name) const;
    // The entries as the rules take them.
    TSystemVorgabe Vorgabe() const;
    // "Periodenplanung" and "Intervallplanung".
    void BitBtn3Click();
    void JahresBitBtnClick();
    // One run over the element table; false when the period was invalid.
    bool Systemplanung(bool automatisch, bool jahresbezug, int jahresspalte);
    void RadioGroup10Click();
    void GrafikBtnClick();
    // Table commands.
    void StressEinfuegen();
    void StressUebernehmen();
    void StressLoeschen();
    void FehlerzeilenEntfernen();
    void ElementanzahlVorgeben();
    void TabelleKomplettLoeschen();
    // System-cost files: the prompts and dialogs, then the file itself.
    void BitBtn5Click();
    void BitBtn6Click();
    bool SpeichernNach(const QString& pfad);
    bool LadenVon(const QString& pfad);
    // The cost matrix and its export.
    void BitBtn10Click();
    void BitBtn11Click();
    // The memo's lines.
    QStringList MemoZeilen() const;
    // "Elementeanzahl = " + rows into `Label13`.
    void Elementeanzahl();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void SeiteAufbauen();
    QWidget* VorgabenAufbauen();
    QWidget* IntervallAufbauen();
    void WerkzeugeAnlegen();
    void MatrixAufbauen();
    void ZelleGewaehlt(int spalte, int zeile);
    void ObjektBegriffGeaendert();
    void Ungueltig();
    QAction* Werkzeug(const QString& name, const QString& text, const QString& hinweis,
                      void (TSystemkostenSeite::*f)());
};
