// Density formula tables: the RTF of a table against a text typed from the fragments, the
// placeholders, the table sizes and the HTML twin's symbol letters.

#include "formeltabellen.h"

#include <gtest/gtest.h>

namespace {

// The formula fragments take their parameter symbols from the global tables ParaTerm and
// ParaTermFont. The fixture saves both, fills them with known terms and restores them, so the
// expected texts do not depend on the program's own symbols.
class FormelTabellenTest : public ::testing::Test {
protected:
    void SetUp() override {
        terme_ = ParaTerm;
        fonts_ = ParaTermFont;
        // A dash stands for each symbol, so distributions without their own terms show "\i -\i0"
        // where a parameter belongs.
        for (auto& zeile : ParaTerm)
            zeile = {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
        for (auto& zeile : ParaTermFont)
            zeile = {0, 0, 0};
        ParaTerm[vtWeibull] = {QStringLiteral("b"), QStringLiteral("T"), QStringLiteral("t0")};
        // Font 1 puts the Weibull's b into the symbol font, where it appears as a beta; T and t0
        // stay in the text font.
        ParaTermFont[vtWeibull] = {1, 0, 0};
    }
    void TearDown() override {
        ParaTerm = terme_;
        ParaTermFont = fonts_;
    }

private:
    decltype(ParaTerm) terme_;
    decltype(ParaTermFont) fonts_;
};

// Font 0 is the text font and font 1 the symbol font. The \f0 and \f1 switches in the expected
// texts below refer to this table.
const QString kKopf = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 "
    "Arial;}{\\f1\\fswiss\\fcharset2 Symbol;}}");

TEST_F(FormelTabellenTest, TableEqualsTheDocumentTypedFromTheFragments) {
    Tvt_Types typen;
    typen.set(vtWeibull).set(vtKolmogorow);
    // Size 0 gives \fs20 and size 1, used in the next test, \fs24. The first flag adds the heading
    // row, the second the closing legend of the Greek letters.
    const QString rtf = FormelTabelleErzeugen(
        {TBuildOption::boTerm_Small, TBuildOption::boPara1, TBuildOption::boFormula,
         TBuildOption::boParaBedingungen},
        typen, 0, true, true);
    const QString b = QStringLiteral("\\i \\f1 b\\f0\\i0 "), t = QStringLiteral("\\i T\\i0 ");
    // The \cellx numbers are right edges, not widths: columns of 1800, 400, 4800 and 2200 add up
    // to 1800, 2200, 7000 and 9200. Character 0xA3 is the less-or-equal sign of the symbol font.
    // Kolmogorow has no conditions, and its last cell stays empty but is still written.
    const QString erwartet =
        kKopf + "\r\n\\fs20\r\n\\trowd\\trgaph70\\trleft-70\\cellx1800\\cellx2200\\cellx7000\\cellx9200\r\n"
        "\\intbl Funktionsname\\cell P 1\\cell Dichteformel f(t)\\cell Bedingungen\\cell\\row\r\n"
        "\\intbl Weibull\\cell " + b + "\\cell (" + b + "/" + t + ")\\super .\\nosupersub(x/" + t +
        ")\\super " + b + "-1 . \\nosupersub\\b exp\\b0 [-(x/" + t + ")\\super " + b +
        "\\nosupersub]\\cell 0 < " + b + " \\f1 " + QChar(0xA3) + "\\f0  200, " + t +
        " > 0\\cell\\row\r\n"
        "\\intbl Kolmogorow\\cell \\i -\\i0 \\cell \\f0 8t\\super .\\nosupersub \\f1 S\\f0 "
        "[(-1)\\super j+1.\\nosupersub j\\super 2.\\nosupersub \\b exp\\b0 (-2j\\super "
        "2.\\nosupersub t\\super 2\\nosupersub)]\\cell \\cell\\row\r\n"
        "\\f1 G\\f0 - Gammafunktion | \\f1 F\\f0 - Standardnormalverteilung | B - Betafunktion\r\n}";
    EXPECT_EQ(rtf, erwartet);
}

TEST_F(FormelTabellenTest, TableSizes) {
    const std::vector<TBuildOption> spalten{TBuildOption::boTerm, TBuildOption::boFormula};
    // An empty set of types is no error; with the heading flag on, the table consists of the
    // heading row alone.
    EXPECT_EQ(FormelTabelleErzeugen(spalten, Tvt_Types{}, 1, true, false),
              kKopf + "\r\n\\fs24\r\n\\trowd\\trgaph70\\trleft-70\\cellx4000\\cellx9500\r\n"
                      "\\intbl Funktionsname\\cell Dichteformel f(t)\\cell\\row\r\n}");
    Tvt_Types dichte;
    // Types 1 to 25 give one row each. The heading is switched off, so the count of \row equals
    // the number of distributions.
    for (Integer n = 1; n <= 25; ++n)
        dichte.set(size_t(n));
    dichte.set(vtBest); // never a row
    const QString rtf = FormelTabelleErzeugen(spalten, dichte, 0, false, true);
    EXPECT_EQ(rtf.count(QStringLiteral("\\row")), 25);
    EXPECT_TRUE(rtf.contains(QStringLiteral("B - Betafunktion\r\n}")));
}

TEST_F(FormelTabellenTest, PlaceholdersInAnyCaseAndFragmentsOutsideTheTypes) {
    // The blank after \i0 ends the control word and belongs to each replacement, which is why it
    // stands before the plus and the star.
    EXPECT_EQ(PlatzhalterErsetzen(QStringLiteral("para1+PARA2*Para3"), vtWeibull),
              QStringLiteral("\\i \\f1 b\\f0\\i0 +\\i T\\i0 *\\i t0\\i0 "));
    // 0, 27 and -1 lie outside the types and must give empty texts instead of reaching past the
    // tables.
    for (Integer n : {0, 27, -1}) {
        EXPECT_TRUE(FormelText(n).isEmpty()) << n;
        EXPECT_TRUE(ParameterSymbol(n, 0).isEmpty()) << n;
    }
    // Parameters are counted 0 to 2, so 3 is the first index outside.
    EXPECT_TRUE(ParameterSymbol(vtWeibull, 3).isEmpty());
    // A stored term with RTF's own characters stays text, also in the HTML twin.
    ParaTerm[vtGamma][0] = QStringLiteral("a{<b>}\\c");
    // Braces and backslash are escaped for RTF. The HTML conversion takes those escapes back and
    // then escapes the angle brackets for HTML instead.
    EXPECT_EQ(ParameterSymbol(vtGamma, 0), QStringLiteral("\\i a\\{<b>\\}\\\\c\\i0 "));
    EXPECT_TRUE(FormelRtfNachHtml(RtfDokument(ParameterSymbol(vtGamma, 0)))
                    .contains(QStringLiteral("<i>a{&lt;b&gt;}\\c</i>")));
    for (Integer n = vtKolmogorow; n <= vtStudent; ++n)
        EXPECT_TRUE(BedingungText(n).isEmpty()) << n;
    EXPECT_EQ(RtfDokument(QStringLiteral("x")), kKopf + "\r\nx\r\n}");
}

TEST_F(FormelTabellenTest, CorrectedDensitiesOfTheTestDistributions) {
    // Chi-square with f degrees of freedom, F with the factor f1/f2, Student t with the
    // exponent -(f+1)/2 on the whole axis, the closed parenthesis of extreme value I.
    EXPECT_TRUE(FormelText(vtChi).contains(QStringLiteral("\\b exp\\b0 (-t/2)")));
    // Both degrees of freedom show as a dash because the fixture gives this distribution no
    // symbols, so the factor f1/f2 reads "-/-" in italics.
    EXPECT_TRUE(FormelText(vtFisher).startsWith(QStringLiteral("\\f0 (\\i -\\i0 /\\i -\\i0 )")));
    EXPECT_TRUE(FormelText(vtStudent).contains(QStringLiteral("\\super -(\\i -\\i0 +1)/2")));
    EXPECT_EQ(GueltigkeitText(vtStudent), GueltigkeitText(vtNormal));
    EXPECT_TRUE(FormelText(vtExtremwertTyp1).endsWith(QStringLiteral("/\\i -\\i0 \\}]")));
    EXPECT_TRUE(BedingungText(vtVRZWeib).endsWith(QStringLiteral(", \\i -\\i0  > 0")));
}

TEST_F(FormelTabellenTest, HtmlTwinShowsTheSymbolLettersAndEscapesText) {
    Tvt_Types typen;
    // These four are chosen so that together their formulas, ranges and conditions, with the
    // legend, contain all the special characters checked below.
    typen.set(vtGamma).set(vtNormal).set(vtGestNormal).set(vtBadewannen);
    const QString html = FormelRtfNachHtml(FormelTabelleErzeugen(
        {TBuildOption::boTerm_Small, TBuildOption::boPara1, TBuildOption::boFormula,
         TBuildOption::boGueltig, TBuildOption::boParaBedingungen},
        typen, 0, true, true));
    for (const QChar c : {QChar(0x03C0), QChar(0x0393), QChar(0x03A6), QChar(0x2264),
                          QChar(0x2265), QChar(0x221E)})
        EXPECT_TRUE(html.contains(c)) << int(c.unicode());
    // No backslash may remain, since one would be an RTF control word that the conversion did not
    // translate. The font name from the header must vanish as well.
    EXPECT_FALSE(html.contains(u'\\'));
    EXPECT_FALSE(html.contains(QStringLiteral("Arial")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("<sup>")));
    // One heading row and four distributions.
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), 5);
    // Escaped braces of the formulas are text.
    EXPECT_TRUE(html.contains(QStringLiteral("[{1-")));
    // The Weibull symbol b of the symbol font is a beta.
    typen.reset();
    // Only the symbol column of one type is left, without heading or legend, so the beta can come
    // from nowhere but the Weibull's b.
    typen.set(vtWeibull);
    EXPECT_TRUE(FormelRtfNachHtml(FormelTabelleErzeugen({TBuildOption::boPara1}, typen, 0, false, false))
                    .contains(QStringLiteral("<i>β</i>")));
}

} // namespace
