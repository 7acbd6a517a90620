#include "stichzahltext.h"

#include "formatkopie.h"
#include "undefiniert.h"

#include <cstdlib>

namespace {

QChar Dezimaltrenner() {
    return FormatKopie.DecimalSeparator.isNull() ? QChar(u'.') : FormatKopie.DecimalSeparator;
}

// A lone "." or "," becomes the user's decimal separator (the format writes no grouping).
QString TrennerAngleichen(const QString& text) {
    const qsizetype punkte = text.count(u'.'), kommas = text.count(u',');
    if (punkte + kommas != 1) return text;
    QString t = text;
    t.replace(punkte == 1 ? u'.' : u',', Dezimaltrenner());
    return t;
}

bool ZahlLesen(const QString& text, Extended& wert) {
    QByteArray b = text.trimmed().toLatin1();
    b.replace(Dezimaltrenner().toLatin1(), '.');
    if (b.isEmpty()) return false;
    char* ende = nullptr;
    wert = std::strtold(b.constData(), &ende);
    return ende == b.constData() + b.size();
}

} // namespace

bool StichTextInWert(const QString& text, Extended& wert) {
    return ZahlLesen(TrennerAngleichen(text), wert);
}

Extended StichTextInZahl(const QString& text) {
    Extended wert = 0;
    return ZahlLesen(TrennerAngleichen(text), wert) ? wert : UndefiniertWert;
}

QString StichWertText(Extended wert) {
    QString t = QString::number(static_cast<double>(wert), 'g', 15);
    t.replace(u'.', Dezimaltrenner());
    return t;
}
