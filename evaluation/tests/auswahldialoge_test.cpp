// The choice dialogs: model list and type choice, candidates of the best search, the sample's
// description, the model of a one-event sample and the editor of a text file.
#include "auswertung_fixture.h"

#include "ausgabegrenzen.h"
#include "auswahldialoge.h"
#include "ergebnistexte.h"
#include "protokoll.h"
#include "stichprobendienste.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Replaces the dialogs by handlers that answer at once, so each test decides what the user chooses
// and then checks the result and the global state. TearDown takes out the handlers for value
// input, file display and file names, because some of them refer to locals of a finished test.
class AuswahlDialogeTest : public AuswertungTest {
protected:
    void TearDown() override {
        GrenzenEingabeDialog.zuruecksetzen();
        DateiAnzeigen.zuruecksetzen();
        DateiverweisDialog.zuruecksetzen();
        AuswertungTest::TearDown();
    }
    // The question dialog answers `antwort` and records the questions.
    void Antworten(Word antwort) {
        FrageMitAntworten.installieren(
            [this, antwort](const QString& frage, const QStringList&, const QList<Word>&, Word) {
                fragen.append(frage);
                return antwort;
            });
    }
    QStringList fragen;
};

TEST_F(AuswahlDialogeTest, ModelListOffersTheTypesAndTheBestEntriesAsAsked) {
    QStringList liste;
    QString vorwahl;
    Integer letzter = 0, erster = 0;
    // 55 as the last choice leads to the preselected entry "Beste parametrische Verteilung", which
    // has to be in the list for that.
    LetzteModellWahl = 55;
    VerteilungslisteFuellen(liste, vorwahl, letzter, erster, "Analyse", false, true, true, false);
    EXPECT_EQ(erster, 1);
    EXPECT_EQ(letzter, 21);
    // The 21 types and one best entry make 22 texts, while letzter stays 21: it is the highest
    // type number, not the length of the list.
    EXPECT_EQ(liste.size(), 22);
    EXPECT_EQ(liste.last(), "Beste parametrische Verteilung");
    EXPECT_FALSE(liste.contains("Beste nichtparametrische Verteilung"));
    EXPECT_EQ(vorwahl, "Beste parametrische Verteilung");

    // Test distributions 27..30 and series 37..40, placeholders never.
    LetzteModellWahl = 2;
    VerteilungslisteFuellen(liste, vorwahl, letzter, erster, "", true, false, false, true);
    // The highest number is 40 although the list has only 29 entries, since the numbers in between
    // are left out. An index in the list is therefore not a type number.
    EXPECT_EQ(letzter, 40);
    EXPECT_EQ(liste.size(), 21 + 4 + 4);
    EXPECT_EQ(vorwahl, VerteilungsTypText(2));
    EXPECT_FALSE(liste.contains(VerteilungsTypText(22)));
    EXPECT_TRUE(liste.contains(VerteilungsTypText(28)));
}

TEST_F(AuswahlDialogeTest, TypeChoiceGivesTheChosenTypeOrMinusOneWhenCancelled) {
    struct Fall {
        bool bestaetigt;
        QString wahl;
        Integer erwartet;
    };
    // Three kinds of result besides a normal type: cancel gives -1, the best nonparametric entry
    // 66 and a text that matches no type 0.
    const Fall faelle[] = {{false, {}, -1},
                           {true, VerteilungsTypText(2), 2},
                           {true, QStringLiteral("Beste nichtparametrische Verteilung"), 66},
                           {true, QStringLiteral("gibt es nicht"), 0}};
    AnalyseVorgabe->fIVert = 3;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wahl.toStdString());
        QString titel, vorwahl;
        EinzelAuswahlDienst.installieren([&](const QString& t, const QString& v, const QStringList&,
                                             QString& gewaehlt) {
            titel = t;
            vorwahl = v;
            gewaehlt = f.wahl;
            return f.bestaetigt;
        });
        // Set to a value that no case expects, so the check below proves that the choice is
        // written each time, even the -1 of a cancel.
        LetzteModellWahl = 5;
        EXPECT_EQ(VerteilungstypWaehlen("Verteilung F ", false, true, false, true), f.erwartet);
        EXPECT_EQ(LetzteModellWahl, f.erwartet);
        EXPECT_EQ(titel, "Verteilungstyp wählen für :Verteilung F ");
        EXPECT_EQ(vorwahl, VerteilungsTypText(3)); // the current model is preselected
    }
}

// The dialog shows excluded types on the left and included ones on the right, and the marks are
// rebuilt from these lists only on confirmation. The marks start at 1 everywhere except for type
// 3, so changed and untouched entries can be told apart.
TEST_F(AuswahlDialogeTest, CandidateChoiceSetsTheMarksOfTheGroup) {
    TIntAnzFeld& mark = ParaRech->fFuMark;
    mark.fill(1);
    mark[3] = 0;
    QStringList linksVorher, rechtsVorher;
    QString titel, linksTitel, rechtsTitel;
    bool bestaetigen = false;
    ListenAuswahlDienst.installieren([&](const QString& t, const QString& lt, const QString& rt,
                                         QStringList& links, QStringList& rechts) {
        titel = t, linksTitel = lt, rechtsTitel = rt;
        linksVorher = links, rechtsVorher = rechts;
        // The handler moves type 5 to the excluded side on both calls, also when it then cancels.
        // The first call thus shows that edited lists are dropped without confirmation.
        rechts.removeAll(VerteilungsTypText(5));
        links.append(VerteilungsTypText(5));
        return bestaetigen;
    });
    EXPECT_EQ(BesteVerteilungKandidatenWaehlen("", 1), 0); // cancelled: nothing changes
    EXPECT_EQ(mark[5], 1);
    EXPECT_EQ(titel, "Verteilungstypen für Beste Verteilung");
    EXPECT_EQ(linksTitel, "Ausschließen");
    EXPECT_EQ(rechtsTitel, "Einschließen");
    EXPECT_EQ(linksVorher, QStringList{VerteilungsTypText(3)});
    EXPECT_EQ(rechtsVorher.size(), 20); // the parametric types 1..21

    bestaetigen = true;
    // The result is the number of included types: 20 before, less type 5.
    EXPECT_EQ(BesteVerteilungKandidatenWaehlen("Auswahl", 1), 19);
    EXPECT_EQ(titel, "Auswahl");
    EXPECT_EQ(mark[5], 0);
    EXPECT_EQ(mark[3], 0);
    EXPECT_EQ(mark[4], 1);
    EXPECT_EQ(mark[22], 0); // placeholders never take part
    EXPECT_EQ(mark[38], 1); // outside the parametric group: kept
}

TEST_F(AuswahlDialogeTest, OneEventSampleChoosesExponentialOrWeibull) {
    // The answers are key codes: the characters 1 and 2 select the type of the same number, 27
    // cancels and gives -1.
    const std::pair<Word, Integer> faelle[] = {{u'1', 1}, {u'2', 2}, {27, -1}};
    for (const auto& [antwort, typ] : faelle) {
        Antworten(antwort);
        EXPECT_EQ(EinEreignisVerteilungWaehlen("Probe A"), typ);
    }
    EXPECT_EQ(fragen.last(), "Verteilungsauswahl für Stichproben mit einem Ereignis\r\nProbe A");
}

TEST_F(AuswahlDialogeTest, SampleDescriptionRefusesEmptyRequiredTextsAndStoresOnlyAccepted) {
    // The first answer lacks the unit and is refused with a message; the second one is taken, with
    // the blanks around each text removed.
    QList<QStringList> antworten{{" Lager ", " alt ", ""}, {" Lager ", " neu ", " h "}};
    QStringList texte;
    GrenzenEingabeDialog.installieren([&](QStringList& werte, const QStringList& t, int art) {
        EXPECT_EQ(art, 0);
        texte = t;
        // Ends the repetition: once the answers are used up, the dialog counts as cancelled.
        if (antworten.isEmpty()) return false;
        werte = antworten.takeFirst();
        return true;
    });
    QString beschreibung = "B", kommentar = "K", einheit = "E";
    EXPECT_TRUE(StichprobenkennzeichnungDialog(beschreibung, kommentar, einheit));
    EXPECT_EQ(beschreibung, "Lager");
    EXPECT_EQ(kommentar, "neu");
    EXPECT_EQ(einheit, "h");
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], "Beschreibung und Maßeinheit\r\ndürfen nicht frei bleiben");
    EXPECT_EQ(texte.mid(0, 2), (QStringList{"Stichprobenkennzeichnung", "(" + StichBegrenzungText() + ")"}));
    EXPECT_EQ(texte[3], "Kommentar: ");

    // An empty unit and then cancel: nothing is stored.
    antworten = {{"X", "Y", ""}};
    EXPECT_FALSE(StichprobenkennzeichnungDialog(beschreibung, kommentar, einheit));
    EXPECT_EQ(beschreibung, "Lager");
    EXPECT_EQ(einheit, "h");
}

TEST_F(AuswahlDialogeTest, SaveNameAsksAgainWhenOverwritingIsDeclined) {
    QTemporaryDir dir;
    const QString vorhanden = dir.filePath("alt.txt"), neu = dir.filePath("neu.txt");
    QFile f(vorhanden);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The first name belongs to an existing file and raises the overwrite question, the second is
    // free. That is why two file dialogs but only one message box are expected.
    QStringList antworten{vorhanden, neu}, titel;
    DateiverweisDialog.installieren([&](bool oeffnen, const QString& t, const QString&, const QString& endung,
                                        const QString&, Integer) {
        EXPECT_FALSE(oeffnen);
        EXPECT_EQ(endung, "TXT");
        titel.append(t);
        return antworten.isEmpty() ? QString() : antworten.takeFirst();
    });
    QString datei;
    StichprobendateiNameWaehlen(datei); // the box answers OK, not Yes: overwriting declined
    EXPECT_EQ(datei, neu);
    EXPECT_EQ(titel, QStringList(2, "Stichprobe als Textdatei speichern"));
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_EQ(LetzterStichprobendateiname, neu);
    // The answers are used up, so the handler returns an empty name. The result is emptied, but
    // the remembered file name keeps the last accepted one.
    StichprobendateiNameWaehlen(datei); // cancelled
    EXPECT_TRUE(datei.isEmpty());
    EXPECT_EQ(LetzterStichprobendateiname, neu);
}

TEST_F(AuswahlDialogeTest, TextFileEditorChoice) {
    QTemporaryDir dir;
    // Creates a file of the given size. The QFile closes when the lambda returns, which flushes
    // the data, so the size on disk is right before the check reads it.
    const auto datei = [&dir](const char* name, qint64 groesse) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(groesse, 'x'));
        return f.fileName();
    };
    // One file on each side of the size limit. A file that does not exist is reported as too large
    // as well.
    const QString gross = datei("gross.txt", 70000), klein = datei("klein.txt", 61999);
    const QString fehlt = dir.filePath("fehlt.txt");
    EXPECT_TRUE(DateiFuerEditorZuGross(gross));
    EXPECT_FALSE(DateiFuerEditorZuGross(klein));
    EXPECT_TRUE(DateiFuerEditorZuGross(fehlt));

    struct Fall {
        QString datei;
        // antwort is the key given to the question; vorgabe is the caller's default, which decides
        // only after a cancel: 6 leads to the viewer, 0 does not.
        Word antwort, vorgabe;
        bool ergebnis, gefragt;
    };
    // An empty file name is still followed by the question, but even the answer W then shows
    // nothing and gives false.
    const Fall faelle[] = {
        {gross, u'I', 0, true, false}, // too large: the viewer without a question
        {klein, u'W', 0, true, true},  {klein, u'I', 0, false, true},
        {klein, 27, 6, true, true},    // cancelled: the caller's default
        {klein, 27, 0, false, true},   {QString(), u'W', 0, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString() + " " + std::to_string(f.antwort));
        fragen.clear();
        QStringList gezeigt;
        // The handler refers to the list of this pass, so it has to be installed anew in each
        // pass; TearDown removes the last one.
        DateiAnzeigen.installieren([&gezeigt](const QString& d) { gezeigt.append(d); });
        Antworten(f.antwort);
        EXPECT_EQ(TextdateiBearbeiten(f.datei, f.vorgabe), f.ergebnis);
        EXPECT_EQ(fragen, f.gefragt ? QStringList{"Bearbeitung über ?"} : QStringList{});
        // The viewer gets the file exactly when the result is true; otherwise it must not be
        // called at all.
        EXPECT_EQ(gezeigt, f.ergebnis ? QStringList{f.datei} : QStringList{});
    }
}

} // namespace
