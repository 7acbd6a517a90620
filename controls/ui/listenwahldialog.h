#pragma once
// The include/exclude list dialog (entries move between the excluded list on the left and the
// included list on the right, by buttons or drag and drop) and the single-choice list dialog.
// The lists come in and go back through the caller's lists; the shared lists below hold the
// last result as well.

#include "dialoglauf.h"

#include <QListWidget>
#include <QStringList>

class QLabel;
class QPushButton;
class QToolButton;
class TStepByStep;

// The last lists of the include/exclude dialog and the last single choice.
extern QStringList ListenwahlRechts;
extern QStringList ListenwahlLinks;
extern QStringList EinzelwahlListe;
extern QString EinzelwahlText;

// A list that accepts drops only from its partner list and takes the partner's current entry.
class TWahlListe : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
    TWahlListe* Partner = nullptr;
    // True when a drag from `quelle` may drop here.
    bool AblageErlaubt(const QObject* quelle) const { return quelle && quelle == Partner; }
    // Moves the partner's current entry to the end of this list.
    void PartnerEintragUebernehmen();
signals:
    void Geaendert();

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

class TListenauswahl : public TBasisDialog {
    Q_OBJECT
public:
    explicit TListenauswahl(QWidget* parent = nullptr);
    QLabel* Label1;
    QLabel* SrcLabel;
    TWahlListe* DstList; // left: the excluded entries
    QLabel* DstLabel;
    TWahlListe* SrcList; // right: the included entries
    QToolButton* IncludeBtn; // "<"
    QToolButton* IncAllBtn;  // "<<"
    QToolButton* ExcludeBtn; // ">"
    QToolButton* ExAllBtn;   // ">>"
    QPushButton* QuelleSortieren;
    QPushButton* ZielSortieren;
    QLabel* Label2; // counter
    QWidget* StepPanel;
    TStepByStep* MyStepFrame = nullptr;

    void Verschieben(TWahlListe* von, TWahlListe* nach, bool alle);
    // Buttons and counter after every change.
    void Aktualisieren();
    QStringList Eintraege(const QListWidget* liste) const;
    void Fuellen(QListWidget* liste, const QStringList& eintraege);

protected:
    void showEvent(QShowEvent* e) override;
};

class TEinzelwahl : public TBasisDialog {
    Q_OBJECT
public:
    explicit TEinzelwahl(QWidget* parent = nullptr);
    QWidget* Panel3;
    QLabel* Auswahlanzeige;
    QToolButton* SortierKnopf;
    QToolButton* BreitenKnopf;
    QListWidget* Einzelbox;
    QWidget* StepPanel;
    TStepByStep* MyStepFrame = nullptr;
    // Width from the widest entry (at least 500) + 20.
    void BreiteOptimieren();

protected:
    void showEvent(QShowEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
};

// Include/exclude dialog: caption "Bitte auswählen: " + suffix, the two list titles; `links`
// and `rechts` come in and go back (also when cancelled; callers use them after true only).
bool ListenAuswahlDialog(const QString& titelZusatz, const QString& linksTitel,
                         const QString& rechtsTitel, QStringList& links, QStringList& rechts);
// Single choice from `liste`: the caption replaces "Größe auswählen für: " or follows it; the
// pre-selection when listed, else the first entry. The choice is in `EinzelwahlText`.
bool EinzelAuswahlDialog(const QString& titel, const QString& vorauswahl, bool titelErsetzen,
                         const QStringList& liste);
