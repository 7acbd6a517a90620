/*
 * Resizes 8-bit RGB and RGBA images by bilinear interpolation, reads the size and format fields
 * from the start of a PNG file, and computes icon sizes for a screen scaling. The resampling fills
 * a blank target of the same colour type from the source and moves it over the caller's image at
 * the end, so the source stays readable until the last pixel is done. The header reader and the
 * two size functions work independently of it.
 */
#include "pngskalierung.h"

#include "runden.h"
#include "skalierung.h"

#include <algorithm>
#include <cmath>

TPngBild TPngBild::leer(int farbTyp, int breite, int hoehe) {
    TPngBild b;
    b.farbTyp = farbTyp;
    b.breite = breite;
    b.hoehe = hoehe;
    // Negative sides count as 0 before the cast, since a negative int would turn into a huge
    // size_t.
    b.pixel.assign(static_cast<std::size_t>(std::max(breite, 0)) *
                       static_cast<std::size_t>(std::max(hoehe, 0)) *
                       static_cast<std::size_t>(b.kanaele()),
                   0);
    return b;
}

bool PngKopfLesen(const QByteArray& daten, int& breite, int& hoehe, int& bitTiefe, int& farbTyp) {
    static const char signatur[] = "\x89PNG\r\n\x1a\n";
    // The last byte read is the colour type at offset 25, hence at least 26 bytes. On false the
    // output arguments stay untouched.
    if (daten.size() < 26 || !daten.startsWith(QByteArray(signatur, 8)) ||
        daten.mid(12, 4) != "IHDR")
        return false;
    const auto byte = [&](int i) {
        // The step through unsigned char keeps bytes from 0x80 up from being sign-extended and
        // spoiling the shifted word.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(daten.at(i)));
    };
    const auto wort = [&](int i) {
        return (byte(i) << 24) | (byte(i + 1) << 16) | (byte(i + 2) << 8) | byte(i + 3);
    };
    breite = static_cast<int>(wort(16));
    hoehe = static_cast<int>(wort(20));
    bitTiefe = static_cast<int>(byte(24));
    farbTyp = static_cast<int>(byte(25));
    return true;
}

void PNGGlattSkalieren(TPngBild& bild, int neueBreite, int neueHoehe) {
    if (bild.farbTyp != PngFarbtypRGB && bild.farbTyp != PngFarbtypRGBA)
        throw EPngFehler("Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
    TPngBild neu = TPngBild::leer(bild.farbTyp, neueBreite, neueHoehe);
    const int k = bild.kanaele();
    if (bild.breite > 0 && bild.hoehe > 0) {
        // From width 2 to 4 the ratio is 4 / 1.5 = 2.667; x = 3 then gives u = 1.125, so column 1
        // with weight 0.125, and c2 is held at column 1 as well.
        const double sx = neueBreite / (bild.breite - 0.5);
        const double sy = neueHoehe / (bild.hoehe - 0.5);
        const auto quelle = [&](int x, int y, int c) {
            return static_cast<float>(
                bild.pixel[(static_cast<std::size_t>(y) * bild.breite + x) * k + c]);
        };
        for (int y = 0; y < neueHoehe; ++y) {
            const double v = y / sy;
            const int r = std::min(static_cast<int>(v), bild.hoehe - 1);
            const float fy = static_cast<float>(v - r);
            const int r2 = std::min(r + 1, bild.hoehe - 1);
            for (int x = 0; x < neueBreite; ++x) {
                const double u = x / sx;
                const int c = std::min(static_cast<int>(u), bild.breite - 1);
                const float fx = static_cast<float>(u - c);
                const int c2 = std::min(c + 1, bild.breite - 1);
                for (int kanal = 0; kanal < k; ++kanal) {
                    const float summe = quelle(c, r, kanal) * (1 - fx) * (1 - fy) +
                                        quelle(c2, r, kanal) * fx * (1 - fy) +
                                        quelle(c, r2, kanal) * (1 - fx) * fy +
                                        quelle(c2, r2, kanal) * fx * fy;
                    // Float rounding can push the weighted sum slightly past 255, so it is clamped
                    // before the narrowing to 8 bits.
                    const double gerundet = RundenGerade(static_cast<double>(std::clamp(summe, 0.0f, 255.0f)));
                    neu.pixel[(static_cast<std::size_t>(y) * neueBreite + x) * k + kanal] =
                        static_cast<std::uint8_t>(gerundet);
                }
            }
        }
    }
    bild = std::move(neu);
}

int BildListenGroesse(int breite, double faktor, bool dpiModus) {
    if (faktor <= 1 || !dpiModus || breite >= 32) return breite;
    return RundenGeradeInt(breite * static_cast<Extended>(faktor));
}

int GlyphZellenGroesse(int dpi) {
    // Adding 48, half of 96, makes the integer division round: 100 dpi gives 1648 / 96 = 17, where
    // the exact value is 16.67.
    return (16 * dpi + 48) / 96;
}
