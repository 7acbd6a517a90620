// Help routing by command, popup texts, the index lookup, language strings, the custom
// variant types and the rules of the settings files.
#include "dienstattrappen.h"
#include "fenstereinstellungen.h"
#include "hilfe.h"
#include "umgebung_fixture.h"
#include "variantarten.h"

#include <QStringList>
#include <vector>

namespace {

// Swaps the help hooks for lambdas that write each call into string lists, so a test sends a help
// command and then reads off which page, popup or message came out. The help folder is built anew
// in the test's own directory, next to an empty durmex.chm.
class HilfeTest : public UmgebungTest {
protected:
    void SetUp() override {
        UmgebungTest::SetUp();
        HilfeZuruecksetzen();
        HilfeDatei = Pfad(QStringLiteral("hilfe/durmex.chm"));
        DateiAnlegen(HilfeDatei);
        for (const char* seite : {"index.htm", "stichwoerter.htm", "suche.htm", "42.htm", "weibull.htm"})
            DateiAnlegen(Pfad(QStringLiteral("hilfe/durmex/") + QLatin1String(seite)));
        // Topic 120 is a decoy: a search for ".topic 12" that only compared the beginning of the
        // line could land on it and return "Falsch". Topic 12 runs over two lines, so the text has
        // to reach up to the next ".topic" line.
        DateiAnlegen(Pfad(QStringLiteral("hilfe/durmex/TARKU.TXT")),
                     ".topic 11\r\nElf\r\n.topic 12\r\nZwölf ist\r\nzweizeilig\r\n.topic 120\r\nFalsch\r\n");
        DateiAnlegen(Pfad(QStringLiteral("hilfe/durmex/INDEX.TXT")), "Weibull=weibull.htm\r\n");
        // Answering true reports the page as opened. An error box in a test therefore doesn't come
        // from this hook turning a page down.
        HilfeSeiteOeffnen.installieren([this](const QString& s) {
            seiten << s;
            return true;
        });
        HilfePopupZeigen.installieren(
            [this](const QString& t, int x, int y) { popups << QStringLiteral("%1@%2,%3").arg(t).arg(x).arg(y); });
        // The lambda reads memoAuswahl at the moment of the call, so a test can change the
        // selection between two commands. It starts out empty, which leaves the topic number in
        // charge.
        HilfeMemoAuswahl.installieren([this] { return memoAuswahl; });
        HilfeMeldung.installieren([this](const QString& titel, const QString& text) { meldungen << titel + u'|' + text; });
    }
    // The hooks hold a pointer to this fixture and must be taken out before it is destroyed, or a
    // later help call would write into a dead object. PlattformHilfeBefehl is reset here as well,
    // because the test that installs it captures a local variable by reference.
    void TearDown() override {
        HilfeSeiteOeffnen.zuruecksetzen();
        HilfePopupZeigen.zuruecksetzen();
        HilfeMemoAuswahl.zuruecksetzen();
        HilfeMeldung.zuruecksetzen();
        PlattformHilfeBefehl.zuruecksetzen();
        HilfeZuruecksetzen();
        UmgebungTest::TearDown();
    }
    QString seite(const char* name) const { return Pfad(QStringLiteral("hilfe/durmex/") + QLatin1String(name)); }

    DienstAttrappen dienste;
    QStringList seiten, popups, meldungen;
    QString memoAuswahl;
};

} // namespace

TEST_F(HilfeTest, BefehleOeffnenSeitenUndPopups) {
    // Command 13 only stores the popup position, packed as y in the high and x in the low 16 bits:
    // 100 | (50 << 16) = 3276900 gives x 100 and y 50. Command 8 then shows topic 12 there, so the
    // order of the two calls matters, and just one popup is recorded.
    HilfeBefehl(13, 100 | (50 << 16));
    HilfeBefehl(8, 12);
    EXPECT_EQ(popups, QStringList{QStringLiteral("Zwölf ist\nzweizeilig@100,50")});
    // Command 3 opens the contents page with 0 and the keyword page with 1, command 261 opens the
    // search page, and command 1 turns its number into a file name, 42 into 42.htm.
    HilfeBefehl(3, 0);
    HilfeBefehl(3, 1);
    HilfeBefehl(261, 0);
    HilfeBefehl(1, 42);
    EXPECT_EQ(seiten, (QStringList{seite("index.htm"), seite("stichwoerter.htm"), seite("suche.htm"),
                                   seite("42.htm")}));
    EXPECT_TRUE(dienste.boxen.empty());

    HilfeBefehl(1, 7); // a topic without a page: the help error is shown
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_TRUE(dienste.boxen[0].text.startsWith(QStringLiteral("Hilfe Fehler: \r\n")));
}

TEST_F(HilfeTest, MarkierterMemoTextWirdImIndexGesucht) {
    // The index file spells the word "Weibull", so the lookup has to ignore case. 42.htm exists
    // too, which shows that a selected text takes precedence over the topic number.
    memoAuswahl = QStringLiteral("weibull");
    HilfeBefehl(1, 42);
    EXPECT_EQ(seiten, QStringList{seite("weibull.htm")}) << "found in the index: no topic";

    seiten.clear();
    // A word missing from the index ends in a message. The command does not fall back to topic 42,
    // although that page is there, hence the empty page list below.
    memoAuswahl = QStringLiteral("Gamma");
    HilfeBefehl(1, 42);
    EXPECT_EQ(meldungen, QStringList{QStringLiteral(
                             "Suche in Hilfe-Index|Markierter Text\r\nGamma\r\nwurde nicht gefunden !")});
    EXPECT_TRUE(seiten.isEmpty());
}

TEST_F(HilfeTest, AndereHilfedateiGehtAnDiePlattform) {
    std::vector<std::pair<Integer, qint64>> befehle;
    PlattformHilfeBefehl.installieren([&](Integer b, qint64 d) { befehle.emplace_back(b, d); });
    // The extension of HilfeDatei decides the route. With .hlp the command number and its data
    // reach the platform hook unchanged, and topic 12 opens no popup even though TARKU.TXT holds a
    // text for it.
    HilfeDatei = Pfad(QStringLiteral("hilfe/durmex.hlp"));
    EXPECT_FALSE(IstChmHilfe());
    // A name passed in is judged instead of HilfeDatei, and the case of its extension does not
    // count.
    EXPECT_TRUE(IstChmHilfe(QStringLiteral("a.ChM")));
    HilfeBefehl(8, 12);
    ASSERT_EQ(befehle.size(), 1u);
    EXPECT_EQ(befehle[0], (std::pair<Integer, qint64>{8, 12}));
    EXPECT_TRUE(popups.isEmpty());
}

TEST_F(HilfeTest, PopupTexteNachNummer) {
    // The sample mixes the spellings of the directive, pads one text with blanks and ends without
    // a line break. Topic 2 must come back trimmed and must not be confused with 21, whose text is
    // closed by the end of the string.
    const QString inhalt = QStringLiteral(".topic 1\nEins\n.TOPIC 2\n  Zwei  \n.topic 21\nEinundzwanzig");
    EXPECT_EQ(PopupText(inhalt, 2), QStringLiteral("Zwei"));
    EXPECT_EQ(PopupText(inhalt, 21), QStringLiteral("Einundzwanzig"));
    // An unknown number gives an empty text, not the text of a neighbouring topic.
    EXPECT_EQ(PopupText(inhalt, 3), QString());
}

TEST_F(HilfeTest, SprachStrings) {
    // The variable starts with a text so that the check can tell "set to empty" from "left alone":
    // an unknown number clears it.
    QString text = QStringLiteral("alt");
    SprachStringLaden(987654, text);
    EXPECT_EQ(text, QString());
    // The text comes from the table filled by the registration, since no language library is
    // loaded, as the last check confirms.
    SprachStringRegistrieren(987655, "Optionen laden");
    SprachStringLaden(987655, text);
    EXPECT_EQ(text, QStringLiteral("Optionen laden"));
    EXPECT_FALSE(SprachBibliothekGeladen());
}

TEST(Variantarten, GuidTextUndVergleich) {
    const QString null = QStringLiteral("{00000000-0000-0000-0000-000000000000}");
    QVariant g, t;
    GuidVariantType().Cast(g, null);
    GuidVariantType().CastTo(t, g, QMetaType::QString);
    EXPECT_EQ(t.toString(), null);

    const QString a = QStringLiteral("{57A000CF-95C9-4016-BFFF-62569FCA93FD}");
    QVariant ga;
    // Lower-case hex digits are accepted on the way in, while the text on the way out is in upper
    // case with braces. Comparing GUID texts directly would therefore need the same spelling on
    // both sides.
    GuidVariantType().Cast(ga, QStringLiteral("{57a000cf-95c9-4016-bfff-62569fca93fd}"));
    GuidVariantType().CastTo(t, ga, QMetaType::QString);
    EXPECT_EQ(t.toString(), a);

    TGuid x, y;
    ASSERT_TRUE(GuidAusText(a, x));
    // The two values differ in nothing but the last byte, 0xFD against 0xFE, so the comparison has
    // to run through to the end of D4 to find an order.
    y = x;
    y.D4[7] += 1;
    EXPECT_EQ(GuidVariantType().Compare(GuidVariant(x), GuidVariant(y)), TVarCompareResult::crLessThan);
    EXPECT_EQ(GuidVariantType().Compare(GuidVariant(y), GuidVariant(x)), TVarCompareResult::crGreaterThan);
    // A text on the right-hand side is converted to a GUID before it is compared.
    EXPECT_EQ(GuidVariantType().Compare(GuidVariant(x), QVariant(a)), TVarCompareResult::crEqual);
    // 0xF0000000 is greater than 0x57A000CF as an unsigned number. Read as a signed 32-bit value
    // it would be negative, and the order would turn round.
    TGuid hoch = x;
    hoch.D1 = 0xF0000000u; // D1 compares unsigned
    EXPECT_EQ(GuidVariantType().Compare(GuidVariant(x), GuidVariant(hoch)), TVarCompareResult::crLessThan);

    // The four rejected values lack the braces, contain the non-hex digit G, have a plus sign in
    // place of the first hyphen, or are no text at all.
    for (const QVariant& falsch :
         {QVariant(QStringLiteral("57A000CF-95C9-4016-BFFF-62569FCA93FD")),
          QVariant(QStringLiteral("{57A000CF-95C9-4016-BFFF-62569FCA93FG}")),
          QVariant(QStringLiteral("{57A000CF+95C9-4016-BFFF-62569FCA93FD}")), QVariant(42)})
        EXPECT_THROW(GuidVariantType().Cast(g, falsch), EVariantTypeCastError) << falsch.toString().toStdString();
    EXPECT_THROW(GuidVariantType().CastTo(t, g, QMetaType::Int), EVariantTypeCastError);
    // For a comparison the right operand is to be promoted to the GUID type, and typ receives that
    // type number. Adding has no meaning for GUIDs, so that operator is refused with an exception.
    int typ = 0;
    GuidVariantType().RightPromotion(TVarOp::opCompare, typ);
    EXPECT_EQ(typ, GuidVariantType().VarType());
    EXPECT_THROW(GuidVariantType().RightPromotion(TVarOp::opAdd, typ), EVariantInvalidOpError);
}

namespace {
// Each of the two test objects offers one conversion interface, text here and GUID in the next
// one, so a conversion the object does not support can be provoked with the other.
struct TextObjekt : TVariantObjekt, IVariantText {
    QString VariantText() const override { return QStringLiteral("Objekttext"); }
};
struct GuidObjekt : TVariantObjekt, IVariantGuid {
    // The bytes all differ, so a swapped field or byte would show up in the formatted text.
    TGuid VariantGuid() const override { return TGuid{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}}; }
};
} // namespace

TEST(Variantarten, ObjekteVergleichenUndWandeln) {
    TextObjekt a;
    GuidObjekt b;
    const QVariant va = ObjektVariant(&a), vb = ObjektVariant(&b);
    // Different objects compare as "greater" in both directions. The result tells equal from
    // unequal but gives no order, so it can't serve for sorting. Equality here means the same
    // object: a second variant made from the same pointer compares equal.
    EXPECT_EQ(ObjectVariantType().Compare(va, vb), TVarCompareResult::crGreaterThan);
    EXPECT_EQ(ObjectVariantType().Compare(vb, va), TVarCompareResult::crGreaterThan);
    EXPECT_EQ(ObjectVariantType().Compare(va, ObjektVariant(&a)), TVarCompareResult::crEqual);
    EXPECT_THROW(ObjectVariantType().Compare(va, QVariant(1)), EVariantTypeCastError);

    QVariant z;
    ObjectVariantType().CastTo(z, va, QMetaType::QString);
    EXPECT_EQ(z.toString(), QStringLiteral("Objekttext"));
    // The target type picks the interface that is asked. In the text the first two bytes of D4
    // form the group 0405, and the other six follow as 060708090A0B. The same object has no text
    // interface, so the conversion to a string throws.
    ObjectVariantType().CastTo(z, vb, GuidVariantType().VarType());
    EXPECT_EQ(GuidText(z.value<TGuid>()), QStringLiteral("{00000001-0002-0003-0405-060708090A0B}"));
    EXPECT_THROW(ObjectVariantType().CastTo(z, vb, QMetaType::QString), EVariantTypeCastError);
    // Casting into the object type is refused even when the source already holds an object.
    EXPECT_THROW(ObjectVariantType().Cast(z, va), EVariantTypeCastError);
    EXPECT_TRUE(ObjectVariantType().IsClear(ObjektVariant(nullptr)));
    EXPECT_FALSE(ObjectVariantType().IsClear(va));
}

TEST(Fenstereinstellungen, DateiArtenNamenUndSchluessel) {
    // Kinds 1, 8 and 9 share one extension. The last two entries, 19 and 0, are unknown numbers
    // and leave the caller's string as it was, which is why it is preset to "alt".
    const std::vector<std::pair<Integer, const char*>> arten = {
        {1, "SFI"}, {8, "SFI"}, {9, "SFI"}, {2, "OPT"}, {3, "KRT"}, {4, "GRD"}, {5, "ZRV"},
        {6, "STA"}, {7, "INI"}, {10, "SLC"}, {11, "VGB"}, {12, "TXT"}, {13, "FTA"}, {14, "SIK"},
        {15, "GLK"}, {16, "VFK"}, {17, "DBV"}, {18, "FTL"}, {99, "TMP"}, {19, "alt"}, {0, "alt"}};
    for (const auto& [art, endung] : arten) {
        QString e = QStringLiteral("alt");
        DateiArtKuerzel(art, e);
        EXPECT_EQ(e, QLatin1String(endung)) << art;
    }
    // A number at the end and an underscore don't count when form names are compared, but the
    // remaining letters must agree.
    EXPECT_TRUE(FormularnamenGleich(QStringLiteral("Form2"), QStringLiteral("Form1")));
    EXPECT_TRUE(FormularnamenGleich(QStringLiteral("Haupt_Form"), QStringLiteral("HauptForm3")));
    EXPECT_FALSE(FormularnamenGleich(QStringLiteral("Form2"), QStringLiteral("Dialog1")));
    EXPECT_TRUE(TestNamenGleich(QStringLiteral(" mainform "), QStringLiteral("MAINFORM")));
    // Both numbers are padded to five digits, so 12 and 345 become 00012 and 00345. Without the
    // padding the pairs (1, 11) and (11, 1) would share the key Cells111.
    EXPECT_EQ(ZellSchluessel(1, 1), QStringLiteral("Cells0000100001"));
    EXPECT_EQ(ZellSchluessel(12, 345), QStringLiteral("Cells0001200345"));
    EXPECT_EQ(SicherungsSektion(QStringLiteral("ParameterFrame1"), QStringLiteral("Edit3")),
              QStringLiteral("ParameterFrame1-Edit3"));
    // Without a frame name the hyphen is dropped too, so the section is the bare control name.
    EXPECT_EQ(SicherungsSektion(QString(), QStringLiteral("Edit3")), QStringLiteral("Edit3"));
    // The empty second argument leaves neither a label nor a blank line in the question.
    EXPECT_EQ(EinlesenFrage(QStringLiteral("B"), QString(), QStringLiteral("P"), QStringLiteral("D"),
                            QStringLiteral("f.SFI")),
              QStringLiteral("B\nVerbundbeschreibung: P\nErstellungsdatum: D\nEinstellungen aus: f.SFI\neinlesen ?"));
}
