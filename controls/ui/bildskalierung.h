#pragma once
// PNG files through Qt's image classes and the smooth resampler of the controls core. Used
// where sizes are device pixels (exported pictures); icons on screen scale with Qt.

#include "pngskalierung.h"

#include <QByteArray>
#include <QImage>

// Decodes PNG bytes: the header's colour type and bit depth, and for RGB and RGBA images the
// pixels. False when the bytes are no readable PNG.
bool PngDekodieren(const QByteArray& daten, TPngBild& bild);
// The image as a Qt image (RGB888 or RGBA8888).
QImage PngAlsQImage(const TPngBild& bild);
// Resamples a PNG file's image to the new size; raises EPngFehler for colour types other
// than RGB and RGBA, and for bytes that are no PNG.
QImage PngDateiGlattSkalieren(const QByteArray& daten, int neueBreite, int neueHoehe);
