// Program log: first lines, wrapping, filters, exceptions, sinks, handler, file and move.
#include "logausnahme.h"
#include "programmlog.h"
#include "textcodec.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Matches the head of a line: three two-digit date parts, the time, one level letter and a colon.
// It is anchored at the start, so continuation lines and the indented lines of a plain logger have
// no head by this measure.
const QRegularExpression
    kKopf(QStringLiteral("^\\d\\d-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ([FWID]): "));

// The level letter of a line with head, or '?'.
QChar Buchstabe(const QString& zeile) {
    const auto m = kKopf.match(zeile);
    return m.hasMatch() ? m.captured(1).at(0) : QChar(u'?');
}

// Works on a copy, because remove() changes the string in place. A line without a head comes back
// unchanged, including its eight leading blanks.
QString OhneKopf(const QString& zeile) {
    return QString(zeile).remove(kKopf);
}

// A sink that collects what the log delivers or, built with `true`, throws on each delivery to
// play a broken control.
class Senke : public TMultiLineControl {
public:
    explicit Senke(bool wirft = false) : wirft_(wirft) {}
    void AddStrings(const QStringList& s) override {
        if (wirft_) throw std::runtime_error("Senke defekt");
        // Lines add up over all deliveries, and Clear() only sets a flag, so `zeilen` shows the
        // whole traffic.
        zeilen += s;
    }
    void Clear() override { geleert = true; }
    QStringList zeilen;
    bool geleert = false;

private:
    bool wirft_;
};

} // namespace

TEST(ProgrammLog, NeuesLogBeginntMitLeerzeileSternenUndStart) {
    TLogFile log;
    const QStringList z = log.BufferTexte();
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z.at(0), QString());
    EXPECT_EQ(z.at(1), QString(100, u'*'));
    EXPECT_EQ(Buchstabe(z.at(2)), u'I');
    EXPECT_EQ(OhneKopf(z.at(2)), QStringLiteral("Loggen gestartet"));
}

TEST(ProgrammLog, LangeZeilenWerdenAnUmbruchzeichenGeteilt) {
    struct Fall {
        const char* name;
        QString text;
        QStringList erwartet;
    };
    // One character over the limit of 100, with a single place to break.
    QString mitBlank(101, u'a');
    mitBlank[59] = u' '; // position 60, counted from 1
    QString ohneUmbruch(150, u'b');
    // The blank at position 5 and the hyphen at position 14 both come too early, so the 150
    // characters stay on one line.
    ohneUmbruch[4] = u' '; // break characters before position 15 do not count
    ohneUmbruch[13] = u'-';
    const QString hundert(100, u'c');
    // The break character stays with the first part: 101 characters become 60 including the blank,
    // then the remaining 41 behind eight blanks of indent.
    const Fall faelle[] = {
        {"genau 100", hundert, {hundert}},
        {"101 mit Blank an 60", mitBlank, {mitBlank.left(60), QString(8, u' ') + mitBlank.mid(60)}},
        {"150 ohne Umbruch", ohneUmbruch, {ohneUmbruch}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TLogFile log;
        // Drops the three start lines, so that the buffer holds just the text under test.
        log.ClearBuffer();
        log.AddLine(f.text, llVerbose, false, true, 0);
        log.Flush();
        EXPECT_EQ(log.BufferTexte(), f.erwartet);
        ASSERT_EQ(log.Buffer().size(), f.erwartet.size());
        // The first piece is an ordinary entry and each further piece is flagged as wrapped. The
        // size check above must abort on a mismatch, or at() could run past the end.
        for (qsizetype i = 0; i < log.Buffer().size(); ++i)
            EXPECT_EQ(log.Buffer().at(i).info.isWrapedLine, i > 0);
    }
}

TEST(ProgrammLog, MehrzeiligeMeldungGibtFortsetzungszeilen) {
    TLogFile log;
    log.ClearBuffer();
    // Both kinds of line end split the message, and only the first part gets a head.
    log.Log(QStringLiteral("erste\r\nzweite\ndritte"));
    const QStringList z = log.BufferTexte();
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(OhneKopf(z.at(0)), QStringLiteral("erste"));
    EXPECT_EQ(z.at(1), QStringLiteral("        zweite"));
    EXPECT_EQ(z.at(2), QStringLiteral("        dritte"));
    EXPECT_TRUE(log.Buffer().at(2).info.isWrapedLine);

    // A plain logger puts its two-blank prefix before head and continuation.
    TLogger einfach(QStringLiteral("Neben"));
    EXPECT_TRUE(einfach.BufferTexte().at(1).startsWith(QStringLiteral("  ")));
    EXPECT_TRUE(einfach.BufferTexte().at(1).endsWith(QStringLiteral("Log für: \"Neben\"")));
}

TEST(ProgrammLog, FilterNachLevelUndId) {
    TLogFile log;
    log.setLogLevel(llWarning);
    log.ClearBuffer();
    log.Log(QStringLiteral("verbose weg"));
    // The third argument forces the line through, although its level is below the limit set above.
    log.Log(QStringLiteral("verbose erzwungen"), 0, true);
    log.LogErr(QStringLiteral("fehler bleibt"));
    // The level would pass, but id 5 is not yet in the filter, so the line is dropped.
    log.LogWarn(QStringLiteral("id 5 weg"), 5);
    log.IdFilter.push_back(5);
    log.LogWarn(QStringLiteral("id 5 im Filter"), 5);
    // Takes id 5 out of the list again, so the next result can come only from the mask.
    log.IdFilter = {0};
    // The mask is compared bit by bit: 5 is 101 in binary and shares the bit of 4, while 2 is 010
    // and doesn't, so id 2 is dropped.
    log.SetIdMask(4);
    log.LogWarn(QStringLiteral("id 5 per Maske"), 5);
    log.LogWarn(QStringLiteral("id 2 weg"), 2);
    QStringList texte;
    for (const QString& z : log.BufferTexte())
        texte.append(OhneKopf(z));
    EXPECT_EQ(texte,
              (QStringList{QStringLiteral("verbose erzwungen"), QStringLiteral("fehler bleibt"),
                           QStringLiteral("id 5 im Filter"), QStringLiteral("id 5 per Maske")}));
}

TEST(ProgrammLog, AusnahmenAlsWarnungOderFehler) {
    TLogFile log;
    log.ClearBuffer();
    {
        EUserAbort abbruch(QStringLiteral("gestoppt"), &log, true);
        log.LogException(abbruch);
        // LogException has already written the abort. Without this, the destructor would log it
        // again at the end of the block and the count of 3 would fail.
        abbruch.SetWriteOnDestroy(false);
    }
    // An ordinary exception is logged as an error, with the place on the head line and its message
    // on a continuation line.
    log.LogException(std::runtime_error("kaputt"), QStringLiteral("TTest.Lauf"));
    const QStringList z = log.BufferTexte();
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(Buchstabe(z.at(0)), u'W');
    EXPECT_EQ(OhneKopf(z.at(0)), QStringLiteral("Exception! Meldung: Benutzerabbruch: gestoppt"));
    EXPECT_EQ(Buchstabe(z.at(1)), u'F');
    EXPECT_EQ(OhneKopf(z.at(1)), QStringLiteral("Exception in TTest.Lauf!"));
    EXPECT_EQ(z.at(2), QStringLiteral("        * Fehlermeldung: kaputt"));
}

TEST(ProgrammLog, SenkenUndHandlerStoerenDasLoggenNicht) {
    TLogFile log;
    auto gut = std::make_shared<Senke>();
    auto schlecht = std::make_shared<Senke>(true);
    log.AddMultiLineControl(gut);
    log.AddMultiLineControl(schlecht);
    int aufrufe = 0;
    // The handler always throws. Its failure is itself logged, so the log has to drop the handler
    // first or that new line would call it again.
    log.OnAppendLog = [&](const QStringList&) {
        ++aufrufe;
        throw std::runtime_error("Handler defekt");
    };
    log.ClearBuffer();
    log.Log(QStringLiteral("eins"));
    log.Log(QStringLiteral("zwei"));
    // The second message no longer reaches the handler, since it was removed after its first
    // failure.
    EXPECT_EQ(aufrufe, 1);
    EXPECT_FALSE(log.OnAppendLog);
    // Only the local pointer is left, so the log has released the broken sink.
    EXPECT_EQ(schlecht.use_count(), 1); // dropped by the log
    const QStringList z = log.BufferTexte();
    ASSERT_EQ(z.size(), 4); // eins, handler error (head + continuation), zwei: none twice
    EXPECT_EQ(OhneKopf(z.at(0)), QStringLiteral("eins"));
    EXPECT_EQ(OhneKopf(z.at(1)), QStringLiteral("LogFile: Exception in Routine für OnAppendLog: "));
    EXPECT_EQ(z.at(2), QStringLiteral("        Handler defekt"));
    EXPECT_EQ(OhneKopf(z.at(3)), QStringLiteral("zwei"));
    // The working sink receives all four lines, the report about the handler included, despite its
    // broken neighbour.
    EXPECT_EQ(gut->zeilen.size(), 4);

    bool geleert = false;
    log.OnClearBuffer = [&] { geleert = true; };
    log.ClearBuffer();
    EXPECT_TRUE(geleert);
    EXPECT_TRUE(gut->geleert);
    EXPECT_TRUE(log.Buffer().isEmpty());
}

TEST(ProgrammLog, BlockloggerSchreibtBeimFreigeben) {
    TLogFile log;
    log.ClearBuffer();
    {
        // The block logger gathers its lines and passes them on when the pointer is released, so
        // the inner scope decides when they appear.
        auto block = log.GetMultiLineLogger(llError, 7, false);
        block->Log(QStringLiteral("Kopf"));
        block->Log(QStringList{QStringLiteral("a"), QStringLiteral("b")});
        EXPECT_TRUE(log.Buffer().isEmpty());
    }
    const QStringList z = log.BufferTexte();
    // The separate calls arrive as one message: "Kopf" gets the head with the level letter, "a"
    // and "b" become continuation lines.
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(Buchstabe(z.at(0)), u'F');
    EXPECT_EQ(z.at(2), QStringLiteral("        b"));
    EXPECT_EQ(log.Buffer().at(0).info.id, 0u); // the block carries id 0
}

TEST(ProgrammLog, LogdateiUndUmzugDesHomeverzeichnisses) {
    // Declared before the log and so destroyed after it, which lets the log finish with its file
    // before the directories are deleted.
    QTemporaryDir alt, neu;
    TLogFile log;
    // Setting a name writes the waiting lines to the file and empties the buffer.
    log.SetFileName(alt.path() + QStringLiteral("/sub.log"));
    EXPECT_TRUE(log.Buffer().isEmpty()); // went into the file
    log.Log(QStringLiteral("in alter Datei"));

    // Giving up the file name lets the file be moved. Until a new one is set, lines collect in the
    // buffer.
    log.BeforeChangingHomeDir(alt.path());
    EXPECT_TRUE(log.FileName().isEmpty());
    log.Log(QStringLiteral("waehrend des Umzugs"));
    QDir().rename(alt.path() + QStringLiteral("/sub.log"), neu.path() + QStringLiteral("/sub.log"));
    // Must follow the rename: it attaches the same file name to the new directory and appends the
    // lines kept meanwhile to the moved file.
    log.AfterChangingHomeDir(neu.path());
    EXPECT_EQ(log.FileName(), neu.path() + QStringLiteral("/sub.log"));

    QString inhalt;
    ASSERT_TRUE(TextDateiLesen(log.FileName(), inhalt));
    // The start lines lead the file, so lines logged before a name was known are neither lost nor
    // put out of order.
    EXPECT_TRUE(
        inhalt.startsWith(QStringLiteral("\r\n") + QString(100, u'*') + QStringLiteral("\r\n")));
    // One text from each phase: before the move, during it, and the log's own note about the new
    // directory.
    for (const char* text : {"in alter Datei", "waehrend des Umzugs", "Neues Home-Verzeichnis: "})
        EXPECT_TRUE(inhalt.contains(QString::fromUtf8(text))) << text;

    // A name made of blanks counts as no name: logging goes back to the buffer, beginning with a
    // warning.
    log.SetFileName(QStringLiteral("  "));
    EXPECT_TRUE(log.FileName().isEmpty());
    ASSERT_FALSE(log.Buffer().isEmpty());
    EXPECT_EQ(Buchstabe(log.BufferTexte().at(0)), u'W');
    EXPECT_TRUE(log.BufferTexte().at(0).contains(QStringLiteral("kein Dateiname")));
}
