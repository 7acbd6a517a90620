/*
 * Turns widgets, charts and texts into clipboard contents or a saved picture. Widgets are grabbed
 * as pixels by GetMyFormImage, which the other widget routines share, and its null picture stops
 * them before the clipboard or the save dialog is reached. A chart is instead drawn from its
 * model, once as vectors and once as pixels, so it needs no visible window.
 */
#include "grafikbilder.h"

#include "dienstoptionen.h"
#include "grafikexport.h"
#include "grafikzeichner.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "textbereinigung.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>
#include <cmath>

QImage GetMyFormImage(QWidget* control) {
    if (!control) return QImage();
    // The diagnosis text is shared by the program, so the caller's value is put back once the grab
    // is done.
    const QString merk = DiagnoseText;
    DiagnoseText = QStringLiteral("GetMyFormImage");
    // The contents rectangle leaves out the widget's frame, and the conversion gives callers one
    // fixed pixel format whatever the screen uses.
    QImage bild = control->grab(control->contentsRect()).toImage().convertToFormat(
        QImage::Format_ARGB32);
    DiagnoseText = merk;
    return bild;
}

void TextInZwischenablage(const QString& text) {
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->clear();
    ablage->setText(text);
}

void BitmapInZwischenablage(const QImage& bild) {
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->clear();
    ablage->setImage(bild);
}

void GrafikInZwischenablage(QWidget* control) {
    const QImage bild = GetMyFormImage(control);
    if (!bild.isNull()) BitmapInZwischenablage(bild);
}

void FormBildInZwischenablage(QWidget* control) {
    if (!Entwicklerbetrieb) return;
    SanduhrAn();
    GrafikInZwischenablage(control);
    SanduhrAus();
}

bool GridAlsGrafikSpeichern(QWidget* grid) {
    const QImage bild = GetMyFormImage(grid);
    // The save dialog opens only when there is a picture to save.
    return !bild.isNull() && AlsGrafikSpeichern(bild, QString());
}

void GrafikInZwischenablageMetafile(const TGrafikModell& chart, bool verkleinert) {
    // The reduced size is rounded to the nearest pixel: a chart of 500 x 333 gives 375 x 250.
    const int breite = verkleinert ? static_cast<int>(std::lround(0.75 * chart.Breite))
                                   : DienstOptionen.grafikExportBreite;
    const int hoehe = verkleinert ? static_cast<int>(std::lround(0.75 * chart.Hoehe))
                                  : DienstOptionen.grafikExportHoehe;
    // The inner block ends the painter first, then the generator and the buffer. The SVG document
    // is complete only after that, so the bytes must not be used inside the block.
    QByteArray svg;
    {
        QBuffer puffer(&svg);
        puffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&puffer);
        generator.setSize(QSize(breite, hoehe));
        generator.setViewBox(QRect(0, 0, breite, hoehe));
        // The title becomes part of the SVG markup, so its characters are cleaned and escaped
        // first.
        generator.setTitle(XmlZeichenBereinigen(chart.Titel.Zeilen.join(u' ')).toHtmlEscaped());
        QPainter painter(&generator);
        ModellMalen(chart, painter, QRectF(0, 0, breite, hoehe));
    }
    // Both forms travel in one object, because a second clipboard call would replace the first.
    // The clipboard takes ownership, so it must not be deleted here.
    auto* daten = new QMimeData;
    daten->setImageData(ModellBild(chart, breite, hoehe));
    daten->setData(QStringLiteral("image/svg+xml"), svg);
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->clear();
    ablage->setMimeData(daten);
}
