/*
 * Finds text in memos and rows in tables, deletes rows and columns after a question, places turned
 * texts and converts a grid layout to and from six texts. A row search takes two steps:
 * GridSuchKriterien turns the query table into criteria, and ScanDBFields compares them with the
 * cells, so both must be given the same choice about case. GridZeilenSpaltenLoeschen is the
 * deletion command; it lets GridZeileLoeschenFrage check the index and ask before the table
 * changes. Nothing is kept between calls except the global MemoSichern, which decides whether
 * questions appear.
 */
#include "gridroutinen.h"

#include "ergebnistabelle.h"
#include "fortschritt.h"
#include "meldung.h"
#include "optionswerte.h"
#include "rechenstatus.h"
#include "stringtabelle.h"

namespace {

// Blanks and control characters off both ends.
QString Getrimmt(const QString& text)
{
    // Cuts every character up to code 32, so tabs and line breaks go too, while a no-break space
    // stays. A text of blanks only ends with a equal to e and gives an empty text.
    qsizetype a = 0, e = text.size();
    while (a < e && text.at(a).unicode() <= 32)
        ++a;
    while (e > a && text.at(e - 1).unicode() <= 32)
        --e;
    return text.mid(a, e - a);
}

QChar SoundexZiffer(QChar c)
{
    //                                     ABCDEFGHIJKLMNOPQRSTUVWXYZ
    static const char tabelle[] = "01230120022455012623010202";
    const char16_t u = c.unicode();
    // Vowels, H, W and Y have the digit 0, and so has every character outside A to Z, such as
    // umlauts and digits.
    return u >= u'A' && u <= u'Z' ? QChar(QLatin1Char(tabelle[u - u'A'])) : QChar(u'0');
}

bool IstWortgrenze(QChar c)
{
    // Only these characters end a word. A full stop, a hyphen or a tab does not, so "Ort" is no
    // whole word in "Ort.".
    static const QString grenzen = QStringLiteral("\n\r ()[],;=");
    return grenzen.contains(c);
}

bool GanzesWort(const QString& inhalt, qsizetype pos, qsizetype laenge)
{
    // The start and the end of the text count as boundaries; testing them first also keeps at()
    // inside the text.
    return (pos == 0 || IstWortgrenze(inhalt.at(pos - 1)))
        && (pos + laenge >= inhalt.size() || IstWortgrenze(inhalt.at(pos + laenge)));
}

} // namespace

QString Soundex(const QString& text)
{
    QString ergebnis = QStringLiteral("0000");
    const QString gross = text.toUpper();
    if (gross.isEmpty())
        return ergebnis;
    ergebnis[0] = gross.at(0);
    // The letter itself is kept here, not its digit, so a second letter of the same group is still
    // written: "PFISTER" gives P, then F 1, S 2, T 3, so "P123".
    QChar vorher = gross.at(0);
    int frei = 1;
    for (qsizetype i = 1; i < gross.size() && frei < 4; ++i) {
        const QChar code = SoundexZiffer(gross.at(i));
        if (code != u'0' && code != vorher)
            ergebnis[frei++] = code;
        // A 0 is remembered as well, so equal digits separated by a vowel are both written, while
        // direct neighbours give one: "NONNE" becomes "N500".
        vorher = code;
    }
    return ergebnis;
}

bool MemoTextSuchen(const QString& inhalt, TTextAuswahl& auswahl, const QString& suchtext, unsigned optionen)
{
    if (suchtext.isEmpty() || inhalt.isEmpty())
        return false;
    // The hidden match-case box compares in upper case; a shown box decides by its tick.
    const Qt::CaseSensitivity fall = (optionen & frDisableMatchCase) || !(optionen & frMatchCase)
        ? Qt::CaseInsensitive
        : Qt::CaseSensitive;
    const bool abwaerts = optionen & frDown;
    const qsizetype laenge = suchtext.size();
    // The selection may lie outside the text, for example after the text was shortened, so the
    // start is forced into it.
    const qsizetype start = std::clamp<qsizetype>(auswahl.start, 0, inhalt.size());
    // A directed step from `von`: downward the first hit at or after it, upward the last one
    // before it.
    const auto gerichtet = [&](qsizetype von, bool runter) -> qsizetype {
        if (runter)
            return von > inhalt.size() ? -1 : inhalt.indexOf(suchtext, von, fall);
        // The guard is needed because lastIndexOf reads a negative position as counted from the
        // end; a search before position 0 would otherwise begin at the last character.
        return von <= 0 ? -1 : inhalt.lastIndexOf(suchtext, von - 1, fall);
    };
    // Downward the search goes on behind the selection (a hit is not found again), upward
    // before it.
    qsizetype treffer = -1;
    // With a selection at 4 of length 3 the downward search begins at 7, and the upward one takes
    // the last hit that starts before 4.
    if (optionen & frFindNext)
        treffer = gerichtet(abwaerts ? start + std::max(0, auswahl.laenge) : start, abwaerts);
    bool umbruch = false;
    // Reached without frFindNext as well as after a directed search without a hit. From here the
    // walk goes downward, even when the user searched upward.
    if (treffer < 0) {
        treffer = inhalt.indexOf(suchtext, 0, fall);
        umbruch = true;
    }
    if (optionen & frWholeWord) {
        // Further hits in the direction of the search, without wrapping a second time.
        const bool runter = umbruch || abwaerts;
        // Each rejected hit moves the search by one position: "Ort" in "Ortsname Ort" is refused
        // at 0, because "s" follows, and accepted at 9.
        while (treffer >= 0 && !GanzesWort(inhalt, treffer, laenge))
            treffer = gerichtet(runter ? treffer + 1 : treffer, runter);
    }
    if (treffer < 0)
        return false;
    auswahl.start = int(treffer);
    auswahl.laenge = int(laenge);
    return true;
}

std::vector<TGridSuchKriterium> GridSuchKriterien(const TZellenTabelle& abfrage, bool schreibweise)
{
    std::vector<TGridSuchKriterium> kriterien;
    for (int r = 1; r < abfrage.RowCount(); ++r)
        for (int c = 1; c <= 3 && c < abfrage.ColCount(); ++c) {
            QString text = Getrimmt(abfrage.Zelle(c, r));
            if (text.isEmpty() || int(kriterien.size()) >= GridSuchMaxKriterien)
                continue;
            // The text is stored in upper case here once, as ScanDBFields converts only the cell.
            // Query row 3 becomes a criterion for column 2.
            kriterien.push_back({schreibweise ? text : text.toUpper(), r - 1});
        }
    return kriterien;
}

TGridTreffer ScanDBFields(const TZellenTabelle& tabelle, const std::vector<TGridSuchKriterium>& kriterien,
                          const TGridSuchArt& art, bool neu, int aktuelleZeile)
{
    TGridTreffer ergebnis;
    StatusZuruecksetzen();
    const int zeilen = tabelle.RowCount();
    int start = 1;
    // With 5 rows and current row 2 the search starts at 3; with current row 4 it starts again at
    // 1. The loop itself does not wrap to the rows before the start.
    if (!neu && aktuelleZeile > 0)
        start = aktuelleZeile + 1 < zeilen ? aktuelleZeile + 1 : 1;
    const auto passt = [&](const TGridSuchKriterium& k, int zeile) {
        QString zelle = Getrimmt(tabelle.Zelle(k.spalte, zeile));
        if (!art.schreibweise)
            zelle = zelle.toUpper();
        // The sound comparison takes precedence over art.teil and always compares the codes of the
        // whole texts.
        if (art.unscharf)
            return Soundex(k.text) == Soundex(zelle);
        return art.teil ? zelle.contains(k.text) : zelle == k.text;
    };
    int geprueft = 0;
    for (int r = start; r < zeilen && !kriterien.empty(); ++r) {
        // The abort is tested before the row is compared, so an aborted search reports no hit.
        if (++geprueft % 25 == 0 && BenutzerAbbruch()) {
            ergebnis.abgebrochen = true;
            return ergebnis;
        }
        for (std::size_t i = 0; i < kriterien.size(); ++i) {
            const bool ja = passt(kriterien[i], r);
            // With AND a mismatch leaves the loop, so reaching the last criterion proves that the
            // earlier ones matched. Two criteria for one column must then both hold for the same
            // cell.
            if (ja && (!art.und || i + 1 == kriterien.size())) {
                ergebnis.zeile = r;
                ergebnis.spalte = kriterien[i].spalte;
                return ergebnis;
            }
            if (!ja && art.und)
                break;
        }
    }
    return ergebnis;
}

bool GridZeileLoeschenFrage(QChar modus, const QString& text, const TZellenTabelle& tabelle, int index)
{
    if (modus == u'A') {
        // Row 0 holds the headings and cannot be deleted, whereas column 0 is accepted further
        // down.
        if (index <= 0 || index >= tabelle.RowCount()) {
            Meldung(QStringLiteral("Keine gültige Zeile ausgewählt !"), 1);
            return false;
        }
        return !MemoSichern
            || FrageJaNein(QStringLiteral("Ausgewählte Zeile: \r\n") + tabelle.Zelle(0, 0) + QStringLiteral(" -> ")
                           + tabelle.Zelle(0, index) + QStringLiteral("\r\n") + text);
    }
    if (modus == u'S') {
        if (index < 0 || index >= tabelle.ColCount()) {
            Meldung(QStringLiteral("Keine gültige Spalte ausgewählt !"), 1);
            return false;
        }
        return !MemoSichern || FrageJaNein(QStringLiteral("Spalte: ") + tabelle.Zelle(index, 0) + text);
    }
    return true;
}

void GridZeileLoeschen(TZellenTabelle& tabelle, int zeile) { tabelle.ZeileEntfernen(zeile); }

bool GridZeilenSpaltenLoeschen(QChar modus, TZellenTabelle& tabelle, int index)
{
    const QString frage = StringTabellenText(" löschen ?");
    if (modus == u'A') {
        // Two rows are the heading and one last data row. The test comes first so that the user is
        // not asked about a deletion that is then refused.
        if (tabelle.RowCount() <= 2 && MemoSichern) {
            Meldung(QStringLiteral("Alle möglichen Zeilen\r\nwurden bereits gelöscht !"), 1);
            return false;
        }
        if (!GridZeileLoeschenFrage(modus, frage, tabelle, index))
            return false;
        GridZeileLoeschen(tabelle, index);
        return true;
    }
    if (modus == u'S') {
        if (!GridZeileLoeschenFrage(modus, frage, tabelle, index))
            return false;
        tabelle.SpalteEntfernen(index);
        return true;
    }
    if (modus == u'I') {
        if (index < 0 || index >= tabelle.ColCount())
            return false;
        // Starts at 1 so that the column keeps its heading.
        for (int r = 1; r < tabelle.RowCount(); ++r)
            tabelle.ZelleSetzen(index, r, QString());
        return true;
    }
    return false;
}

TPunkt SenkrechterTextPunkt(const TRandRechteck& r, int breite, int hoehe)
{
    // The turned text is as wide as it was high. In a rectangle from 0, 0 to 20, 100 a text of 60
    // by 12 gets x = 4 and y = 80, and runs upward to 20.
    return {r.links + (r.rechts - r.links - hoehe) / 2, r.unten - (r.unten - r.oben - breite) / 2};
}

int SenkrechteSchriftgroesse(int groesse, int spaltenbreite) { return std::min(groesse, spaltenbreite / 2); }

TPunkt SenkrechterZellPunkt(const TRandRechteck& r, int ausrichtung, int groesse, int spaltenbreite)
{
    int x = r.links + 2;
    if (ausrichtung == 1)
        x = r.rechts - groesse - groesse / 2 - 2;
    else if (ausrichtung == 2)
        x = spaltenbreite / 2 + r.links + groesse / 3 - groesse;
    return {x, r.unten - 2};
}

QStringList TabellenLayoutTexte(const TTabellenLayout& l)
{
    QStringList texte;
    // TabellenLayoutNeu reads the texts by position, so this order and its indexes must change
    // together.
    for (int w : {l.festeSpalten, l.festeZeilen, l.zeilenhoehe, l.spaltenbreite, l.spalten, l.zeilen})
        texte << QString::number(w);
    return texte;
}

std::optional<TTabellenLayout> TabellenLayoutNeu(const TTabellenLayout& alt, const QStringList& texte)
{
    if (texte.size() < 6)
        return std::nullopt;
    int w[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        // A fraction, an empty text or a number too large for int refuses the whole layout, so no
        // half-applied one is returned.
        w[i] = texte[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    TTabellenLayout neu = alt;
    // The two counts come first because the fixed counts below are checked against the new values.
    // With 3 new columns, 3 fixed ones are ignored and the old number stays.
    if (w[4] > 0)
        neu.spalten = w[4];
    if (w[5] > 0)
        neu.zeilen = w[5];
    // A size the result table cannot hold is refused like a text that is no integer.
    if (neu.zeilen > GrdMaxZeilen || qint64(neu.zeilen) * neu.spalten > GrdMaxZellen)
        return std::nullopt;
    if (w[0] >= 0 && w[0] < neu.spalten)
        neu.festeSpalten = w[0];
    if (w[1] >= 0 && w[1] < neu.zeilen)
        neu.festeZeilen = w[1];
    if (w[2] > 0)
        neu.zeilenhoehe = w[2];
    if (w[3] > 0)
        neu.spaltenbreite = w[3];
    return neu;
}
