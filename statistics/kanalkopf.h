#pragma once
// The sample header record: designation, comment, unit, counts and value range of a sample.
// It is a plain value, copied whole between a stored sample and the current sample.

#include "basistypen.h"

#include <QString>

// Longest header text a sample file or header keeps.
inline constexpr int KanalTextLaenge = 255;

struct Kanal_Head {
    QString KNam;                        // designation of the sample
    QString Komm;                        // comment
    QString Dimension;                   // unit of the values (lifetime characteristic)
    Integer Anz = 0;                     // number of values
    Integer AnzReze = 0;                 // number of right-censored values
    Integer Anzlize = 0;                 // number of left-censored values
    Extended MinWert = 0, MaxWert = 0;   // smallest and largest value
    QString M_KNam, M_Komm, M_Dimension; // second designation, comment and unit texts
};

// Sets every field to empty or zero.
inline void KanalKopfLoeschen(Kanal_Head& kopf) {
    kopf = Kanal_Head{};
}

// A header text cut to the length the record keeps.
inline QString KanalText(const QString& text) {
    return text.left(KanalTextLaenge);
}
