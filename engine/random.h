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

    // Uniform whole number in [lo, hi). Returns lo when hi <= lo.
    int range(int lo, int hi);
    // Uniform real in [lo, hi] (both ends reachable).
    float range(float lo, float hi);

    // The next calls of range(int, int) / range(float, float) return these values, in order, before the
    // generator is used again. Scripted values are returned as given, even outside the asked range.
    void scriptInts(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }
    void scriptFloats(std::initializer_list<float> values) { floats_.insert(floats_.end(), values); }
    bool hasScripted() const { return !ints_.empty() || !floats_.empty(); }

    // Raw 32-bit output of the generator (xoshiro128**).
    uint32_t next32();

private:
    uint32_t s_[4]{};
    std::deque<int> ints_;
    std::deque<float> floats_;
};

} // namespace eng
