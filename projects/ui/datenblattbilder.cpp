// The data sheet's pictures and shapes: drawn over the cells, focused by a click, inserted,
// refilled and brought to the front or sent to the back, each command one undo step.
#include "datenblattframe.h"

#include "dialoglauf.h"
#include "meldung.h"
#include "stichprobendienste.h"

#include <QAction>
#include <QColorDialog>
#include <QImage>
#include <QPainter>
#include <QTableView>

namespace {

// The pointer leads into m.blaetter, so it goes stale as soon as sheets are added or removed. It
// is null when aktiv lies outside the list.
const TExcelBlatt* GezeigtesBlatt(const TExcelMappe& m)
{
    return m.aktiv >= 0 && m.aktiv < int(m.blaetter.size()) ? &m.blaetter[size_t(m.aktiv)] : nullptr;
}

} // namespace

// Gives the picture's place in viewport pixels, or an empty rectangle when it has none. Painting
// and hit testing both go through here, so a click lands where the picture is drawn.
QRect TFeaturesMainForm::BildRechteck(int index) const
{
    const TExcelBlatt* b = GezeigtesBlatt(Mappe);
    if (!b || index < 0 || index >= int(b->bilder.size()))
        return {};
    const TExcelBild& bild = b->bilder[size_t(index)];
    const int x = cxSpreadBook->columnViewportPosition(bild.spalte - 1);
    const int y = cxSpreadBook->rowViewportPosition(bild.zeile - 1);
    // A negative position alone is normal: the anchor is scrolled out to the left and the rest may
    // still show. If the first visible column lies before the anchor, the negative value means
    // that the view has no such column.
    if (x < 0 && cxSpreadBook->columnAt(0) < bild.spalte - 1)
        return {};
    if (y < 0 && cxSpreadBook->rowAt(0) < bild.zeile - 1)
        return {};
    // With a valid end cell the picture spans from its first cell to the end of its last one, so
    // it follows column widths and row heights.
    if (bild.bisZeile >= bild.zeile && bild.bisSpalte >= bild.spalte && bild.bisZeile > 0) {
        const int x2 = cxSpreadBook->columnViewportPosition(bild.bisSpalte - 1) + cxSpreadBook->columnWidth(bild.bisSpalte - 1);
        const int y2 = cxSpreadBook->rowViewportPosition(bild.bisZeile - 1) + cxSpreadBook->rowHeight(bild.bisZeile - 1);
        // QRect includes its bottom right point, hence the -1: x 0 and x2 64 give right edge 63
        // and width 64.
        return QRect(QPoint(x, y), QPoint(x2 - 1, y2 - 1));
    }
    // Without an end cell the image's own size counts, scaled by the zoom: 200 x 100 pixels at 150
    // % become 300 x 150.
    const QSize groesse = QImage::fromData(bild.png).size() * (FZoomFaktor / 100.0);
    return QRect(QPoint(x, y), groesse);
}

// Searches backwards because BilderMalen paints forwards: where pictures overlap, the one painted
// last wins the click. Returns -1 for no hit.
int TFeaturesMainForm::BildAn(const QPoint& punkt) const
{
    const TExcelBlatt* b = GezeigtesBlatt(Mappe);
    for (int i = b ? int(b->bilder.size()) - 1 : -1; i >= 0; --i)
        if (BildRechteck(i).contains(punkt))
            return i;
    return -1;
}

void TFeaturesMainForm::BilderMalen(QPainter& maler)
{
    const TExcelBlatt* b = Mappe.aktivesBlatt();
    if (!b)
        return;
    for (int i = 0; i < int(b->bilder.size()); ++i) {
        const QRect r = BildRechteck(i);
        if (r.isEmpty())
            continue;
        maler.drawImage(r, QImage::fromData(b->bilder[size_t(i)].png));
        if (i == FokusBild) {
            maler.setPen(QPen(palette().highlight().color(), 1, Qt::DashLine));
            maler.setBrush(Qt::NoBrush);
            // A one pixel pen draws one pixel beyond the rectangle's width and height, so the
            // frame is shrunk to stay on the picture.
            maler.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
}

void TFeaturesMainForm::GrafikEinfuegen()
{
    const TExcelBlatt* b = Mappe.aktivesBlatt();
    if (!b || b->geschuetzt)
        return;
    const QString datei = DateiverweisDialog(true, QStringLiteral("Grafik einfügen"),
                                             QStringLiteral("Grafiken|*.png;*.jpg;*.jpeg;*.gif;*.bmp"),
                                             QStringLiteral("png"), QString(), 0);
    if (datei.isEmpty())
        return;
    QString fehler;
    const QByteArray bytes = BildDateiLesen(datei, fehler);
    if (bytes.isEmpty()) {
        MeldungImmer(fehler, 1);
        return;
    }
    int index = -1;
    BlattBefehl([&](TExcelBlatt& blatt) { index = BildEinfuegen(blatt, FokusZeile(), FokusSpalte(), bytes); }, true);
    // If the command leaves index at -1, the focus is dropped; FormAnlegen keeps the earlier focus
    // in that case.
    FokusBild = index;
    cxSpreadBook->viewport()->update();
}

void TFeaturesMainForm::FormAnlegen(TFormArt art)
{
    int index = -1;
    BlattBefehl([&](TExcelBlatt& blatt) { index = FormEinfuegen(blatt, FokusZeile(), FokusSpalte(), art); }, true);
    if (index >= 0)
        FokusBild = index;
    cxSpreadBook->viewport()->update();
}

void TFeaturesMainForm::FormFuellenDialog()
{
    const TExcelBlatt* b = Mappe.aktivesBlatt();
    // A form of 0 marks a plain picture, which has no fill to change.
    if (!b || FokusBild < 0 || FokusBild >= int(b->bilder.size()) || b->bilder[size_t(FokusBild)].form == 0)
        return;
    // The fill is packed as 0xRRGGBB: 0xFF8000 opens the dialog with 255, 128, 0.
    const std::uint32_t alt = b->bilder[size_t(FokusBild)].formFuellung;
    QColorDialog d(QColor(int((alt >> 16) & 0xFF), int((alt >> 8) & 0xFF), int(alt & 0xFF)), this);
    if (DialogLauf(d) != QDialog::Accepted)
        return;
    // rgb() carries the alpha value in its top byte; the mask removes it to get back to the stored
    // format.
    const std::uint32_t neu = d.currentColor().rgb() & 0xFFFFFF;
    const int index = FokusBild;
    BlattBefehl([&](TExcelBlatt& blatt) { FormFuellen(blatt, index, neu); }, true);
    cxSpreadBook->viewport()->update();
}

// The position in the list is the stacking order, so moving a picture changes its index. The new
// index becomes the focus, which keeps the same picture selected.
void TFeaturesMainForm::BildOrdnen(bool nachVorn)
{
    const TExcelBlatt* b = Mappe.aktivesBlatt();
    if (!b || FokusBild < 0 || FokusBild >= int(b->bilder.size()))
        return;
    int index = FokusBild;
    BlattBefehl([&](TExcelBlatt& blatt) { index = nachVorn ? BildNachVorn(blatt, index) : BildNachHinten(blatt, index); },
                true);
    FokusBild = index;
    cxSpreadBook->viewport()->update();
}

void TFeaturesMainForm::BilderBefehleVerbinden()
{
    AktionVerbinden(QStringLiteral("Grafik einfügen"), [this] { GrafikEinfuegen(); });
    AktionVerbinden(QStringLiteral("Rect"), [this] { FormAnlegen(TFormArt::Rechteck); });
    AktionVerbinden(QStringLiteral("Round Rect"), [this] { FormAnlegen(TFormArt::RundesRechteck); });
    AktionVerbinden(QStringLiteral("Ellipse"), [this] { FormAnlegen(TFormArt::Ellipse); });
    AktionVerbinden(QStringLiteral("Form füllen"), [this] { FormFuellenDialog(); });
    AktionVerbinden(QStringLiteral("Nach vorn"), [this] { BildOrdnen(true); });
    AktionVerbinden(QStringLiteral("Nach hinten"), [this] { BildOrdnen(false); });
}
