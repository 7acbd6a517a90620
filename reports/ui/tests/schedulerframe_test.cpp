// The analysis calendar frame offscreen: creation with its storage file and status, the calendar
// entry of the main window (question, hidden frame, information box), search, report display,
// views, switches, export and synchronisation through the frame's commands.
#include "datetimedlg.h"
#include "datumtext.h"
#include "homeordner.h"
#include "kxvcalendar.h"
#include "meldung.h"
#include "nachrichten.h"
#include "rechenstatus.h"
#include "schedulerframe.h"
#include "ui_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// One recorded call of the designation question. The order of the members matters, since the
// handler in `SetUp` fills them by position as `{t, h, b, v}`.
struct TAbfrage {
    QString titel, hinweis, beschriftung, vorgabe;
};

// Fixture for the calendar frame. Frames made by `Frame()` are children of `behaelter` and go with
// it, so the tests keep plain pointers and delete nothing themselves.
class SchedulerFrameTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The number at the end of a frame's object name comes from this counter. Without the
        // reset, "Shedulerframe1" would depend on the tests that ran before.
        SchedulerFrameZaehler = 0;
        ASSERT_TRUE(ordner.isValid());
        // The creator loads this file when it exists, so a leftover would add its events to the
        // counts the tests expect.
        QFile::remove(KalenderSpeicherPfad());
        // Stands in for the input dialog: the texts of the question are kept in `abfragen` and
        // `antwort` is returned as the user's input. An empty `antwort`, the initial state, acts
        // like a question left without a designation.
        KalenderEingabeAbfrage.installieren(
            [this](const QString& t, const QString& h, const QString& b, const QString& v) {
                abfragen.push_back({t, h, b, v});
                return antwort;
            });
    }
    void TearDown() override {
        QFile::remove(KalenderSpeicherPfad());
        SchedulerFrameZaehler = 0;
        StatusZuruecksetzen(); // "Synchronisation beenden" leaves the user abort
        UiTest::TearDown();
    }
    // A frame on the container with its storage file in the test folder.
    TSchedulerBasisFrame* Frame() {
        // The creator hands the new frame back through its first argument, so `f` is null only
        // until the next call.
        TSchedulerBasisFrame* f = nullptr;
        SchedulerFrameErzeugen(f, nullptr, &behaelter);
        behaelter.resize(1000, 600);
        behaelter.show();
        return f;
    }
    // Writes a file into the temporary folder and returns its full path. The local `QFile` closes
    // on return, so the content is on disk before the caller uses the path. The default content is
    // a bare RTF group, enough where only the path counts.
    QString Datei(const QString& name, const QByteArray& inhalt = "{\\rtf1}") {
        const QString pfad = ordner.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
    // Accepts the next file dialog with `datei`.
    void dateiWaehlen(const QString& datei) {
        // Has to be called before the command that opens the dialog, because the command comes
        // back only after the dialog has ended. Other kinds of dialog are left alone by the
        // handler.
        fuehren([datei](QDialog& d) {
            if (auto* f = qobject_cast<QFileDialog*>(&d)) {
                f->selectFile(datei);
                // `QFileDialog` declares `done` as protected while `QDialog` has it public, hence
                // the cast. The call is virtual, so the file dialog's own version still runs.
                static_cast<QDialog*>(f)->done(QDialog::Accepted);
            }
        });
    }
    // Gives an empty string when no box was shown. A comparison then fails in the normal way,
    // where `back()` on an empty vector would be undefined.
    QString letzteBox() const { return dienste.boxen.empty() ? QString() : dienste.boxen.back().text; }

    QWidget behaelter;
    QTemporaryDir ordner;
    std::vector<TAbfrage> abfragen;
    QString antwort;
};

TEST_F(SchedulerFrameTest, TheCreatorLoadsTheStorageFileAndTheStatusFollowsEveryChange) {
    {
        // The file has to exist before the frame is created, because it is read during creation.
        // Its event is dated now, so it also counts in the day view: 1 from the file and 2 entered
        // make the 3 rows checked below.
        TKalenderSpeicher s;
        s.EventAnlegen(QStringLiteral("alt"), QString(), QString(), JetztWert());
        ASSERT_TRUE(KalenderDateiSpeichern(s, KalenderSpeicherPfad()));
    }
    TSchedulerBasisFrame* f = Frame();
    EXPECT_EQ(f->objectName(), "Shedulerframe1");
    EXPECT_EQ(f->property("HelpContext").toInt(), 42);
    EXPECT_EQ(f->parentWidget(), &behaelter);
    EXPECT_EQ(f->StatusText(), "Data Storage contains 1 events");
    f->EventAnlegen(QStringLiteral("a"), QString(), QString(), JetztWert());
    f->EventAnlegen(QStringLiteral("b"), QString(), QString(), JetztWert());
    EXPECT_EQ(f->StatusText(), "Data Storage contains 3 events");
    // Today's events are listed in the day view.
    EXPECT_EQ(f->Liste->topLevelItemCount(), 3);
    EXPECT_EQ(f->SyncFeld(), "SyncIDField");
    // Before a search there is no hit. -1 keeps that apart from index 0, which is the first event.
    EXPECT_EQ(f->SuchIndex, -1);
    // A second parent of its own shows that the number in the object name runs on over the frames,
    // whichever container they sit in.
    QWidget* zweiter = new QWidget(&behaelter);
    TSchedulerBasisFrame* g = nullptr;
    SchedulerFrameErzeugen(g, nullptr, zweiter);
    EXPECT_EQ(g->objectName(), "Shedulerframe2");
}

TEST_F(SchedulerFrameTest, ACalendarEntryAsksEntersSavesAndReports) {
    TSchedulerBasisFrame* f = Frame();
    const QString report = Datei(QStringLiteral("gesamt.rtf"));
    // The odd seconds are there for the check of `start` further down: the value must come back to
    // the second after its way through a floating-point day count.
    const TDateTime datum = DatumZeitInWert(QDate(2026, 12, 16), QTime(6, 0, 56));
    // An empty designation enters nothing and saves nothing.
    antwort.clear();
    // The `true` asks for the question and the closing box. The call returns false when the answer
    // is empty, and neither the storage nor the file may change.
    EXPECT_FALSE(KalendereintragAnlegen(f, QStringLiteral("Gesamtreport DURMEX"), report, true,
                                        QStringLiteral("Gesamtreport: gesamt.rtf"), datum));
    // An assertion that ends the test, because the next lines read element 0.
    ASSERT_EQ(abfragen.size(), 1u);
    EXPECT_EQ(abfragen[0].titel, "Analysebezeichnung anpassen");
    EXPECT_EQ(abfragen[0].beschriftung, "Analysebezeichnung:");
    EXPECT_EQ(abfragen[0].vorgabe, "Gesamtreport DURMEX");
    // The hint joins the caller's text, the point in time and the report path, separated by
    // carriage return and line feed.
    EXPECT_EQ(abfragen[0].hinweis, QStringLiteral("Gesamtreport: gesamt.rtf\r\nZeitpunk: ") +
                                       RegionalDatumZeitText(datum) + QStringLiteral("\r\nReport: ") + report);
    EXPECT_EQ(f->SchedulerStorage.Anzahl(), 0);
    EXPECT_FALSE(QFile::exists(KalenderSpeicherPfad()));
    EXPECT_TRUE(dienste.boxen.empty());

    antwort = QStringLiteral("X");
    EXPECT_TRUE(KalendereintragAnlegen(f, QStringLiteral("Gesamtreport DURMEX"), report, true,
                                       QStringLiteral("Gesamtreport: gesamt.rtf"), datum));
    ASSERT_EQ(f->SchedulerStorage.Anzahl(), 1);
    const TKalenderEreignis& e = f->SchedulerStorage.Ereignisse()[0];
    EXPECT_EQ(e.titel, "X");
    EXPECT_EQ(e.ort, report);
    // Durations are fractions of a day: 24 hours / 48 is half an hour.
    EXPECT_DOUBLE_EQ(e.dauer, 1.0 / 48.0);
    EXPECT_EQ(e.farbe, 5353719u);
    EXPECT_EQ(WertInDatumZeit(e.start), QDateTime(QDate(2026, 12, 16), QTime(6, 0, 56)));
    TKalenderSpeicher gespeichert;
    ASSERT_TRUE(KalenderDateiLaden(gespeichert, KalenderSpeicherPfad()));
    // Read back through a separate storage object, which proves that the entry was on disk when
    // the function returned and that its fields survive the format.
    EXPECT_EQ(gespeichert.Ereignisse(), f->SchedulerStorage.Ereignisse());
    // Exactly one box over both calls, so the refused entry above has added none.
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].typ, MeldungsTyp::Information);
    EXPECT_EQ(letzteBox(), QStringLiteral("Kalendereintrag für\r\nX\r\n") + report +
                               QStringLiteral("\r\nGesamtreport: gesamt.rtf\r\nvom ") + RegionalDatumZeitText(datum) +
                               QStringLiteral("\r\nerfolgt"));
}

TEST_F(SchedulerFrameTest, WithoutAFrameAHiddenOneReadsAndWritesTheStorageFile) {
    const QString report = Datei(QStringLiteral("einzel.rtf"));
    // With no frame and `false` as the switch, the given designation is taken unchanged and the
    // user sees neither question nor box.
    EXPECT_TRUE(KalendereintragAnlegen(nullptr, QStringLiteral("Einzelreport DURMEX"), report, false,
                                       QString(), 46000));
    EXPECT_TRUE(KalendereintragAnlegen(nullptr, QStringLiteral("Einzelreport DURMEX"), report, false,
                                       QString(), 46001));
    EXPECT_TRUE(abfragen.empty());
    EXPECT_TRUE(dienste.boxen.empty());
    TKalenderSpeicher s;
    ASSERT_TRUE(KalenderDateiLaden(s, KalenderSpeicherPfad()));
    // The second call can only arrive at two events by reading the first one back from the file.
    // If the hidden frame started empty, its save would leave just one.
    ASSERT_EQ(s.Anzahl(), 2);
    EXPECT_EQ(s.Ereignisse()[1].titel, "Einzelreport DURMEX");
}

TEST_F(SchedulerFrameTest, SearchGoesToTheHitAndTheReportOpensThroughMessage1075) {
    TSchedulerBasisFrame* f = Frame();
    const QString weibull = Datei(QStringLiteral("WEIBULL.rtf"));
    // The hit is deliberately the second event, so that index 1 can't be confused with a search
    // that stops at the start.
    f->EventAnlegen(QStringLiteral("Lager"), Datei(QStringLiteral("lager.rtf")), QString(),
                    DatumZeitInWert(QDate(2026, 3, 2), QTime(10, 0)));
    f->EventAnlegen(QStringLiteral("Pumpe"), weibull, QString(), DatumZeitInWert(QDate(2026, 5, 7), QTime(11, 0)));
    // Nothing is selected yet, so the button answers with a message and no report is passed on.
    f->findChild<QPushButton*>(QStringLiteral("Analysereport anzeigen"))->click();
    EXPECT_EQ(letzteBox(), "Kein Ereignis ausgewählt !");

    // The lower-case text occurs neither in the designation "Pumpe" nor in a description. The hit
    // therefore proves that the search covers the report path and ignores case.
    f->SuchFeld->setText(QStringLiteral("weibull"));
    f->findChild<QPushButton*>(QStringLiteral("Neue Suche"))->click();
    EXPECT_EQ(f->SuchIndex, 1);
    EXPECT_EQ(f->GewaehlterTag(), QDate(2026, 5, 7));
    ASSERT_NE(f->AusgewaehltesEreignis(), nullptr);
    EXPECT_EQ(f->AusgewaehltesEreignis()->ort, weibull);
    f->findChild<QPushButton*>(QStringLiteral("Analysereport anzeigen"))->click();
    // The report is not opened by the frame itself: the message goes to the windows, and the path
    // travels beside it in the global `NachrichtDateiName`.
    EXPECT_EQ(dienste.alleFenster, std::vector<Word>{Nachricht::DateiUebergeben});
    EXPECT_EQ(NachrichtDateiName, weibull);
    // The only hit again after the last event.
    f->findChild<QPushButton*>(QStringLiteral("Weiter suchen"))->click();
    EXPECT_EQ(f->SuchIndex, 1);
    f->SuchFeld->clear();
    f->findChild<QPushButton*>(QStringLiteral("Weiter suchen"))->click();
    EXPECT_EQ(letzteBox(), "Suchtext darf nicht leer sein!");
}

TEST_F(SchedulerFrameTest, ViewsListTheirDaysAndTheSwitchesAct) {
    TSchedulerBasisFrame* f = Frame();
    // Four events at 9:00 on 3 June, one on the 4th and one on the 20th. With the 22:00 event
    // below, the 3rd has five and the month seven, from which the numbers further down follow.
    for (int tag : {3, 3, 3, 3, 4, 20})
        f->EventAnlegen(QStringLiteral("T%1").arg(tag), QString(), QString(),
                        DatumZeitInWert(QDate(2026, 6, tag), QTime(9, 0)));
    f->EventAnlegen(QStringLiteral("Nacht"), QString(), QString(), DatumZeitInWert(QDate(2026, 6, 3), QTime(22, 0)));
    f->TagWaehlen(QDate(2026, 6, 3));
    EXPECT_EQ(f->Gelistet().size(), 5u);
    f->Schalter(QStringLiteral("Nur Arbeitszeit"))->setChecked(true);
    // The event at 22:00 drops out: 5 - 1 = 4.
    EXPECT_EQ(f->Gelistet().size(), 4u);
    f->Befehl(QStringLiteral("Woche"));
    // 3 June 2026 is a Wednesday, so its week holds the five events of the 3rd and the one of the
    // 4th. The switch is still on, yet the late event counts again.
    EXPECT_EQ(f->Gelistet().size(), 6u) << "work time belongs to the day views";
    f->Befehl(QStringLiteral("Monatsansicht"));
    EXPECT_EQ(f->Ansicht(), TKalenderAnsicht::Monat);
    // At most three events a day, then one line for the rest.
    EXPECT_EQ(f->Gelistet().size(), 5u);
    // Three of the five events on the 3rd plus one each on the 4th and 20th are 5. The sixth row
    // is the line for the rest, which `Gelistet` doesn't count.
    EXPECT_EQ(f->Liste->topLevelItemCount(), 6);
    f->EreignisseProTag->setValue(20);
    EXPECT_EQ(f->Gelistet().size(), 7u);
    f->Befehl(QStringLiteral("Jahresansicht"));
    EXPECT_EQ(f->Gelistet().size(), 7u);
    // Changing the view keeps the day chosen with `TagWaehlen`.
    EXPECT_EQ(f->AnchorDate, QDate(2026, 6, 3));

    f->Schalter(QStringLiteral("Kalenderleiste"))->setChecked(false);
    EXPECT_FALSE(f->DateNavigator->isVisibleTo(f));
    f->Schalter(QStringLiteral("Zusatzinfos"))->setChecked(false);
    EXPECT_FALSE(f->Memo->isVisibleTo(f));
    // Plays the user in the date dialog: sets the date and closes with 1, the value of
    // `QDialog::Accepted`.
    fuehren([](QDialog& d) {
        auto* k = qobject_cast<TFormCalendar*>(&d);
        ASSERT_NE(k, nullptr);
        k->SelectedDateTime = DatumZeitInWert(QDate(2027, 1, 15));
        d.done(1);
    });
    EXPECT_TRUE(f->Befehl(QStringLiteral("Gehe zu Datum...")));
    EXPECT_EQ(f->GewaehlterTag(), QDate(2027, 1, 15));
    // `Befehl` tells by its result whether it acted. This command gives false.
    EXPECT_FALSE(f->Befehl(QStringLiteral("Layout-Editor")));
}

TEST_F(SchedulerFrameTest, ExportAndSynchronisationRunThroughTheFileDialogs) {
    TSchedulerBasisFrame* f = Frame();
    f->EventAnlegen(QStringLiteral("a"), QString(), QString(), 46000);
    f->EventAnlegen(QStringLiteral("b"), QString(), QString(), 46001);
    const QString ics = ordner.filePath(QStringLiteral("k.ics"));
    // Queued before the click, since the export opens its file dialog from inside the click.
    dateiWaehlen(ics);
    f->findChild<QPushButton*>(QStringLiteral("Nav Outlook"))->click();
    ASSERT_TRUE(QFile::exists(ics));
    const QString txt = ordner.filePath(QStringLiteral("k.txt"));
    dateiWaehlen(txt);
    f->Befehl(QStringLiteral("TEXT"));
    ASSERT_TRUE(QFile::exists(txt));

    TSchedulerBasisFrame* g = nullptr;
    QWidget zweiter;
    SchedulerFrameErzeugen(g, nullptr, &zweiter);
    // Gives the second frame a storage file of its own, apart from the one both frames were
    // created with.
    g->SpeicherDatei = ordner.filePath(QStringLiteral("g.BIN"));
    dateiWaehlen(ics);
    g->Befehl(QStringLiteral("Kalender mit Outlook"));
    EXPECT_EQ(g->SchedulerStorage.Anzahl(), 2);
    EXPECT_EQ(g->StatusText(), "Data Storage contains 2 events");
    EXPECT_FALSE(g->SyncBeendenKnopf->isEnabled());
    // The same file once more: the count stays at 2, so events that came in before are recognised
    // and not entered twice.
    dateiWaehlen(ics);
    g->Befehl(QStringLiteral("Kalender mit Outlook"));
    EXPECT_EQ(g->SchedulerStorage.Anzahl(), 2);
    // Works without a running synchronisation too. It changes a global status, which is why
    // `TearDown` resets it for the tests that follow.
    g->Befehl(QStringLiteral("Synchronisation beenden"));
    EXPECT_TRUE(g->SyncEnde);
    EXPECT_EQ(RechenStatus, 97);
}

} // namespace
