#pragma once
// Image lists on screens scaled to 150 % or more: the scale, `BasisDpi`, the glyph bitmap size
// and the rebuild of a list of device-pixel images, which a tag of 123 marks as done. Qt scales
// the widgets' own images itself, so this applies only to images kept in device pixels. The
// logo frame of the form adaptation is switched off: its creator and search do nothing.

#include <QImage>
#include <QList>
#include <QSize>

// The size of one glyph, and the tag of a treated list.
inline constexpr int GlyphGroesse = 16;
inline constexpr int BildlistenMarke = 123;

// Screen pixels per inch x 100 / 96, to the nearest integer.
int BildlistenProzent(int dpi);
// True with the program's scaling switch on and the scale at least 150 %.
bool BildlistenSkalierungAktiv(int dpi, bool schalter);
// 96 x the scale factor (percent / 100 when active, else 1), to the nearest integer.
int BasisDpi(int dpi, bool schalter);
// A size scaled by pixels per inch / `BasisDpi` (integer multiply-divide, rounded).
int BildGroesseSkalieren(int groesse, int dpi, bool schalter);

// An image list: its tag, its image size and its images.
struct TBildliste {
    int Tag = 0;
    int Groesse = GlyphGroesse;
    QList<QImage> Bilder;
};
// Rebuilds the list at the scaled glyph size, each image drawn at 16 x 16 unstretched into the
// top left of its new image, and tags it 123; only while scaling is active and the list is not
// tagged yet. True when rebuilt.
bool BildlisteSkalieren(TBildliste& liste, int dpi, bool schalter);
// The bitmap for `anzahl` glyphs of `groesse`: width `anzahl` x the scaled size, height the
// scaled size.
QSize BitmapFuerGlyphen(int anzahl, int groesse, int dpi, bool schalter);

// The logo frame is never made, nor found.
bool LogoFrameErzeugen();
bool LogoFrameSuchen();
