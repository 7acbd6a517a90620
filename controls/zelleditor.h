#pragma once
// Rules of the grid's in-place editor: the edit style a column asks for, the commit step's
// normalisation by the column format, the pick list's first-letter choice and incremental
// search, and the drop-down list's height.

#include "spalten.h"

#include <QString>
#include <QStringList>

enum class TEditStyle { esSimple, esEllipsis, esPickList, esDataList };

// The style of a column (none for a grid column without description: `esSimple`).
TEditStyle EditStilFuer(const TColumnDG* spalte, const TSpaltenVorgaben& v);
// The editor is read-only for a read-only column, or a pick list limited to its entries.
bool EditorNurLesen(const TColumnDG* spalte, const TSpaltenVorgaben& v);

// Normalises a committed cell text by the column format: numbers to their shortest text, dates
// to the short date form ("N", "T", "H", "J", "D" at the start: today). False when the text
// does not convert; an empty text stays empty.
bool ZellTextNormalisieren(const QString& text, TColumnFormat format, QString& ergebnis);

// The first entry that begins with the character (ignoring case); -1 when none.
int ErsterEintragMit(const QStringList& eintraege, QChar zeichen);

// Incremental search of the open list: keys within 2000 ms extend the search text (up to 32
// characters); Backspace and Esc clear it.
class TInkrementSuche {
public:
    // A printable key at tick `ms`; the index of the first entry starting with the search text
    // (-1 when none).
    int Taste(QChar zeichen, qint64 ms, const QStringList& eintraege);
    void Leeren() { text_.clear(); }
    const QString& Text() const { return text_; }

private:
    QString text_;
    qint64 letzte_ = 0;
};

// Height of the drop-down list: min(entries, rows) item heights plus 4.
int ListenHoehe(int eintraege, unsigned zeilen, int eintragsHoehe);

// The input mask of a Qt line edit for an edit mask "mask;save;blank" ('0' required and '9'
// optional digit, 'L'/'l' letter, 'A'/'a' letter or digit, 'C'/'c' any character, '!' and
// '>'/'<' case and alignment marks); an empty mask stays empty.
QString QtEingabeMaske(const QString& editMaske);
