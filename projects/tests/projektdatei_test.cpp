// The project file and the wizard's configuration rules: the eight lines, the 23-character
// date form, reading short and damaged files, the project path, the recent projects, writing a
// new project over an old one (only the project's own files go), and the checks of the
// project and sample pages.
#include "projektdatei_fixture.h"

#include "homeordner.h"

namespace {

// Drives the project file and the wizard's rules through free functions that work on the shared
// records Projektdaten and Stichprobendaten. A case fills the record or an input struct, makes the
// call, then reads the result back from the record, from disk, or from the lists the fixture
// collects: `boxen` for messages and `papierkorb` for deletions. Answers to questions come from
// `antwort` or from a handler the case installs itself. Cases that make several calls clear
// `boxen` before a call whose messages they count.
TEST_F(ProjektdateiTest, ZahlformUndZeilen) {
    // Days since 30 December 1899 as the file keeps them.
    const struct {
        double wert;
        const char* text;
    } faelle[] = {{44859.5, " 4.48595000000000E+0004"}, {0, " 0.00000000000000E+0000"},
                  {-1.25, "-1.25000000000000E+0000"}, {0.001, " 1.00000000000000E-0003"},
                  {45000.123456789, " 4.50001234567890E+0004"}};
    // The width of 23 is a sign or blank, one digit, the point, 14 decimals, "E", the exponent's
    // sign and four exponent digits. 44859.5 is 4.48595 times 10 to the 4th, hence "
    // 4.48595000000000E+0004".
    for (const auto& f : faelle) {
        const QString t = ProjektZahlText(f.wert);
        EXPECT_EQ(t, QString::fromLatin1(f.text));
        EXPECT_EQ(t.size(), 23);
        // -1 is none of the table's values, so a reader that reports success without storing
        // anything fails the comparison, even in the row for 0.
        double zurueck = -1;
        ASSERT_TRUE(ProjektZahlLesen(t, zurueck));
        EXPECT_DOUBLE_EQ(zurueck, f.wert);
    }
    double w = -1;
    // Leading blanks are skipped and a blank ends the number, so the rest of the line does not
    // matter.
    EXPECT_TRUE(ProjektZahlLesen(QStringLiteral("  17 Rest"), w));
    EXPECT_EQ(w, 17);
    // An empty text succeeds and counts as 0. `w` still holds 17 from the call before, so the 0
    // must really have been stored.
    EXPECT_TRUE(ProjektZahlLesen(QString(), w));
    EXPECT_EQ(w, 0);
    EXPECT_FALSE(ProjektZahlLesen(QStringLiteral("abc"), w));
    // A decimal comma makes the whole text invalid; it is not cut down to 4 the way "17 Rest" is
    // cut at its blank.
    EXPECT_FALSE(ProjektZahlLesen(QStringLiteral("4,5"), w));

    TTLX_Projektkonfiguration p;
    // The slash in the name must survive in the file's first line; only the file name built by
    // ProjektPfad is cleaned.
    p.TLX_Projektname = QStringLiteral("Motor A/B");
    p.TLX_Projektbeschreibung = QStringLiteral("Prüfung");
    p.TLX_Projektbearbeiter = QStringLiteral("Meier");
    p.TLX_Projektauftraggeber = QStringLiteral("Werk 2");
    p.TLX_Projektstartdatum = 44859.5;
    p.TLX_Projektstand = 44860.25;
    p.TLX_Stichprobenanzahl = 3;
    p.TLX_Analyseanzahl = 12;
    const QStringList zeilen = ProjektDateiZeilen(p);
    EXPECT_EQ(zeilen, QStringList({"Motor A/B", "Prüfung", "Meier", "Werk 2", " 4.48595000000000E+0004",
                                   " 4.48602500000000E+0004", "3", "12"}));
    TTLX_Projektkonfiguration q;
    ASSERT_TRUE(ProjektDateiZeilenLesen(zeilen, q));
    // Writing `q` again and comparing the lines covers all eight stored values at once, and leaves
    // out fields the file does not hold, such as the path.
    EXPECT_EQ(ProjektDateiZeilen(q), zeilen);
}

TEST_F(ProjektdateiTest, LadenKurzerUndFehlerhafterDateien) {
    // Written through the file as the program writes it (Windows-1252, CR LF).
    const QString pfad = Datei("p/Motor.TLXP", {"Motor", "Beschreibung", "Meier", "Werk"});
    QFile f(pfad);
    // Opened without the Text flag, so that Qt does not turn CR LF into LF before the bytes are
    // compared.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Motor\r\nBeschreibung\r\nMeier\r\nWerk\r\n"));
    f.close();
    // The blank and "&" in front and the blank behind must be stripped by the load, which also
    // puts the bare path back into the record (checked below).
    Projektdaten.TLX_Projektpfadkomplett = QStringLiteral(" &") + pfad + u' ';
    Projektdaten.TLX_Stichprobenanzahl = 9;
    ASSERT_TRUE(ProjektDateiLaden());
    EXPECT_EQ(Projektdaten.TLX_Projektname, QStringLiteral("Motor"));
    EXPECT_EQ(Projektdaten.TLX_Projektauftraggeber, QStringLiteral("Werk"));
    EXPECT_EQ(Projektdaten.TLX_Projektstartdatum, 0);
    EXPECT_EQ(Projektdaten.TLX_Projektstand, 0);
    EXPECT_EQ(Projektdaten.TLX_Stichprobenanzahl, 0);
    EXPECT_EQ(Projektdaten.TLX_Projektpfadkomplett, pfad);
    // The folder is derived from where the file lies, not read from it, and ends in a slash.
    EXPECT_EQ(Projektdaten.TLX_Projektordner, ordner.filePath("p") + u'/');

    // "abc" in line 5 (and a 10 MB line) leave the previous project as it was.
    const TTLX_Projektkonfiguration vorher = Projektdaten;
    for (const QStringList& kaputt :
         {QStringList{"Neu", "B", "C", "D", "abc", "0", "1", "2"},
          QStringList{"Neu", "B", "C", "D", "0", "0", QString(10 << 20, u'7'), "2"}}) {
        boxen.clear();
        Projektdaten.TLX_Projektpfadkomplett = Datei("kaputt.TLXP", kaputt);
        EXPECT_FALSE(ProjektDateiLaden());
        EXPECT_EQ(Projektdaten.TLX_Projektname, vorher.TLX_Projektname);
        EXPECT_EQ(Projektdaten.TLX_Projektordner, vorher.TLX_Projektordner);
        ASSERT_EQ(boxen.size(), 1);
        EXPECT_TRUE(boxen[0].contains(QStringLiteral("kaputt.TLXP")));
    }
    // A file above its bound (here a sparse one of 300 MB) is refused unread, by name and size.
    for (const qint64 groesse : {ProjektDateiGroesstens + 1, qint64(300) << 20}) {
        boxen.clear();
        const QString gross = ordner.filePath("gross.TLXP");
        {
            QFile g(gross);
            ASSERT_TRUE(g.open(QIODevice::WriteOnly));
            // The file begins like a real project file, and resize then stretches it behind those
            // seven bytes. The enclosing block closes it before the load.
            ASSERT_TRUE(g.write("Gross\r\n") > 0 && g.resize(groesse));
        }
        Projektdaten.TLX_Projektpfadkomplett = gross;
        EXPECT_FALSE(ProjektDateiLaden());
        EXPECT_EQ(Projektdaten.TLX_Projektname, vorher.TLX_Projektname);
        ASSERT_EQ(boxen.size(), 1);
        EXPECT_TRUE(
            boxen[0].contains(gross + QStringLiteral(" ist mit ") + QString::number(groesse)))
            << boxen[0].toStdString();
    }
    boxen.clear();
    Projektdaten.TLX_Projektpfadkomplett = ordner.filePath("fehlt.TLXP");
    EXPECT_FALSE(ProjektDateiLaden());
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Projektdatei:\r\n") + ordner.filePath("fehlt.TLXP") +
                                 QStringLiteral("\r\n existiert nicht !")});
}

TEST_F(ProjektdateiTest, PfadUndLetzteProjekte) {
    // Blank and slash both become "_" in the file name.
    EXPECT_EQ(ProjektPfad(ordner.path(), QStringLiteral("Motor A/B")), ordner.filePath("Motor_A_B.TLXP"));
    // The cleaned name is cut to 200 characters; ".TLXP" adds 5, which makes 205.
    EXPECT_EQ(QFileInfo(ProjektPfad(ordner.path(), QString(1000, u'x') + QStringLiteral(":\\"))).fileName().size(),
              200 + 5);
    // Entries 1..50 of the list; only existing files, at most 15.
    for (int n = 1; n <= 60; ++n) {
        // Every third number names a missing file, 20 of the 60. Whichever 50 entries are held, at
        // least 30 exist, so the limit of 15 is really reached.
        ListenDatei = n % 3 == 0 ? ordner.filePath(QStringLiteral("fehlt%1.TLXP").arg(n))
                                 : Datei(QStringLiteral("p%1.TLXP").arg(n), {"x"});
        ASSERT_TRUE(ListenEintragSchreiben(ProjekteSektion(), QString()));
    }
    const QStringList liste = LetzteProjekte();
    ASSERT_EQ(liste.size(), 15);
    for (const QString& p : liste)
        EXPECT_TRUE(QFileInfo::exists(p)) << p.toStdString();
}

TEST_F(ProjektdateiTest, NeuesProjektErsetztNurDieEigenenDateien) {
    const QString projekt = ordner.filePath("Motor");
    Projektdaten.TLX_Projektname = QStringLiteral("Motor A/B");
    Projektdaten.TLX_Projektordner = projekt + u'/';
    Projektdaten.TLX_Projektpfadkomplett = ProjektPfad(projekt, Projektdaten.TLX_Projektname);
    // A missing folder is made after the question.
    ASSERT_TRUE(ProjektDateiSchreiben(true));
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Projektordner: ") + projekt +
                                 QStringLiteral("\r\nexistiert nicht, anlegen ?")});
    EXPECT_EQ(Projektdaten.TLX_Projektpfadkomplett, projekt + QStringLiteral("/Motor_A_B.TLXP"));
    // The subfolders are made together with the project file, not on first use.
    for (const char* unter : {"Stichproben", "Tabellen", "Zusatzdokumente"})
        EXPECT_TRUE(QFileInfo(projekt + u'/' + QString::fromLatin1(unter)).isDir()) << unter;
    // Writing a project also enters it in the recent list, which the fixture had emptied.
    EXPECT_EQ(LetzteProjekte(), QStringList{Projektdaten.TLX_Projektpfadkomplett});

    // The reports belong to the project through their prefix, the cleaned name "Motor_A_B". The
    // workbook below goes because its folder is the project's, whatever its own name is.
    Datei("Motor/Motor_A_B_Ergebnisreport.RTF", {"r"});
    Datei("Motor/Motor_A_B_20261218070000_Einzelreport.RTF", {"e"});
    Datei("Motor/Tabellen/t.xlsx", {"t"});
    const QString fremd = Datei("Motor/Notizen.txt", {"bleibt"});
    const QString fremdOrdner = Datei("Motor/Fotos/a.jpg", {"bleibt"});
    // No to either question keeps everything.
    for (const QList<Word>& antworten : {QList<Word>{MeldungsErgebnis::Nein},
                                         QList<Word>{MeldungsErgebnis::Ja, MeldungsErgebnis::Nein}}) {
        boxen.clear();
        // takeFirst uses the answers up, so each pass works on a copy and `antworten` keeps its
        // size for the check below.
        QList<Word> folge = antworten;
        // This handler refers to `folge`, which ends with the pass. It must be replaced before
        // another box can appear, as happens right after the loop.
        MeldungsFenster.installieren([&](const TMeldungsBox& box) -> Word {
            boxen.append(box.text);
            return folge.isEmpty() ? MeldungsErgebnis::Ja : folge.takeFirst();
        });
        EXPECT_FALSE(ProjektDateiSchreiben(true));
        // A No ends the questions at once. An extra question would be answered with Yes and make
        // the count too high.
        EXPECT_EQ(boxen.size(), antworten.size());
        EXPECT_TRUE(papierkorb.isEmpty());
    }
    MeldungsFenster.installieren([this](const TMeldungsBox& box) -> Word {
        boxen.append(box.text);
        return MeldungsErgebnis::Ja;
    });
    boxen.clear();
    ASSERT_TRUE(ProjektDateiSchreiben(true));
    ASSERT_EQ(boxen.size(), 3) << boxen.join('\n').toStdString();
    EXPECT_EQ(boxen[0], QStringLiteral("Projekt\r\n") + Projektdaten.TLX_Projektpfadkomplett +
                            QStringLiteral("\r\nexistiert, alle Projektdateien löschen ?"));
    EXPECT_TRUE(boxen[1].endsWith(QStringLiteral("mit allen Unterverzeichnissen wirklich löschen ?")));
    EXPECT_TRUE(boxen[2].contains(QStringLiteral("Nur die Projektdateien"))) << "folder not empty";
    // The order of deletion is not part of the rule. After sorting, "." comes before "_", which
    // puts the project file first.
    papierkorb.sort();
    EXPECT_EQ(papierkorb, QStringList({"Motor_A_B.TLXP", "Motor_A_B_20261218070000_Einzelreport.RTF",
                                       "Motor_A_B_Ergebnisreport.RTF", "Stichproben", "Tabellen",
                                       "Zusatzdokumente"}));
    EXPECT_TRUE(QFile::exists(fremd));
    EXPECT_TRUE(QFile::exists(fremdOrdner));
    EXPECT_FALSE(QFile::exists(projekt + QStringLiteral("/Tabellen/t.xlsx")));
    // The old project file went to the trash above, so this one was written afterwards.
    EXPECT_TRUE(QFile::exists(Projektdaten.TLX_Projektpfadkomplett));
    EXPECT_EQ(Projektdaten.TLX_Stichprobenanzahl, 0);
}

TEST_F(ProjektdateiTest, ProjektseitePruefen) {
    TProjektEingabe e{QStringLiteral("Motor"), QString(), QStringLiteral("Meier"), QString(),
                      ordner.filePath("neu"), 44859.5};
    // Description and client are still empty here, yet the folder question is the only box. A No
    // to it makes the call fail.
    antwort = MeldungsErgebnis::Nein;
    EXPECT_FALSE(ProjektKonfigurationUebernehmen(e, false));
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Ordner: ") + e.ordner +
                                 QStringLiteral("\r\nexistiert nicht, anlegen ?")});
    antwort = MeldungsErgebnis::Ja;
    e.beschreibung = e.auftraggeber = QStringLiteral("x");
    EXPECT_TRUE(ProjektKonfigurationUebernehmen(e, true));
    EXPECT_TRUE(QFileInfo(e.ordner).isDir());
    EXPECT_EQ(Projektdaten.TLX_Projektpfadkomplett, ordner.filePath("neu/Motor.TLXP"));
    EXPECT_EQ(Projektdaten.TLX_Projektstartdatum, 44859.5);
    boxen.clear();
    e.name.clear();
    e.ordner.clear();
    // Both faults arrive in one box, and no question about making a folder comes with them.
    EXPECT_FALSE(ProjektKonfigurationUebernehmen(e, true));
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_TRUE(boxen[0].contains(QStringLiteral("Ungültiger Projektname"))) << boxen[0].toStdString();
    EXPECT_TRUE(boxen[0].contains(QStringLiteral("Ungültiger Projektordner")));
}

TEST_F(ProjektdateiTest, StichprobenseitenPruefen) {
    TStichprobenEingabe e;
    e.beschreibung = QStringLiteral("Lager: A/B");
    e.uebergabe = 3;
    e.zensierung = 2;
    e.intervallAusfall = 4;
    e.nevadaBasis = 3;
    e.startdatumVerkauf = QStringLiteral("01.06.2024");
    e.startdatumAusfall = QStringLiteral("01.07.2024");
    EXPECT_TRUE(StichprobenKonfigurationUebernehmen(e));
    // 2 was entered and 1 is stored: the censoring kind is converted on the way, not copied.
    EXPECT_EQ(Stichprobendaten.TLX_Zensierungsart, 1);
    EXPECT_EQ(Stichprobendaten.TLX_Klassenwertart, 4);
    // The colon and the slash are replaced but the blank stays, unlike in the project's file name.
    EXPECT_EQ(Stichprobendaten.TLX_StichprobenbeschreibungKurz, QStringLiteral("Lager_ A_B"));

    // Each row spoils a copy of the valid input `e` and names the message expected. The lambdas
    // capture nothing, so they convert to plain function pointers.
    const struct {
        void (*aendern)(TStichprobenEingabe&);
        const char* fehler;
    } faelle[] = {
        {[](TStichprobenEingabe& x) { x.startdatumVerkauf = QStringLiteral("01.08.2024"); },
         "Startdatum Verkäufe > Startdatum Rückläufer"},
        {[](TStichprobenEingabe& x) {
             // With basis 0 the start numbers are compared instead of the dates, which remain in
             // good order here. The returns number keeps its default, which 5 exceeds.
             x.nevadaBasis = 0;
             x.startzahlVerkauf = 5;
         },
         "Startzahl Verkäufe > Startzahl Rückläufer"},
        {[](TStichprobenEingabe& x) {
             x.uebergabe = 0;
             x.klassenSichtbar = true;
             // Both limits are readable numbers, but 0 to 0 leaves no room for a class of width
             // 10, and the message blames the width.
             x.untereGrenze = QStringLiteral("0");
             x.obereGrenze = QStringLiteral("0");
             x.klassenbreite = QStringLiteral("10");
         },
         "Klassenbreite ungültig"},
        {[](TStichprobenEingabe& x) {
             x.uebergabe = 0;
             x.klassenSichtbar = true;
             x.untereGrenze = QStringLiteral("0");
             // An unreadable limit is reported under its own name, not as a faulty width.
             x.obereGrenze = QStringLiteral("abc");
             x.klassenbreite = QStringLiteral("10");
         },
         "Obere Klassengrenze ungültig"},
        {[](TStichprobenEingabe& x) {
             x.uebergabe = 0;
             x.klassenSichtbar = true;
             x.untereGrenze = QStringLiteral("x");
             x.obereGrenze = QStringLiteral("100");
             x.klassenbreite = QStringLiteral("10");
         },
         "Untere Klassengrenze ungültig"},
    };
    for (const auto& f : faelle) {
        TStichprobenEingabe x = e;
        f.aendern(x);
        boxen.clear();
        EXPECT_FALSE(StichprobenKonfigurationUebernehmen(x)) << f.fehler;
        ASSERT_EQ(boxen.size(), 1);
        // The table holds UTF-8 text with umlauts; fromLatin1 would make two characters of each
        // and the search would fail.
        EXPECT_TRUE(boxen[0].contains(QString::fromUtf8(f.fehler))) << boxen[0].toStdString();
    }
}

} // namespace
