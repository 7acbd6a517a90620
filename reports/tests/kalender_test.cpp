// The analysis calendar without widgets: the storage file (read back by libical as an independent
// parser), damaged files, search, opening reports, the exchange with .ics files and the exports.

#include "datumtext.h"
#include "kalender.h"
#include "nachrichten.h"
#include "rechenanbindung.h"
#include "rechenstatus.h"
#include "reports_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <libical/ical.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC defines this macro under -fsanitize=address. Holding the result in a constant lets the
// memory test ask for it in an ordinary if, so its measuring code is compiled in every build.
constexpr bool kUnterAdressSanitizer = true;
#else
constexpr bool kUnterAdressSanitizer = false;
#endif

namespace {

// Every test gets its own temporary folder, so files of the same name in two tests never meet. The
// file helpers are static, which lets the capture-free lambdas of the export test call lesen.
class KalenderTest : public ReportsTest {
protected:
    QTemporaryDir ordner;
    QString pfad(const QString& name) const { return ordner.filePath(name); }

    // ASSERT_TRUE needs a function returning void and leaves only this helper, not the calling
    // test. The data is flushed when f goes out of scope, so the file is complete once the call
    // returns.
    static void schreiben(const QString& datei, const QByteArray& inhalt) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // A file that cannot be opened gives the same empty array as an empty file, so callers that
    // care about the difference must check for existence as well.
    static QByteArray lesen(const QString& datei) {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Three entries, one of them pointing to a WEIBULL report.
    static void dreiEintraege(TKalenderSpeicher& s) {
        // Other tests rely on the order and wording of these entries: "weibull" occurs in the
        // location of index 1 and the title of index 2, "Gesamtreport" in the messages of index 0
        // and 1. Changing a text or the order changes the expected search hits.
        s.EventAnlegen(QStringLiteral("Lebensdauer Lager"), QStringLiteral("/daten/lager.rtf"),
                       QStringLiteral("Gesamtreport: a.rtf"), DatumZeitInWert(QDate(2026, 3, 2), QTime(8, 15, 0)));
        s.EventAnlegen(QStringLiteral("Pumpe"), QStringLiteral("/daten/WEIBULL_pumpe.rtf"),
                       QStringLiteral("Gesamtreport: b.rtf"), DatumZeitInWert(QDate(2026, 3, 3), QTime(9, 0, 30)));
        s.EventAnlegen(QStringLiteral("Weibull Getriebe"), QStringLiteral("/daten/getriebe.rtf"),
                       QString(), DatumZeitInWert(QDate(2026, 12, 31), QTime(23, 59, 59)));
    }
    // With no box shown the result is an empty string, so a comparison fails normally instead of
    // calling back() on an empty list.
    QString letzteBox() const { return attrappen->boxen.empty() ? QString() : attrappen->boxen.back().text; }
};

// What libical makes of a calendar file: summary, location, description and local start.
struct TLibicalEreignis {
    QString titel, ort, bemerkung;
    QDateTime start;
};
// Date and time fields are taken over as written, without looking at a zone, so the start is right
// only for files that carry local times. Data libical cannot parse gives an empty list. It reads a
// C string, so a NUL byte would end the input early.
std::vector<TLibicalEreignis> MitLibicalLesen(const QByteArray& daten) {
    std::vector<TLibicalEreignis> liste;
    icalcomponent* kalender = icalparser_parse_string(daten.constData());
    if (!kalender) return liste;
    // The component itself remembers the position of the walk, so first and next must use the same
    // kalender and the same kind. The returned texts belong to the component; fromUtf8 copies them
    // before it is freed, and turns a missing property into an empty string.
    for (icalcomponent* e = icalcomponent_get_first_component(kalender, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(kalender, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype t = icalcomponent_get_dtstart(e);
        liste.push_back({QString::fromUtf8(icalcomponent_get_summary(e)),
                         QString::fromUtf8(icalcomponent_get_location(e)),
                         QString::fromUtf8(icalcomponent_get_description(e)),
                         QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second))});
    }
    icalcomponent_free(kalender);
    return liste;
}

TEST_F(KalenderTest, AnEntryHasTheCalendarsLookAndSurvivesARestartAsLibicalReadsIt) {
    TKalenderSpeicher s;
    int meldungen = 0;
    // The callback runs once for each entry created, hence three calls for the three entries.
    s.Geaendert = [&] { ++meldungen; };
    dreiEintraege(s);
    EXPECT_EQ(meldungen, 3);
    EXPECT_EQ(KalenderStatusText(s.Anzahl()), "Data Storage contains 3 events");
    const TKalenderEreignis& e = s.Ereignisse()[1];
    EXPECT_EQ(e.titel, "Pumpe");
    EXPECT_EQ(e.ort, "/daten/WEIBULL_pumpe.rtf");
    // Times are counted in days, so 1/48 is the default length of half an hour.
    EXPECT_DOUBLE_EQ(e.dauer, 1.0 / 48.0);
    EXPECT_EQ(e.farbe, 5353719u);
    EXPECT_FALSE(e.ganzerTag);
    EXPECT_FALSE(e.uid.isEmpty());
    // Two entries must never share a uid, since the exchange with .ics files matches events by it.
    EXPECT_NE(s.Ereignisse()[0].uid, e.uid);

    const QString bin = pfad(QStringLiteral("durmex.BIN"));
    ASSERT_TRUE(KalenderDateiSpeichern(s, bin));
    // A fresh store stands for the restarted program: whatever it holds afterwards can only have
    // come from the file.
    TKalenderSpeicher neu;
    ASSERT_TRUE(KalenderDateiLaden(neu, bin));
    EXPECT_EQ(neu.Ereignisse(), s.Ereignisse());

    const auto libical = MitLibicalLesen(lesen(bin));
    ASSERT_EQ(libical.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(libical[i].titel, s.Ereignisse()[i].titel);
        EXPECT_EQ(libical[i].ort, s.Ereignisse()[i].ort);
        // The third entry starts on 31 December at 23:59:59. A start that gained a second on the
        // way through the floating-point day value would land in the next year, so this also
        // checks the rounding.
        EXPECT_EQ(libical[i].start, WertInDatumZeit(s.Ereignisse()[i].start));
    }
    // A missing file leaves the store as it is.
    EXPECT_FALSE(KalenderDateiLaden(neu, pfad(QStringLiteral("fehlt.BIN"))));
    EXPECT_EQ(neu.Anzahl(), 3);
}

TEST_F(KalenderTest, TextsWithBreaksSeparatorsAndLengthAreEscapedFoldedAndReadBackEqual) {
    // Each ä takes two octets in UTF-8, so this text is 20000 octets long and has to be folded
    // many times without a character being lost or damaged.
    const QString lang = QString(10000, u'ä');
    // The last text is a backslash followed by the letter n. It is written with the backslash
    // doubled, so a reader has to take escapes from left to right; replacing every backslash-n
    // first would turn it into a line break.
    const QStringList texte{QStringLiteral("zwei\nZeilen"), QStringLiteral("a;b,c\\d"),
                            QStringLiteral("Ende mit \\"), lang, QStringLiteral("\\n ist kein Umbruch")};
    TKalenderSpeicher s;
    for (const QString& t : texte)
        s.EventAnlegen(t, t + QStringLiteral("/ort"), t, 46000.5);
    const QByteArray daten = ICalSchreiben(s.Ereignisse());
    for (const QByteArray& zeile : daten.split('\n'))
        EXPECT_LE(zeile.size(), 76) << "75 octets and the CR";
    EXPECT_TRUE(QString::fromUtf8(daten).isValidUtf16());
    std::vector<TKalenderEreignis> gelesen;
    QString fehler;
    ASSERT_TRUE(ICalLesen(daten, gelesen, fehler)) << fehler.toStdString();
    EXPECT_EQ(gelesen, s.Ereignisse());
    const auto libical = MitLibicalLesen(daten);
    ASSERT_EQ(libical.size(), texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        EXPECT_EQ(libical[size_t(i)].titel, texte[i]);
        EXPECT_EQ(libical[size_t(i)].bemerkung, texte[i]);
    }
    // CR LF is one line break.
    EXPECT_EQ(ICalTextLesen(ICalTextMaskieren(QStringLiteral("a\r\nb"))), "a\nb");
}

// Control characters have no form in iCalendar text: NUL, the other C0 characters and DEL are
// left out, the tab stays; what is left reads back equal, through our reader and libical.
TEST_F(KalenderTest, ControlCharactersAreLeftOutSoTheFileReadsBackAsLibicalReadsIt) {
    const struct {
        const char* name;
        QString text;
        QString gelesen;
    } faelle[] = {
        {"NUL", QStringLiteral("vor") + QChar(0) + QStringLiteral("nach"),
         QStringLiteral("vornach")},
        {"C0 und DEL", QStringLiteral("a\u0001b\u001bc\u007fd\u001f"), QStringLiteral("abcd")},
        {"nur Steuerzeichen", QString(QChar(0)) + QChar(7), QString()},
        {"Tab und Umbruch bleiben", QStringLiteral("a\tb\r\nc"), QStringLiteral("a\tb\nc")},
    };
    std::vector<TKalenderEreignis> ereignisse;
    for (const auto& f : faelle) {
        TKalenderEreignis e;
        // The prefix keeps the uid from becoming empty: the case made of control characters alone
        // still reads back as "u".
        e.uid = QStringLiteral("u") + f.text;
        e.titel = e.ort = e.bemerkung = e.syncId = f.text;
        e.start = DatumZeitInWert(QDate(2026, 5, 4), QTime(10, 0, 0));
        ereignisse.push_back(e);
    }
    const QByteArray daten = ICalSchreiben(ereignisse);
    for (qsizetype i = 0; i < daten.size(); ++i) {
        // Where char is signed, UTF-8 octets from 0x80 up would be negative and fail the
        // comparison with 0x20.
        const auto b = static_cast<unsigned char>(daten[i]);
        // CR and LF count only as a pair: a CR needs the LF behind it, an LF the CR before it. At
        // the last byte mid(i, 2) is one byte long, so a lone CR at the end fails too, and i > 0
        // guards the look back.
        const bool zeilenende = (b == '\r' && daten.mid(i, 2) == "\r\n") ||
                                (b == '\n' && i > 0 && daten[i - 1] == '\r');
        ASSERT_TRUE((b >= 0x20 && b != 0x7F) || b == '\t' || zeilenende) << "byte " << i;
    }
    std::vector<TKalenderEreignis> gelesen;
    QString fehler;
    ASSERT_TRUE(ICalLesen(daten, gelesen, fehler)) << fehler.toStdString();
    const auto libical = MitLibicalLesen(daten);
    ASSERT_EQ(gelesen.size(), std::size(faelle));
    ASSERT_EQ(libical.size(), std::size(faelle));
    for (size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(faelle[i].name);
        EXPECT_EQ(gelesen[i].uid, QStringLiteral("u") + faelle[i].gelesen);
        for (const QString& t : {gelesen[i].titel, gelesen[i].ort, gelesen[i].bemerkung,
                                 gelesen[i].syncId, libical[i].titel, libical[i].bemerkung})
            EXPECT_EQ(t, faelle[i].gelesen);
        EXPECT_EQ(gelesen[i].start, ereignisse[i].start);
    }
}

// A value of /proc/self/status in KiB ("VmHWM" the peak resident memory, "VmRSS" the present);
// -1 when unknown.
qint64 ProzessSpeicherKiB(const QByteArray& name) {
    // A line such as "VmRSS:", a tab and "123456 kB" loses its name and colon, is trimmed and
    // split at the blank, which leaves 123456. The colon in the comparison keeps a name from
    // matching a longer one that begins alike.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith(name + ':'))
            return zeile.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Sets the peak resident memory back to the present; false when the system does not allow it.
bool SpeicherSpitzeZuruecksetzen() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // Linux takes the value 5 as the request to reset the peak. Unbuffered matters: a buffered
    // write would report one byte at once, and a refusal by the kernel would go unnoticed.
    return f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && f.write("5") == 1;
}

// Files within the size bound whose lines or events would take far more memory than the file:
// lines are taken one at a time, so runs of tiny lines cost nothing; what is kept is bounded,
// and what exceeds a bound is refused with its reason.
TEST_F(KalenderTest, HostileFilesAreReadInBoundedMemoryOrRefusedWithTheReason) {
    const QByteArray kopf = "BEGIN:VCALENDAR\r\n";
    const QByteArray fuss = "END:VCALENDAR\r\n";
    // One such event is 51 octets, so 10000 of them make a file of about 510 kB. That is below the
    // bound of 1 MB given in the table, so the refusal must come from the memory of the events
    // kept, not from the file size.
    const QByteArray termin = "BEGIN:VEVENT\r\nDTSTART:20260101T100000\r\nEND:VEVENT\r\n";
    const struct {
        const char* name;
        // The folded case has no physical line much above 1000 octets. Joined, its 1100 pieces
        // give about 1100000 octets, more than 1 MB, so the length has to be checked on the
        // unfolded line.
        QByteArray daten;
        qint64 speicher;
        qsizetype termine; // -1: refused
        // A part of the message that must name the reason. It stays empty for accepted files,
        // where it is not looked at.
        const char* grund;
    } faelle[] = {
        {"viele kurze Eigenschaften in einem Termin",
         kopf + "BEGIN:VEVENT\r\nDTSTART:20260101\r\n" + QByteArray("UID:\r\n").repeated(2000000) +
             "SUMMARY:x\r\nEND:VEVENT\r\n" + fuss,
         ICalMaxSpeicher, 1, ""},
        {"viele kurze fremde Zeilen",
         kopf + QByteArray("X:1\r\n").repeated(2000000) + termin + fuss, ICalMaxSpeicher, 1, ""},
        {"tief geschachtelt", kopf + QByteArray("BEGIN:X\r\n").repeated(1000000), ICalMaxSpeicher,
         -1, "geschachtelt"},
        {"Termine über der Speichergrenze", kopf + termin.repeated(10000) + fuss, 1024 * 1024, -1,
         "mehr als 1 MB Speicher"},
        {"gefaltete Zeile über 1 MB",
         kopf + "X-A:" + QByteArray("\r\n " + QByteArray(1000, 'x')).repeated(1100) + "\r\n" + fuss,
         ICalMaxSpeicher, -1, "1 MB"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The list starts with one event, so the checks below also prove that reading replaces the
        // contents: an accepted file must leave just its own event, a refused one nothing.
        std::vector<TKalenderEreignis> e{TKalenderEreignis{}};
        QString fehler;
        const bool gemessen = SpeicherSpitzeZuruecksetzen();
        // The test data of all cases is already in memory here. Subtracting the present size
        // leaves only what the reading itself adds to the peak.
        const qint64 vorher = ProzessSpeicherKiB("VmRSS");
        EXPECT_EQ(ICalLesen(f.daten, e, fehler, f.speicher), f.termine >= 0)
            << fehler.toStdString();
        // Two million lines kept as strings would take well over 100 MB. The address sanitizer
        // holds freed memory back in quarantine, so the peak says nothing under it.
        if (gemessen && vorher > 0 && !kUnterAdressSanitizer) {
            EXPECT_LT(ProzessSpeicherKiB("VmHWM") - vorher, 32 * 1024);
        }
        if (f.termine >= 0) {
            EXPECT_EQ(qsizetype(e.size()), f.termine);
        } else {
            EXPECT_TRUE(e.empty());
            EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.grund))) << fehler.toStdString();
        }
    }
    // The events kept count against the bound with their texts: a long title fills it sooner.
    TKalenderEreignis lang;
    // A QString holds two bytes per character, so each title takes 800000 bytes. Two of them fit
    // into the 2097152 bytes allowed, a third would make 2400000, hence the message "nach 2
    // Terminen".
    lang.titel = QString(400000, u'x');
    std::vector<TKalenderEreignis> e;
    QString fehler;
    EXPECT_FALSE(ICalLesen(ICalSchreiben({lang, lang, lang}), e, fehler, 2 * 1024 * 1024));
    EXPECT_TRUE(fehler.contains(QStringLiteral("nach 2 Terminen"))) << fehler.toStdString();
}

TEST_F(KalenderTest, ADamagedStorageFileIsKeptAsDefektAndGivesAnEmptyCalendar) {
    // Cutting before END:VCALENDAR below leaves a file whose one event is complete. It must be
    // refused all the same, since more events could have followed.
    const QByteArray gut = ICalSchreiben({TKalenderEreignis{}});
    // The "X-A:" in front makes the line four octets longer than the limit, while the file as a
    // whole stays far below the size bound.
    const QByteArray langeZeile = "BEGIN:VCALENDAR\r\nX-A:" + QByteArray(ICalMaxZeilenLaenge, 'x') + "\r\nEND:VCALENDAR\r\n";
    const struct {
        const char* name;
        QByteArray inhalt;
        const char* grund;
    } faelle[] = {
        {"fremd", "Das ist kein Kalender\r\n", "keine iCalendar"},
        {"leer", "", "keine iCalendar"},
        {"abgeschnitten", gut.left(gut.indexOf("END:VCALENDAR")), "unvollständig"},
        {"zeile", langeZeile, "1 MB"},
        {"kein UTF-8", "BEGIN:VCALENDAR\r\nX-A:\xff\xfe\r\nEND:VCALENDAR\r\n", "UTF-8"},
        {"falsches Ende", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nEND:VCALENDAR\r\n", "keine iCalendar"},
        {"schlechte Zeit", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:2026x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", "Beginn"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // All cases use the same name, so from the second case on the .defekt file of the case
        // before is already there and has to be replaced by the new damaged contents.
        const QString bin = pfad(QStringLiteral("k.BIN"));
        schreiben(bin, f.inhalt);
        TKalenderSpeicher s;
        // The store is filled first, because a damaged file has to empty it, whereas a missing
        // file leaves it as it is.
        dreiEintraege(s);
        attrappen->boxen.clear();
        // True although the file is damaged: the calendar goes on with an empty store. False is
        // the answer for a missing file.
        EXPECT_TRUE(KalenderDateiLaden(s, bin));
        EXPECT_EQ(s.Anzahl(), 0);
        ASSERT_EQ(attrappen->boxen.size(), 1u);
        EXPECT_TRUE(letzteBox().contains(QString::fromUtf8(f.grund))) << letzteBox().toStdString();
        EXPECT_TRUE(letzteBox().contains(bin + QStringLiteral(".defekt")));
        EXPECT_FALSE(QFile::exists(bin));
        EXPECT_EQ(lesen(bin + QStringLiteral(".defekt")), f.inhalt);
        // The next save writes a new file and leaves the kept one alone.
        s.EventAnlegen(QStringLiteral("neu"), QString(), QString(), 46000);
        ASSERT_TRUE(KalenderDateiSpeichern(s, bin));
        EXPECT_EQ(lesen(bin + QStringLiteral(".defekt")), f.inhalt);
    }
    // A file above 100 MB is refused before it is read (a sparse file).
    const QString gross = pfad(QStringLiteral("gross.BIN"));
    {
        // The inner block closes the file before it is loaded, and its size is one byte above the
        // limit.
        QFile f(gross);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(ICalMaxDateiGroesse + 1));
    }
    TKalenderSpeicher s;
    EXPECT_TRUE(KalenderDateiLaden(s, gross));
    EXPECT_TRUE(letzteBox().contains(QStringLiteral("100 MB")));
    EXPECT_TRUE(QFile::exists(gross + QStringLiteral(".defekt")));
}

TEST_F(KalenderTest, SearchFindsInCaptionLocationAndMessageAndWrapsAround) {
    TKalenderSpeicher s;
    dreiEintraege(s);
    const auto& e = s.Ereignisse();
    // The index is input and output at once. With true the search starts at the first event, with
    // false behind the event the index names; a hit stores its own position there.
    int index = -1;
    // The location of the second event matches before the caption of the third.
    ASSERT_TRUE(KalenderSuchen(e, QStringLiteral("weibull"), true, index));
    EXPECT_EQ(index, 1);
    ASSERT_TRUE(KalenderSuchen(e, QStringLiteral("weibull"), false, index));
    EXPECT_EQ(index, 2);
    // After the last event the search starts again at the first.
    ASSERT_TRUE(KalenderSuchen(e, QStringLiteral("weibull"), false, index));
    EXPECT_EQ(index, 1);
    // After a hit on the first event "Weiter suchen" goes on with the second.
    ASSERT_TRUE(KalenderSuchen(e, QStringLiteral("gesamtreport"), true, index));
    EXPECT_EQ(index, 0);
    ASSERT_TRUE(KalenderSuchen(e, QStringLiteral("gesamtreport"), false, index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(attrappen->boxen.empty());

    EXPECT_FALSE(KalenderSuchen(e, QString(), true, index));
    EXPECT_EQ(letzteBox(), "Suchtext darf nicht leer sein!");
    EXPECT_FALSE(KalenderSuchen(e, QStringLiteral("Normalverteilung"), false, index));
    EXPECT_EQ(letzteBox(), "Kein passendes Ereignis gefunden!");
    EXPECT_EQ(attrappen->boxen.back().typ, MeldungsTyp::Fehler);
    // Neither the empty search text nor the search without a hit has moved the index, so a later
    // "Weiter suchen" goes on from the last hit.
    EXPECT_EQ(index, 1);
}

TEST_F(KalenderTest, AReportOpensOnlyInsideTheProgramThroughMessage1075) {
    // The second argument tells a click (true) from a direct request (false). A click on an entry
    // whose report exists asks first; a direct request opens it at once but reports a missing
    // file.
    EXPECT_FALSE(EreignisReportOeffnen(nullptr, false));
    EXPECT_EQ(letzteBox(), "Kein Ereignis ausgewählt !");
    TKalenderEreignis e;
    e.ort = pfad(QStringLiteral("fehlt.rtf"));
    EXPECT_FALSE(EreignisReportOeffnen(&e, false));
    EXPECT_EQ(letzteBox(), QStringLiteral("Report\r\n") + e.ort + QStringLiteral("\r\nexistiert nicht !"));
    // A click passes a missing file over silently.
    attrappen->boxen.clear();
    EXPECT_FALSE(EreignisReportOeffnen(&e, true));
    EXPECT_TRUE(attrappen->boxen.empty());
    EXPECT_TRUE(attrappen->alleFenster.empty());

    // Blanks, a semicolon and a tilde would have a meaning in a command line. Here the name
    // travels as plain text in NachrichtDateiName and must arrive unchanged.
    e.ort = pfad(QStringLiteral("report; rm -rf ~.rtf"));
    schreiben(e.ort, "{\\rtf1}");
    // This is the answer to the question "anzeigen ?"; after a No, no message may be sent to a
    // window.
    attrappen->antworten.push_back(MeldungsErgebnis::Nein);
    EXPECT_FALSE(EreignisReportOeffnen(&e, true));
    EXPECT_EQ(letzteBox(), e.ort + QStringLiteral("\r\nanzeigen ?"));
    EXPECT_TRUE(attrappen->alleFenster.empty());
    EXPECT_TRUE(EreignisReportOeffnen(&e, false));
    EXPECT_EQ(attrappen->alleFenster, std::vector<Word>{Nachricht::DateiUebergeben});
    EXPECT_EQ(NachrichtDateiName, e.ort);
}

TEST_F(KalenderTest, EveryExportKindWritesOneRowOrRecordPerEvent) {
    TKalenderSpeicher s;
    dreiEintraege(s);
    // The fourth event carries what could break a format: markup characters for HTML and XML, a
    // line break and a tab for the text table. A badly handled one would change the count or the
    // texts checked at the end.
    s.EventAnlegen(QStringLiteral("<b>&\"\nzwei"), QStringLiteral("a\tb"), QString(), 46000);
    struct {
        const char* datei;
        // Counts the events in the written file. Text, HTML and workbook have a heading row, which
        // is taken off: five rows give 4.
        std::function<int(const QString&)> zaehlen;
    } arten[] = {
        {"k.txt", [](const QString& d) { return int(lesen(d).count("\r\n")) - 1; }},
        {"k.html", [](const QString& d) { return int(lesen(d).count("<tr>")) - 1; }},
        {"k.xml", [](const QString& d) { return int(lesen(d).count("<Event Name=\"Event ")); }},
        {"k.xlsx", [](const QString& d) { return int(ZipTeil(d, "xl/worksheets/sheet1.xml").count("<row ")) - 1; }},
        {"k.ics", [](const QString& d) { return int(MitLibicalLesen(lesen(d)).size()); }},
    };
    for (const auto& a : arten) {
        SCOPED_TRACE(a.datei);
        TKalenderExportArt art{};
        ASSERT_TRUE(KalenderExportArtAusEndung(QString::fromLatin1(a.datei), art));
        QString fehler;
        ASSERT_TRUE(KalenderExportieren(s.Ereignisse(), pfad(QString::fromLatin1(a.datei)), art, fehler))
            << fehler.toStdString();
        EXPECT_EQ(a.zaehlen(pfad(QString::fromLatin1(a.datei))), 4);
    }
    EXPECT_TRUE(lesen(pfad(QStringLiteral("k.txt"))).contains("Event 4\t<b>&\" zwei\ta b\t"));
    EXPECT_TRUE(lesen(pfad(QStringLiteral("k.html"))).contains("&lt;b&gt;&amp;&quot;<br>zwei"));
    TKalenderExportArt art{};
    EXPECT_FALSE(KalenderExportArtAusEndung(QStringLiteral("k.exe"), art));
}

TEST_F(KalenderTest, AnIcsExportImportedGivesEqualEventsAndAgainAddsNothing) {
    TKalenderSpeicher quelle;
    dreiEintraege(quelle);
    const QString ics = pfad(QStringLiteral("termine.ics"));
    QString fehler;
    ASSERT_TRUE(KalenderExportieren(quelle.Ereignisse(), ics, TKalenderExportArt::Ics, fehler));
    TKalenderSpeicher ziel;
    TKalenderAbgleich a;
    // The target is empty, so all three events are new. Each gets the uid from the file as its
    // syncId, the key by which later runs find it again.
    ASSERT_TRUE(KalenderMitIcs(ziel, ics, &a));
    EXPECT_EQ(a.neu, 3);
    ASSERT_EQ(ziel.Anzahl(), 3);
    for (int i = 0; i < 3; ++i) {
        TKalenderEreignis e = ziel.Ereignisse()[size_t(i)];
        EXPECT_EQ(e.syncId, quelle.Ereignisse()[size_t(i)].uid);
        // The source entries were never synchronised and have no syncId. Once it is cleared, the
        // rest of the event must be equal.
        e.syncId.clear();
        EXPECT_EQ(e, quelle.Ereignisse()[size_t(i)]);
    }
    // Every event is now found by its syncId. It counts as changed even when its contents are the
    // same, and the counters describe this run alone, not the sum of both.
    ASSERT_TRUE(KalenderMitIcs(ziel, ics, &a));
    EXPECT_EQ(a.neu, 0);
    EXPECT_EQ(a.geaendert, 3);
    EXPECT_EQ(ziel.Anzahl(), 3);
    // Progress ran with its text.
    bool fortschritt = false;
    for (const auto& g : attrappen->hauptform)
        fortschritt |= g.schrittText == QStringLiteral("Termine werden importiert");
    EXPECT_TRUE(fortschritt);

    // A refused file changes nothing.
    schreiben(ics, "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n");
    // The file breaks off inside an event. It is refused as a whole before the store is touched.
    EXPECT_FALSE(KalenderMitIcs(ziel, ics));
    EXPECT_EQ(ziel.Anzahl(), 3);
    EXPECT_TRUE(letzteBox().contains(QStringLiteral("unvollständig")));
}

TEST_F(KalenderTest, ForeignFilesWithZonesEndsWholeDaysAndAlarmsAreRead) {
    // Deliberately unlike our own output: lines end in LF alone, the zone name appears with and
    // without quotes, and the VTIMEZONE block has no rules, so the offset must be found from the
    // name Europe/Berlin.
    const QByteArray fremd =
        "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//fremd//EN\n"
        "BEGIN:VTIMEZONE\nTZID:Europe/Berlin\nEND:VTIMEZONE\n"
        "BEGIN:VEVENT\nUID:a1\nSUMMARY;LANGUAGE=de:Zone\nDTSTART;TZID=\"Europe/Berlin\":20260701T100000\n"
        "DTEND;TZID=Europe/Berlin:20260701T113000\nBEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:x\n"
        "END:VALARM\nEND:VEVENT\n"
        "BEGIN:VEVENT\nUID:a2\nSUMMARY:Tag\nDTSTART;VALUE=DATE:20260702\nDTEND;VALUE=DATE:20260704\nEND:VEVENT\n"
        "BEGIN:VEVENT\nUID:a3\nSUMMARY:Utc\nDTSTART:20260101T120000Z\nDURATION:P1DT2H\nEND:VEVENT\n"
        "END:VCALENDAR\n";
    std::vector<TKalenderEreignis> e;
    QString fehler;
    ASSERT_TRUE(ICalLesen(fremd, e, fehler)) << fehler.toStdString();
    ASSERT_EQ(e.size(), 3u);
    const QDateTime berlin(QDate(2026, 7, 1), QTime(10, 0), QTimeZone("Europe/Berlin"));
    // Starts are kept in local time. Converting the expected value as well lets the test pass in
    // whatever zone the machine is set to.
    EXPECT_EQ(WertInDatumZeit(e[0].start), berlin.toLocalTime());
    EXPECT_NEAR(e[0].dauer, 1.5 / 24, 1e-9);
    EXPECT_EQ(e[0].bemerkung, QString()) << "the alarm's description is not the event's";
    EXPECT_TRUE(e[1].ganzerTag);
    // DTEND is the first day no longer included: from 2 July to 4 July makes two whole days, not
    // three.
    EXPECT_NEAR(e[1].dauer, 2.0, 1e-9);
    EXPECT_EQ(WertInDatumZeit(e[2].start), QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC).toLocalTime());
    // P1DT2H is one day and two hours, 26 hours in all.
    EXPECT_NEAR(e[2].dauer, 26.0 / 24, 1e-9);
    // A whole day is written back as a date.
    std::vector<TKalenderEreignis> wieder;
    ASSERT_TRUE(ICalLesen(ICalSchreiben(e), wieder, fehler));
    EXPECT_EQ(wieder, e);
}

TEST_F(KalenderTest, WritingToAnIcsFileKeepsItsEventsAndMatchesBySyncId) {
    const QString ics = pfad(QStringLiteral("outlook.ics"));
    schreiben(ics, "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:fremd-1\r\nSUMMARY:Besprechung\r\n"
                   "DTSTART:20260105T090000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    TKalenderSpeicher s;
    dreiEintraege(s);
    TKalenderAbgleich a;
    // Writing to the file also changes the store: each entry written is given its own uid as
    // syncId. The next run therefore updates these entries instead of adding them again.
    ASSERT_TRUE(IcsMitKalender(s, ics, &a));
    EXPECT_EQ(a.neu, 3);
    for (const TKalenderEreignis& e : s.Ereignisse())
        EXPECT_EQ(e.syncId, e.uid);
    s.EventAnlegen(QStringLiteral("vierter"), QString(), QString(), 46100);
    ASSERT_TRUE(IcsMitKalender(s, ics, &a));
    EXPECT_EQ(a.neu, 1);
    EXPECT_EQ(a.geaendert, 3);
    const auto libical = MitLibicalLesen(lesen(ics));
    // One foreign event, three from the first run and one from the second. The foreign one keeps
    // its place at the front.
    ASSERT_EQ(libical.size(), 5u);
    EXPECT_EQ(libical[0].titel, "Besprechung");
    // Back into the calendar: only the foreign entry is new.
    ASSERT_TRUE(KalenderMitIcs(s, ics, &a));
    EXPECT_EQ(a.neu, 1);
    EXPECT_EQ(s.Anzahl(), 5);
}

TEST_F(KalenderTest, ALargeImportShowsProgressAndStopsOnEscWithWhatWasTaken) {
    QByteArray viele = "BEGIN:VCALENDAR\r\n";
    for (int i = 0; i < 100000; ++i)
        viele += "BEGIN:VEVENT\r\nUID:u" + QByteArray::number(i) +
                 "\r\nSUMMARY:Termin\r\nDTSTART:20260101T100000\r\nEND:VEVENT\r\n";
    viele += "END:VCALENDAR\r\n";
    const QString ics = pfad(QStringLiteral("viele.ics"));
    schreiben(ics, viele);
    // 500 answers without a key come before Esc (27), so the abort falls into the running work and
    // not before its start.
    for (int i = 0; i < 500; ++i)
        attrappen->tasten.push_back(0);
    attrappen->tasten.push_back(27);
    TKalenderSpeicher s;
    TKalenderAbgleich a;
    // An abort is not a failure: the call returns true, the events taken so far stay in the store,
    // and the abort shows in abgebrochen and in the global RechenStatus.
    ASSERT_TRUE(KalenderMitIcs(s, ics, &a));
    EXPECT_TRUE(a.abgebrochen);
    EXPECT_EQ(RechenStatus, NutzerAbbruchCode);
    EXPECT_GT(s.Anzahl(), 0);
    EXPECT_LT(s.Anzahl(), 100000);
    // Events are taken in the order of the file, so a partial import begins with its first event.
    EXPECT_EQ(s.Ereignisse().front().uid, "u0");
}

} // namespace
