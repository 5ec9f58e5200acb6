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
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
} // namespace

void Random::reseed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = splitmix64(x), b = splitmix64(x);
    s_[0] = uint32_t(a);
    s_[1] = uint32_t(a >> 32);
    s_[2] = uint32_t(b);
    s_[3] = uint32_t(b >> 32);
    ints_.clear();
    floats_.clear();
}

uint32_t Random::next32() {
    const uint32_t result = rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int Random::range(int lo, int hi) {
    if (!ints_.empty()) {
        int v = ints_.front();
        ints_.pop_front();
        return v;
    }
    if (hi <= lo) return lo;
    const uint32_t n = uint32_t(int64_t(hi) - int64_t(lo));
    uint64_t m = uint64_t(next32()) * n;
    uint32_t low = uint32_t(m);
    if (low < n) {
        const uint32_t threshold = (0u - n) % n;
        while (low < threshold) {
            m = uint64_t(next32()) * n;
            low = uint32_t(m);
        }
    }
    return int(int64_t(lo) + int64_t(m >> 32));
}

float Random::range(float lo, float hi) {
    if (!floats_.empty()) {
        float v = floats_.front();
        floats_.pop_front();
        return v;
    }
    const float t = float(next32() >> 8) / 16777215.0f; // 24 bits onto [0, 1]
    return lo + (hi - lo) * t;
}

} // namespace eng
