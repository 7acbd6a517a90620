// The PNG resampler, the PNG header and the icon and glyph sizes.
#include "controls_fixture.h"
#include "pngskalierung.h"

using Bild = ControlsTest;

namespace {

TPngBild Zeile(int farbTyp, std::vector<std::uint8_t> pixel, int breite, int hoehe) {
    TPngBild b = TPngBild::leer(farbTyp, breite, hoehe);
    b.pixel = std::move(pixel);
    return b;
}

} // namespace

TEST_F(Bild, BilinearVonHandGerechnet) {
    // Two pixels (red 0 and 200) to four: sx = 4 / 1.5, source columns 0, 0.375, 0.75, 1.125;
    // the last lies beyond column 1, which stands in for its missing neighbour.
    TPngBild b = Zeile(PngFarbtypRGB, {0, 10, 0, 200, 10, 255}, 2, 1);
    PNGGlattSkalieren(b, 4, 1);
    ASSERT_EQ(b.breite, 4);
    ASSERT_EQ(b.hoehe, 1);
    const std::vector<std::uint8_t> erwartet{0, 10, 0, 75, 10, 96, 150, 10, 191, 200, 10, 255};
    EXPECT_EQ(b.pixel, erwartet);
    // Alpha is resampled like the colours: 2 x 2 to 3 x 3 (ratio 3 / 1.5 = 2: 0, 0.5, 1).
    TPngBild a =
        Zeile(PngFarbtypRGBA, {0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 200, 0, 0, 0, 255}, 2, 2);
    PNGGlattSkalieren(a, 3, 3);
    std::vector<int> alpha;
    for (std::size_t i = 3; i < a.pixel.size(); i += 4)
        alpha.push_back(a.pixel[i]);
    // Row 0: 0, 50, 100; row 0.5: 100, 138.75, 177.5 -> 100, 139, 178 (halves to even: 177.5 ->
    // 178); row 1: 200, 227.5 -> 228, 255.
    EXPECT_EQ(alpha, (std::vector<int>{0, 50, 100, 100, 139, 178, 200, 228, 255}));
}

TEST_F(Bild, SechzehnAufZweiunddreissigBleibtImBild) {
    TPngBild b = TPngBild::leer(PngFarbtypRGBA, 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            for (int k = 0; k < 4; ++k)
                b.pixel.at(static_cast<std::size_t>((y * 16 + x) * 4 + k)) =
                    static_cast<std::uint8_t>(x * 16 + y);
    PNGGlattSkalieren(b, 32, 32);
    ASSERT_EQ(b.pixel.size(), 32u * 32u * 4u);
    EXPECT_EQ(b.pixel.front(), 0);
    // The last target pixel maps into the last source cell and keeps its value.
    EXPECT_EQ(b.pixel.back(), 15 * 16 + 15);
}

TEST_F(Bild, NurRGBundRGBA) {
    for (int typ : {PngFarbtypGrau, PngFarbtypPalette, PngFarbtypGrauAlpha}) {
        TPngBild b;
        b.farbTyp = typ;
        b.breite = b.hoehe = 2;
        try {
            PNGGlattSkalieren(b, 4, 4);
            FAIL() << typ;
        } catch (const EPngFehler& e) {
            EXPECT_STREQ(e.what(), "Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
        }
    }
}

TEST_F(Bild, PngKopf) {
    // Signature, IHDR length 13, "IHDR", 16 x 24, depth 8, type 3.
    QByteArray d("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x18\x08\x03\0\0\0", 29);
    int b = 0, h = 0, t = 0, f = 0;
    ASSERT_TRUE(PngKopfLesen(d, b, h, t, f));
    EXPECT_EQ(std::tuple(b, h, t, f), std::tuple(16, 24, 8, 3));
    EXPECT_FALSE(PngKopfLesen(QByteArray("GIF89a"), b, h, t, f));
    EXPECT_FALSE(PngKopfLesen(d.left(20), b, h, t, f));
}

TEST_F(Bild, ListenUndGlyphGroessen) {
    EXPECT_EQ(BildListenGroesse(16, 1.5, true), 24);
    EXPECT_EQ(BildListenGroesse(16, 1.75, true), 28);
    EXPECT_EQ(BildListenGroesse(32, 1.5, true), 32);
    EXPECT_EQ(BildListenGroesse(16, 1.0, true), 16);
    EXPECT_EQ(BildListenGroesse(16, 1.5, false), 16);
    // 144 dpi: a 24-pixel cell, so two cells make 48 x 24.
    EXPECT_EQ(GlyphZellenGroesse(144), 24);
    EXPECT_EQ(2 * GlyphZellenGroesse(144), 48);
    EXPECT_EQ(GlyphZellenGroesse(96), 16);
    // Width x factor rounded with halves to even: 15 x 1.5 = 22.5 -> 22, 13 x 1.5 = 19.5 -> 20.
    EXPECT_EQ(BildListenGroesse(15, 1.5, true), 22);
    EXPECT_EQ(BildListenGroesse(13, 1.5, true), 20);
    // The glyph cell is an integer multiply-divide: 16 x 99 / 96 = 16.5 goes away from zero to 17.
    EXPECT_EQ(GlyphZellenGroesse(99), 17);
}
