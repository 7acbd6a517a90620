#include "stichzahltext.h"

#include "formatkopie.h"
#include "zahlentext.h"
#include "zahlformat.h"

namespace {

// A lone "." or "," becomes the user's decimal separator: the sample formats write no
// thousands separators, so it cannot be one (not even before exactly three digits).
QString TrennerAngleichen(const QString& text) {
    const qsizetype punkte = text.count(u'.'), kommas = text.count(u',');
    const QChar dezimal = FormatKopie.DecimalSeparator;
    if (punkte + kommas != 1 || dezimal.isNull()) return text;
    QString t = text;
    t.replace(punkte == 1 ? u'.' : u',', dezimal);
    return t;
}

} // namespace

bool StichTextInWert(const QString& text, Extended& wert) {
    return TextInWert(TrennerAngleichen(text), wert);
}

Extended StichTextInZahl(const QString& text) {
    return TextInZahl(TrennerAngleichen(text));
}

QString StichWertText(Extended wert) {
    return GleitTextAllgemein(wert);
}
