/*
 * Decides for one input row whether a typed key may enter. A character check by row kind comes
 * first, then the number filter sees the surviving key together with the row's current text. A
 * null QChar means the key is dropped.
 */
#include "tastenfilter.h"

#include "formatkopie.h"
#include "zahlentext.h"

namespace {

bool Steuerzeichen(char16_t c) {
    return (c >= 1 && c <= 27) || (c >= 33 && c <= 40);
}

// The number filter of a plain edit: a second decimal separator is refused.
QChar ZahlTaste(QChar taste, const QString& text) {
    ZahlTasteFiltern(taste, text);
    return taste;
}

} // namespace

QChar SelZeileTasteFiltern(QChar taste, bool ganzeZahl, bool realZahl, const QString& text) {
    const char16_t c = taste.unicode();
    if (ganzeZahl && !realZahl) {
        const bool erlaubt =
            c == u'+' || c == u'-' || (c >= u'0' && c <= u'9') || Steuerzeichen(c) || c == u'/';
        return erlaubt ? ZahlTaste(taste, text) : QChar();
    }
    if (realZahl) {
        const QChar dezimal = FormatKopie.DecimalSeparator;
        // 43 to 57 runs from '+' to '9' and so includes ',', '-', '.' and '/'.
        const bool erlaubt = (c >= 43 && c <= 57) || c == u'E' || c == u'e' || Steuerzeichen(c) ||
                             (!dezimal.isNull() && taste == dezimal);
        return erlaubt ? ZahlTaste(taste, text) : QChar();
    }
    return taste;
}
