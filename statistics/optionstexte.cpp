/*
 * Option numbers become text and are read back here, and the default dates come from the current
 * time floored to a whole day.
 */
#include "optionstexte.h"

#include "datumtext.h"
#include "formatkopie.h"
#include "programmoptionen.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <cmath>

QString OptionsZahlAlsText(Extended x) {
    return ExakterZahlText(x, FormatKopie.DecimalSeparator.isNull() ? QChar(u'.')
                                                                    : FormatKopie.DecimalSeparator);
}

bool OptionsTextAlsZahl(const QString& text, Extended& x) {
    // The second reader gets the text only when the first one refuses it.
    return TextInGleit(text, x) || TextInWert(text, x);
}

TDateTime GesternDatumWert() {
    return std::floor(JetztWert()) - 1;
}

QString HeuteKurzDatumText() {
    return DatumZeitText(std::floor(JetztWert()));
}

QString GesternKurzDatumText() {
    return DatumZeitText(GesternDatumWert());
}
