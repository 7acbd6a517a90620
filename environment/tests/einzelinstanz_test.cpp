// Single instance: a second lock for the same logical program name is refused with the
// message; another name runs; a released lock can be taken again.
#include "dienstattrappen.h"
#include "einzelinstanz.h"

#include <gtest/gtest.h>

namespace {

TEST(Einzelinstanz, SecondInstanceOfTheSameNameIsRefusedAnotherNameRuns) {
    DienstAttrappen fakes;
    const QString name = "durmex_einzeltest.exe";
    std::unique_ptr<QLockFile> erste, zweite, andere;
    ASSERT_TRUE(ErsterAufrufPruefen(erste, true, name));
    ASSERT_TRUE(erste);
    EXPECT_TRUE(fakes.boxen.empty());

    EXPECT_FALSE(ErsterAufrufPruefen(zweite, true, name));
    EXPECT_FALSE(zweite);
    ASSERT_EQ(fakes.boxen.size(), 1u);
    EXPECT_EQ(fakes.boxen[0].text, "Programm \r\nDUR-MEX: KXV Orlenz\r\nläuft bereits !\r\n"
                                   "Es darf nicht mehrmals gestartet werden !");

    EXPECT_TRUE(ErsterAufrufPruefen(andere, true, "durmex_en_einzeltest.exe"));

    // Without the show flag nothing is shown; after the first ends, a new start succeeds.
    EXPECT_FALSE(ErsterAufrufPruefen(zweite, false, name));
    EXPECT_EQ(fakes.boxen.size(), 1u);
    erste.reset();
    EXPECT_TRUE(ErsterAufrufPruefen(zweite, false, name));
}

TEST(Einzelinstanz, LockNameComesFromProductTitleAndLogicalName) {
    EXPECT_EQ(EinzelinstanzName("durmex.exe"), "DUR-MEX: KXV Orlenz_durmex.exe");
    EXPECT_TRUE(EinzelinstanzDatei("durmex.exe").endsWith("/DUR-MEX: KXV Orlenz_durmex.exe.lock"));
}

} // namespace
