/*
 * Reads sample values by adapting a lone separator before the general parsers see the text, and
 * writes values directly.
 */
#include "stichzahltext.h"

#include "sortzahl.h"
#include "zahlentext.h"
#include "zahlformat.h"

bool StichTextInWert(const QString& text, Extended& wert) {
    return TextInWert(EinzelTrennerAngleichen(text), wert);
}

Extended StichTextInZahl(const QString& text) {
    return TextInZahl(EinzelTrennerAngleichen(text));
}

QString StichWertText(Extended wert) {
    return GleitTextAllgemein(wert);
}
