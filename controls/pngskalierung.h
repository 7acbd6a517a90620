#pragma once
// Smooth resampling of PNG images for larger icons, and the sizes of icon lists and button
// glyphs at a high screen scaling. Pixels are held as 8-bit channels without a widget
// library; decoding and encoding the PNG file is the caller's business.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

// PNG colour types of the file header.
constexpr int PngFarbtypGrau = 0;
constexpr int PngFarbtypRGB = 2;
constexpr int PngFarbtypPalette = 3;
constexpr int PngFarbtypGrauAlpha = 4;
constexpr int PngFarbtypRGBA = 6;

// An image as a PNG holds it: colour type, bit depth and the pixels row by row (R, G, B and,
// for RGBA, A; only filled for those two types).
struct TPngBild {
    int breite = 0;
    int hoehe = 0;
    int farbTyp = PngFarbtypRGBA;
    int bitTiefe = 8;
    std::vector<std::uint8_t> pixel;
    // Channels per pixel of the RGB and RGBA types.
    int kanaele() const { return farbTyp == PngFarbtypRGBA ? 4 : 3; }
    // A blank image of that type and size, 8 bits per channel.
    static TPngBild leer(int farbTyp, int breite, int hoehe);
};

// A PNG operation that cannot be done.
class EPngFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Header of a PNG file: width, height, bit depth and colour type; false when the bytes are
// no PNG with an IHDR chunk.
bool PngKopfLesen(const QByteArray& daten, int& breite, int& hoehe, int& bitTiefe, int& farbTyp);

// Bilinear resampling to the new size. Ratios are new size / (old size - 0.5); the last
// column and row stand in for their missing neighbours. Raises EPngFehler "Only
// COLOR_RGBALPHA and COLOR_RGB formats are supported" for other colour types.
void PNGGlattSkalieren(TPngBild& bild, int neueBreite, int neueHoehe);

// New side of a square icon list: side x factor, rounded, for lists narrower than 32 pixels
// in DPI mode with a factor above 1; else the side unchanged.
int BildListenGroesse(int breite, double faktor, bool dpiModus);
// Side of one glyph cell: 16 x dpi / 96 (half away from zero).
int GlyphZellenGroesse(int dpi);
