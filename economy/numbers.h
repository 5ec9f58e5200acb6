// Number helpers every screen and conversion shares: the "N0" grouping of en-US ("1,234,567") without the
// system locale, rounding to the nearest whole number with halves to the even neighbour, and the saturating
// sums and clamps that keep coin counts from wrapping.
// The rounding never converts out of range: results saturate at the target type's limits and NaN gives 0.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

namespace economy {

// The general number form of en-US: the shortest text that reads back as the same value, never in exponent
// form (2.5f -> "2.5", 100 -> "100").
std::string generalNumber(float value);

// "N0" with the en-US group separator: 1234567 -> "1,234,567", -1234 -> "-1,234"; every int64 value.
std::string formatN0(int64_t value);

// Nearest whole value, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); NaN and infinities
// come back as they are.
float nearestEven(float x);
double nearestEven(double x);

// nearestEven converted to the integer type, saturating at its range; NaN gives 0.
int64_t roundToLong(float x);
int64_t roundToLong(double x);
int32_t roundToInt(float x);
int32_t roundToInt(double x);

// a + b and a * b for 64-bit integers, held at the int64 range instead of overflowing.
int64_t saturatingAdd(int64_t a, int64_t b);
int64_t saturatingMultiply(int64_t a, int64_t b);
// The value held at the int32 range (for 32-bit keys).
int32_t clampToInt32(int64_t v);

inline float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

} // namespace economy
