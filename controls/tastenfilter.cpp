#include "tastenfilter.h"

#include "formatkopie.h"

namespace {

bool Steuerzeichen(char16_t c) {
    return c >= 1 && c <= 27;
}
bool Zeichen33bis40(char16_t c) {
    return c >= 33 && c <= 40;
}

} // namespace

QChar GleitkommaTasteFiltern(QChar taste) {
    const QChar dezimal = FormatKopie.DecimalSeparator;
    const char16_t c = taste.unicode();
    if (c == u',' || c == u'.') return dezimal;
    if (Steuerzeichen(c) || Zeichen33bis40(c) || (c >= 43 && c <= 57) || c == u'E' || c == u'e')
        return taste;
    if (!dezimal.isNull() && taste == dezimal) return taste;
    return QChar();
}

QChar ZahlTasteFuerControl(QChar taste, bool einfacheEingabe, const QString& text) {
    const QChar t = GleitkommaTasteFiltern(taste);
    if (einfacheEingabe && !t.isNull() && t == FormatKopie.DecimalSeparator && text.contains(t))
        return QChar();
    return t;
}

QChar SelZeileTasteFiltern(QChar taste, bool ganzeZahl, bool realZahl, const QString& text) {
    const char16_t c = taste.unicode();
    if (ganzeZahl && !realZahl) {
        const bool erlaubt = c == u'+' || c == u'-' || (c >= u'0' && c <= u'9') ||
                             Steuerzeichen(c) || Zeichen33bis40(c) || c == u'/';
        return erlaubt ? ZahlTasteFuerControl(taste, true, text) : QChar();
    }
    if (realZahl) {
        const QChar dezimal = FormatKopie.DecimalSeparator;
        const bool erlaubt = (c >= 43 && c <= 57) || c == u'E' || c == u'e' || Steuerzeichen(c) ||
                             Zeichen33bis40(c) || (!dezimal.isNull() && taste == dezimal);
        return erlaubt ? ZahlTasteFuerControl(taste, true, text) : QChar();
    }
    return taste;
}
