#pragma once
// The counter window: a caption, up to five named counters and a cancel button, shown without
// blocking while a long calculation runs. Installed as the environment's counter-window
// ports (`ZaehlfensterAnzeigen`, `ZaehlfensterWerteZeigen`, `ZaehlfensterFreigeben`).

#include "fortschritt.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

class TZahlLauf : public QWidget {
    Q_OBJECT
public:
    // Design sizes; fewer counters shrink the window (see `ZaehlfensterMasse`).
    static constexpr int DesignHoehe = 250;
    static constexpr int DesignPanelHoehe = 125;

    explicit TZahlLauf(QWidget* parent = nullptr);

    QWidget* Panel1;       // button panel
    QPushButton* CancelBtn;
    QWidget* Panel2;       // counter panel
    std::array<QLabel*, 12> Label{}; // 1..5 names, 6..10 values, 11 the caption (0 unused)

    // Fills the window from what the environment prepared and sets its height.
    void Fuellen(const TZaehlfensterInhalt& inhalt);
    // Value texts of the first counters.
    void WerteSetzen(const QStringList& werte);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CancelBtnClick();
};

// The open counter window; empty when none.
extern QPointer<TZahlLauf> Zaehlfenster;

void ZaehlfensterAnschliessen();
void ZaehlfensterLoesen();
