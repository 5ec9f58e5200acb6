// Seeded random source with our own mapping, so a seed gives the same sequence on every standard library.
// Whole numbers come from a half-open range, reals from an inclusive one; tests may script exact values.
#pragma once
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace eng {

// The generator (xoshiro128** seeded through splitmix64) and its mapping onto whole numbers, as a plain value.
// A loop that draws many numbers may draw from a local copy and put it back: the copy stays in registers
// where a shared one goes through memory on every number.
class Generator {
public:
    explicit Generator(uint64_t seed = 1);

    // Uniform whole number in [lo, hi); lo when hi <= lo.
    int range(int lo, int hi) {
        if (hi <= lo) return lo;
        const uint32_t n = uint32_t(int64_t(hi) - int64_t(lo));
        uint64_t m = uint64_t(next32()) * n;
        if (uint32_t(m) < n) { // Lemire's rejection for the rare low product that would bias the draw
            const uint32_t threshold = (0u - n) % n;
            while (uint32_t(m) < threshold) m = uint64_t(next32()) * n;
        }
        return int(int64_t(lo) + int64_t(m >> 32));
    }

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

    uint32_t s_[4]{};
};

class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }

    // Restarts the sequence from `seed` and drops any scripted values.
    void reseed(uint64_t seed);

    // Uniform whole number in [lo, hi). Returns lo when hi <= lo. Inline: a slot spin makes a dozen of these.
    int range(int lo, int hi) {
        if (!ints_.empty()) return takeScriptedInt();
        return gen_.range(lo, hi);
    }
    // Uniform real in [lo, hi] (both ends reachable).
    float range(float lo, float hi);

    // The next calls of range(int, int) / range(float, float) return these values, in order, before the
    // generator is used again. Scripted values are returned as given, even outside the asked range.
    void scriptInts(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }
    void scriptFloats(std::initializer_list<float> values) { floats_.insert(floats_.end(), values); }
    bool hasScripted() const { return !ints_.empty() || !floats_.empty(); }
    bool hasScriptedInts() const { return !ints_.empty(); }

    // Raw 32-bit output of the generator.
    uint32_t next32() { return gen_.next32(); }
    // The generator behind range(int, int) once no scripted whole numbers are left.
    Generator& generator() { return gen_; }

private:
    int takeScriptedInt();

    Generator gen_;
    std::deque<int> ints_;
    std::deque<float> floats_;
};

} // namespace eng
