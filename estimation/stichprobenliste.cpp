/*
 * Keeps samples as owned objects in one global vector and finds them again by source name. Storing
 * the current sample looks its name up first, then refreshes the object found or appends a new
 * one; either way the object copies the data matrix itself. The loops over the list run to a
 * separate count, so vector and count must change together. Independent of the list, a helper
 * breaks long texts into lines.
 */
#include "stichprobenliste.h"

#include "nachrichten.h"
#include "schaetzschalter.h"
#include "stichprobendienste.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"

std::vector<std::unique_ptr<TStichprobenobjekt>> Stichprobenliste;
Integer StichprobenlisteAnzahl = 0;
QString AktBlattName;

namespace {

// Upper case of the ASCII letters a..z only; every other character stays as it is.
QString AsciiGross(const QString& text) {
    QString t = text;
    for (QChar& c : t)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return t;
}

// Trims blanks and control characters at both ends.
QString KontrollTrim(const QString& text) {
    qsizetype a = 0, e = text.size();
    while (a < e && text[a].unicode() <= 32)
        ++a;
    while (e > a && text[e - 1].unicode() <= 32)
        --e;
    return text.mid(a, e - a);
}

} // namespace

bool StichprobenlisteBelegt() {
    return StichprobenlisteAnzahl > 0;
}

Integer AusgewaehlteStichprobenAnzahl() {
    Integer n = 0;
    for (Integer i = 0; i < StichprobenlisteAnzahl; ++i)
        if (Stichprobenliste[static_cast<size_t>(i)]->StichAusgewaehlt) ++n;
    return n;
}

Integer StichprobenIndex(const QString& name) {
    // Umlauts are not folded, so names that differ only in ä and Ä are two entries.
    const QString gesucht = AsciiGross(name);
    for (Integer i = 0; i < StichprobenlisteAnzahl; ++i)
        if (AsciiGross(Stichprobenliste[static_cast<size_t>(i)]->NqQuellenName) == gesucht)
            return i;
    return -1;
}

Integer AktuelleStichprobeMerken() {
    if (!StichDatenGeladen) return -1;
    QString name = AktuelleStichprobenbezeichnung();
    if (name.isEmpty()) name = AktBlattName;
    const Integer index = StichprobenIndex(name);
    if (index < 0) {
        // The count must grow before the object is built: its constructor takes
        // StichprobenlisteAnzahl - 1 as its own index.
        ++StichprobenlisteAnzahl;
        Stichprobenliste.resize(static_cast<size_t>(StichprobenlisteAnzahl));
        auto objekt = std::make_unique<TStichprobenobjekt>();
        TStichprobenobjekt& neu = *objekt;
        // Only the pointer moves, so the reference neu stays valid.
        Stichprobenliste.back() = std::move(objekt);
        neu.StichprobeFromMatrix();
        // An unnamed sample is kept under the sheet name, so it is found again.
        if (neu.NqQuellenName.isEmpty()) neu.NqQuellenName = name;
        HauptfensterNachricht(Nachricht::StichprobenListe, true);
    } else {
        // Refreshing in place keeps the entry's index and its tick in the list.
        TStichprobenobjekt& alt = *Stichprobenliste[static_cast<size_t>(index)];
        alt.StichprobeFromMatrix();
        if (alt.NqQuellenName.isEmpty()) alt.NqQuellenName = name;
    }
    return StichprobenlisteAnzahl - 1;
}

void TextZeilenUmbrechen(const QString& text, QStringList& zeilen, Integer breite) {
    zeilen.clear();
    const auto anfuegen = [&zeilen](const QString& z) {
        const QString t = KontrollTrim(z);
        if (!t.isEmpty()) zeilen.append(t);
    };
    for (const QString& roh : text.split(QStringLiteral("\r\n"))) {
        const QString stueck = KontrollTrim(roh);
        if (stueck.size() <= breite) {
            anfuegen(stueck);
            continue;
        }
        qsizetype i = -1;
        // The lower bound of 1 keeps the start index from going negative when breite is 0 or less.
        for (qsizetype p = std::max<qsizetype>(breite, 1) - 1; p < stueck.size(); ++p) {
            const QChar c = stueck[p];
            if (c == u' ' || c == u':' || c == u';' || c == u'|') {
                i = p + 1; // position counted from 1
                break;
            }
        }
        // Splits only if more than 10 characters remain. With breite 10 and the first separator at
        // index 10, i is 11: a piece of 32 characters is split, one of 21 stays whole.
        if (i > 0 && stueck.size() > i + 10) {
            anfuegen(stueck.left(i));
            anfuegen(stueck.mid(i));
        } else {
            anfuegen(stueck);
        }
    }
}

void StichprobenlisteFreigeben() {
    // Destroys the objects, so references to entries end here.
    Stichprobenliste.clear();
    StichprobenlisteAnzahl = 0;
}
