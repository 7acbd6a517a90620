/*
 * Supplies the built-in test series 1 to 12, from constant tables or by formula from a shared base
 * table, together with their sample headers. Testreihenwert picks the table by series number and
 * reads one element; TestreihenwertGestreut works on its result and applies the scatter and the
 * MinusZensierung option. TestreihenKopf fills a header from a parallel table, and the description
 * functions go through it, overwriting the shared TestreihenStichKopf. Element numbers start at 1,
 * and a series or element outside the tables yields the marker TestreiheKeinWert, without touching
 * the calculation status.
 */
#include "testreihen.h"

#include "runden.h"
#include "stichvorgaben.h"
#include "stringtabelle.h"

#include <cmath>
#include <vector>

namespace {

// Position matters in these tables: the scatter goes by odd or even element number, and series 7
// replaces its first three elements. Sorting a table would therefore change the results.
const std::vector<Extended> reihe1 = {0.3, 1,   0, 0.4, 0.5, 0.5, 0.6, 1, 0.3, 1,   0,   1, 0.4,
                                      0.8, 0.9, 1, 0.2, 0.1, 0.7, 0.8, 1, 0.6, 0.3, 0.2, 1};
const std::vector<Extended> reihe2 = {0.13554973822L,
                                      0.15739826551L,
                                      0.16726848768L,
                                      0.11480519481L,
                                      0,
                                      0.06805238415L,
                                      0.07752839011L,
                                      0,
                                      0,
                                      0.09775263158L,
                                      0.03320372836L,
                                      0.11584171697L,
                                      0.09851551957L,
                                      0.0567896862L,
                                      0.03551697613L,
                                      0.07468223087L,
                                      0.08898657718L,
                                      0.03365886288L,
                                      0.06605263158L,
                                      0.2115942029L,
                                      0.0119894806L,
                                      0,
                                      0.03338274933L,
                                      0,
                                      0};
// Its first element is the one negative value in all the tables, so MinusZensierung has an effect
// on this series alone.
const std::vector<Extended> reihe3 = {-0.11554973822L,
                                      0.15739826551L,
                                      0.16726848768L,
                                      0.11480519481L,
                                      0,
                                      0.05805238415L,
                                      0.06752839011L,
                                      0,
                                      0,
                                      0.03305263158L,
                                      0.02220372836L,
                                      0.10384171697L,
                                      0.09851551957L,
                                      0.0677896852L,
                                      0.09881697613L,
                                      0.01168223087L,
                                      0.14497315436L,
                                      0,
                                      0.13210526316L,
                                      0.2115942029L,
                                      0.0229894806L,
                                      0,
                                      0.06838274933L,
                                      0.21518054532L,
                                      0};
const std::vector<Extended> reihe4 = {175, 331, 345, 160, 243, 259, 327, 296, 91, 200};
const std::vector<Extended> reihe5 = {196, 75,  194, 119, 257, 140, 194, 59,  128, 246,
                                      234, 262, 66,  72,  134, 121, 117, 387, 127, 68,
                                      115, 8,   120, 294, 131, 393, 95,  91,  153, 189};
const std::vector<Extended> reihe6 = {
    272, 246, 193, 33,  221, 72,  115, 86,  56,  121, 263, 4,   226, 133, 65,  95,  176,
    39,  93,  138, 108, 72,  113, 186, 267, 36,  87,  136, 350, 314, 106, 125, 105, 177,
    115, 255, 96,  201, 181, 128, 20,  157, 114, 40,  178, 262, 376, 264, 154, 257, 207,
    144, 344, 305, 262, 113, 271, 120, 154, 97,  276, 184, 236, 436, 88,  401, 124, 126,
    55,  84,  232, 103, 214, 294, 36,  127, 165, 76,  145, 273, 85,  253, 82,  94,  180,
    190, 218, 173, 93,  57,  75,  181, 189, 294, 252, 190, 47,  168, 201, 179};
// Base table of series 7 to 10.
const std::vector<Extended> basisB = {
    0,   3,   3,   27,  51,  51,  63,  63,  63,  75,  75,  99,  111, 129, 147, 171,
    183, 183, 201, 201, 219, 219, 231, 243, 255, 303, 303, 321, 381, 453, 519, 9,
    9,   33,  57,  57,  57,  69,  69,  93,  93,  93,  105, 105, 123, 141, 141, 153,
    153, 165, 165, 177, 177, 207, 207, 225, 237, 237, 249, 279, 297, 315, 471};
const std::vector<Extended> reihe11 = {0,   15,  27,  39,  51,  63,  63,  75,  75,  99,  111,
                                       111, 129, 129, 159, 171, 171, 219, 219, 219, 273, 285,
                                       303, 9,   9,   21,  33,  33,  33,  33,  45,  69,  69,
                                       105, 153, 195, 237, 261, 315, 315, 345, 435, 567};
const std::vector<Extended> reihe12 = {1066, 810,  632,  499,  1280, 674,  889,  1881,
                                       767,  1454, 658,  1062, 677,  1450, 1618, 1326,
                                       739,  803,  1327, 570,  887,  863,  868};
// Right-censored values of series 12, numbered from 1 on their own and not part of the 23 values
// above.
const std::vector<Extended> reihe12Rechts = {3650, 794, 820, 308, 1769, 771, 461, 706, 781, 462};

// The counts and limits are literals and are not computed from the value tables, so a changed
// table needs its row adjusted by hand. anzReze comes on top of anz: series 12 has 23 failures and
// 10 censored values.
struct TReihenKopf {
    const char* komm;
    const char* dimension;
    Integer anz, anzReze;
    Extended minWert, maxWert;
};
// Row n - 1 belongs to series n, so the order must match the cases of Testreihenwert. Raising
// TestreihenAnzahl without adding a row still compiles, but leaves null text pointers in the last
// entry.
const TReihenKopf koepfe[TestreihenAnzahl] = {
    {"Verschleißmeßwerte", "mm", 25, 0, 0, 1},
    {"Verschleißmeßwerte", "mm", 25, 0, 0, 0.2115942029L},
    {"Messung mit Minuswerten", "mm", 25, 0, -0.09554973822L, 0.21518054532L},
    {"10 Datenwerte", "Kilometer", 10, 0, 0, 0},
    {"30 Datenwerte", "Kilometer", 30, 0, 0, 0},
    {"100 Datenwerte", "Kilometer", 100, 0, 0, 0},
    {"Ausfälle Motor Neu+Reg.", "Kilometer", 63, 0, 7000, 519000},
    {"Ausfälle Motor Neu+Reg.", "Tausendkilometer", 63, 0, 0, 519},
    {"Erstausfälle zu Reihe 8", "Tausendkilometer", 63, 0, 35, 833},
    {"Instandsetzungszeiten zu Reihe 8", "Tausendkilometer", 63, 0, 2, 50},
    {"Rechtsz. Motor Neu+Reg.", "Tausendkilometer", 43, 0, 0, 567},
    {"Wechsel Azimutbremsbelag wegen Verschleiß", "Betriebstage", 23, 10, 0, 3650},
};

// The range check comes before the cast, because a 0 or negative element would otherwise turn into
// a huge index. No table may contain the marker's own value, since callers could not tell it from
// a missing element.
Extended Element(const std::vector<Extended>& werte, Integer element) {
    if (element < 1 || element > static_cast<Integer>(werte.size())) return TestreiheKeinWert;
    return werte[static_cast<size_t>(element - 1)];
}

} // namespace

// Series 7 to 10 are computed from basisB on each call, so changing one base value alters four
// series. The zensiert flag matters for series 12 only; elsewhere it is ignored and the ordinary
// value comes back.
Extended Testreihenwert(Integer reihe, Integer element, bool zensiert) {
    switch (reihe) {
    case 1:
        return Element(reihe1, element);
    case 2:
        return Element(reihe2, element);
    case 3:
        return Element(reihe3, element);
    case 4:
        return Element(reihe4, element);
    case 5:
        return Element(reihe5, element);
    case 6:
        return Element(reihe6, element);
    case 7: {
        // Outside the series the marker stays 9999; it must not be scaled like a value.
        const Extended b = Element(basisB, element);
        if (b == TestreiheKeinWert) return b;
        // The first three elements are fixed at 7000 in place of 0, 3000 and 3000; element 4 has
        // base value 27 and gives 27000.
        return element <= 3 ? 7000 : 1000 * b;
    }
    case 8:
        return Element(basisB, element);
    case 9:
    case 10: {
        const Extended b = Element(basisB, element);
        if (b == TestreiheKeinWert) return b;
        // Maps the base range 0..519 linearly onto 35..833 for series 9 and 2..50 for series 10.
        // Base value 27 gives about 76.51 and 4.50 before rounding. b is Extended, so the division
        // keeps its fraction.
        return reihe == 9 ? RundenGerade(b * 798 / 519 + 35) : RundenGerade(b * 48 / 519 + 2);
    }
    case 11:
        return Element(reihe11, element);
    case 12:
        // The two tables differ in length: element 11 exists among the failures, but with zensiert
        // set it gives the marker.
        return Element(zensiert ? reihe12Rechts : reihe12, element);
    default:
        return TestreiheKeinWert;
    }
}

Extended TestreihenwertGestreut(bool streuen, Integer reihe, Integer element, bool zensiert) {
    Extended wert = Testreihenwert(reihe, element, zensiert);
    // The scatter is a fixed alternation, not random, so repeated calls agree: in series 4,
    // element 1 goes from 175 to 218.75 and element 2 from 331 to 248.25. Censored values stay as
    // they are.
    if (streuen && !zensiert) wert *= element % 2 != 0 ? 1.25L : 0.75L;
    // Runs after the scaling and also when streuen is false, so negative values are cut to 0 in
    // both modes.
    if (!MinusZensierung && wert < 0) wert = 0;
    return wert;
}

void TestreihenKopf(Integer reihe, Kanal_Head& kopf, bool merkmalSetzen) {
    KanalKopfLoeschen(kopf);
    // For an unknown series the header stays cleared and LD_MERKMAL_GRA keeps its text, even with
    // merkmalSetzen.
    if (reihe < 1 || reihe > TestreihenAnzahl) return;
    const TReihenKopf& k = koepfe[reihe - 1];
    // The number is padded to two digits, so series 3 shows as (03).
    kopf.KNam =
        StringTabellenText("Testdaten") + QStringLiteral(" (%1)").arg(reihe, 2, 10, QChar(u'0'));
    // The literals contain umlauts and ß, so their bytes must be read as UTF-8.
    kopf.Komm = QString::fromUtf8(k.komm);
    kopf.Dimension = QString::fromUtf8(k.dimension);
    kopf.Anz = k.anz;
    kopf.AnzReze = k.anzReze;
    kopf.Anzlize = 0;
    kopf.MinWert = k.minWert;
    kopf.MaxWert = k.maxWert;
    // Changes a program-wide chart caption, so callers that only want the header pass false.
    if (merkmalSetzen) LD_MERKMAL_GRA = KanalText(kopf.Dimension);
}

// Leaves the header in TestreihenStichKopf for later readers, replacing that of the series
// described before.
void TestreihenBeschreibung(Integer reihe, QString& text) {
    TestreihenKopf(reihe, TestreihenStichKopf, false);
    const Kanal_Head& k = TestreihenStichKopf;
    text = QString::number(reihe) + u' ' + k.KNam + u'/' + k.Komm + u'/' + k.Dimension + u'/' +
           QStringLiteral(" Werte: ") + QString::number(k.Anz);
    // For series 12 the text ends in "/ Werte: 23/ Rechtszens.: 10"; series without censored
    // values stop after the first count.
    if (k.AnzReze > 0) text += u'/' + QStringLiteral(" Rechtszens.: ") + QString::number(k.AnzReze);
}

// Gives the same text as TestreihenBeschreibung and likewise replaces the shared header.
void TestreihenText(Integer reihe, QString& text) {
    TestreihenBeschreibung(reihe, text);
}
