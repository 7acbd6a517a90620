#pragma once
// Filter lists and wildcard patterns: the one matcher of "*" and "?" (and, for file masks,
// "[a-z]" sets) that the result table's row filter, the chart filter and the home folder's
// masks share. The matcher walks the text once per pattern element it backs up to, so a
// pattern with many stars costs at most text length × pattern length steps.

#include <QString>
#include <QSet>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

// True when the list has no lines or every line is empty after trimming (`TextTrimmen`).
bool StringListeLeer(const QStringList& liste);
// True when the whole `text` matches `muster`, without regard to case: "*" any run of
// characters (also none), "?" exactly one character; every other character stands for itself.
bool DateiMusterPasst(const QString& muster, const QString& text);
// The same matcher; with `mengen` a "[...]" in the pattern is one character out of a set
// ("[a-c]", "[!a-c]"), and a "[" without its "]" matches nothing.
bool PlatzhalterMusterPasst(const QString& muster, const QString& text, bool mengen);
// Both upper-cased: true when `a` occurs in `b`, otherwise when `b` matches the pattern `a`.
// An empty `a` occurs in no text (it matches the empty text only).
bool TextEnthaeltOderPasst(const QString& a, const QString& b);
// True for an empty list; else when `text` equals a line of the list other than the first, its
// caption (without regard to case); else, with `muster`, when `TextEnthaeltOderPasst(line,
// text)` holds for any line, the caption included.
bool TextPasstZuFilterliste(const QString& text, const QStringList& liste, bool muster);

struct TMusterTeile;
// `TextPasstZuFilterliste` with the list prepared once, for many texts against one list: the
// lines case-folded into a set for the equality, upper-cased and taken apart as patterns once,
// each text upper-cased once, and a line skipped for containment when it holds a character
// the text lacks. Gives the same answers as the function.
class TFilterliste {
public:
    TFilterliste(const QStringList& liste, bool muster);
    // True when the text passes the list.
    bool Passt(const QString& text) const;

private:
    bool leer_ = true, muster_ = false;
    QSet<QString> gleich_;  // the lines case-folded
    struct TZeile {
        QString text;     // upper-cased
        bool platzhalter; // holds "*" or "?"
        std::uint64_t zeichen; // one bit per character, by its code modulo 64
        std::shared_ptr<const TMusterTeile> muster; // the text taken apart as a pattern
    };
    std::vector<TZeile> gross_; // the distinct lines
};
