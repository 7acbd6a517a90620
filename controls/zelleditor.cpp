/*
 * Decides how a grid cell is edited and what its committed text becomes. `EditorNurLesen` builds
 * on the style chosen by `EditStilFuer`; the other functions stand alone and serve commit, pick
 * list and input mask. Only `TInkrementSuche` keeps state between calls.
 */
#include "zelleditor.h"

#include "datumsarithmetik.h"
#include "datumtext.h"
#include "undefiniert.h"
#include "zahlentext.h"
#include "zahlformat.h"

TEditStyle EditStilFuer(const TColumnDG* spalte, const TSpaltenVorgaben& v) {
    if (!spalte) return TEditStyle::esSimple;
    switch (spalte->ButtonStyle) {
    case TColumnButtonStyle::cbsEllipsis:
        return TEditStyle::esEllipsis;
    case TColumnButtonStyle::cbsNone:
        return TEditStyle::esSimple;
    case TColumnButtonStyle::cbsAuto:
        break;
    }
    // Only the automatic button style looks at the pick list; an explicit style has already
    // returned above.
    return !spalte->PickList.isEmpty() && !spalte->ReadOnly(v) ? TEditStyle::esPickList
                                                               : TEditStyle::esSimple;
}

bool EditorNurLesen(const TColumnDG* spalte, const TSpaltenVorgaben& v) {
    if (!spalte) return false;
    return spalte->ReadOnly(v) ||
           (EditStilFuer(spalte, v) == TEditStyle::esPickList && spalte->LimitToList);
}

bool ZellTextNormalisieren(const QString& text, TColumnFormat format, QString& ergebnis) {
    // Set first, so the input text is still in `ergebnis` when a conversion fails.
    ergebnis = text;
    if (text.isEmpty() || format == TColumnFormat::cfString) return true;
    if (format == TColumnFormat::cfNumber) {
        const Extended x = TextInZahl(text);
        if (WertUndefiniert(x)) return false;
        ergebnis = GleitTextAllgemein(x);
        return true;
    }
    // Tested before any date parsing and on the first character alone, so "Test" also gives today.
    if (QStringLiteral("NTHJD").contains(text.at(0).toUpper())) {
        ergebnis = DatumText(DatumZeitInWert(Heute()));
        return true;
    }
    TDateTime d = 0;
    if (!TextInDatum(text, d)) return false;
    ergebnis = DatumText(d);
    return true;
}

int ErsterEintragMit(const QStringList& eintraege, QChar zeichen) {
    for (int i = 0; i < eintraege.size(); ++i)
        if (eintraege[i].startsWith(zeichen, Qt::CaseInsensitive)) return i;
    return -1;
}

int TInkrementSuche::Taste(QChar zeichen, qint64 ms, const QStringList& eintraege) {
    // The pause counts from the previous key, not the first: keys at 0, 1500 and 3000 ms build one
    // text, while a key at 5001 ms starts a new one.
    if (ms - letzte_ > 2000) text_.clear();
    letzte_ = ms;
    // Further keys are ignored once 32 characters are reached, but they still renew the time.
    if (text_.size() < 32) text_ += zeichen;
    for (int i = 0; i < eintraege.size(); ++i)
        if (eintraege[i].startsWith(text_, Qt::CaseInsensitive)) return i;
    return -1;
}

int ListenHoehe(int eintraege, unsigned zeilen, int eintragsHoehe) {
    // 20 entries with 8 rows of height 16 give 8 * 16 + 4 = 132.
    return std::min(eintraege, int(zeilen)) * eintragsHoehe + 4;
}

QString QtEingabeMaske(const QString& editMaske) {
    if (editMaske.isEmpty()) return QString();
    const QStringList teile = editMaske.split(u';');
    QString maske;
    const QString& m = teile[0];
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m.at(i);
        switch (c.unicode()) {
        case u'!':
            // Dropped because Qt reads "!" as the end of case conversion.
            break;
        case u'\\':
            // Copies the escaped character with its backslash and steps over it, so it is not
            // translated; a backslash at the very end is dropped.
            if (i + 1 < m.size()) maske += u'\\' + m.at(++i);
            break;
        case u'0':
            // The digit marks swap roles: Qt uses "9" for a required digit and "0" for an optional
            // one.
            maske += u'9';
            break;
        case u'9':
            maske += u'0';
            break;
        case u'L':
            maske += u'A';
            break;
        case u'l':
            maske += u'a';
            break;
        case u'A':
            maske += u'N';
            break;
        case u'a':
            maske += u'n';
            break;
        case u'C':
            maske += u'X';
            break;
        case u'c':
            maske += u'x';
            break;
        case u'>':
        case u'<':
            maske += c;
            break;
        default:
            // Qt's own mask letters stand for themselves only when escaped.
            if (QStringLiteral("XxNnHhBbDd#").contains(c)) maske += u'\\';
            maske += c;
        }
    }
    // The blank is the first character of the third part, "_" when missing; the second part is not
    // used. "00/00;1;*" becomes "99/99;*".
    const QChar leer = teile.size() > 2 && !teile[2].isEmpty() ? teile[2].at(0) : QChar(u'_');
    return maske + u';' + leer;
}
