/*
 * Builds Rich Text tables and single texts of density formulas per distribution type, and turns
 * such Rich Text into HTML. The texts sit in a constant table indexed by type number and carry the
 * placeholders Para1 to Para3, which are swapped for the user's parameter symbols only when a text
 * is requested. A table is put together line by line, wrapped in a document head and closing
 * brace, and returned as one string. The way to HTML scans that string once and feeds control
 * words and characters to a small state machine, whose closing call must come last. Nothing is
 * kept between calls; the parameter terms and their font marks are read afresh each time.
 */
#include "formeltabellen.h"

#include "stringtabelle.h"

#include <QRegularExpression>
#include <array>

namespace {

// Separates the lines of the RTF source only. Readers ignore raw line breaks in RTF, and
// FormelRtfNachHtml skips them too, so they never appear as text.
const QString kZeilenEnde = QStringLiteral("\r\n");

// The fragments of types 1..26: formula, validity, conditions. Where the density the
// statistics core computes differs from the old texts (Kolmogorov, chi-square, F, Student t,
// extreme value I, Weibull conditions) the texts follow the computed density.
struct Fragmente {
    // All three texts are RTF with the placeholders still in them; PlatzhalterErsetzen must run
    // before they are shown.
    const char* formel;
    const char* gueltig;
    const char* bedingung;
};

// The bytes B3, A3 and A5 print as ≥, ≤ and ∞ only in the symbol font, hence the \f1 before and
// \f0 after each. A C++ hex escape takes in every hex digit that follows, so a space or backslash
// has to come right after such a byte.
const char* const kUeberAlles = "x \\f1 \xB3\\f0  0 (t \\f1 \xB3 \\f0 Para3), x= t - Para3";
const char* const kReelleAchse = "-\\f1 \xA5 \\f0 < t <  \\f1 \xA5\\f0";
const char* const kLageSkala = "-\\f1 \xA5\\f0  < Para1 < \\f1 \xA5\\f0, Para2 > 0";
const char* const kPositiv = "x > 0 (t > Para3), x= t - Para3";
const char* const kAbNull = "t \\f1 \xB3\\f0  0";
// Shared by types 2 and 26, so a change here alters both.
const char* const kWeibullFormel =
    "(Para1/Para2)\\super .\\nosupersub(x/Para2)\\super Para1-1 . \\nosupersub\\b exp\\b0 "
    "[-(x/Para2)\\super Para1\\nosupersub]";
const char* const kWeibullBedingung = "0 < Para1 \\f1 \xA3\\f0  200, Para2 > 0";
// Shared by types 4 and 5, which differ only in the condition on Para1: whole numbers for 4, a
// range of reals for 5.
const char* const kGammaFormel = "x\\super Para1-1 .\\nosupersub [Para2\\super Para1\\nosupersub /"
                                 "\\f1 G\\f0 (Para1)]\\super .\\nosupersub \\b exp\\b0 (-Para2x)";
const char* const kZweiPositiv = "Para1 > 0, Para2 > 0";

// The index is the type number, so the order must not change. Entry 0 is an empty filler that puts
// type 1 at index 1.
const std::array<Fragmente, 27> kFragmente{{
    {"", "", ""},
    {"Para1\\super .\\nosupersub \\b exp\\b0 (-Para1 \\super .\\nosupersub  x)", kUeberAlles,
     "Para1 > 0"},
    {kWeibullFormel, kUeberAlles, kWeibullBedingung},
    {"(2/Para1\\super 3 \\nosupersub ) \\super .\\nosupersub [x \\super 2 \\nosupersub /\\b sqrt\\b0 "
     "(2 \\f1 p \\f0 )] \\super .\\nosupersub \\b exp\\b0 [-x \\super 2 \\nosupersub / (2 Para1 "
     "\\super 2 \\nosupersub )]",
     kUeberAlles, "Para1 > 0"},
    {kGammaFormel, kUeberAlles, "Para1 = 1, 2, 3,..., Para2 > 0"},
    {kGammaFormel, kUeberAlles,
     "10 \\super -5 \\nosupersub \\f1 \xA3\\f0  Para1  \\f1 \xA3\\f0  10 \\super 5 \\nosupersub, "
     "Para2 > 0"},
    {"[Para2\\super .\\nosupersub \\b sqrt\\b0 (2\\f1 p\\f0)]\\super -1.\\nosupersub \\b exp\\b0 "
     "[-0.5\\super .\\nosupersub((t-Para1)/Para2)\\super 2\\nosupersub ]",
     kReelleAchse, kLageSkala},
    {"[x\\super .\\nosupersub Para2\\super .\\nosupersub \\b sqrt\\b0 (2\\f1 p\\f0)]\\super "
     "-1.\\nosupersub \\b exp\\b0 [-0.5\\super .\\nosupersub((ln(x)-Para1)/Para2)\\super "
     "2\\nosupersub ]",
     kPositiv, "Para2 > 0, 3Para1Para2 \\super 2 \\nosupersub \\f1 \xA3\\f0 1000"},
    {"\\f0 [\\{1-\\f1 F\\f0 (-Para1/Para2)\\}\\super .\\nosupersub Para2\\super .\\nosupersub \\b "
     "sqrt\\b0 (2\\super .\\nosupersub\\f1 p\\f0)]\\super -1.\\nosupersub \\b exp\\b0 "
     "[-0.5\\super .\\nosupersub ((x-Para1)/Para2)\\super 2\\nosupersub]",
     kUeberAlles, "Para2 > 0, Para1 /Para2 > -10"},
    {"\\f0 Para1\\super .\\nosupersub [x\\super 3/2.\\nosupersub \\b sqrt\\b0 (2\\super "
     ".\\nosupersub\\f1 p\\f0 )]\\super -1.\\nosupersub \\b exp\\b0 [-(Para1-Para2x)\\super "
     "2\\nosupersub /(2x)]",
     kPositiv, kZweiPositiv},
    {"\\f0 (Para1+Para2x)\\super .\\nosupersub [2\\super .\\nosupersub x\\super 3/2.\\nosupersub "
     "\\b sqrt\\b0 (2\\super .\\nosupersub\\f1 p\\f0 )]\\super -1.\\nosupersub \\b exp\\b0 "
     "[-(Para1-Para2x)\\super 2\\nosupersub /(2x)]",
     kPositiv, kZweiPositiv},
    {"\\f0 (1/Para2)\\super .\\nosupersub \\b exp\\b0 [-(t-Para1)/Para2]\\super .\\nosupersub \\b "
     "exp\\b0 [-\\b exp\\b0 \\{-(t-Para1)/Para2\\}]",
     kReelleAchse, kLageSkala},
    {"\\f0 (Para1/Para2)\\super .\\nosupersub (Para2/x)\\super Para1+1.\\nosupersub \\b exp\\b0 "
     "(-(Para2/x)\\super Para1\\nosupersub)",
     kPositiv, kZweiPositiv},
    {"\\f0 (2Para2)\\super -1.\\nosupersub \\b exp\\b0 [-\\b abs\\b0 (t-Para1)/Para2]", kReelleAchse,
     kLageSkala},
    {"\\f0 1/(Para2-Para1)", "Para1 \\f1 \xA3\\f0  x \\f1 \xA3\\f0  Para2", "Para1 < Para2"},
    {"\\f0 (Para1/Para2)\\super .\\nosupersub (Para2/x)\\super Para1+1\\nosupersub",
     "x \\f1 \xB3\\f0 Para2, x= t - Para3", kZweiPositiv},
    {"\\f0 (Para2/\\f1 p\\f0)\\super .\\nosupersub [Para2 \\super 2\\nosupersub +(t-Para1)\\super "
     "2\\nosupersub]\\super -1\\nosupersub",
     kReelleAchse, kLageSkala},
    {"\\f0 g1\\super .\\nosupersub g2 / (1+g2)\\super 2 \\nosupersub; g1= \\f1 p\\f0 / [sqrt(3) "
     "Para2]; g2= exp[-(t-Para1)\\super .\\nosupersub g1]",
     kReelleAchse, kLageSkala},
    {"\\f0 (Para1/Para2\\super Para1\\nosupersub)\\super .\\nosupersub x\\super Para1-1\\nosupersub",
     "0 < x \\f1 \xA3\\f0 Para2 (Para3 < t \\f1 \xA3\\f0 Para2 + Para3), x= t- Para3", kZweiPositiv},
    {"\\f0 (b-a) \\super 1-Para1-Para2 .\\nosupersub (t-a)\\super Para1-1.\\nosupersub (b-t)\\super "
     "Para2-1\\nosupersub /B(Para1,Para2)",
     "a \\f1 \xA3\\f0 t \\f1 \xA3\\f0 b, a, b const", "0 < Para1 \\f1 \xA3\\f0  3000"},
    {"\\f0 x\\super Para1-1\\nosupersub / [(1+x)\\super Para1+Para2\\.\\nosupersub B(Para1,Para2)]",
     kUeberAlles, "0 < Para2 \\f1 \xA3\\f0  3000"},
    {"\\f0 (1+2Para1) / [2Para2\\super .\\nosupersub \\b sqrt\\b0 \\{Para1\\super 2\\nosupersub "
     "+(1+2Para1)\\super .\\nosupersub x/Para2\\}]",
     "0\\f1 \xA3\\f0  x \\f1 \xA3\\f0 Para2 (Para3 \\f1  \xA3\\f0  t \\f1 \xA3\\f0 Para2 + Para3, x= "
     "t- Para3)",
     "Para1 \\f1 \xB3\\f0  -0,33..., Para2 > 0"},
    {"\\f0 8t\\super .\\nosupersub \\f1 S\\f0 [(-1)\\super j+1.\\nosupersub j\\super 2.\\nosupersub "
     "\\b exp\\b0 (-2j\\super 2.\\nosupersub t\\super 2\\nosupersub)]",
     kAbNull, ""},
    {"\\f0 t\\super Para1/2-1.\\nosupersub \\b exp\\b0 (-t/2) / [2\\super Para1/2.\\nosupersub "
     "\\f1 G\\f0 (Para1/2)]",
     kAbNull, ""},
    {"\\f0 (Para1/Para2)\\super .\\nosupersub y\\super Para1/2-1\\nosupersub / "
     "[B(Para1/2,Para2/2)\\super .\\nosupersub(1+y)\\super Para1/2+Para2 / 2\\nosupersub]; y = "
     "Para1\\super .\\nosupersub t/Para2",
     kAbNull, ""},
    {"\\f0 \\f1 G\\f0[(Para1+1)/2]\\super .\\nosupersub(1+t\\super 2\\nosupersub /Para1)\\super "
     "-(Para1+1)/2\\nosupersub / [\\f1 G\\f0(Para1/2) \\super .\\nosupersub \\b sqrt\\b0 "
     "(Para1\\super .\\nosupersub \\f1 p\\f0)]",
     kReelleAchse, ""},
    {kWeibullFormel, kUeberAlles, kWeibullBedingung},
}};

// Guards the unchecked indexing of kFragmente, ParaTerm and ParaTermFont. The lower bound 1 keeps
// out the filler entry, and kFragmente needs an entry for every number below TvtAnzahl.
bool TypGueltig(Integer n) {
    return n >= 1 && n < TvtAnzahl;
}

// The fragments are Latin-1 bytes (code page 1252 agrees on them).
QString Fragment(const char* text) {
    return QString::fromLatin1(text);
}


// Widths are in twips, the unit of \cellx. Size index 1 gets the wide set and any other index the
// narrow one.
int SpaltenBreite(TBuildOption option, int groesse) {
    const bool gross = groesse == 1;
    switch (option) {
    case TBuildOption::boTerm: return gross ? 4000 : 3300;
    case TBuildOption::boTerm_Small: return gross ? 2300 : 1800;
    case TBuildOption::boPara1:
    case TBuildOption::boPara2:
    case TBuildOption::boPara3: return gross ? 500 : 400;
    case TBuildOption::boFormula: return gross ? 5500 : 4800;
    case TBuildOption::boGueltig: return gross ? 3500 : 3000;
    case TBuildOption::boParaBedingungen: return gross ? 3000 : 2200;
    }
    return 0;
}

// The parameter columns give back the bare placeholder, and the texts still contain theirs;
// FormelTabelleErzeugen replaces them all at once in the finished row. There is no range check
// here, so n must already be valid.
QString ZellText(TBuildOption option, Integer n) {
    switch (option) {
    case TBuildOption::boTerm: return VerteilungsName(n);
    case TBuildOption::boTerm_Small: return VerteilungsKurzname(n);
    case TBuildOption::boPara1: return QStringLiteral("Para1");
    case TBuildOption::boPara2: return QStringLiteral("Para2");
    case TBuildOption::boPara3: return QStringLiteral("Para3");
    case TBuildOption::boFormula: return Fragment(kFragmente[size_t(n)].formel);
    case TBuildOption::boGueltig: return Fragment(kFragmente[size_t(n)].gueltig);
    case TBuildOption::boParaBedingungen: return Fragment(kFragmente[size_t(n)].bedingung);
    }
    return {};
}

// The cells "a" and "b" give "\intbl a\cell b\cell\row". The space before each cell ends the
// preceding control word and is not printed, so cell text cannot run into the control word.
QString TabellenZeile(const QStringList& zellen) {
    QString zeile = QStringLiteral("\\intbl");
    for (const QString& zelle : zellen)
        zeile += u' ' + zelle + QStringLiteral("\\cell");
    return zeile + QStringLiteral("\\row");
}

// Letters of the symbol font and the characters they print.
QChar SymbolZeichen(QChar c) {
    // The two strings are paired by position and must stay equally long: G is the seventh capital
    // in one and Γ the seventh in the other. The letters j and v are left out in both cases and
    // pass through unchanged, like digits and brackets.
    static const QString lateinisch = QStringLiteral("abcdefghiklmnopqrstuwxyzABCDEFGHIKLMNOPQRSTUWXYZ");
    static const QString griechisch =
        QStringLiteral("αβχδεφγηικλμνοπθρστυωξψζΑΒΧΔΕΦΓΗΙΚΛΜΝΟΠΘΡΣΤΥΩΞΨΖ");
    switch (c.unicode()) {
    case 0xB3: return QChar(0x2265); // ≥
    case 0xA3: return QChar(0x2264); // ≤
    case 0xA5: return QChar(0x221E); // ∞
    default: break;
    }
    const qsizetype i = lateinisch.indexOf(c);
    return i >= 0 ? griechisch[i] : c;
}

// Builds HTML from the few RTF controls this unit writes.
class HtmlZwilling {
public:
    // Closes whatever is still open and hands over the text. Call it once, after the last input,
    // because the table flag is not reset and a second call could append another end tag.
    QString Ergebnis() {
        AbsatzEnde();
        if (inTabelle_) html_ += QStringLiteral("</table>");
        return html_;
    }
    // Style controls only set flags here; the tags are written by Zeichen when a character needs
    // them, so switching a style on and off without text leaves no empty tags. A bare \b or \i
    // switches on, and the number 0 switches off. Controls not listed, such as \trowd, \cellx or
    // \fs, have no effect.
    void Steuerwort(const QString& wort, bool hatZahl, int zahl) {
        if (wort == u"f") symbol_ = hatZahl && zahl == 1;
        else if (wort == u"b") fett_ = !hatZahl || zahl != 0;
        else if (wort == u"i") kursiv_ = !hatZahl || zahl != 0;
        else if (wort == u"super") hoch_ = true;
        else if (wort == u"nosupersub") hoch_ = false;
        else if (wort == u"intbl") {
            // A paragraph cannot contain a table, so an open one is ended first.
            AbsatzEnde();
            // \row leaves inTabelle_ set, so consecutive rows land in the same table and only the
            // first one opens it.
            if (!inTabelle_) {
                html_ += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">");
                inTabelle_ = true;
            }
            if (!inZeile_) {
                html_ += QStringLiteral("<tr><td>");
                inZeile_ = true;
            }
        } else if (wort == u"cell") {
            // Inline tags must not reach across a cell border. The style flags stay as they are,
            // so the next character reopens its tags in the new cell.
            LaufEnde();
            // Whether another cell follows is not known yet, so the next one is opened in advance;
            // \row takes the surplus one away again.
            html_ += QStringLiteral("</td><td>");
        } else if (wort == u"row") {
            LaufEnde();
            // After two cells the text ends in "b</td><td>"; cutting the last four characters
            // leaves "b</td>", ready for the row end.
            if (html_.endsWith(QStringLiteral("<td>"))) html_.chop(4);
            html_ += QStringLiteral("</tr>");
            inZeile_ = false;
        } else if (wort == u"par" || wort == u"line") {
            AbsatzEnde();
        }
    }
    void Zeichen(QChar c) {
        // White space after a row must not end the table, or the next row would start a new one.
        // Any other character outside a row does end it.
        if (!inZeile_ && inTabelle_ && c.isSpace()) return;
        if (!inZeile_ && inTabelle_) {
            html_ += QStringLiteral("</table>");
            inTabelle_ = false;
        }
        if (!inZeile_ && !inAbsatz_) {
            // Leading white space does not open a paragraph.
            if (c.isSpace()) return;
            html_ += QStringLiteral("<p>");
            inAbsatz_ = true;
        }
        const QChar z = symbol_ ? SymbolZeichen(c) : c;
        // Bit 1 is bold, 2 italic and 4 superscript; bold italic text thus has style 3.
        const int stil = (fett_ ? 1 : 0) | (kursiv_ ? 2 : 0) | (hoch_ ? 4 : 0);
        // On any change all open tags are closed and the wanted ones opened anew in fixed order.
        // This costs a few extra tags but keeps the nesting correct, whichever style ends first.
        if (stil != offenerStil_) {
            LaufEnde();
            if (stil & 1) html_ += QStringLiteral("<b>");
            if (stil & 2) html_ += QStringLiteral("<i>");
            if (stil & 4) html_ += QStringLiteral("<sup>");
            offenerStil_ = stil;
        }
        // Escaping is needed because conditions such as "Para1 < Para2" contain characters with a
        // meaning in HTML.
        html_ += QString(z).toHtmlEscaped();
    }

private:
    // Closes in the reverse of the order in which Zeichen opens: superscript, italic, bold.
    void LaufEnde() {
        if (offenerStil_ & 4) html_ += QStringLiteral("</sup>");
        if (offenerStil_ & 2) html_ += QStringLiteral("</i>");
        if (offenerStil_ & 1) html_ += QStringLiteral("</b>");
        offenerStil_ = 0;
    }
    void AbsatzEnde() {
        LaufEnde();
        if (inAbsatz_) html_ += QStringLiteral("</p>");
        inAbsatz_ = false;
    }
    QString html_;
    // The styles the control words ask for; offenerStil_ holds those whose tags are actually open
    // in html_.
    bool symbol_ = false, fett_ = false, kursiv_ = false, hoch_ = false;
    bool inTabelle_ = false, inZeile_ = false, inAbsatz_ = false;
    int offenerStil_ = 0;
};

} // namespace

// The outermost brace stays open on purpose; RtfDokument supplies its partner. The fragments and
// Steuerwort rely on the font numbers, 0 for text and 1 for symbols.
QString RtfKopf() {
    QString kopf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\froman"
                                  "\\fprq2\\fcharset0 NormalFont;}{\\f1\\fswiss\\fcharset2 SymbolFont;}}");
    kopf.replace(QStringLiteral("NormalFont"), QStringLiteral("Arial"), Qt::CaseInsensitive);
    kopf.replace(QStringLiteral("SymbolFont"), QStringLiteral("Symbol"), Qt::CaseInsensitive);
    return kopf;
}

// \fs counts half points, so these are 12 and 10 point.
QString FormelSchriftGroesse(int groesse) {
    return groesse == 1 ? QStringLiteral("\\fs24") : QStringLiteral("\\fs20");
}

QString KopfText(TBuildOption option) {
    switch (option) {
    case TBuildOption::boTerm:
    case TBuildOption::boTerm_Small: return StringTabellenText("Funktionsname");
    case TBuildOption::boPara1: return StringTabellenText("P 1");
    case TBuildOption::boPara2: return StringTabellenText("P 2");
    case TBuildOption::boPara3: return StringTabellenText("P 3");
    case TBuildOption::boFormula: return StringTabellenText("Dichteformel f(t)");
    case TBuildOption::boGueltig: return StringTabellenText("Gültigkeit");
    case TBuildOption::boParaBedingungen: return StringTabellenText("Bedingungen");
    }
    return {};
}

QString ParameterSymbol(Integer n, Integer k) {
    // An invalid type or parameter gives an empty symbol, so PlatzhalterErsetzen then simply
    // removes the placeholder.
    if (!TypGueltig(n) || k < 0 || k > 2) return {};
    // Terms come from the user's store: RTF's own characters are escaped.
    QString symbol = ParaTerm[size_t(n)][size_t(k)];
    // The backslash has to come first. Done after the braces, it would double the backslashes just
    // added, and the brace would count as a group again.
    symbol.replace(u'\\', QStringLiteral("\\\\"));
    symbol.replace(u'{', QStringLiteral("\\{"));
    symbol.replace(u'}', QStringLiteral("\\}"));
    if (ParaTermFont[size_t(n)][size_t(k)] == 1)
        symbol = QStringLiteral("\\f1 ") + symbol + QStringLiteral("\\f0");
    // The space after \i0 belongs to the control word. It keeps a digit or space that follows the
    // placeholder in the fragment from being taken as part of it.
    return QStringLiteral("\\i ") + symbol + QStringLiteral("\\i0 ");
}

// With the term b in the text font for parameter 1, "Para1 > 0" becomes "\i b\i0  > 0": the first
// space ends the control word, the second is printed.
QString PlatzhalterErsetzen(QString text, Integer n) {
    for (int k = 0; k < 3; ++k)
        text.replace(QStringLiteral("Para") + QString::number(k + 1), ParameterSymbol(n, k),
                     Qt::CaseInsensitive);
    return text;
}

QString FormelText(Integer n) {
    return TypGueltig(n) ? PlatzhalterErsetzen(Fragment(kFragmente[size_t(n)].formel), n) : QString();
}

QString GueltigkeitText(Integer n) {
    return TypGueltig(n) ? PlatzhalterErsetzen(Fragment(kFragmente[size_t(n)].gueltig), n)
                         : QString();
}

QString BedingungText(Integer n) {
    return TypGueltig(n) ? PlatzhalterErsetzen(Fragment(kFragmente[size_t(n)].bedingung), n)
                         : QString();
}

QString RtfDokument(const QString& fragment) {
    return RtfKopf() + kZeilenEnde + fragment + kZeilenEnde + u'}';
}

QString FormelTabelleErzeugen(const std::vector<TBuildOption>& spalten, const Tvt_Types& typen,
                              int groesse, bool mitKopf, bool mitDefinitionen) {
    QStringList zeilen{FormelSchriftGroesse(groesse)};
    // The row definition is written once, ahead of the header. RTF keeps row properties until the
    // next \trowd, so all rows share these cell borders.
    QString definition = QStringLiteral("\\trowd\\trgaph70\\trleft-70");
    int rand = 0;
    for (TBuildOption option : spalten) {
        // \cellx wants the right edge of a cell, not its width, hence the running sum. Short name
        // and first parameter at size 0 give 1800 and 2200.
        rand += SpaltenBreite(option, groesse);
        definition += QStringLiteral("\\cellx") + QString::number(rand);
    }
    zeilen << definition;
    if (mitKopf) {
        QStringList kopf;
        for (TBuildOption option : spalten)
            kopf << KopfText(option);
        zeilen << TabellenZeile(kopf);
    }
    // Entry 0 of the set is never looked at, and rows come in order of type number whatever the
    // caller did.
    for (Integer n = 1; n < TvtAnzahl; ++n) {
        if (!typen.test(size_t(n))) continue;
        QStringList zellen;
        for (TBuildOption option : spalten)
            zellen << ZellText(option, n);
        // Replacing in the finished row covers the formula, condition and parameter columns in one
        // go. The header row is left alone, as it belongs to no type.
        zeilen << PlatzhalterErsetzen(TabellenZeile(zellen), n);
    }
    if (mitDefinitionen)
        zeilen << QStringList{QStringLiteral("\\f1 G\\f0 - %1").arg(StringTabellenText("Gammafunktion")),
                              QStringLiteral("\\f1 F\\f0 - %1")
                                  .arg(StringTabellenText("Standardnormalverteilung")),
                              QStringLiteral("B - %1").arg(StringTabellenText("Betafunktion"))}
                      .join(QStringLiteral(" | "));
    return RtfDokument(zeilen.join(kZeilenEnde));
}

// Text counts only directly inside the outermost brace, so the input has to be a whole document as
// RtfDokument makes it. Deeper groups, here the font table, are dropped.
QString FormelRtfNachHtml(const QString& rtf) {
    HtmlZwilling html;
    int tiefe = 0;
    int ausgelassenAb = -1; // depth of a destination group whose text is not shown
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar c = rtf[i];
        if (c == u'{') {
            ++tiefe;
            // Only the outermost skipped group is remembered. The font table starts at depth 2;
            // its entries at depth 3 open and close without ending the skip, which ends with the
            // brace back at depth 2.
            if (ausgelassenAb < 0 && tiefe >= 2) ausgelassenAb = tiefe;
            continue;
        }
        if (c == u'}') {
            if (tiefe == ausgelassenAb) ausgelassenAb = -1;
            --tiefe;
            continue;
        }
        if (c == u'\r' || c == u'\n') continue;
        if (c == u'\\' && i + 1 < rtf.size()) {
            const QChar n = rtf[i + 1];
            // A backslash before a non-letter is a control symbol: an escaped brace or backslash
            // is shown as itself, and an apostrophe introduces a two-digit hex code. "\." is
            // dropped; it occurs in the exponent of type 20, where no dot is to appear.
            if (!n.isLetter()) {
                ++i;
                if (n == u'\'' && i + 2 < rtf.size()) {
                    bool ok = false;
                    // The code is taken as a character number: b3 gives 179, which SymbolZeichen
                    // turns into ≥ while font 1 is active.
                    const int code = rtf.mid(i + 1, 2).toInt(&ok, 16);
                    i += 2;
                    if (ok && ausgelassenAb < 0) html.Zeichen(QChar(code));
                } else if (ausgelassenAb < 0 && n != u'.') {
                    html.Zeichen(n);
                }
                continue;
            }
            // Reads a control word as letters, an optional signed number and one optional space,
            // which is swallowed. "\trleft-70" gives the word trleft with -70, and "\i0 " gives i
            // with 0.
            qsizetype j = i + 1;
            while (j < rtf.size() && rtf[j].isLetter() && rtf[j].unicode() < 128)
                ++j;
            const QString wort = rtf.mid(i + 1, j - i - 1);
            qsizetype k = j;
            if (k < rtf.size() && rtf[k] == u'-') ++k;
            while (k < rtf.size() && rtf[k].isDigit())
                ++k;
            const bool hatZahl = k > j && !(k == j + 1 && rtf[j] == u'-');
            const int zahl = hatZahl ? rtf.mid(j, k - j).toInt() : 0;
            if (k < rtf.size() && rtf[k] == u' ') ++k;
            // The loop adds one itself, so i must rest on the last character used.
            i = k - 1;
            // Controls in skipped groups must not get through either: the font table ends with the
            // \f1 entry, which would leave the symbol font on for the text that follows.
            if (ausgelassenAb < 0) html.Steuerwort(wort, hatZahl, zahl);
            continue;
        }
        if (ausgelassenAb < 0 && tiefe >= 1) html.Zeichen(c);
    }
    return html.Ergebnis();
}
