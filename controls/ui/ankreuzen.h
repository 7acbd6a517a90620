#pragma once
// Ticking choices: the check-box dialog (up to seven choices; 8 to 100 switch to the
// include/exclude list dialog) and the check-list frame with one or two check lists and a
// two-column value grid.

#include "dialoglauf.h"
#include "seitendialog.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSplitter;
class QTableWidget;
class TStepByStep;

using TKreuzwahlArray = std::vector<unsigned char>;
using TKreuzwahlGridArray = std::vector<long double>;

class TKreuzDialog : public TBasisDialog {
    Q_OBJECT
public:
    static constexpr int DesignBreite = 520;
    static constexpr int DesignHoehe = 326;
    // Shrinks the design for fewer than six choices.
    TKreuzDialog(QWidget* parent, int anzahl);
    QLabel* Titel;
    QGroupBox* GroupBox1;
    std::array<QCheckBox*, 8> CheckBox{}; // 1..7
    QWidget* StepPanel;
    TStepByStep* MyStepFrame = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

// Ticks `felder[1..anzahl]`; `texte` holds title line 1, title line 2 and one label per choice.
// True when confirmed (in list mode: when at least one entry is chosen).
bool KreuzDialogAusfuehren(TKreuzFeld& felder, int anzahl, const QStringList& texte);

// Ticks or unticks every enabled entry of a check list; disabled entries end unticked.
void CxCheckListBoxAlleSetzen(QListWidget* liste, bool an);
// The same for the plain check lists (one list class serves both here).
void CheckListBoxAlleSetzen(QListWidget* liste, bool an);
// When `mehrfach` is false and entry `index` was just ticked (`neu`), unticks every other entry.
void CheckListBoxEinzelauswahl(QListWidget* liste, int index, Qt::CheckState neu, bool mehrfach);
// Unticks every entry and ticks the last one (nothing for an empty list).
void CheckListBoxLetztenWaehlen(QListWidget* liste);
// A key typed into a number field: for a line edit floating-point input with at most one
// decimal separator in the field, for other controls plain floating-point input (the program's
// decimal separator; a refused key becomes the null character); then `haken`, when given, is
// ticked.
void EditZahlTasteFiltern(const QObject* sender, QChar& taste, QAbstractButton* haken);

class TKreuzFrame : public QWidget {
    Q_OBJECT
public:
    explicit TKreuzFrame(QWidget* parent = nullptr);

    int WahlIndex = -1;
    int Kreuzart = 0;
    bool Mehrfachauswahl1 = true;
    bool Mehrfachauswahl2 = true;

    QSplitter* cxSplitter1; // grid panel above the lists
    QWidget* Panel3;
    QLabel* Panel4;         // grid title
    QTableWidget* StringAlignGrid1;
    QPushButton* SpaltenKnopf;
    QWidget* Panel2;
    QSplitter* cxSplitter2; // between the two lists
    QWidget* AuswahlPanel1;
    QWidget* AuswahlPanel2;
    QLabel* Panel1;         // title of list 1
    QLabel* Panel5;         // title of list 2
    QListWidget* CheckListBox1;
    QListWidget* CheckListBox2;
    QWidget* Panel11;       // buttons of list 1
    QWidget* Panel6;        // buttons of list 2

    // Shows lists and grid by `Kreuzart`: 1 grid only, 2 list 1 only, 4 both lists, 3 and
    // above both lists with the grid on top; button panels by the multi-selection flags.
    void KreuzArtAnpassung();
    // Refills a list (Art 1 or 2); equal counts keep the ticks by position.
    void AddAuswahListe(int art, const QString& titel, const QStringList& liste);
    void AddAuswahlTitel(const QString& titel);
    // The first ticked entry of a list, -1 when none.
    int ErsteAuswahl(int art) const;
    // Header row plus one row per text (value "0").
    void AddAuswahGrid(const QString& titel, const QStringList& liste);
    // Values into (`lesen`) or out of column 1; false when a value is no number.
    bool AuswahlGridUebergabe(TKreuzwahlGridArray& werte, bool lesen);
    // Ticks into (`lesen`) or out of a list (1 ticked, 0 not).
    bool AuswahlUebergabe(int art, TKreuzwahlArray& kreuze, bool lesen);
    // List 2 takes half the width of its parent.
    void ResizeKreuzFrame();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QListWidget* Liste(int art) const { return art == 2 ? CheckListBox2 : CheckListBox1; }
    bool Mehrfach(int art) const { return art == 2 ? Mehrfachauswahl2 : Mehrfachauswahl1; }
    void HakenGeaendert(QListWidget* liste, int art, int zeile);
};

// Creates the frame on first use, fills the container and lays it out by `kreuzart`.
TKreuzFrame* KreuzFrameErzeugen(bool mehrfach1, bool mehrfach2, int kreuzart, TKreuzFrame*& frame,
                                QWidget* behaelter);
