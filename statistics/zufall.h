#pragma once
// Random numbers: the run-time generator (a 32-bit linear congruential generator seeded from
// `RandomStart`, so simulations are reproducible) and the MT19937 Mersenne Twister.

#include "basistypen.h"

#include <array>

// Seed option of the simulation; 0 seeds from the clock.
extern Word RandomStart;
// State of the run-time generator.
extern Cardinal ZufallSaat;

// Seeds the run-time generator from `RandomStart` (the clock when it is 0).
void ZufallStarten();
// Next uniform value in [0, 1): S = S * 134775813 + 1 (mod 2^32), value S * 2^-32.
Extended ZufallWert();
// Next integer in [0, n) of the run-time generator (0 for n <= 0).
Integer ZufallGanz(Integer n);

// The reference MT19937 generator (32-bit, initialisation by array).
class Tmt19937 {
public:
    explicit Tmt19937(Cardinal seed);
    // Seeds with the keys 0..h through `init_by_ary`.
    Tmt19937(const Cardinal* keys, Integer h);

    void init_genrand(Cardinal seed);
    void init_by_ary(const Cardinal* keys, Integer h);
    Cardinal val32();
    Cardinal val31() { return val32() >> 1; }
    double real1(); // [0, 1]
    double real2(); // [0, 1)
    double real3(); // (0, 1)
    double res53(); // [0, 1), 53-bit resolution
    // Reseeds; 0 takes the high-resolution clock.
    void Randomize(Cardinal seed);
    // val31 mod n, 0 for n = 0.
    Cardinal Random(Cardinal n);

private:
    Word M = 397;
    Word mti = 625;
    std::array<Cardinal, 624> Mt{};
    bool firsttime = true;
};

extern Tmt19937* MTGenerator;

// Creates `MTGenerator` with the reference key (0x123, 0x234, 0x345, 0x456).
void ZufallInitialisieren();
void ZufallFinalisieren();
