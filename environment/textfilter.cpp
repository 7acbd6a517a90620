#include "textfilter.h"

#include "textbereinigung.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// One element of a pattern: a star, any one character, one character, or a set.
struct TMusterTeil {
    enum class Art { Stern, Beliebig, Zeichen, Menge } art;
    QChar zeichen;       // Zeichen: lower-cased
    QString menge;       // Menge: the set's text without brackets and "!", lower-cased
    bool nicht = false;  // Menge: "[!...]"
};

// A pattern taken apart once.
struct TMusterTeile {
    std::vector<TMusterTeil> teile;
};

namespace {

QChar Klein(QChar c) { return c.toLower(); }

// The pattern as elements; false for a set without its closing bracket.
bool MusterZerlegen(const QString& muster, bool mengen, std::vector<TMusterTeil>& teile) {
    for (qsizetype i = 0; i < muster.size(); ++i) {
        const QChar c = muster.at(i);
        if (c == u'*') {
            // A run of stars is one star.
            if (teile.empty() || teile.back().art != TMusterTeil::Art::Stern)
                teile.push_back({TMusterTeil::Art::Stern, {}, {}, false});
        } else if (c == u'?') {
            teile.push_back({TMusterTeil::Art::Beliebig, {}, {}, false});
        } else if (c == u'[' && mengen) {
            const qsizetype ende = muster.indexOf(u']', i + 1);
            if (ende < 0) return false;
            QString menge = muster.mid(i + 1, ende - i - 1).toLower();
            const bool nicht = menge.startsWith(u'!');
            if (nicht) menge.remove(0, 1);
            teile.push_back({TMusterTeil::Art::Menge, {}, menge, nicht});
            i = ende;
        } else {
            teile.push_back({TMusterTeil::Art::Zeichen, Klein(c), {}, false});
        }
    }
    return true;
}

bool InMenge(const QString& menge, QChar z) {
    for (qsizetype k = 0; k < menge.size(); ++k) {
        if (k + 2 < menge.size() && menge.at(k + 1) == u'-') {
            if (z >= menge.at(k) && z <= menge.at(k + 2)) return true;
            k += 2;
        } else if (z == menge.at(k)) {
            return true;
        }
    }
    return false;
}

// True when the element (not a star) takes the character.
bool TeilPasst(const TMusterTeil& t, QChar c) {
    switch (t.art) {
    case TMusterTeil::Art::Beliebig: return true;
    case TMusterTeil::Art::Zeichen: return t.zeichen == Klein(c);
    case TMusterTeil::Art::Menge: return InMenge(t.menge, Klein(c)) != t.nicht;
    case TMusterTeil::Art::Stern: break;
    }
    return false;
}

} // namespace

bool StringListeLeer(const QStringList& liste) {
    for (QString zeile : liste)
        if (!TextTrimmen(zeile).isEmpty()) return false;
    return true;
}

namespace {

// True when the whole text matches the elements.
bool TeilePassen(const std::vector<TMusterTeil>& teile, const QString& text) {
    const size_t m = teile.size();
    const qsizetype n = text.size();
    size_t p = 0;
    qsizetype i = 0;
    // The last star seen and the text position its run ends at for now: on a mismatch the
    // star takes one character more and the elements after it start again.
    size_t stern = m;
    qsizetype merk = 0;
    while (i < n) {
        if (p < m && teile[p].art == TMusterTeil::Art::Stern) {
            stern = p++;
            merk = i;
        } else if (p < m && TeilPasst(teile[p], text.at(i))) {
            ++p;
            ++i;
        } else if (stern < m) {
            p = stern + 1;
            i = ++merk;
        } else {
            return false;
        }
    }
    while (p < m && teile[p].art == TMusterTeil::Art::Stern) ++p;
    return p == m;
}

// One bit per character of the text, by its code modulo 64.
std::uint64_t ZeichenMaske(const QString& text) {
    std::uint64_t maske = 0;
    for (const QChar c : text)
        maske |= std::uint64_t{1} << (c.unicode() & 63u);
    return maske;
}

} // namespace

bool PlatzhalterMusterPasst(const QString& muster, const QString& text, bool mengen) {
    std::vector<TMusterTeil> teile;
    return MusterZerlegen(muster, mengen, teile) && TeilePassen(teile, text);
}

bool DateiMusterPasst(const QString& muster, const QString& text) {
    return PlatzhalterMusterPasst(muster, text, false);
}

bool TextEnthaeltOderPasst(const QString& a, const QString& b) {
    const QString gross = a.toUpper(), text = b.toUpper();
    if (!gross.isEmpty() && text.contains(gross)) return true;
    return DateiMusterPasst(gross, text);
}

bool TextPasstZuFilterliste(const QString& text, const QStringList& liste, bool muster) {
    if (liste.isEmpty()) return true;
    // The first line is the list's caption: only the lines below it are compared whole.
    for (qsizetype i = 1; i < liste.size(); ++i)
        if (text.compare(liste[i], Qt::CaseInsensitive) == 0) return true;
    if (!muster) return false;
    for (const QString& zeile : liste)
        if (TextEnthaeltOderPasst(zeile, text)) return true;
    return false;
}

TFilterliste::TFilterliste(const QStringList& liste, bool muster)
    : leer_(liste.isEmpty()), muster_(muster) {
    gleich_.reserve(liste.size());
    gross_.reserve(liste.size());
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QString& zeile = liste[i];
        if (i > 0) gleich_.insert(zeile.toCaseFolded()); // the caption is no value
        const QString gross = zeile.toUpper();
        if (std::any_of(gross_.begin(), gross_.end(), [&](const auto& z) { return z.text == gross; }))
            continue;
        auto teile = std::make_shared<TMusterTeile>();
        MusterZerlegen(gross, false, teile->teile); // without sets it always succeeds
        gross_.push_back({gross, gross.contains(u'*') || gross.contains(u'?'), ZeichenMaske(gross),
                          std::move(teile)});
    }
}

bool TFilterliste::Passt(const QString& text) const {
    if (leer_) return true;
    if (gleich_.contains(text.toCaseFolded())) return true;
    if (!muster_) return false;
    const QString gross = text.toUpper();
    const std::uint64_t zeichen = ZeichenMaske(gross);
    for (const TZeile& zeile : gross_) {
        // A line holding a character the text lacks cannot occur in it.
        if (!zeile.text.isEmpty() && (zeile.zeichen & ~zeichen) == 0 && gross.contains(zeile.text))
            return true;
        // A line without wildcards matches as a pattern only a text of its own length.
        if ((zeile.platzhalter || zeile.text.size() == gross.size()) &&
            TeilePassen(zeile.muster->teile, gross))
            return true;
    }
    return false;
}
