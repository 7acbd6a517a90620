#pragma once
// The base of step-by-step dialogs whose steps are the pages of a tab widget: "Zurück", "Vor"
// and "OK" and the step text follow the active page; only pages with a visible tab count.

#include "dialoglauf.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

class TTLX_Std_Dlg : public TBasisDialog {
    Q_OBJECT
public:
    explicit TTLX_Std_Dlg(QWidget* parent = nullptr);

    QTabWidget* BasisPageControl;
    QWidget* TabSheet1;
    QLabel* Label1; // step text
    QWidget* SchalterPanel;
    QToolButton* ToolButton1; // "Zurück"
    QToolButton* ToolButton2; // "Vor"
    QPushButton* BitBtn1;     // "OK"
    QPushButton* BitBtn2;     // "Abbrechen"

    // Buttons, step text and the enabled pages after a change.
    void Schalterabfrage();
    // Focus on "Vor" when usable, else "OK".
    void AktivesElement();
    // The next (previous) page with a visible tab.
    void Tabwechsel(bool vorwaerts);

protected:
    // View changes of derived dialogs, at the end of the show handler.
    virtual void Zusatzanzeige() {}
    void showEvent(QShowEvent* e) override;

private:
    QList<bool> TabsSichtbar() const;
    void ToolButton1Click();
};
