// Self-logging exceptions: exactly once despite copies, at once or at destruction, previous
// errors, clones.
#include "logausnahme.h"
#include "programmlog.h"

#include <gtest/gtest.h>

namespace {

// Lines of the logger that carry `text`.
int Anzahl(const TLogger& log, const QString& text) {
    int n = 0;
    for (const QString& z : log.BufferTexte())
        n += z.contains(text) ? 1 : 0;
    return n;
}

// Only the pointer to `log` goes into the exception, and the line is written when the last copy
// dies, so the logger must outlive the whole handling.
void Werfen(TLogger& log) {
    throw EHomeGeneric(QStringLiteral("Home weg"), &log);
}

} // namespace

TEST(LogAusnahme, GeworfeneAusnahmeLoggtGenauEinmalNachDerBehandlung) {
    TLogger log;
    try {
        try {
            Werfen(log);
        } catch (const EHomeGeneric& e) {
            EHomeGeneric kopie = e; // copies share the state
            EHomeGeneric nochEine = kopie;
            // Three objects with the same state are alive here and none has written. The bare
            // `throw` passes the original on, while the two copies die during unwinding without
            // logging.
            EXPECT_EQ(Anzahl(log, QStringLiteral("Home weg")), 0);
            throw;
        }
    } catch (const ELogException& e) {
        // The handler catches the base class by reference, yet the name of the derived class
        // survives.
        EXPECT_EQ(e.ClassName(), QStringLiteral("EHomeGeneric"));
        EXPECT_EQ(Anzahl(log, QStringLiteral("Home weg")), 0);
    }
    // The exception object is destroyed when the outer handler ends, so the line can be expected
    // only from here on.
    EXPECT_EQ(Anzahl(log, QStringLiteral("Exception! Meldung: Home weg")), 1);
}

TEST(LogAusnahme, OhneWriteOnDestroySofortUndNurEinmal) {
    TLogger log;
    {
        // With `false` the constructor writes at once. Neither this object nor its copy may add a
        // line when the block ends, so the count stays at 1.
        ELogException e(QStringLiteral("sofort"), &log, false);
        EXPECT_EQ(Anzahl(log, QStringLiteral("sofort")), 1);
        ELogException kopie = e;
    }
    EXPECT_EQ(Anzahl(log, QStringLiteral("sofort")), 1);
}

TEST(LogAusnahme, BenutzerabbruchWarnungMitUndOhnePraefix) {
    TLogger log;
    { EUserAbort sofort(QStringLiteral("Esc"), &log, false); }
    { EUserAbort spaeter(QStringLiteral("Knopf"), &log, true); }
    const QStringList z = log.BufferTexte();
    // Index 0 is a line the logger writes itself on construction, so the two aborts stand at 1 and
    // 2.
    ASSERT_EQ(z.size(), 3);
    EXPECT_TRUE(z.at(1).endsWith(QStringLiteral(" W: Exception! Meldung: Esc")));
    // Only the entry written at destruction carries "Benutzerabbruch: "; the immediate one above
    // has the bare text.
    EXPECT_TRUE(z.at(2).endsWith(QStringLiteral(" W: Exception! Meldung: Benutzerabbruch: Knopf")));
}

TEST(LogAusnahme, VorherigeFehlermeldung) {
    TLogger log;
    const ELogException fremd(QStringLiteral("neu"), std::runtime_error("alt"), &log);
    EXPECT_EQ(fremd.Message(), QStringLiteral("neu\r\n* Vorherige Fehlermeldung (Exceptiontyp: "
                                              "std::runtime_error): alt"));
    // Works on a const object, and keeps `fremd` from adding its own line when the test ends.
    fremd.SetWriteOnDestroy(false);
    {
        const ELogException vorher(QStringLiteral("innen"), &log);
        // Taking over `vorher` appends its text and switches off its logging, although it is
        // passed as const.
        const ELogException aussen(QStringLiteral("aussen"), vorher, &log);
        EXPECT_FALSE(vorher.WriteOnDestroy());
        EXPECT_EQ(aussen.Message(), QStringLiteral("aussen\r\n* Vorherige Fehlermeldung: innen"));
    }
    EXPECT_EQ(Anzahl(log, QStringLiteral("innen")), 1); // only the outer one logged
}

TEST(LogAusnahme, KlonLoggtAllein_AbbruchKlonLoggtDoppelt) {
    TLogger log;
    {
        ELogException quelle(QStringLiteral("geklont"), &log);
        // Cloning hands the duty to log over to the clone, so the pair writes one line.
        auto klon = quelle.Clone();
        EXPECT_FALSE(quelle.WriteOnDestroy());
        EXPECT_TRUE(klon->WriteOnDestroy());
    }
    EXPECT_EQ(Anzahl(log, QStringLiteral("geklont")), 1);
    {
        EUserAbort quelle(QStringLiteral("Abbruchklon"), &log);
        // For a user abort both source and clone still write, hence the count of 2 below.
        auto klon = quelle.Clone();
        EXPECT_EQ(klon->Message(), quelle.Message());
    }
    EXPECT_EQ(Anzahl(log, QStringLiteral("Benutzerabbruch: Abbruchklon")), 2);
}
