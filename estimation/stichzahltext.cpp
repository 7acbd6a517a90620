#include "stichzahltext.h"

#include "formatkopie.h"

#include <cstdlib>

bool StichTextInWert(const QString& text, Extended& wert) {
    QByteArray b = text.trimmed().toLatin1();
    b.replace(',', '.');
    if (b.isEmpty()) return false;
    char* ende = nullptr;
    wert = std::strtold(b.constData(), &ende);
    return ende == b.constData() + b.size();
}

QString StichWertText(Extended wert) {
    QString t = QString::number(static_cast<double>(wert), 'g', 15);
    const QChar dez = FormatKopie.DecimalSeparator.isNull() ? QChar(u'.') : FormatKopie.DecimalSeparator;
    t.replace(u'.', dez);
    return t;
}
