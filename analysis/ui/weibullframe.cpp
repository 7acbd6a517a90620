/*
 * Shows probability paper in a scrolled paint area beside a panel with a memo and a legend table,
 * and sends it to printer, clipboard, file or Excel. WeibullFrameAnlegen leads a new frame through
 * its start: paper kind, evaluation of the sample, axis limits, grid, then PapierZeichnen and last
 * WeibullmemoAnzeige. MyWeibullPapierRec is the state the steps share: grid and curves are put
 * there once, and screen, bitmap and printer output replay it through PapierMalen.
 * StichprobeHinzufuegen later adds a further sample to the same record.
 */
#include "weibullframe.h"

#include "analyseobjekte.h"
#include "drucklayout.h"
#include "druckwerkzeuge.h"
#include "werkzeuge.h"
#include "dialoglauf.h"
#include "ergebnistexte.h"
#include "zahlentext.h"
#include "dienstoptionen.h"
#include "formanpassung.h"
#include "grafikbilder.h"
#include "grafikexport.h"
#include "grafikzeichner.h"
#include "homeordner.h"
#include "kennwertberechnung.h"
#include "kritdialog.h"
#include "malerflaeche.h"
#include "meldung.h"
#include "modellvorgaben.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "parametertexte.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "stringtabelle.h"
#include "verteilungsnamen.h"
#include "weibullnetz.h"
#include "weibvorgabendialog.h"
#include "zeichengrenzen.h"

#include <QColorDialog>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

Port<bool(const QString&, int)> StichprobeWaehlenDienst{
    "StichprobeWaehlenDienst", PortBedarf::Programm,
    [](const QString&, int) { return StichprobeVorhanden(); }};
Port<bool(const QString&, int)> BildNachExcelDienst{"BildNachExcelDienst", PortBedarf::Programm,
                                                    [](const QString&, int) { return false; }};

namespace {

// Counted up for each frame and never lowered, so object names stay distinct even after a frame
// has been deleted: WeibullFrame1, WeibullFrame2 and so on.
int FrameZaehler = 0;

// "label = value" of the result items, joined by two blanks.
QString KennwertZeile(std::initializer_list<Integer> posten) {
    QStringList teile;
    for (Integer nr : posten)
        teile.append(ErgebnisBezeichnung(nr, false) + " = " + ZahlFormatieren(KennwerteBerechnung(nr, false)));
    return teile.join("  ");
}

// The drawing surface of the frame. It keeps no picture, so each paint event has the frame draw
// the paper anew at the current size. The frame pointer is not owned; the widget sits in that
// frame's own child tree.
class TPapierWidget : public QWidget {
public:
    explicit TPapierWidget(TWeibullFrame* frame) : QWidget(frame), frame_(frame) {
        setAutoFillBackground(true);
        setPalette(QPalette(Qt::white));
        // The scroll area resizes the paper with its viewport; once the viewport is smaller than
        // this minimum, it scrolls instead.
        setMinimumSize(400, 300);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // PapierMalen takes the height before the width.
        frame_->PapierMalen(p, height(), width(), false);
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        update();
        frame_->PopupMenu1->popup(e->globalPos());
    }

private:
    TWeibullFrame* frame_;
};

} // namespace

// Builds the widget tree and wires the commands, but makes no paper: until the record has entries
// in AbsLi, PapierMalen returns at once and the surface stays white.
TWeibullFrame::TWeibullFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QString("WeibullFrame%1").arg(++FrameZaehler));
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setWidgetResizable(true);
    PaintBox1 = new TPapierWidget(this);
    ScrollBox1->setWidget(PaintBox1);
    Panel3 = new QWidget(this);
    auto* rechts = new QSplitter(Qt::Vertical, Panel3);
    Memo1 = new QPlainTextEdit(rechts);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setReadOnly(true);
    // Row 0 stays without a sample. WeibullmemoAnzeige appends below it, so the first sample gets
    // row 1, the second row 2, and the row can serve as the curve number when recolouring.
    StringGrid1 = new QTableWidget(1, 2, rechts);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setColumnWidth(0, 100);
    StringGrid1->setColumnWidth(1, 100);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setToolTip("Linienfarbe durch\r\nDoppelklick auf Stichprobenzeile\r\nändern");
    auto* panelSpalte = new QVBoxLayout(Panel3);
    panelSpalte->setContentsMargins(0, 0, 0, 0);
    panelSpalte->addWidget(rechts);
    Panel3->setFixedWidth(272);
    RxSplitter1 = new QSplitter(Qt::Horizontal, this);
    RxSplitter1->addWidget(ScrollBox1);
    RxSplitter1->addWidget(Panel3);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(RxSplitter1);

    PopupMenu1 = new QMenu(this);
    Drucken1 = PopupMenu1->addAction("Drucken");
    Drucken1->setShortcut(QKeySequence("Ctrl+D"));
    Gitterfarbe1 = PopupMenu1->addAction("Gitterfarbe ändern");
    Zwischenablage1 = PopupMenu1->addAction("In Zwischenablage kopieren");
    AlsGrafik1 = PopupMenu1->addAction("Als Grafik speichern");
    Excel1 = PopupMenu1->addAction("Export zu Excel");
    Beschreibunganzeigen1 = PopupMenu1->addAction("Beschreibung anzeigen");
    Beschreibunganzeigen1->setCheckable(true);
    Beschreibunganzeigen1->setChecked(true);
    Ganzbildschirmanzeige1 = PopupMenu1->addAction("Ganzbildschirmanzeige");
    Ganzbildschirmanzeige1->setCheckable(true);
    Stichprobehinzufuegen1 = PopupMenu1->addAction("Stichprobe hinzufügen");
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Memo1->mapToGlobal(p)); });
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // exec blocks until the menu closes, so the menu can live on the stack. The colour goes to the
    // row in WahlRow; it is -1 while no row is chosen, and FarbeWaehlen changes nothing for rows
    // below 1.
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu;
        menu.addAction("Linienfarbe ändern", [this] { FarbeWaehlen(WahlRow); });
        menu.exec(StringGrid1->mapToGlobal(p));
    });
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
        WahlRow = r;
        WahlCol = c;
    });
    // Stores the cell again, because currentCellChanged stays silent when the cell was already
    // current, while PapierZeichnen may have set WahlRow back to -1.
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        WahlRow = r;
        WahlCol = c;
        FarbeWaehlen(r);
    });
    connect(Drucken1, &QAction::triggered, this, [this] {
        QPrinter drucker(QPrinter::HighResolution);
        if (DruckDialogAusfuehren(drucker, 1, 2))
            Drucken(drucker);
    });
    connect(Gitterfarbe1, &QAction::triggered, this, [this] {
        QColorDialog d(FarbeAlsQColor(Gitterfarbe), this);
        if (DialogLauf(d) == QDialog::Accepted || d.result() == 1) {
            Gitterfarbe = QColorAlsFarbe(d.selectedColor());
            PaintBox1->update();
        }
    });
    connect(Zwischenablage1, &QAction::triggered, this,
            [this] { BitmapInZwischenablage(WeibullBitmap(PaintBox1->width(), PaintBox1->height())); });
    connect(AlsGrafik1, &QAction::triggered, this,
            [this] { AlsGrafikSpeichern(WeibullBitmap(PaintBox1->width(), PaintBox1->height()), QString()); });
    // The picture travels through a file with a fixed name in the home directory; it is handed on,
    // for row 3 of the sheet, only after it was saved.
    connect(Excel1, &QAction::triggered, this, [this] {
        const QString datei = HomeVerzeichnis() + "/WeibullTemp.bmp";
        if (AlsGrafikSpeichern(WeibullBitmap(PaintBox1->width(), PaintBox1->height()), datei))
            BildNachExcelDienst(datei, 3);
    });
    // toggled also fires when code changes the check mark, so panel and menu item stay in step.
    // The full-screen item below uses triggered, which answers to the user's choice and not to
    // setChecked.
    connect(Beschreibunganzeigen1, &QAction::toggled, this, [this](bool an) { Panel3->setVisible(an); });
    connect(Ganzbildschirmanzeige1, &QAction::triggered, this, [](bool an) {
        AktivesFormularNachricht(an ? Nachricht::VollbildAn : Nachricht::VollbildAus);
    });
    connect(Stichprobehinzufuegen1, &QAction::triggered, this, [this] { StichprobeHinzufuegen(); });
    FrameAnpassen(this);
}

// Releases what the record holds. The grid is freed here and not in PapierZeichnen, which clears
// just the first two parts and goes on using the grid.
TWeibullFrame::~TWeibullFrame() {
    ZaehlerLoeschen(MyWeibullPapierRec);
    ZeichenlisteLeeren(MyWeibullPapierRec);
    GitterFreigeben(MyWeibullPapierRec);
}

// The one way to paint the paper, for screen, bitmap and printer. SeitenGeometrie has to run
// before PapierAusgeben, which is given no page size of its own. With `hinzu` the output also
// takes in the curves of the current sample, as StichprobeHinzufuegen needs.
void TWeibullFrame::PapierMalen(QPainter& p, int h, int w, bool drucker, bool hinzu) {
    if (MyWeibullPapierRec.AbsLi.empty()) return;
    p.setRenderHint(QPainter::Antialiasing, true);
    TMalerFlaeche flaeche(p);
    SeitenGeometrie(h, w, drucker, PapierTextMasse(flaeche));
    PapierAusgeben(hinzu, flaeche, NurGitter, WeibullZusatztextIntern, MyWeibullPapierRec);
}

// AnalyseVorgabe->fIVert must hold the paper kind before the call, since it is passed to the
// evaluation. With `erzwingen` the choice of a sample is offered even if one is loaded.
bool TWeibullFrame::WeibullAuswerten(bool erzwingen) {
    if (erzwingen || !StichprobeVorhanden())
        if (!StichprobeWaehlenDienst(StringTabellenText("Datenquelle für Weibullnetz"), 0)) return false;
    // Tested first without a message; only when the sample is unusable does the second call pass
    // the text.
    if (StichprobeAuswertbar(QString()) <= 0) {
        StichprobeAuswertbar(StringTabellenText("Weibull-Analyse nicht möglich !"));
        return false;
    }
    // Both locals are just targets for the evaluation and are not read afterwards; the return
    // value is what counts here.
    Integer gezeigt = 0;
    TWeibullNetzErgebnis ergebnis;
    return WeibullNetzAuswertung(false, AnalyseVorgabe->fIVert, gezeigt, ergebnis, 1);
}

// Needs the grid and the axis limits in the record. Old curves and texts are cleared first,
// otherwise the new output would be added to them; the grid is kept.
void TWeibullFrame::PapierZeichnen() {
    ZaehlerLoeschen(MyWeibullPapierRec);
    ZeichenlisteLeeren(MyWeibullPapierRec);
    WahlRow = WahlCol = -1;
    MyWeibullPapierRec.WP_Ana_OK = true;
    MyWeibullPapierRec.KonFiAnzWPHI = KonFiAnz;
    // Bare paper has no sample to describe or extend, so the panel and the two commands for that
    // go.
    if (NurGitter) {
        Panel3->hide();
        PopupMenu1->removeAction(Stichprobehinzufuegen1);
        PopupMenu1->removeAction(Beschreibunganzeigen1);
    }
    // The first output builds the curves once; paints afterwards replay them.
    QImage bild(std::max(PaintBox1->width(), 400), std::max(PaintBox1->height(), 300), QImage::Format_RGB32);
    bild.fill(Qt::white);
    // Declared after the image and so destroyed before it; a QPainter must not outlive its paint
    // device. The image itself is thrown away.
    QPainter p(&bild);
    PapierMalen(p, bild.height(), bild.width(), false);
    PaintBox1->update();
}

// Both callers paint first, so LinienAnzahl is already the number of the sample described here.
// Number 0 or 1 starts the memo afresh; from 2 on the block is appended after an empty line.
void TWeibullFrame::WeibullmemoAnzeige() {
    const int n = MyWeibullPapierRec.LinienAnzahl;
    if (n <= 1) Memo1->clear(); else Memo1->appendPlainText(QString());
    Memo1->appendPlainText(StringTabellenText("Stichprobe ") + QString::number(n) + ": " + AktStichKopf.KNam + "  " +
                           AktStichKopf.Komm + "  " + AktStichKopf.Dimension);
    Memo1->appendPlainText(StringTabellenText("Datenquelle: ") + AktuelleStichprobenbezeichnung());
    if (WeiBayesSchalter) Memo1->appendPlainText("WeiBayes-Schätzung");
    // Estimates and parameters are listed only when the fitted line is switched on.
    if (WP_Ausgleichsgerade) {
        Memo1->appendPlainText(KennwertZeile({2, 3, 4}));
        QString parameter;
        ParameterText(parameter);
        Memo1->appendPlainText(parameter);
        Memo1->appendPlainText(KennwertZeile({7, 9}));
        Memo1->appendPlainText(KennwertZeile({17, 18, 19}));
    }
    const int zeile = StringGrid1->rowCount();
    StringGrid1->setRowCount(zeile + 1);
    auto* nummer = new QTableWidgetItem(QString::number(n));
    // Bare paper may have the number 0; it then takes the first colour, as the colour numbers used
    // here start at 1.
    nummer->setBackground(FarbeAlsQColor(StichprobenFarbe(std::max(n, 1))));
    StringGrid1->setItem(zeile, 0, nummer);
    StringGrid1->setItem(zeile, 1, new QTableWidgetItem(AktuelleStichprobenbezeichnung()));
}

// If either measure is zero or negative, both are replaced by the paint box's size: 800 x 0 does
// not keep the 800. The lower bound of 1 keeps the image valid even for a paint box without
// extent.
QImage TWeibullFrame::WeibullBitmap(int breite, int hoehe) {
    if (breite <= 0 || hoehe <= 0) {
        breite = PaintBox1->width();
        hoehe = PaintBox1->height();
    }
    QImage bild(std::max(1, breite), std::max(1, hoehe), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    // A painter on an image does not start with the widget's font, so it is set here to make the
    // lettering match the screen.
    p.setFont(PaintBox1->font());
    PapierMalen(p, bild.height(), bild.width(), false);
    return bild;
}

void TWeibullFrame::Drucken(QPrinter& drucker) {
    QPainter p;
    // Fails for example when the printer cannot be opened; nothing is printed then.
    if (!p.begin(&drucker)) return;
    const QRect seite = drucker.pageLayout().paintRectPixels(drucker.resolution());
    p.setFont(PaintBox1->font());
    // The description: its head and first four lines on the paper's page, all of it on a page
    // of its own after the paper when it is longer.
    const QStringList zeilen = Memo1->toPlainText().split(u'\n');
    // Measured with the printer's resolution, not the screen's, since the layout works in printer
    // pixels.
    const int h = QFontMetrics(Memo1->font(), &drucker).height();
    // Paints one laid-out memo page and then puts the paper's font back, because PapierMalen draws
    // with whatever font the painter holds.
    auto memoMalen = [&](const TMemoDruck& d) {
        p.setFont(Memo1->font());
        for (const TDruckOperation& o : d.operationen)
            p.drawText(o.rechteck.topLeft(), o.text);
        p.setFont(PaintBox1->font());
    };
    if (Panel3->isVisible())
        memoMalen(MemoDruckLayout(false, true, zeilen, seite.width(), h, DruckKopfzeile(false), BenutzerAngabenText()));
    PapierMalen(p, seite.height(), seite.width(), true);
    if (Panel3->isVisible()) {
        const TMemoDruck voll =
            MemoDruckLayout(true, true, zeilen, seite.width(), h, DruckKopfzeile(false), BenutzerAngabenText());
        // The page break comes only when the full layout has something to print; otherwise an
        // empty page would follow the paper.
        if (!voll.operationen.empty()) {
            drucker.newPage();
            memoMalen(voll);
        }
    }
    p.end();
}

QString TWeibullFrame::LDNetzCaption() const { return "LD-Netz " + VerteilungsKurzname(VerteilungsTypGitter); }

void TWeibullFrame::OhneBeschreibung() {
    PopupMenu1->removeAction(Beschreibunganzeigen1);
    PopupMenu1->removeAction(Stichprobehinzufuegen1);
    PopupMenu1->removeAction(Ganzbildschirmanzeige1);
}

// setVisible is needed besides the check mark: setChecked emits toggled only on a change, and
// PapierZeichnen hides the panel without touching the mark.
void TWeibullFrame::BeschreibungAnzeigen(bool an) {
    Beschreibunganzeigen1->setChecked(an);
    Panel3->setVisible(an);
}

// Asks for a sample even if one is loaded. The paint with `hinzu` serves to get its curves into
// the record; the image is left unfilled because its pixels are never shown. If the choice or the
// evaluation fails, nothing is painted or appended.
bool TWeibullFrame::StichprobeHinzufuegen() {
    if (!WeibullAuswerten(true)) return false;
    QImage bild(std::max(PaintBox1->width(), 400), std::max(PaintBox1->height(), 300), QImage::Format_RGB32);
    QPainter p(&bild);
    PapierMalen(p, bild.height(), bild.width(), false, true);
    WeibullmemoAnzeige();
    PaintBox1->update();
    return true;
}

// The legend row doubles as the curve number for LinieUmfaerben, so rows must stay in the order
// the samples were added. Row 0, rows past the end and rows without an item are ignored.
void TWeibullFrame::LinienfarbeSetzen(int zeile, TFarbe farbe) {
    if (zeile < 1 || zeile >= StringGrid1->rowCount() || !StringGrid1->item(zeile, 0)) return;
    StringGrid1->item(zeile, 0)->setBackground(FarbeAlsQColor(farbe));
    LinieUmfaerben(MyWeibullPapierRec, zeile, farbe);
    PaintBox1->update();
}

void TWeibullFrame::FarbeWaehlen(int zeile) {
    // Runs before the row check, hence also for calls that change no colour.
    FormBildInZwischenablage(StringGrid1);
    if (zeile < 1) return;
    QColorDialog d(this);
    if (DialogLauf(d) == QDialog::Accepted) LinienfarbeSetzen(zeile, QColorAlsFarbe(d.selectedColor()));
}

// The caller gets a frame in every case; the early returns leave it without grid and curves, so it
// paints nothing.
TWeibullFrame* WeibullFrameAnlegen(bool nurGitter, bool mitBeschreibung, bool mitVollbild, QWidget* parent,
                                   bool fragen) {
    auto* frame = new TWeibullFrame(parent);
    if (parent && parent->layout()) parent->layout()->addWidget(frame);
    // Without the question this default makes it a Weibull paper.
    Word antwort = 'W';
    if (fragen) {
        KritDialogAnzeigen("Lebensdauernetz für ?", VerteilungsName(PapierWeibull), VerteilungsName(PapierNormal),
                           VerteilungsName(PapierLognormal), {}, {}, 'W', 'N', 'L', 0, 0, antwort, 3);
        if (antwort == 27) return frame;
    }
    const Integer art = antwort == 'L' ? PapierLognormal : antwort == 'N' ? PapierNormal : antwort == 'W' ? PapierWeibull : 0;
    frame->NurGitter = nurGitter;
    // Set before WeibullAuswerten, which reads the kind from here. A letter other than W, N or L
    // has given 0, and the next line then ends without evaluating.
    AnalyseVorgabe->fIVert = art;
    if (art == 0 || !(nurGitter || frame->WeibullAuswerten(false))) return frame;
    if (fragen) {
        if (!WeibVorgabenAbfragen(art)) return frame;
    } else {
        GrenzenFuerLauf(AnalyseVorgabe->fUGrZeich, AnalyseVorgabe->fOGrZeich);
    }
    frame->VerteilungsTypGitter = art;
    TWeibullPapierRec& rec = frame->MyWeibullPapierRec;
    const double unten = static_cast<double>(LDNetzUnten), oben = static_cast<double>(LDNetzOben);
    // The normal paper gets axis ends taken from the limits themselves, the others whole decades.
    // If 0 and 1000 yield no decades, 100 and 1000 are tried; with an upper limit of 0 or less the
    // exponents become 0 and 1.
    if (art == PapierNormal) {
        NormalAchsenEnden(unten, oben, rec.MinExp6, rec.MaxExp6);
    } else if (!DekadenBestimmen(unten, oben, rec.MinExp27, rec.MaxExp27)) {
        // Limits that give no decades: one decade below a positive upper limit, else 1..10.
        if (!(oben > 0 && DekadenBestimmen(oben / 10, oben, rec.MinExp27, rec.MaxExp27))) {
            rec.MinExp27 = 0;
            rec.MaxExp27 = 1;
        }
    }
    // Needs the exponents set above and must come before the first paint.
    GitterAufbauen(art, rec);
    frame->Ganzbildschirmanzeige1->setVisible(mitVollbild);
    // Has to precede PapierZeichnen, which hides the panel again for bare paper; the other way
    // round the panel would reappear.
    frame->BeschreibungAnzeigen(mitBeschreibung);
    frame->PapierZeichnen();
    frame->WeibullmemoAnzeige();
    return frame;
}
