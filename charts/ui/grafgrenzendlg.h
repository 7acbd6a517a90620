#pragma once
// The dialog "Grafikkonfiguration": the user types the limits and increments of the bottom
// and left axis of a chart.

#include "dialoglauf.h"
#include "grafikmodell.h"

class QEvent;
class QLineEdit;
class QPushButton;
class QWidget;

// The form: X fields in `PanelX` (hidden for category axes), Y fields in `PanelY`.
class TGrafGrenzenDlg : public TBasisDialog {
    Q_OBJECT
public:
    explicit TGrafGrenzenDlg(QWidget* parent = nullptr);
    QWidget* PanelX;
    QWidget* PanelY;
    QLineEdit *Edit2, *Edit3, *Edit6; // X minimum, maximum, increment
    QLineEdit *Edit4, *Edit5, *Edit1; // Y minimum, maximum, increment
    QPushButton *cxButton1, *cxButton2, *cxButton3; // round X max, Y max, Y increment
    QPushButton *BitBtn6, *BitBtn1;                 // "Grafik anpassen", cancel

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

// The numeric key filter of a number edit: a key press that cannot form a number is swallowed,
// a replaced key (decimal separator) inserted; true when the event was handled.
bool ZahlTasteBehandeln(QObject* objekt, QEvent* ereignis);

// Shows the dialog for a chart and applies the typed limits; false on cancel or when a text is
// no number (the conversion message is shown and the axes stay as they were).
bool AusgabebereichDialog(TGrafikModell& chart);
