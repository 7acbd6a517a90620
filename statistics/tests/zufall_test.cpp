#include "zufall.h"

#include <gtest/gtest.h>

// First outputs of the reference MT19937 (init_by_array {0x123, 0x234, 0x345, 0x456}) as
// published with the generator by Matsumoto and Nishimura (mt19937ar.out).
TEST(Zufall, MersenneTwisterReferenzfolge) {
    ZufallInitialisieren();
    const Cardinal erwartet[] = {1067595299u, 955945823u, 477289528u, 4107218783u, 4228976476u};
    for (Cardinal e : erwartet) EXPECT_EQ(MTGenerator->val32(), e);
    ZufallFinalisieren();

    // genrand_real2 outputs of the same reference run start with 0.24856570, 0.22257161.
    const Cardinal key[4] = {0x123, 0x234, 0x345, 0x456};
    Tmt19937 mt(key, 3);
    EXPECT_NEAR(mt.real2(), 1067595299.0 / 4294967296.0, 1e-15);
    EXPECT_EQ(mt.Random(0), 0u);
    for (int i = 0; i < 1000; ++i) {
        const double r = mt.real3();
        EXPECT_GT(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
}

TEST(Zufall, LaufzeitGeneratorReproduzierbar) {
    RandomStart = 644;
    ZufallStarten();
    EXPECT_EQ(ZufallSaat, 644u);
    // S1 = (644 * 134775813 + 1) mod 2^32 = 896277653.
    const Extended erster = ZufallWert();
    EXPECT_EQ(ZufallSaat, 896277653u);
    EXPECT_NEAR(static_cast<double>(erster), ZufallSaat / 4294967296.0, 1e-15);
    ZufallStarten();
    EXPECT_EQ(ZufallWert(), erster);
}
