// xoshiro128** seeded through splitmix64; Lemire's bounded draw for whole numbers.
#include "engine/random.h"

namespace eng {
namespace {
uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

Generator::Generator(uint64_t seed) {
    uint64_t x = seed;
    // Each call advances x and the mix is one-to-one, so a and b differ and the state is never all
    // zero, which xoshiro could not leave.
    uint64_t a = splitmix64(x), b = splitmix64(x);
    s_[0] = uint32_t(a);
    s_[1] = uint32_t(a >> 32);
    s_[2] = uint32_t(b);
    s_[3] = uint32_t(b >> 32);
}

void Random::reseed(uint64_t seed) {
    gen_ = Generator(seed);
    ints_.clear();
    floats_.clear();
}

int Random::takeScriptedInt() {
    // Needs a non-empty list; range(int, int) checks that first.
    const int v = ints_.front();
    ints_.pop_front();
    return v;
}

float Random::range(float lo, float hi) {
    if (!floats_.empty()) {
        float v = floats_.front();
        floats_.pop_front();
        return v;
    }
    // For range(2.0f, 4.0f), a 24-bit value of 0 gives 2 and 16777215 gives 4.
    const float t = float(next32() >> 8) / 16777215.0f; // 24 bits onto [0, 1]
    return lo + (hi - lo) * t;
}

} // namespace eng
