// Seeded random source with our own mapping, so a seed gives the same sequence on every standard library.
// Whole numbers come from a half-open range, reals from an inclusive one; tests may script exact values.
#pragma once
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }

    // Restarts the sequence from `seed` and drops any scripted values.
    void reseed(uint64_t seed);

    // Uniform whole number in [lo, hi). Returns lo when hi <= lo. Inline: a slot spin makes a dozen of these.
    int range(int lo, int hi) {
        if (!ints_.empty()) return takeScriptedInt();
        if (hi <= lo) return lo;
        const uint32_t n = uint32_t(int64_t(hi) - int64_t(lo));
        uint64_t m = uint64_t(next32()) * n;
        if (uint32_t(m) < n) m = redraw(m, n);
        return int(int64_t(lo) + int64_t(m >> 32));
    }
    // Uniform real in [lo, hi] (both ends reachable).
    float range(float lo, float hi);

    // The next calls of range(int, int) / range(float, float) return these values, in order, before the
    // generator is used again. Scripted values are returned as given, even outside the asked range.
    void scriptInts(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }
    void scriptFloats(std::initializer_list<float> values) { floats_.insert(floats_.end(), values); }
    bool hasScripted() const { return !ints_.empty() || !floats_.empty(); }

    // Raw 32-bit output of the generator (xoshiro128**).
    uint32_t next32() {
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

private:
    static uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    int takeScriptedInt();
    // Lemire's rejection for the rare low product that would bias the draw.
    uint64_t redraw(uint64_t m, uint32_t n);

    uint32_t s_[4]{};
    std::deque<int> ints_;
    std::deque<float> floats_;
};

} // namespace eng
