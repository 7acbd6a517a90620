// Start and shutdown order, the start switch "/ID" and the analysis period.
#include "hauptfenster_fixture.h"
#include "homeordner.h"
#include "programmablauf.h"
#include "protokoll.h"
#include "zuletztliste.h"

#include <stdexcept>

namespace {

QString ProtokollText() {
    QFile f(ProgrammprotokollDatei());
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

TEST_F(HauptfensterTest, StepsStartInOrderAndEndInReverseEvenWhenOneThrows) {
    QStringList spur;
    std::vector<TProgrammSchritt> schritte;
    for (const QString name : {"a", "b", "c", "d"})
        schritte.push_back({name, [&spur, name] { spur << "start " + name; },
                            [&spur, name] {
                                spur << "ende " + name;
                                if (name == "c") throw std::runtime_error("kaputt");
                                if (name == "b") throw 7;
                            }});
    schritte[1].start = nullptr; // a step may have no start-up
    ProgrammSchrittEinfuegen(schritte, "c", {"x", [&spur] { spur << "start x"; }, nullptr});
    ProgrammSchritteStarten(schritte);
    ProgrammSchritteBeenden(schritte);
    EXPECT_EQ(spur, (QStringList{"start a", "start x", "start c", "start d", "ende d", "ende c",
                                 "ende b", "ende a"}));
}

TEST_F(HauptfensterTest, ProtocolShowsToolStepThenBodySteps) {
    ProgrammprotokollAnlegen();
    std::vector<TProgrammSchritt> schritte{{"Zintool", ZintoolStart, nullptr}};
    ProgrammSchritteStarten(schritte);
    ProgrammKoerperStarten({});
    const QString text = ProtokollText();
    const qsizetype anfang = text.indexOf("initialization zintool1 - Anfang");
    const qsizetype ende = text.indexOf("initialization zintool1 - Ende");
    const qsizetype beginn = text.indexOf("Verfahrensbeginn");
    const qsizetype actions = text.indexOf("rvActionsResource");
    ASSERT_GE(anfang, 0) << text.toStdString();
    EXPECT_LT(anfang, ende);
    EXPECT_LT(ende, beginn);
    EXPECT_LT(beginn, actions);
}

TEST_F(HauptfensterTest, SwitchIdDeletesExactlyTheTwoFilesAsFirstArgumentOnly) {
    struct Fall {
        QStringList argumente;
        bool geloescht;
    };
    const QString nachbar = HomeVerzeichnis() + "Behalten.ini";
    for (const Fall& f : {Fall{{"/id"}, true}, Fall{{"/ID", "x"}, true}, Fall{{"/iD"}, true},
                          Fall{{"x", "/ID"}, false}, Fall{{}, false}, Fall{{"ID"}, false}}) {
        for (const QString& d : {ProgrammIniDatei(), StichprobenIniDatei(), nachbar}) {
            QFile datei(d);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        }
        StartParameterAuswerten(f.argumente);
        EXPECT_EQ(!QFile::exists(ProgrammIniDatei()), f.geloescht) << f.argumente.join(' ').toStdString();
        EXPECT_EQ(!QFile::exists(StichprobenIniDatei()), f.geloescht);
        EXPECT_TRUE(QFile::exists(nachbar));
    }
    // Missing files are no error.
    StartParameterAuswerten({"/ID"});
    StartParameterAuswerten({"/ID"});
    EXPECT_FALSE(QFile::exists(ProgrammIniDatei()));
    QFile::remove(nachbar);
}

TEST_F(HauptfensterTest, StartFileAndAnalysisPeriod) {
    const QString probe = Datei("probe.txt");
    EXPECT_EQ(StartDatei({probe, "x"}), probe);
    EXPECT_EQ(StartDatei({"/ID"}), "");
    EXPECT_EQ(StartDatei({ordner.path()}), "");
    EXPECT_EQ(StartDatei({}), "");

    struct Fall {
        double start, ende;
        bool geleert;
    };
    for (const Fall& f : {Fall{100, 200, false}, Fall{200, 200, true}, Fall{300, 200, true},
                          Fall{300, 0, false}, Fall{300, -5, false}}) {
        Analysestart = f.start;
        Analyseende = f.ende;
        AnalysezeitraumPruefen();
        EXPECT_EQ(Analysestart == 0 && Analyseende == 0, f.geleert) << f.start << " " << f.ende;
    }
    // At the end the lock is released, so a new start may take it again.
    auto sperre = std::make_unique<QLockFile>(ordner.filePath("sperre.lock"));
    ASSERT_TRUE(sperre->tryLock(0));
    Analysestart = 5;
    Analyseende = 1;
    ProgrammBeenden(sperre);
    EXPECT_FALSE(sperre);
    EXPECT_EQ(Analyseende, 0);
    QLockFile wieder(ordner.filePath("sperre.lock"));
    EXPECT_TRUE(wieder.tryLock(0));
    wieder.unlock();

    // After an update the new program is started only once the lock is free; without one none.
    sperre = std::make_unique<QLockFile>(ordner.filePath("sperre.lock"));
    ASSERT_TRUE(sperre->tryLock(0));
    QStringList gestartet;
    ProgrammStarten.installieren([&](const QString& programm) {
        QLockFile neu(ordner.filePath("sperre.lock"));
        EXPECT_TRUE(neu.tryLock(0));
        gestartet << programm;
        return true;
    });
    EXPECT_FALSE(NeustartNachEnde(sperre, "/opt/durmex/durmex"));
    ProgrammBeenden(sperre);
    EXPECT_FALSE(NeustartNachEnde(sperre, QString()));
    EXPECT_TRUE(NeustartNachEnde(sperre, "/opt/durmex/durmex"));
    ProgrammStarten.zuruecksetzen();
    EXPECT_EQ(gestartet, QStringList{"/opt/durmex/durmex"});
}

} // namespace
