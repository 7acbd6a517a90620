/*
 * Shows four charts of a sample or model in a 2 x 2 grid, with a tool bar for export and titles.
 * The analysis methods go through quadrants 1 to 4: a data builder is called, then QuadrantNeu
 * replaces the quadrant's chart frame with one made from the shared GrafRec. Each build must stand
 * between the two calls of PunktAnzeigeZuweisen, which lends the frame's point setting to
 * Punkte_sichtbar. Gesamtgrafik joins the charts into the one picture that GrafikExport passes on.
 */
#include "zvgrafikframe.h"

#include "achsenanpassung.h"
#include "analyseobjekte.h"
#include "bildschirm.h"
#include "dialoglauf.h"
#include "dienstoptionen.h"
#include "empirischegrafik.h"
#include "ergebnistexte.h"
#include "formanpassung.h"
#include "grafikaussehen.h"
#include "grafikbilder.h"
#include "grafikexport.h"
#include "grafikframe.h"
#include "grafikframeregeln.h"
#include "grafikzustand.h"
#include "grafrec.h"
#include "modellauswertung.h"
#include "modellvorgaben.h"
#include "optionswerte.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "stichprobenobjekt.h"
#include "vergleichsgrafik.h"
#include "verteilungsgrafik.h"
#include "weibullnetz.h"
#include "zvgrafikregeln.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolBar>

Port<bool(const QString&)> TextStichprobeEinlesen("TextStichprobeEinlesen", PortBedarf::Vorgabe,
                                                  [](const QString& datei) {
                                                      TStichprobenobjekt stichprobe;
                                                      if (stichprobe.StichprobeAusTextdatei(datei))
                                                          return true;
                                                      // After a failed read the matrix is emptied, so that
                                                      // no half-read file stays behind as a sample.
                                                      LeereDatenMatrix();
                                                      return false;
                                                  });

// The default does nothing, so the preview button has no effect until a handler is set.
Port<void(const QString&, const QImage&)> GrafikDruckvorschau("GrafikDruckvorschau",
                                                              PortBedarf::Programm,
                                                              [](const QString&, const QImage&) {});

namespace {
int komplexZaehler = 0; // reliability graphics frames created in this run; never reset

// Both ends belong to the range. For these types TypAbfrage clears ErgebnisPara, and
// StandardAnalyse then evaluates without KonFi.
bool SerienTyp(Integer typ) {
    return typ >= 37 && typ <= 40;
}
} // namespace

TZV_GrafikFrame::TZV_GrafikFrame(QWidget* parent) : QWidget(parent) {
    auto* aussen = new QHBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->setSpacing(0);
    Panel1 = new QWidget;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    GridPanel1 = new QGridLayout(Panel1);
    GridPanel1->setObjectName(QStringLiteral("GridPanel1"));
    GridPanel1->setContentsMargins(0, 0, 0, 0);
    GridPanel1->setSpacing(0);
    // Panels are placed row by row: 1 and 2 on top, 3 and 4 below. Index 2, for instance, gives
    // row 1 and column 0. Gesamtgrafik uses the same order.
    for (int i = 0; i < 4; ++i) {
        GrafPanel[std::size_t(i)] = new QWidget;
        GrafPanel[std::size_t(i)]->setObjectName(QStringLiteral("GrafPanel") +
                                                 QString::number(i + 1));
        GridPanel1->addWidget(GrafPanel[std::size_t(i)], i / 2, i % 2);
    }
    for (int i = 0; i < 2; ++i) {
        GridPanel1->setRowStretch(i, 1);
        GridPanel1->setColumnStretch(i, 1);
    }
    aussen->addWidget(Panel1, 1);

    ToolBar1 = new QToolBar;
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setOrientation(Qt::Vertical);
    ToolBar1->setIconSize(QSize(30, 30));
    // Lets eventFilter see the double click that hides the bar.
    ToolBar1->installEventFilter(this);
    const struct {
        QStyle::StandardPixmap bild;
        const char* text;
        const char* hinweis;
    } knoepfe[] = {
        {QStyle::SP_FileDialogContentsView, "Kopieren", "Grafik in\nZwischenablage\nkopieren"},
        {QStyle::SP_DialogSaveButton, "Speichern", "Grafik als\nDatei speichern"},
        {QStyle::SP_FileDialogDetailedView, "Druckvorschau", nullptr},
        {QStyle::SP_TitleBarShadeButton, "Grafiktitel", "Grafiktitel\nausblenden/einblenden"},
    };
    for (int i = 0; i < 4; ++i) {
        QAction* a = ToolBar1->addAction(style()->standardIcon(knoepfe[i].bild),
                                         QString::fromUtf8(knoepfe[i].text));
        a->setObjectName(QStringLiteral("ToolButton") + QString::number(i + 1));
        // For an empty tool tip Qt falls back to the action's text.
        a->setToolTip(knoepfe[i].hinweis ? QString::fromUtf8(knoepfe[i].hinweis) : QString());
        ToolButton[std::size_t(i)] = a;
        // The first three buttons carry the export numbers 1 to 3 that GrafikExport expects; the
        // fourth is connected separately.
        if (i < 3) connect(a, &QAction::triggered, this, [this, i] { GrafikExport(i + 1); });
    }
    connect(ToolButton[3], &QAction::triggered, this, [this] { TitelUmschalten(); });
    aussen->addWidget(ToolBar1);
}

TZV_GrafikFrame::~TZV_GrafikFrame() {
    EinzelGrafikenFree();
}

// The way to bring the tool bar back after a double click has hidden it.
void TZV_GrafikFrame::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) ToolBar1->show();
    QWidget::mousePressEvent(e);
}

bool TZV_GrafikFrame::eventFilter(QObject* o, QEvent* e) {
    if (o == ToolBar1 && e->type() == QEvent::MouseButtonDblClick) {
        ToolBar1->hide();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Saves Punkte_sichtbar and puts the frame's own setting in its place, or restores it. There is
// one slot for the saved value, so calls must come in pairs: a second call with true before the
// one with false would overwrite the value to be restored.
void TZV_GrafikFrame::PunktAnzeigeZuweisen(bool schreiben) {
    if (schreiben) {
        Punkte_anzeigenMerk = Punkte_sichtbar;
        Punkte_sichtbar = Punkte_anzeigen;
        KomplexGrafikModus(true);
    } else {
        KomplexGrafikModus(false);
        Punkte_sichtbar = Punkte_anzeigenMerk;
    }
}

// Depends on IBestTyp and has to be called again whenever that changes, as StandardAnalyse does
// after the evaluation.
void TZV_GrafikFrame::TypAbfrage() {
    ErgebnisPara = !SerienTyp(IBestTyp);
}

// Pointers to the quadrant's previous chart frame are invalid after this call. The slot is taken
// by reference, so the new frame ends up in GrafikFrames.
void TZV_GrafikFrame::QuadrantNeu(int quadrant, bool gebaut) {
    TGrafikFrame*& frame = GrafikFrames[std::size_t(quadrant - 1)];
    delete frame;
    frame = nullptr;
    // A quadrant without chart keeps an empty chart frame, so every quadrant has one.
    const Integer punkte = GrafRec ? GrafRec->nPts : 0;
    // A point count of 0 makes the new chart come out empty. The real count is put back right
    // afterwards, since the record is shared with other code.
    if (GrafRec && !gebaut) GrafRec->nPts = 0;
    GrafikFrameErzeugen(frame, GrafPanel[std::size_t(quadrant - 1)]);
    if (GrafRec) GrafRec->nPts = punkte;
    frame->ISKomplexGrafik = true;
}

// `art` 1 draws the empirical curve, 2 the model curve; other values leave the quadrant with an
// empty chart. A failed build likewise replaces the old chart by an empty one.
void TZV_GrafikFrame::AllgemeineGrafik(Integer art, char16_t kurvenart, int quadrant) {
    if (quadrant < 1 || quadrant > 4) return;
    PunktAnzeigeZuweisen(true);
    bool gebaut = false;
    TAnalyseVorgabe& vorgabe = *AnalyseVorgabe;
    // Remembered because the builder may change fIVert; it is put back even after an exception, so
    // the next quadrant starts from the same type.
    const Integer typ = vorgabe.fIVert;
    try {
        TypAbfrage();
        if (art == 1)
            gebaut = EmpirischeGrafikDaten(kurvenart, false, true, true);
        else if (art == 2)
            gebaut = VerteilDatenInput(true, false, true, kurvenart, true, typ, typ,
                                       StichprobeVorhanden());
    } catch (...) {
        // A builder that fails leaves its quadrant empty.
        gebaut = false;
    }
    if (art == 2) vorgabe.fIVert = typ;
    // Reached after a failed build too, because the exception is caught above; otherwise the
    // frame's point setting would remain in force elsewhere.
    PunktAnzeigeZuweisen(false);
    QuadrantNeu(quadrant, gebaut);
    if (gebaut) {
        TGrafikFrame* frame = GrafikFrames[std::size_t(quadrant - 1)];
        YAchseAbNullAnpassen(frame->CustomChart);
        frame->Neuzeichnen();
    }
}

// Called after the quadrants were built, because each build makes a new chart frame that does not
// yet have this font theme.
void TZV_GrafikFrame::StandardGraikAnichtAktivieren() {
    for (TGrafikFrame* frame : GrafikFrames) {
        if (!frame) continue;
        frame->ISKomplexGrafik = true;
        frame->StandardFontTheme(true);
    }
}

bool TZV_GrafikFrame::StichprobeEinlesen(const QString& dateiName) {
    // Emptied before the file is looked for, so a wrong name cannot leave the previous sample in
    // place as if it had been read.
    LeereDatenMatrix();
    if (!QFileInfo(dateiName).isFile()) return false;
    return TextStichprobeEinlesen(dateiName);
}

// Reads a sample if none is loaded, evaluates it for type `vTyp` and draws four model curves.
// DiagnoseText marks the stage reached; `ende` overwrites it on every return, so a numbered stage
// remains only when an exception leaves the method.
bool TZV_GrafikFrame::StandardAnalyse(const QString& dateiName, Integer vTyp, bool grenzvorgabe) {
    DiagnoseText = QStringLiteral("TZV_GrafikFrame.StandardAnalyse Anfang");
    const auto ende = [this](bool ergebnis) {
        StandardGraikAnichtAktivieren();
        DiagnoseText = QStringLiteral("TZV_GrafikFrame.StandardAnalyse Ende");
        return ergebnis;
    };
    // With a sample already loaded the file name is ignored, and the dialog for the limits does
    // not appear either.
    if (!StichprobeEingelesen() && !dateiName.isEmpty()) {
        DiagnoseText = QStringLiteral("TZV_GrafikFrame.StandardAnalyse 2");
        if (!StichprobeEinlesen(dateiName)) return ende(false);
        if (grenzvorgabe && GrafikVorgabeDialogAusfuehren(0, true) == 27) return ende(false);
    }
    DiagnoseText = QStringLiteral("TZV_GrafikFrame.StandardAnalyse 3");
    // Also catches the call with neither a loaded sample nor a file name.
    if (!StichprobeEingelesen()) return ende(false);
    DiagnoseText = QStringLiteral("TZV_GrafikFrame.StandardAnalyse 4");
    TAnalyseVorgabe& vorgabe = *AnalyseVorgabe;
    vorgabe.fIVert = vTyp;
    KonFi = true;
    IRechTyp = IBestTyp = vTyp;
    RechenStatus = 0;
    TypAbfrage();
    // Type 38, for example, has cleared ErgebnisPara, so KonFi is dropped and the evaluation gets
    // 0. With `vTyp` 0 KonFi stays on, as the type is still open.
    if (vTyp != 0 && !ErgebnisPara) KonFi = false;
    DiagnoseText = QStringLiteral("TZV_GrafikFrame.StandardAnalyse 5");
    if (!ParametrischeAuswertung(KonFi ? 1 : 0, 0, IRechTyp, KonfidenzRecord, 1))
        return ende(false);
    DiagnoseText = QStringLiteral("TZV_GrafikFrame.StandardAnalyse 6");
    // The type is read back after the evaluation, which may have chosen another; below 1 there is
    // none to draw. The chosen type is then taken over before the quadrants are built.
    if (vorgabe.fIVert < 1) return ende(false);
    IRechTyp = IBestTyp = vorgabe.fIVert;
    TypAbfrage();
    DiagnoseText = QStringLiteral("TZV_GrafikFrame.StandardAnalyse 7");
    for (int q = 1; q <= 4; ++q)
        AllgemeineGrafik(2, QuadrantenStandardAnalyse[std::size_t(q - 1)], q);
    DiagnoseText = QStringLiteral("TZV_GrafikFrame.StandardAnalyse 8");
    return ende(true);
}

bool TZV_GrafikFrame::StandardAnalyseEmpirisch() {
    // Without a usable sample the charts shown so far stay untouched.
    if (StichprobeAuswertbar(QString()) < 1) return false;
    for (int q = 1; q <= 4; ++q)
        AllgemeineGrafik(1, QuadrantenEmpirisch[std::size_t(q - 1)], q);
    StandardGraikAnichtAktivieren();
    return true;
}

// Evaluates nothing itself: AllgemeineGrafik takes the type from AnalyseVorgabe->fIVert, so the
// model must be set beforehand.
bool TZV_GrafikFrame::StandardAnalyseParametrisch() {
    for (int q = 1; q <= 4; ++q)
        AllgemeineGrafik(2, QuadrantenParametrisch[std::size_t(q - 1)], q);
    StandardGraikAnichtAktivieren();
    return true;
}

// Draws comparison curves in all four quadrants; `grafikTyp` picks the builder, and values other
// than 0 and 1 build nothing. Unlike AllgemeineGrafik, a quadrant whose build fails is not
// replaced. The result is true however many quadrants were built.
bool TZV_GrafikFrame::StandardAnalyseParametrischVergleich(Integer stichZahl, Integer grafikTyp,
                                                           std::span<VEPARA> veliste) {
    for (int q = 1; q <= 4; ++q) {
        const char16_t art = QuadrantenParametrisch[std::size_t(q - 1)];
        PunktAnzeigeZuweisen(true);
        bool gebaut = false;
        try {
            if (grafikTyp == 0)
                gebaut = VergleichsGrafikDaten(art, true, veliste);
            else if (grafikTyp == 1)
                gebaut =
                    VerteilungsvergleichDaten(SVO_Modellauswahl, true, art, false, true, stichZahl,
                                              ModellAuswahl.IVertVorgabe, GrafikZeichenGrenzen[0],
                                              GrafikZeichenGrenzen[1], true, veliste);
        } catch (...) {
            // A comparison that fails keeps the quadrant's chart.
            gebaut = false;
        }
        PunktAnzeigeZuweisen(false);
        if (gebaut) QuadrantNeu(q, true);
    }
    return true;
}

// Quadrant size comes from KomplexQuadrantMasse; the joined picture has twice its width and
// height. With quadrants of 400 x 300 it is 800 x 600, and the fourth chart starts at 400, 300. A
// size of zero or less gives a null image, which GrafikExport takes as nothing to do.
QImage TZV_GrafikFrame::Gesamtgrafik(bool drehen, bool ohneRechteAchse, int schriftHoehe, int art,
                                     int bilderProSeite) {
    const int breite = DienstOptionen.grafikExportBreite, hoehe = DienstOptionen.grafikExportHoehe;
    int w = 0, h = 0;
    KomplexQuadrantMasse(art, drehen, breite, hoehe, bilderProSeite, GrafikExportKlein,
                         GrafikExportBreiteAktuell, GrafikExportHoeheAktuell, w, h);
    EinzelGrafikenFree();
    if (w <= 0 || h <= 0) return {};
    QImage gesamt(2 * w, 2 * h, QImage::Format_RGB32);
    gesamt.fill(Qt::white);
    {
        // The inner block ends the painter before the finished picture is turned, scaled or
        // reduced in colours.
        QPainter maler(&gesamt);
        for (int i = 0; i < 4; ++i) {
            const TGrafikFrame* frame = GrafikFrames[std::size_t(i)];
            QImage bild;
            // A quadrant without chart stays blank.
            if (frame && !frame->CustomChart.Reihen.empty())
                bild = frame->Bild(ohneRechteAchse, schriftHoehe, w, h);
            if (bild.isNull()) {
                bild = QImage(w, h, QImage::Format_RGB32);
                bild.fill(Qt::white);
            }
            // The single pictures stay available until the next call or the frame's end.
            Einzelgrafiken[std::size_t(i)] = bild;
            maler.drawImage((i % 2) * w, (i / 2) * h, bild);
        }
    }
    if (drehen)
        for (int i = 0; i < 3; ++i)
            BitmapDrehen(gesamt);
    if (art == 2) BilinearSkalieren(gesamt, breite, hoehe);
    return SechzehnFarben(gesamt);
}

QImage TZV_GrafikFrame::GetGrafikBitmap() {
    const QImage bild = GetMyFormImage(Panel1);
    // A null picture is passed on without the colour step.
    return bild.isNull() ? bild : SechzehnFarben(bild);
}

void TZV_GrafikFrame::GrafikExport(int exportNummer) {
    if (exportNummer < 1 || exportNummer > 3) return;
    const QImage bild = Gesamtgrafik(GrafikExportDrehen, GrafikExportArt != 0, GrafikExportSchrift,
                                     GrafikExportArt, 1);
    if (bild.isNull()) return;
    if (exportNummer == 1)
        BitmapInZwischenablage(bild);
    else if (exportNummer == 2)
        AlsGrafikSpeichern(bild, QString());
    else
        GrafikDruckvorschau(InternerTitel, bild);
}

void TZV_GrafikFrame::InternenTitelZuweisen(const QString& titelvorgabe) {
    InternerTitel = titelvorgabe;
}

void TZV_GrafikFrame::DashboardAusschalten() {
    for (TGrafikFrame* frame : GrafikFrames)
        if (frame) frame->DashBoardDeaktivieren();
}

void TZV_GrafikFrame::TitelUmschalten() {
    if (!GrafikFrames[0]) return;
    // The first chart decides for all four, so they end up alike even if their titles were shown
    // differently before.
    const bool anzeigen = !GrafikFrames[0]->CustomChart.Titel.Sichtbar;
    for (TGrafikFrame* frame : GrafikFrames)
        if (frame) frame->Titelanzeigeaktivieren(anzeigen);
}

void TZV_GrafikFrame::EinzelGrafikenFree() {
    for (QImage& bild : Einzelgrafiken)
        bild = QImage();
}

// An existing frame is returned as it is; `punkte` and `parent` then have no effect. For a new one
// the point count of the shared record is set to 0 and, unlike in QuadrantNeu, not restored.
TZV_GrafikFrame* KomplexGrafikFrameErzeugen(bool punkte, TZV_GrafikFrame*& frame, QWidget* parent) {
    if (frame) return frame;
    frame = new TZV_GrafikFrame(parent);
    // The four chart frames start empty.
    if (GrafRec) GrafRec->nPts = 0;
    ++komplexZaehler;
    frame->setObjectName(QStringLiteral("GrafikKomplexFrame") + QString::number(komplexZaehler));
    FrameEinsetzen(frame, parent, true);
    frame->MiGra = true;
    frame->KonFi = true;
    for (int i = 0; i < 4; ++i) {
        TGrafikFrame*& quadrant = frame->GrafikFrames[std::size_t(i)];
        GrafikFrameErzeugen(quadrant, frame->GrafPanel[std::size_t(i)]);
        quadrant->ISKomplexGrafik = true;
    }
    frame->InternerTitel = QStringLiteral("Komplexgrafik");
    frame->Punkte_anzeigen = punkte;
    FrameAnpassen(frame);
    return frame;
}

int KomplexGrafikFrameZaehler() {
    return komplexZaehler;
}
