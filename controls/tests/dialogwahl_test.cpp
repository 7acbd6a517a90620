// Rules of the number prompts, the file-dialog filters and the list dialogs.
#include "controls_fixture.h"
#include "dienstattrappen.h"
#include "listenwahl.h"
#include "multiwert.h"
#include "wertgitter.h"
#include "seitendialog.h"
#include "zahleingabe.h"

#include <deque>

namespace {

// Feeds the prompt's answers in order (cancel when none is left) and records the questions.
struct Ablauf {
    std::deque<QString> eingaben;
    std::deque<bool> antworten; // answers to the repeat questions (No when none is left)
    QStringList fragen;
    QStringList starttexte;
    // The callable captures this, so the Ablauf must outlive it. The text arrives with the
    // prompt's start value, which is recorded, and leaves with the scripted answer.
    TEingabeAbfrage abfrage() {
        return [this](QString& text) {
            starttexte << text;
            // An exhausted script acts as a cancel, which also ends a prompt that asks more often
            // than the test planned.
            if (eingaben.empty()) return false;
            text = eingaben.front();
            eingaben.pop_front();
            return true;
        };
    }
    TJaNeinFrage frage() {
        return [this](const QString& f) {
            fragen << f;
            if (antworten.empty()) return false;
            const bool a = antworten.front();
            antworten.pop_front();
            return a;
        };
    }
};

} // namespace

using DialogWahl = ControlsTest;

TEST_F(DialogWahl, ZahlEingabeGrenzenMitNullAlsKeine) {
    struct Fall {
        Extended unten, oben;
        const char* text;
        bool ok;
    };
    // A bound of 0 means no bound on that side. With 0 and 100, -5 passes but 101 fails; with 1
    // and 0, 1000 passes but 0,5 fails. Bounds that are set are inclusive, as 10 in 1 to 10 shows.
    const Fall faelle[] = {{0, 0, "-1e300", true}, {0, 0, "7", true}, {0, 100, "-5", true},
                           {0, 100, "101", false}, {1, 0, "1000", true}, {1, 0, "0,5", false},
                           {1, 10, "10", true},    {1, 10, "0,99", false}};
    for (const Fall& f : faelle) {
        Ablauf a;
        a.eingaben = {QString::fromLatin1(f.text)};
        Extended wert = 42;
        EXPECT_EQ(ZahlEingabeAblauf(a.abfrage(), a.frage(), wert, 0, 0, f.unten, f.oben), f.ok) << f.text;
        if (f.ok) {
            EXPECT_TRUE(a.fragen.isEmpty());
        } else {
            // No answers are scripted, so the repeat question gets No. The prompt must then report
            // false and keep the starting 42.
            EXPECT_EQ(wert, 42) << "No leaves the value";
            ASSERT_EQ(a.fragen.size(), 1);
            EXPECT_TRUE(a.fragen[0].startsWith(QStringLiteral("Zahleneingabe außerhalb zulässiger Grenzen !\r\nBereichsvorgabe: >=")));
            EXPECT_TRUE(a.fragen[0].endsWith(QStringLiteral("\r\nEingabe Wiederholen ?")));
        }
    }
    EXPECT_EQ(BereichsText(0, 100), QStringLiteral("Bereichsvorgabe: >=0 und 100"));
}

TEST_F(DialogWahl, UngueltigeTexteFragenNachUndWiederholen) {
    // Empty text, trailing letters, overflow, a spelled-out nan and 10000 nines must all count as
    // unreadable. The last one is about 1e10000, plain digits that are still beyond the range of
    // an extended number.
    for (const QString& text : {QString(), QStringLiteral("12abc"), QStringLiteral("1e9999"),
                                QStringLiteral("nan"), QString(10000, u'9')}) {
        Ablauf a;
        // The 3 is reached only after the question about the first text is answered Yes, so the
        // result proves that the prompt ran a second time.
        a.eingaben = {text, QStringLiteral("3")};
        a.antworten = {true};
        double wert = 1;
        EXPECT_TRUE(ZahlEingabeAblaufDouble(a.abfrage(), a.frage(), wert, 5, 2, 0, 0)) << text.left(20).toStdString();
        EXPECT_EQ(wert, 3);
        EXPECT_EQ(a.fragen, QStringList{QStringLiteral("Ungültige Zahleneingabe !\r\nEingabe Wiederholen ?")})
            << text.left(20).toStdString();
        // The start text is the old value in German format with the two decimals passed to the
        // call. The cancelled prompt below passes 0 and starts with a plain 5.
        EXPECT_EQ(a.starttexte.first(), QStringLiteral("1,00"));
    }
    Ablauf abbruch; // cancelled at once
    Extended wert = 5;
    EXPECT_FALSE(ZahlEingabeAblauf(abbruch.abfrage(), abbruch.frage(), wert, 0, 0, 0, 0));
    EXPECT_EQ(abbruch.starttexte, QStringList{"5"});
    EXPECT_EQ(wert, 5);
}

TEST_F(DialogWahl, GanzzahlBeideEndenDesBereichs) {
    DienstAttrappen dienste;
    // The upper end is exclusive and the lower end inclusive: 2147483647 is refused here, while
    // -2147483648 is accepted further down.
    for (const char* text : {"2147483647", "-2147483649"}) {
        Ablauf a;
        a.eingaben = {QString::fromLatin1(text)};
        Integer wert = 7;
        EXPECT_FALSE(GanzzahlEingabeAblauf(a.abfrage(), a.frage(), wert, 0, 0)) << text;
        EXPECT_EQ(wert, 7);
    }
    ASSERT_EQ(dienste.boxen.size(), 2u);
    EXPECT_EQ(dienste.boxen[0].text, QStringLiteral("Wert ist außerhalb des zulässigen Bereichs !"));
    Ablauf a;
    a.eingaben = {QStringLiteral("-2147483648")};
    Integer wert = 0;
    EXPECT_TRUE(GanzzahlEingabeAblauf(a.abfrage(), a.frage(), wert, 0, 0));
    EXPECT_EQ(wert, INT32_MIN);
    EXPECT_EQ(a.starttexte, QStringList{"0"});
}

TEST_F(DialogWahl, DateiFilter) {
    const QString tee = QStringLiteral("Tee-Dateien (*.tee)|*.tee|Alle Dateien|*.*");
    // The index counts filter pairs from 1 and ignores the case of the extension. An extension
    // that no pair offers falls back to 1.
    EXPECT_EQ(DateiverweisFilterIndex(tee, QStringLiteral("TEE")), 1);
    EXPECT_EQ(DateiverweisFilterIndex(QStringLiteral("A (*.a)|*.a|Tee (*.tee)|*.tee"), QStringLiteral("tee")), 2);
    EXPECT_EQ(DateiverweisFilterIndex(tee, QStringLiteral("XYZ")), 1);
    // An empty filter is replaced by the default pairs. With the flag set, the defaults are
    // appended behind the given filter instead.
    EXPECT_EQ(DateiverweisFilter(QString(), false), QStringLiteral("Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(DateiverweisFilter(tee, false), tee);
    EXPECT_TRUE(DateiverweisFilter(tee, true).startsWith(tee + QStringLiteral("|Textdateien")));
    EXPECT_EQ(FilterEndung(QStringLiteral("Daten (*.DAT)|*.DAT")), QStringLiteral("DAT"));
    EXPECT_TRUE(SpeichernFilter(QStringLiteral("*.*")).startsWith(QStringLiteral("Textdateien (*.TXT)|*.TXT|Down-Time-Dateien (*.DNT)|*.DNT|")));
    EXPECT_TRUE(SpeichernFilter(tee).startsWith(tee + u'|'));
    // The pattern is added only to a label that does not show it yet, so the second entry stays as
    // it is.
    EXPECT_EQ(DialogFilterListe(QStringLiteral("Alle Dateien|*.*|Text (*.txt)|*.txt")),
              (QStringList{"Alle Dateien (*.*)", "Text (*.txt)"}));
}

TEST_F(DialogWahl, ListenVerschiebenUndZaehler) {
    QStringList links{"1", "2", "3", "4", "5"}, rechts{"a"};
    // The entries arrive as 4 before 2, so the higher index moves first, which keeps the lower
    // index valid while the list shrinks. The result is the index to select next, here the first
    // gap.
    EXPECT_EQ(EintraegeVerschieben(links, rechts, {1, 3}), 1);
    EXPECT_EQ(rechts, (QStringList{"a", "4", "2"}));
    EXPECT_EQ(links, (QStringList{"1", "3", "5"}));
    // Removing index 2 leaves two entries, so the returned index drops to 1, the last one left.
    // Once the list is empty, the result is -1.
    EXPECT_EQ(EintraegeVerschieben(links, rechts, {2}), 1) << "the list became shorter";
    EXPECT_EQ(EintraegeVerschieben(links, rechts, {}), 0);
    AlleVerschieben(links, rechts);
    EXPECT_TRUE(links.isEmpty());
    EXPECT_EQ(rechts.size(), 6);
    EXPECT_EQ(EintraegeVerschieben(links, rechts, {0}), -1);
    // The total is the sum of both lists: 10 chosen plus 5 remaining.
    EXPECT_EQ(ListenZaehlerText(10, 5), QStringLiteral("Ausgewählt 10 von 15"));

    EXPECT_EQ(VorauswahlIndex({"a", "b"}, QStringLiteral("b")), 1);
    EXPECT_EQ(VorauswahlIndex({"a", "b"}, QStringLiteral("x")), 0);
    EXPECT_EQ(VorauswahlIndex({}, QStringLiteral("x")), -1);
    EXPECT_EQ(EinzelwahlHoehe(3, 1000, 300), 158);
    EXPECT_EQ(EinzelwahlHoehe(100, 1000, 300), 300);
    // Both widths fit the given width plus 20 with a floor of 520: 340 is raised to 520, 620
    // stands.
    EXPECT_EQ(EinzelwahlBreite(320), 520);
    EXPECT_EQ(EinzelwahlBreite(600), 620);

    // The remembered help context is not among the globals the fixture resets, so the test clears
    // it at both ends. After 17 was given with true, a later 0 returns 17 again, and the 5 passed
    // with false is ignored.
    HilfeContextZuruecksetzen();
    EXPECT_EQ(HilfeContextErmitteln(false, 0), 0);
    EXPECT_EQ(HilfeContextErmitteln(true, 17), 17);
    EXPECT_EQ(HilfeContextErmitteln(true, 0), 17);
    EXPECT_EQ(HilfeContextErmitteln(false, 5), 17);
    HilfeContextZuruecksetzen();
}

TEST_F(DialogWahl, SeitenSchalter) {
    // The list holds the visibility of the pages and the number is the active page, counted from
    // 0. With a single visible page there are no steps to show and OK is available at once.
    TSchalterZustand z = SchalterZustand({true, false}, 0);
    EXPECT_TRUE(z.ok);
    EXPECT_FALSE(z.schritteSichtbar);
    // Hidden pages do not count: pages 0, 2 and 3 are visible, so page 2 is step 2 of 3. OK stays
    // off until the last visible page.
    z = SchalterZustand({true, false, true, true}, 2);
    EXPECT_EQ(z.text, QStringLiteral("Schritt 2 von 3"));
    EXPECT_TRUE(z.zurueck);
    EXPECT_TRUE(z.vor);
    EXPECT_FALSE(z.ok);
    z = SchalterZustand({true, true, true}, 2);
    EXPECT_TRUE(z.ok);
    EXPECT_FALSE(z.vor);
    z = SchalterZustand({true, false, true}, 1); // active page hidden
    EXPECT_EQ(z.n, 0);
    EXPECT_FALSE(z.zurueck);
    // The search skips the hidden page 1 in both directions and stays on the current page when
    // there is no further one.
    EXPECT_EQ(NaechsteSeite({true, false, true}, 0, true), 2);
    EXPECT_EQ(NaechsteSeite({true, false, true}, 2, false), 0);
    EXPECT_EQ(NaechsteSeite({true, false, true}, 2, true), 2);
}

TEST_F(DialogWahl, KreuzRegeln) {
    // Below six entries the expected values fit half of what a proportional share leaves over: 326
    // * 3 / 6 = 163 gives 81, and 326 * 1 / 6 = 54 gives 136, both truncated. From six entries on
    // nothing is cut.
    EXPECT_EQ(KreuzDialogKuerzung(326, 3), (326 - 163) / 2);
    EXPECT_EQ(KreuzDialogKuerzung(326, 6), 0);
    EXPECT_EQ(KreuzDialogKuerzung(326, 7), 0);
    EXPECT_EQ(KreuzDialogKuerzung(326, 1), (326 - 54) / 2);

    DienstAttrappen dienste;
    // 100 is the largest accepted amount. Only the refused 101 raises a message box.
    EXPECT_TRUE(AuswahlMengePruefen(QString(), 100));
    EXPECT_FALSE(AuswahlMengePruefen(QString(), 101));
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text, QStringLiteral("Auswahlmenge zu groß "));

    // Two choices share the label "A": each keeps a state of its own.
    TKreuzFeld felder{};
    // The fields count from 1 and the names from 0, so this ticks the second "A". The empty fourth
    // name appears in neither list.
    felder[2] = true;
    const QStringList namen{"A", "A", "B", ""};
    QStringList rechts, links;
    KreuzListenAufteilen(felder, 4, namen, rechts, links);
    EXPECT_EQ(rechts, QStringList{"A"});
    EXPECT_EQ(links, (QStringList{"A", "B"}));
    // The list names "A" once although two fields carry that label, so the field already ticked
    // takes it. With "A" listed twice, as below, both fields are ticked and "B" loses its tick.
    // The result counts the ticked fields.
    EXPECT_EQ(KreuzListeUebernehmen(felder, 4, namen, {"A", "B"}), 2);
    EXPECT_FALSE(felder[1]);
    EXPECT_TRUE(felder[2]) << "the choice ticked before keeps the tick";
    EXPECT_TRUE(felder[3]);
    EXPECT_EQ(KreuzListeUebernehmen(felder, 4, namen, {"A", "A"}), 2);
    EXPECT_TRUE(felder[1]);
    EXPECT_TRUE(felder[2]);
    EXPECT_FALSE(felder[3]);
}

TEST_F(DialogWahl, MultiWertMasse) {
    // The column is the widest entry plus 20, but at least 100: 120 gives 140, while 79 gives 99
    // and is raised.
    EXPECT_EQ(MultiWertSpalte({60, 120, 90}), 140);
    EXPECT_EQ(MultiWertSpalte({50, 79, 10}), 100);
    EXPECT_EQ(MultiWertSpalte({}), 100);
    EXPECT_EQ(MultiWertZeile(2), 110);
    EXPECT_EQ(MultiWertBreite(100), 250);
    EXPECT_EQ(MultiWertBreite(400), 410);
    EXPECT_EQ(MultiWertHoehe(3, 35), 10 + 150 + 35 + 20);
    // Both heights fit rows times 13 + 2 with at least four rows counted: 4 * 15 = 60 and 9 * 15 =
    // 135.
    EXPECT_EQ(LookupListenHoehe(3, 13), 4 * 15);
    EXPECT_EQ(LookupListenHoehe(9, 13), 9 * 13 + 18);
    EXPECT_EQ(PflichtfeldMeldung(QStringLiteral("Wert")), QStringLiteral("Sie müssen in das Feld »Wert« einen Wert eingeben!"));
    EXPECT_EQ(UndefiniertMeldung(QStringLiteral("Aktiv")), QStringLiteral("Feld Aktiv ist nicht definiert!"));
    EXPECT_EQ(KontrollkaestchenText(0), QStringLiteral("0"));
    EXPECT_EQ(KontrollkaestchenText(1), QStringLiteral("1"));
    EXPECT_EQ(KontrollkaestchenText(2), QStringLiteral("-1"));
    // The free space is split into equal gaps, one more than there are items: 300 - 180 = 120
    // makes three gaps of 40, so the second item starts at 40 + 90 + 40 = 170.
    EXPECT_EQ(SelbstAusrichten({90, 90}, 300), (QList<int>{40, 170}));
    EXPECT_EQ(SelbstAusrichten({200, 200}, 300), (QList<int>{0, 200})) << "no negative gap";
}

TEST_F(DialogWahl, WertGitterTastenUndErgaenzung) {
    struct Fall {
        int art;
        char16_t taste;
        bool erlaubt;
    };
    // The first number picks the rule: 2 takes number characters including both separators and E,
    // 3 takes date and time separators but no sign, and 0 lets a letter through. Backspace (8)
    // must pass under 1, or typing could not be corrected.
    const Fall faelle[] = {{1, u'.', false}, {1, u':', true},  {1, u'7', true},  {1, u'e', false},
                           {1, u'+', true},  {2, u',', true},  {2, u'E', true},  {2, u'x', false},
                           {2, u'.', true},  {3, u'.', true},  {3, u':', true},  {3, u'+', false},
                           {3, u'a', false}, {0, u'a', true},  {1, QChar(8).unicode(), true}};
    for (const Fall& f : faelle)
        EXPECT_EQ(WertGitterTasteErlaubt(f.art, QChar(f.taste), u',', u'.', u':'), f.erlaubt)
            << f.art << " " << QString(QChar(f.taste)).toStdString();

    QStringList werte{"1", "", "3"};
    // True puts the addition in front, false behind. Empty values receive it too, and the second
    // call builds on the result of the first.
    ErgaenzungAnwenden(werte, QStringLiteral("<"), true);
    EXPECT_EQ(werte, (QStringList{"<1", "<", "<3"}));
    ErgaenzungAnwenden(werte, QStringLiteral("h"), false);
    EXPECT_EQ(werte, (QStringList{"<1h", "<h", "<3h"}));
    EXPECT_EQ(WertGitterZeilennamen(QStringLiteral("Los"), 3), (QStringList{"Los 1", "Los 2", "Los 3"}));
    EXPECT_TRUE(ListenEingabeGueltig(5, 5)) << "exactly as many values as rows";
    EXPECT_FALSE(ListenEingabeGueltig(5, 4));
}
