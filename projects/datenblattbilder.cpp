/*
 * Places pictures and drawn shapes on a sheet and reorders them in its picture list. A shape is
 * painted to PNG bytes, inserted like a picture and then marked with its kind and fill, which is
 * what lets `FormFuellen` paint it again later. Indexes are positions in the list, so reordering
 * makes indexes held elsewhere stale.
 */
#include "datenblattbilder.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace {

QColor Farbe(std::uint32_t rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

bool IndexGueltig(const TExcelBlatt& b, int index) { return index >= 0 && index < int(b.bilder.size()); }

} // namespace

QByteArray FormBildMalen(TFormArt art, std::uint32_t fuellung, int seite)
{
    QImage bild(seite, seite, QImage::Format_ARGB32);
    // A new `QImage` has undefined pixels; clearing them keeps the corners around an ellipse
    // transparent.
    bild.fill(Qt::transparent);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Farbe(FormLinienFarbe), FormLinienBreite));
        p.setBrush(Farbe(fuellung));
        // The pen is centred on the edge, so the shape is inset by half its width: with side 200
        // and width 2 the rectangle runs from 1 to 199 and the outline is not cut off.
        const QRectF r(FormLinienBreite / 2.0, FormLinienBreite / 2.0, seite - FormLinienBreite,
                       seite - FormLinienBreite);
        if (art == TFormArt::Ellipse)
            p.drawEllipse(r);
        else if (art == TFormArt::RundesRechteck)
            p.drawRoundedRect(r, seite / 8.0, seite / 8.0);
        else
            p.drawRect(r);
    }
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return png;
}

int BildEinfuegen(TExcelBlatt& blatt, int zeile, int spalte, const QByteArray& bild)
{
    // Decoding serves only as a check; the original bytes are stored, not encoded again.
    if (QImage::fromData(bild).isNull())
        return -1;
    TExcelBild b;
    b.zeile = std::max(1, zeile);
    b.spalte = std::max(1, spalte);
    b.png = bild;
    blatt.bilder.push_back(std::move(b));
    return int(blatt.bilder.size()) - 1;
}

int FormEinfuegen(TExcelBlatt& blatt, int zeile, int spalte, TFormArt art)
{
    const int index = BildEinfuegen(blatt, zeile, spalte, FormBildMalen(art, FormFuellFarbe));
    if (index >= 0) {
        blatt.bilder[size_t(index)].form = std::uint8_t(art);
        blatt.bilder[size_t(index)].formFuellung = FormFuellFarbe;
    }
    return index;
}

bool FormFuellen(TExcelBlatt& blatt, int index, std::uint32_t fuellung)
{
    // Form 0 marks an ordinary picture, which is why `TFormArt` starts at 1.
    if (!IndexGueltig(blatt, index) || blatt.bilder[size_t(index)].form == 0)
        return false;
    TExcelBild& b = blatt.bilder[size_t(index)];
    b.png = FormBildMalen(TFormArt(b.form), fuellung);
    b.formFuellung = fuellung;
    return true;
}

int BildNachVorn(TExcelBlatt& blatt, int index)
{
    // Entries above `index` move down by one: of three pictures, bringing 0 to the front returns
    // 2, and the former 1 and 2 become 0 and 1.
    if (!IndexGueltig(blatt, index))
        return -1;
    TExcelBild b = std::move(blatt.bilder[size_t(index)]);
    blatt.bilder.erase(blatt.bilder.begin() + index);
    blatt.bilder.push_back(std::move(b));
    return int(blatt.bilder.size()) - 1;
}

int BildNachHinten(TExcelBlatt& blatt, int index)
{
    if (!IndexGueltig(blatt, index))
        return -1;
    TExcelBild b = std::move(blatt.bilder[size_t(index)]);
    blatt.bilder.erase(blatt.bilder.begin() + index);
    blatt.bilder.insert(blatt.bilder.begin(), std::move(b));
    return 0;
}

QByteArray BildDateiLesen(const QString& datei, QString& fehler)
{
    const QFileInfo info(datei);
    if (!info.isFile()) {
        fehler = QStringLiteral("Datei %1 nicht gefunden").arg(datei);
        return {};
    }
    // Checked before reading, so an oversized file is not loaded into memory.
    if (info.size() > BildDateiMax) {
        fehler = QStringLiteral("Grafik %1 ist zu groß (mehr als %2 MB)").arg(datei).arg(BildDateiMax / (1024 * 1024));
        return {};
    }
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Datei %1 kann nicht gelesen werden").arg(datei);
        return {};
    }
    const QByteArray bytes = f.readAll();
    // Only the formats the workbook file can hold.
    const QByteArray format = QImageReader::imageFormat(datei);
    // A recognised format is not enough: the bytes must also decode, as `BildEinfuegen` would
    // otherwise refuse them.
    if (!QList<QByteArray>{"png", "jpeg", "jpg", "gif", "bmp"}.contains(format) || QImage::fromData(bytes).isNull()) {
        fehler = QStringLiteral("Datei %1 ist keine Grafik (PNG, JPEG, GIF oder BMP)").arg(datei);
        return {};
    }
    return bytes;
}
