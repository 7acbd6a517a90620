/*
 * Two independent generators live here: a 32-bit linear congruential one whose whole state is a
 * global, and a Mersenne Twister object reached through a global pointer. Initialising resets the
 * seed option and state and builds the twister from a fixed key. The congruential generator takes
 * up its seed option only when it is started afterwards, and each of its draws advances the one
 * shared state.
 */
#include "zufall.h"

#include <chrono>

Word RandomStart = 644;
Cardinal ZufallSaat = 0;
Tmt19937* MTGenerator = nullptr;

namespace {

Cardinal UhrSaat() {
    const auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<Cardinal>(t);
}

constexpr int N = 624;

} // namespace

void ZufallStarten() { ZufallSaat = RandomStart == 0 ? UhrSaat() : RandomStart; }

Extended ZufallWert() {
    // The unsigned product wraps modulo 2^32: from state 644 the next state is 896277653, giving
    // about 0.2087.
    ZufallSaat = ZufallSaat * 134775813u + 1u;
    return static_cast<Extended>(ZufallSaat) / 4294967296.0L;
}

Integer ZufallGanz(Integer n) {
    if (n <= 0) return 0;
    ZufallSaat = ZufallSaat * 134775813u + 1u;
    // Scaling by n and keeping the upper 32 bits stays below n; state 896277653 with n = 10 gives
    // 2.
    return static_cast<Integer>((static_cast<std::uint64_t>(ZufallSaat) * static_cast<std::uint64_t>(n)) >> 32);
}

Tmt19937::Tmt19937(Cardinal seed) { init_genrand(seed); }

Tmt19937::Tmt19937(const Cardinal* keys, Integer h) : Tmt19937(19650218u) {
    // The delegated constructor has already filled the state, so the flag stops a second fill;
    // later direct calls refill first.
    firsttime = false;
    init_by_ary(keys, h);
    firsttime = true;
}

void Tmt19937::init_genrand(Cardinal seed) {
    Mt[0] = seed;
    for (int i = 1; i < N; ++i) Mt[i] = 1812433253u * (Mt[i - 1] ^ (Mt[i - 1] >> 30)) + static_cast<Cardinal>(i);
    mti = N;
}

void Tmt19937::init_by_ary(const Cardinal* keys, Integer h) {
    if (firsttime) init_genrand(19650218u);
    // `h` is the highest key index, not the count: 3 means four keys.
    const int laenge = h + 1;
    int i = 1, j = 0;
    for (int k = N > laenge ? N : laenge; k > 0; --k) {
        Mt[i] = (Mt[i] ^ ((Mt[i - 1] ^ (Mt[i - 1] >> 30)) * 1664525u)) + keys[j] + static_cast<Cardinal>(j);
        ++i;
        ++j;
        if (i >= N) {
            Mt[0] = Mt[N - 1];
            i = 1;
        }
        if (j >= laenge) j = 0;
    }
    // `i` carries on from the first loop; restarting it at 1 would change the sequence.
    for (int k = N - 1; k > 0; --k) {
        Mt[i] = (Mt[i] ^ ((Mt[i - 1] ^ (Mt[i - 1] >> 30)) * 1566083941u)) - static_cast<Cardinal>(i);
        ++i;
        if (i >= N) {
            Mt[0] = Mt[N - 1];
            i = 1;
        }
    }
    // A set top bit guarantees a state that is not all zero, which would yield only zeros.
    Mt[0] = 0x80000000u;
}

Cardinal Tmt19937::val32() {
    constexpr Cardinal kMatrixA = 0x9908b0dfu, kOben = 0x80000000u, kUnten = 0x7fffffffu;
    if (mti >= N) {
        if (mti == N + 1) init_genrand(5489u);
        int kk = 0;
        for (; kk < N - M; ++kk) {
            const Cardinal y = (Mt[kk] & kOben) | (Mt[kk + 1] & kUnten);
            Mt[kk] = Mt[kk + M] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
        }
        for (; kk < N - 1; ++kk) {
            const Cardinal y = (Mt[kk] & kOben) | (Mt[kk + 1] & kUnten);
            // `kk` starts at 227 here, so the index starts at 0 and reads words already renewed in
            // this pass.
            Mt[kk] = Mt[kk + (M - N)] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
        }
        const Cardinal y = (Mt[N - 1] & kOben) | (Mt[0] & kUnten);
        Mt[N - 1] = Mt[M - 1] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
        mti = 0;
    }
    Cardinal y = Mt[mti++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

double Tmt19937::real1() { return val32() * (1.0 / 4294967295.0); }
double Tmt19937::real2() { return val32() * (1.0 / 4294967296.0); }
double Tmt19937::real3() { return (static_cast<double>(val32()) + 0.5) * (1.0 / 4294967296.0); }

double Tmt19937::res53() {
    // 27 high bits and 26 high bits combine as a * 2^26 + b, below 2^53.
    const Cardinal a = val32() >> 5, b = val32() >> 6;
    return (a * 67108864.0 + b) * (1.0 / 9007199254740992.0);
}

void Tmt19937::Randomize(Cardinal seed) { init_genrand(seed == 0 ? UhrSaat() : seed); }

Cardinal Tmt19937::Random(Cardinal n) { return n == 0 ? 0 : val31() % n; }

void ZufallInitialisieren() {
    // A new start forgets the seed of the one before.
    RandomStart = 644;
    ZufallSaat = 0;
    static const Cardinal kSchluessel[4] = {0x123, 0x234, 0x345, 0x456};
    delete MTGenerator;
    MTGenerator = new Tmt19937(kSchluessel, 3);
}

void ZufallFinalisieren() {
    delete MTGenerator;
    MTGenerator = nullptr;
}
