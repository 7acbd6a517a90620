/*
 * Creates the windows that show a chart and prepares the chart in them. DiagrammFensterZeigen
 * makes the normal window, brings in the shared chart record if there is one, applies the
 * program-wide display options and redraws. GrafikFensterAnzeigen builds on it with the standard
 * look and axis adjustments, while GrafikAnzeigeMaximieren copies an existing frame into a
 * separate maximized window. Both window kinds delete themselves on closing, which is why they are
 * reached through guarded pointers.
 */
#include "grafikfenster.h"

#include "diagrammfensteroeffnen.h"

#include "achsenanpassung.h"
#include "fensteranbindung.h"
#include "formanpassung.h"
#include "grafikaussehen.h"
#include "grafrec.h"
#include "nachrichten.h"
#include "optionswerte.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

// These become null by themselves when a window is closed and deleted, so test them before each
// use.
QPointer<TFormDIAGRAMMNeu> DiagrammFenster;
QPointer<TGrafikBasForm> GrafikBasForm;

TFormDIAGRAMMNeu::TFormDIAGRAMMNeu(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FormDIAGRAMMNeu"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Grafikanzeige"));
    setProperty("HelpContext", 219);
    resize(787, 464);
    GrafikFrameErzeugen(MyFormDia, this);
    MyFormDia->VollbildAnzeigeEntfernen();
    FormAnpassenNachTyp(this, 1);
}

void TFormDIAGRAMMNeu::showEvent(QShowEvent* e) {
    // The second stage of the form adjustment belongs to showing; the constructor runs the first.
    FormAnpassenNachTyp(this, 2);
    QWidget::showEvent(e);
}

TFormDIAGRAMMNeu::~TFormDIAGRAMMNeu() = default;

TGrafikBasForm::TGrafikBasForm(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("GrafikBasForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Grafik-Anzeigefenster"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    l->addWidget(Panel1);
}

void TGrafikBasForm::showEvent(QShowEvent* e) {
    FormAnpassenNachTyp(this, 2);
    QWidget::showEvent(e);
}

TGrafikBasForm::~TGrafikBasForm() = default;

namespace {
// Centres a window on the main window, or on the screen without one.
void ZentrierenAufHauptfenster(QWidget& fenster) {
    // Stays invalid when there is neither a main window nor a screen, and the window then keeps
    // its position.
    QRect bezug;
    if (QWidget* haupt = Hauptfenster()) bezug = haupt->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen()) bezug = s->availableGeometry();
    // Half the window's own size is taken off the centre. For a centre of 960, 540 and a window of
    // 800 x 400 the corner lands at 560, 340.
    if (bezug.isValid()) fenster.move(bezug.center() - QPoint(fenster.width() / 2, fenster.height() / 2));
}
} // namespace

TGrafikFrame* DiagrammFensterZeigen(QPointer<TFormDIAGRAMMNeu>& fenster, int /*art*/, QWidget* owner) {
    // With an owner, the previous window is deleted before its replacement is made. Without one,
    // the pointer simply moves on to the new window, which is centred; an earlier one stays open
    // until it is closed.
    if (owner) {
        delete fenster.data();
        fenster = new TFormDIAGRAMMNeu(owner);
    } else {
        fenster = new TFormDIAGRAMMNeu(nullptr);
        ZentrierenAufHauptfenster(*fenster);
    }
    TFormDIAGRAMMNeu& f = *fenster;
    TGrafikFrame& frame = *f.MyFormDia;
    if (GrafRec) {
        TGrafRec& g = *GrafRec;
        // The point count comes from the record and is limited to the array size, so the search
        // for the Y maximum cannot read beyond the data.
        const int n = std::clamp<int>(g.nPts, 0, GrafDatenAnzahl);
        g.YMax = YMaxAusDaten(g.YMax, g.Data.data(), n);
    }
    LegendeNachReihenzahl(frame.CustomChart);
    // Showing runs the form adjustment in showEvent, so the theme and the later settings are
    // applied on top of it.
    if (!f.isVisible()) f.show();
    // A negative preset means that no theme is applied.
    if (GrafikThemeVorgabe >= 0) frame.StandardFontTheme(true);
    if (GrafRec) frame.ZusatzAnzeigeInit(GrafRec->Paneltext);
    if (QAction* editor = frame.Eintrag(QStringLiteral("EditorAnzeigen1"))) {
        // Checking and then unchecking makes the action change state even if it was off before; it
        // ends up as Grafikeditoranzeigen says.
        editor->setChecked(true);
        if (!Grafikeditoranzeigen) editor->setChecked(false);
    }
    // Only switches 3D on. Without the preset, the chart keeps the setting it has.
    if (DreiDVorgabe) frame.CustomChart.DreiD = true;
    if (GrafRec) {
        // replace changes the string in place, so it works on a copy and the record keeps its ~
        // line separators.
        QString titel = GrafRec->Title;
        f.setWindowTitle(DiagrammFensterTitel(titel.replace(QLatin1Char('~'), QLatin1Char('\n')), GrafRec->TitleY));
    }
    frame.MarkerAutoPosition(false);
    frame.Neuzeichnen();
    return &frame;
}

TGrafikFrame* GrafikFensterAnzeigen(bool standardAnsicht) {
    TGrafikFrame* frame = DiagrammFensterZeigen(DiagrammFenster, 1, nullptr);
    if (!frame) return nullptr;
    // The standard look comes before the axis steps, so that they work on the final appearance.
    // Markers and drawing are repeated because the first pass in DiagrammFensterZeigen knew
    // nothing of these changes.
    if (standardAnsicht) StandardAussehen(frame->CustomChart);
    if (GrafRec) FensterTitelMelden(QStringLiteral("Grafik: ") + GrafRec->Title + QStringLiteral(" - ") + GrafRec->TitleY);
    frame->MarkerAutoPosition(false);
    ZweiAchsenAufteilen(frame->CustomChart, true);
    YAchseAbNullAnpassen(frame->CustomChart);
    frame->Neuzeichnen();
    return frame;
}

bool GrafikBasFormErzeugen() {
    // Clearing the pointer does not close an earlier maximized window; it lives on until the user
    // closes it.
    GrafikBasForm = nullptr;
    GrafikBasForm = new TGrafikBasForm(nullptr);
    GrafikBasForm->showMaximized();
    return !GrafikBasForm.isNull();
}

bool GrafikAnzeigeMaximieren(const TGrafikFrame& quelle) {
    HauptformNachricht(Nachricht::GrafikMaximiert);
    if (!GrafikBasFormErzeugen()) return false;
    GrafikFrameErzeugen(GrafikBasForm->GrafikFrame, GrafikBasForm->Panel1);
    TGrafikFrame& kopie = *GrafikBasForm->GrafikFrame;
    GrafikInFrameKopieren(quelle, quelle.PanelZ->text(), GrafikBasForm.data(), kopie);
    // The Pareto display is decided from the copied chart, so this has to follow the copying.
    kopie.ParetoAnzeigeAnpassen(ParetoGrafik(kopie.CustomChart));
    return true;
}

void DiagrammFensterOeffnen() {
    DiagrammFensterZeigen(DiagrammFenster, 1, nullptr);
}
