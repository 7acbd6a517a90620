#pragma once
// Rules of the reliability graphics frame and the drawing-limits dialog as plain functions: the
// quadrant size of the composite picture, the curve kinds of the quadrants of each set, the two
// curve lists of the dialog with their codes, and the check of typed drawing limits.

#include "basistypen.h"

#include <QString>
#include <QStringList>
#include <array>

// Curve kinds of quadrants 1..4: the full standard analysis, the parametric set (also the
// comparison) and the empirical set.
inline constexpr std::array<char16_t, 4> QuadrantenStandardAnalyse{u'Z', u'V', u'D', u'A'};
inline constexpr std::array<char16_t, 4> QuadrantenParametrisch{u'V', u'Z', u'D', u'A'};
inline constexpr std::array<char16_t, 4> QuadrantenEmpirisch{u'E', u'U', u'O', u'S'};

// Quadrant size w x h of a composite of the export size `breite` x `hoehe` (W x H): kind 0
// half the report size when `reportGroesse`, else W x H (swapped when rotated); kind 1 W/2 x H/2
// (swapped when rotated), times k / `bilderProSeite` when k (2 unrotated, 1 rotated) is below
// it; kinds 2 and 3 W/2 x H/2, never swapped; other kinds 0 x 0.
void KomplexQuadrantMasse(int art, bool drehen, int breite, int hoehe, int bilderProSeite,
                          bool reportGroesse, int reportBreite, int reportHoehe, int& w, int& h);

// Items of the curve list of the drawing-limits dialog: `art` 0 parametric, 1 empirical; empty
// for others.
QStringList GrafikVorgabeEintraege(int art);
// Code of item `index` of list `art`; 27 for any other list or index.
char16_t GrafikVorgabeCode(int art, int index);
// The item selected when the dialog opens: the last choice when it is an index of the list,
// else 0.
int GrafikVorgabeStartIndex(int art, int letzteWahl);

// Result of checking typed drawing limits.
enum class TGrenzenPruefung {
    Gueltig,  // lower below upper, both finite
    KeineZahl, // a text is no number: `meldung` holds the conversion message
    Ungueltig, // equal, reversed or not finite: "Ungültige Grenzenvorgabe !"
};
// Reads the two limit texts in the program's number format; `unten` and `oben` are set only
// when the result is `Gueltig`.
TGrenzenPruefung ZeichengrenzenPruefen(const QString& untenText, const QString& obenText,
                                       Extended& unten, Extended& oben, QString& meldung);
