#pragma once
// The chart windows: "Grafikanzeige" showing the shared chart record in a window of its own,
// and the full-screen "Grafik-Anzeigefenster" that a maximised chart is copied into.

#include "grafikframe.h"
#include "port.h"

#include <QPointer>
#include <QWidget>

// The chart window "Grafikanzeige" (client 787 × 464, stays on top); frees itself on close.
class TFormDIAGRAMMNeu : public QWidget {
    Q_OBJECT
public:
    // Creates the chart frame, which draws the shared chart record when it holds points.
    explicit TFormDIAGRAMMNeu(QWidget* owner = nullptr);
    ~TFormDIAGRAMMNeu() override;
    TGrafikFrame* MyFormDia = nullptr; // the window's chart frame

protected:
    // Adapts the fonts.
    void showEvent(QShowEvent* e) override;
};

// The full-screen chart window "Grafik-Anzeigefenster" (maximised, stays on top).
class TGrafikBasForm : public QWidget {
    Q_OBJECT
public:
    // An empty panel for the chart frame.
    explicit TGrafikBasForm(QWidget* owner = nullptr);
    ~TGrafikBasForm() override;
    QWidget* Panel1 = nullptr;         // parent of the chart frame
    TGrafikFrame* GrafikFrame = nullptr;

protected:
    // Adapts the fonts.
    void showEvent(QShowEvent* e) override;
};

// The chart window opened last (cleared when it closes) and the full-screen window.
extern QPointer<TFormDIAGRAMMNeu> DiagrammFenster;
extern QPointer<TGrafikBasForm> GrafikBasForm;

// Opens a chart window for the current chart record into `fenster` and returns its frame.
// Without `owner` a new window (the previous stays open), on top and centred on the main
// window; `art` (1: an MDI child of an MDI main window) changes nothing, the main window is none. With `owner` the
// previous window is freed and the new one keeps its design place.
TGrafikFrame* DiagrammFensterZeigen(QPointer<TFormDIAGRAMMNeu>& fenster, int art, QWidget* owner);
// Opens the chart window of `DiagrammFenster` and prepares it for tables; null without chart.
TGrafikFrame* GrafikFensterAnzeigen(bool standardAnsicht);
// Creates the full-screen window; true when it exists.
bool GrafikBasFormErzeugen();
// Sends message 1149 and copies a frame's chart into a new full-screen window, whose "Pareto"
// box follows whether the chart is a Pareto chart; false when the window could not be made.
bool GrafikAnzeigeMaximieren(const TGrafikFrame& quelle);
