#pragma once
// The export settings frame of chart pictures: width, height, font size, rotation and size
// kind, each stored as soon as it changes.

#include <QWidget>

class QCheckBox;
class QRadioButton;
class QSpinBox;
class QButtonGroup;

// The export settings frame "Grafikexport".
class TTeeExportFrame : public QWidget {
    Q_OBJECT
public:
    // Builds the controls; `VorgabenHolen` fills them.
    explicit TTeeExportFrame(QWidget* parent = nullptr);
    // Settings into the controls.
    void VorgabenHolen();
    // Controls into the settings (sizes only above 0).
    void VorgabenSetzen();

    QSpinBox* SpinEdit3 = nullptr; // "Breite"
    QSpinBox* SpinEdit4 = nullptr; // "Höhe"
    QSpinBox* SpinEdit2 = nullptr; // "Schrift"
    QCheckBox* CheckBox16 = nullptr; // "Drehen"
    QButtonGroup* RadioGroup6 = nullptr; // "Größe"

private:
    bool holen_ = false; // controls being filled: no storing
};

// Creates the frame on `panel` once (named "TeeExportFrame<n>"), shows the panel and loads the
// settings.
TTeeExportFrame* TeeExportFrameAnlegen(TTeeExportFrame*& frame, QWidget* panel);
// Stores an export width, height or font size when it is above 0.
void ExportBreiteSpeichern(int wert);
void ExportHoeheSpeichern(int wert);
void ExportSchriftSpeichern(int wert);
