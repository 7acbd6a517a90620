#pragma once
// Charts and windows as pictures in the clipboard: the picture of a control's client area, a
// chart as PNG plus SVG (the vector copy), texts and pictures.

#include "grafikmodell.h"

#include <QImage>
#include <QString>

class QWidget;

// The picture of a control's client area, 32 bits per pixel; a null picture on failure.
QImage GetMyFormImage(QWidget* control);
// Clears the clipboard and puts the text into it.
void TextInZwischenablage(const QString& text);
// Clears the clipboard and puts the picture into it.
void BitmapInZwischenablage(const QImage& bild);
// The control's picture into the clipboard.
void GrafikInZwischenablage(QWidget* control);
// The same in developer mode only, with the wait cursor; failures are ignored.
void FormBildInZwischenablage(QWidget* control);
// A grid's picture saved as BMP or GIF through the save dialog.
bool GridAlsGrafikSpeichern(QWidget* grid);
// The chart into the clipboard as PNG and SVG: at the export size, or 0.75 of the chart's
// size when `verkleinert`.
void GrafikInZwischenablageMetafile(const TGrafikModell& chart, bool verkleinert);
