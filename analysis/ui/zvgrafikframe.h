#pragma once
// The reliability graphics frame ("Komplexgrafik"): four reliability charts of the current
// analysis side by side in a 2 x 2 grid, each in a chart frame of its own, composed into one
// picture for the report, the clipboard, a picture file or the print preview.

#include "basistypen.h"
#include "port.h"
#include "reihengrafik.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <span>

class QAction;
class QEvent;
class QMouseEvent;
class QGridLayout;
class QToolBar;
class TGrafikFrame;

// Reads a sample text file as the current sample; false (sample empty, the reader's message
// shown) when it is missing or damaged. Default: the sample object's file reader.
extern Port<bool(const QString& datei)> TextStichprobeEinlesen;

// The print preview of a picture with its title; the printing installs it at start-up.
// Headless: nothing.
extern Port<void(const QString& titel, const QImage& bild)> GrafikDruckvorschau;

// The reliability graphics frame.
class TZV_GrafikFrame : public QWidget {
    Q_OBJECT
public:
    // The grid of four empty panels and the toolbar; the chart frames are made by the creator.
    explicit TZV_GrafikFrame(QWidget* parent = nullptr);
    // Frees the quadrant pictures.
    ~TZV_GrafikFrame() override;

    std::array<TGrafikFrame*, 4> GrafikFrames{}; // chart frame of quadrant 1..4 (index 0..3)
    QString InternerTitel;                       // title of the print preview
    bool ErgebnisPara = false;                   // the type to evaluate is parametric
    bool MiGra = false;                          // handed to the parametric chart builder
    bool KonFi = false;                          // confidence bounds wanted
    Integer IRechTyp = 0, IBestTyp = 0;          // type to evaluate, type tested by `TypAbfrage`
    bool Punkte_anzeigen = false;                // the charts of this frame show data points
    bool Punkte_anzeigenMerk = false;            // the point option saved while drawing
    std::array<QImage, 4> Einzelgrafiken;        // quadrant pictures of the last composite

    // Full standard analysis of type `vTyp`: the sample from `dateiName` when none is loaded
    // (with the limits-only dialog when `grenzvorgabe`), the parametric evaluation, then the
    // quadrants Z, V, D, A. False without sample, on cancel or when the evaluation fails.
    bool StandardAnalyse(const QString& dateiName, Integer vTyp, bool grenzvorgabe);
    // The empirical set E, U, O, S; false when the sample cannot be evaluated.
    bool StandardAnalyseEmpirisch();
    // The parametric set V, Z, D, A; true also when quadrants stay empty.
    bool StandardAnalyseParametrisch();
    // Four comparison charts V, Z, D, A of the list: `grafikTyp` 0 the models side by side,
    // 1 the distribution comparison over the months of use; a quadrant keeps its chart when
    // nothing was built. Always true.
    bool StandardAnalyseParametrischVergleich(Integer stichZahl, Integer grafikTyp,
                                              std::span<VEPARA> veliste);
    // Builds quadrant `quadrant` (1..4): `art` 1 the empirical, 2 the parametric chart of
    // `kurvenart`; a quadrant whose chart was not built gets an empty chart frame.
    void AllgemeineGrafik(Integer art, char16_t kurvenart, int quadrant);
    // The composite picture (16 colours) of the four quadrants by the export size kind `art`.
    QImage Gesamtgrafik(bool drehen, bool ohneRechteAchse, int schriftHoehe, int art,
                        int bilderProSeite);
    // The four quadrants as shown, in 16 colours.
    QImage GetGrafikBitmap();
    // 1 composite to the clipboard, 2 to a picture file, 3 print preview; others do nothing.
    void GrafikExport(int exportNummer);
    // Sets `InternerTitel`.
    void InternenTitelZuweisen(const QString& titelvorgabe);
    // Removes the dashboard entries from the four chart frames.
    void DashboardAusschalten();
    // Inverts the first quadrant's title visibility on all four quadrants.
    void TitelUmschalten();

    // Saves the point option and sets it to `Punkte_anzeigen` with the complex-graphics mode
    // (`schreiben`), or switches the mode off and restores the option.
    void PunktAnzeigeZuweisen(bool schreiben);
    // `ErgebnisPara` from `IBestTyp`.
    void TypAbfrage();
    // Every quadrant frame marked as such with the standard look.
    void StandardGraikAnichtAktivieren();
    // Frees the quadrant pictures.
    void EinzelGrafikenFree();
    // Empties the sample and reads the file as the current sample; false when it is missing.
    bool StichprobeEinlesen(const QString& dateiName);

    QWidget* Panel1 = nullptr;            // client area with the grid
    QGridLayout* GridPanel1 = nullptr;    // 2 x 2 of 50 % each
    std::array<QWidget*, 4> GrafPanel{};  // panel of quadrant 1..4
    QToolBar* ToolBar1 = nullptr;         // copy, save, print preview, titles
    std::array<QAction*, 4> ToolButton{}; // ToolButton1..4

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Frees the quadrant's chart frame and makes a new one on its panel (empty unless `gebaut`).
    void QuadrantNeu(int quadrant, bool gebaut);
};

// Creates the frame on `parent` when `frame` is empty: named "GrafikKomplexFrame<n>" by a
// counter of its own, four empty chart frames marked as quadrants, `InternerTitel`
// "Komplexgrafik", `Punkte_anzeigen` from `punkte`. An existing frame is returned unchanged.
TZV_GrafikFrame* KomplexGrafikFrameErzeugen(bool punkte, TZV_GrafikFrame*& frame, QWidget* parent);
// The number of reliability graphics frames created in this run.
int KomplexGrafikFrameZaehler();
