#pragma once
// The multi-field input dialog: a two-line title and up to seven labelled entry fields whose
// texts go back to the caller; integer and real rows take only number keys.

#include "dialoglauf.h"

#include <QStringList>
#include <array>

class QLabel;
class QLineEdit;
class TStepByStep;

// Seven row flags indexed 1..7 (element 0 unused).
using GanzTyp = std::array<bool, 8>;

class TSelDialog : public TBasisDialog {
    Q_OBJECT
public:
    // Clears the row marks and keeps the number of rows asked for.
    TSelDialog(QWidget* parent, int anzahl);

    QLabel* Titel;
    std::array<QWidget*, 8> PanelE{};  // rows 1..7
    std::array<QLabel*, 8> Label{};    // row labels 1..7
    std::array<QLineEdit*, 8> EditE{}; // entry fields 1..7
    QWidget* StepPanel;
    TStepByStep* MyStepFrame = nullptr;
    GanzTyp GanzeZahlen{};
    GanzTyp RealZahlen{};
    int ButZahlIntern = 0;

    // Hides rows 7, 6, ... so that `anzahl` rows (at least one) remain.
    void Anzeigeanpassen(int anzahl);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

// Number entry: `GanzFelder`/`RealFelder` mark integer and real rows; a row whose `Felder`
// flag is false shows nothing and is not read back. True on OK.
bool SelDialogZahlenEingabe(QStringList& Werte, int Anzahl, const QStringList& Texte,
                            const GanzTyp& GanzFelder, const GanzTyp& RealFelder,
                            const GanzTyp& Felder);
// As above with all rows taking part.
bool SelDialogZahlenEingabeOhneDatum(QStringList& Werte, int Anzahl, const QStringList& Texte,
                                     const GanzTyp& GanzFelder, const GanzTyp& RealFelder);
// Plain text rows. `Texte`: title line 1, title line 2, labels of rows 1..7.
bool SelDialogTextEingabe(QStringList& Werte, int Anzahl, const QStringList& Texte);
// Plain text rows; `Texte` holds the two title lines and one label per row.
bool SelDialogListenEingabe(QStringList& Werte, const QStringList& Texte);
