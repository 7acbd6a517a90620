/*
 * Builds the editor frame's texts and decides from a file's size and first bytes whether the
 * editor leaves it alone; the functions share no state.
 */
#include "texteditorregeln.h"

#include "stringtabelle.h"

#include <QFile>

QString EditorTitel(const QString& name) {
    return QStringLiteral("Text Editor - ") + (name.isEmpty() ? QStringLiteral("[Untitled]") : name);
}

QString StichFormatFehler(const QStringList& zeilen, Integer minimum) {
    // This test must come first: with a `minimum` of 0 or more it guarantees that zeilen[3] exists
    // below.
    if (zeilen.size() < qsizetype(minimum) + 4)
        return StringTabellenText("Zeilenanzahl für Stichprobe zu gering !");
    const QString art = zeilen[3].trimmed();
    // Only the first character counts, so "2 abc" passes.
    if (art.isEmpty() || art[0] < u'0' || art[0] > u'3')
        return StringTabellenText("Ungültige Zensierungsart !");
    return QString();
}

QString SuchtextNichtGefunden(const QString& suchtext) {
    return u'"' + suchtext + u'"' + StringTabellenText(" wurde nicht gefunden.");
}

QString ErsetzenNichtGefunden(const QString& suchtext) {
    return QStringLiteral("Text ") + suchtext + StringTabellenText(" wurde nicht gefunden");
}

bool DateiNichtFuerEditor(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return true;
    // A file of exactly the limit still passes.
    if (f.size() > EditorLadeGrenze) return true;
    const QByteArray anfang = f.read(EditorBinaerPruefung);
    // UTF-16 and UTF-32 texts carry NUL bytes too; their byte-order mark tells them apart.
    if (anfang.startsWith("\xFF\xFE") || anfang.startsWith("\xFE\xFF")) return false;
    // An empty file holds no NUL byte and so counts as text.
    return anfang.contains('\0');
}
