#pragma once
// Filter lists and wildcard patterns: the one matcher of "*" and "?" (and, for file masks,
// "[a-z]" sets) that the result table's row filter, the chart filter and the home folder's
// masks share. The matcher walks the text once per pattern element it backs up to, so a
// pattern with many stars costs at most text length × pattern length steps.

#include <QString>
#include <QStringList>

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
// True for an empty list; else when `text` equals a line of the list (without regard to case);
// else, with `muster`, when `TextEnthaeltOderPasst(line, text)` holds for any line.
bool TextPasstZuFilterliste(const QString& text, const QStringList& liste, bool muster);
