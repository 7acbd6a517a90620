/*
 * Derives colours, widths, value ranges and texts for a chart from its model or record and the
 * global options. Series colours come from the palette or a fixed table, with one shared random
 * generator behind both as fallback, so the order of colour calls affects the random results.
 */
#include "grafikregeln.h"

#include "bildschirm.h"
#include "dateiwerkzeuge.h"
#include "dienstoptionen.h"
#include "optionswerte.h"
#include "runden.h"
#include "undefiniert.h"
#include "werkzeuge.h"

#include <cmath>
#include <random>

namespace {

// Starts from the fixed seed 1, so the draws repeat from run to run until
// `ReihenFarbenZufallStarten` reseeds it.
std::mt19937& FarbenZufall() {
    static std::mt19937 zufall(1);
    return zufall;
}

// A random value of 0..$7FFFFFFE, kept to its 24 colour bits.
TFarbe ZufallsFarbe() {
    std::uniform_int_distribution<std::uint32_t> verteilung(0, 0x7FFFFFFE);
    return verteilung(FarbenZufall()) & 0xFFFFFF;
}

} // namespace

void ReihenFarbenZufallStarten(std::uint32_t saat) {
    FarbenZufall().seed(saat);
}

TFarbe TabellenFarbe(int index) {
    static constexpr TFarbe tabelle[] = {
        0x008000, 0xFF0000, 0xFF00FF, 0x0000FF, 0x808000, 0xFFD700, 0xFFFF00, 0x000000,
        0xF0CAA6, 0xC0C0C0, 0x008080, 0x800000, 0x808080, 0x000080, 0x800080, 0x808080,
        0xC0C0C0, FarbeStandard, 0xFF0000, 0x00FF00, 0x0000FF, FarbeStandard};
    // A negative index also falls through to a random colour, and the same index then gives a new
    // colour at each call.
    if (index >= 0 && index < static_cast<int>(std::size(tabelle))) return tabelle[index];
    return ZufallsFarbe();
}

TFarbe ReihenFarbe(int index, const TGrafikModell& chart) {
    TFarbe farbe;
    // The palette repeats: with 5 colours, index 7 takes entry 2.
    if (GrafikThemeVorgabe >= 0 && !KomplexGrafikAktiv && !chart.Palette.empty())
        farbe = chart.Palette[static_cast<std::size_t>(std::abs(index)) % chart.Palette.size()];
    else
        farbe = TabellenFarbe(index);
    while (farbe == chart.Hintergrund || farbe == FarbeWeiss)
        farbe = ZufallsFarbe();
    return farbe;
}

TFarbe ReihenFarbeAusser(int index, TFarbe verboten, TFarbe ersatz, const TGrafikModell& chart) {
    const TFarbe farbe = ReihenFarbe(index, chart);
    return farbe == verboten ? ersatz : farbe;
}

int LinienBreite() {
    return SkaliertAufrunden(std::max<int>(1, Liniendicke));
}

int BalkenBreite(const TGrafRec& rec) {
    if (!rec.XLesen) return 80;
    const double spanne = std::fabs(rec.XMax - rec.XMin);
    // Tested before rounding, so that NaN, infinite or huge spans never reach the integer
    // conversion. A span of 0 passes here and ends at the final 20.
    if (!std::isfinite(spanne) || spanne > 100.5) return 20;
    const Int64 n = RundenGeradeInt64(spanne);
    if (n >= 1 && n <= 30) return 65;
    if (n >= 31 && n <= 50) return 50;
    if (n >= 51 && n <= 70) return 35;
    if (n >= 71 && n <= 100) return 25;
    return 20;
}

void DatenSpanne(const TGrafRec& rec, double& min, double& max) {
    // The product is formed in 64 bits and clamped to the array size; a negative count reads
    // nothing and gives 0 and 100.
    const long long anzahl = std::clamp<long long>(
        static_cast<long long>(rec.nPts) * rec.nGroup, 0, GrafDatenAnzahl);
    bool gefunden = false;
    for (long long i = 0; i < anzahl; ++i) {
        const Extended w = rec.Data[static_cast<std::size_t>(i)];
        if (WertUndefiniert(w)) continue;
        const double d = static_cast<double>(w);
        if (!gefunden || d < min) min = d;
        if (!gefunden || d > max) max = d;
        gefunden = true;
    }
    if (!gefunden) {
        min = 0;
        max = 100;
    }
}

bool ProzentStapel(const TGrafRec& rec) {
    return (rec.nGType == 2 || rec.nGType == 3) && rec.nStyle == 0 && BalkenStapelArt == 3;
}

// Boxes before `i` are already final, and the first one never moves. With a gap of 2, a box from 4
// to 14 that meets one from 0 to 10 moves down to start at 12.
void HinweiseTrennen(std::vector<QRectF>& kaesten, double abstand) {
    for (std::size_t i = 1; i < kaesten.size(); ++i) {
        QRectF& k = kaesten[i];
        int richtung = 0; // +1 down, -1 up, fixed at the first box met
        // The fixed direction keeps a box from bouncing between two neighbours; as a passed box is
        // not met again, `i` steps are enough.
        for (std::size_t schritt = 0; schritt < i; ++schritt) {
            const QRectF* getroffen = nullptr;
            for (std::size_t j = 0; j < i && !getroffen; ++j)
                if (k.intersects(kaesten[j].adjusted(0, -abstand, 0, abstand))) getroffen = &kaesten[j];
            if (!getroffen) break;
            if (richtung == 0) richtung = k.center().y() >= getroffen->center().y() ? 1 : -1;
            if (richtung > 0)
                k.moveTop(getroffen->bottom() + abstand);
            else
                k.moveBottom(getroffen->top() - abstand);
        }
    }
}

int TitelBreite(int breite) {
    // A width of 800 gives 100 characters before scaling.
    return SkaliertAufrunden(RundenGeradeInt(breite / 8.0));
}

QString ProgrammKennung() {
    QString text = QStringLiteral("DUR-MEX");
    const QString benutzer = BenutzerAngabenText();
    // Each part brings its own leading blank, so omitted parts leave no double spaces.
    if (DienstOptionen.betreiberKennung && !benutzer.isEmpty()) text += u' ' + benutzer;
    if (DienstOptionen.datumKennung) text += u' ' + DatumText();
    if (DienstOptionen.zeitKennung) text += u' ' + ZeitText();
    return text;
}
