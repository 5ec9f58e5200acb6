// Grouping and rounding helpers (see numbers.h).
#include "economy/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace economy {

std::string formatN0(int64_t value) {
    // Work on the magnitude as unsigned so INT64_MIN needs no special case.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string generalNumber(float value) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

namespace {

template <class Real>
Real nearestEvenImpl(Real x) {
    // std::round goes half away from zero; x - r is exact here, so a tie is recognised exactly.
    Real r = std::round(x);
    if (std::fabs(x - r) == Real(0.5) && std::fmod(r, Real(2)) != 0) r -= std::copysign(Real(1), x);
    return r;
}

template <class Int, class Real>
Int saturate(Real x) {
    if (std::isnan(x)) return 0;
    // 2^digits is exact in both float and double and is the first value past the type's maximum.
    const double top = std::ldexp(1.0, std::numeric_limits<Int>::digits);
    const double r = static_cast<double>(nearestEvenImpl(x));
    if (r >= top) return std::numeric_limits<Int>::max();
    if (r < -top) return std::numeric_limits<Int>::min();
    return static_cast<Int>(r);
}

} // namespace

float nearestEven(float x) { return nearestEvenImpl(x); }
double nearestEven(double x) { return nearestEvenImpl(x); }

int64_t roundToLong(float x) { return saturate<int64_t>(x); }
int64_t roundToLong(double x) { return saturate<int64_t>(x); }
int32_t roundToInt(float x) { return saturate<int32_t>(x); }
int32_t roundToInt(double x) { return saturate<int32_t>(x); }

int64_t saturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t saturatingMultiply(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_mul_overflow(a, b, &out)) return out;
    return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int32_t clampToInt32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace economy
