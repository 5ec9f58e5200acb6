// "N0" grouping and half-to-even rounding, including the limits where a plain conversion would be undefined.
#include "economy/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using economy::formatN0;
// These limits are the results expected wherever a value saturates, so the tables below name the
// type's edge instead of spelling out its digits.
constexpr int64_t I64_MAX = std::numeric_limits<int64_t>::max();
constexpr int64_t I64_MIN = std::numeric_limits<int64_t>::min();
constexpr int32_t I32_MAX = std::numeric_limits<int32_t>::max();
constexpr int32_t I32_MIN = std::numeric_limits<int32_t>::min();

// The sign must not count as a digit when grouping: -999 stays "-999" and -1234 becomes "-1,234".
// I64_MIN is the hard row, because its magnitude is one more than I64_MAX and negating it in
// int64_t would overflow.
TEST(FormatN0, GroupsThousandsLikeEnUs) {
    const struct {
        int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {2500, "2,500"},
        {1234567, "1,234,567"},
        {100000, "100,000"},
        {-1, "-1"},
        {-999, "-999"},
        {-1234, "-1,234"},
        {-1000000, "-1,000,000"},
        {I64_MAX, "9,223,372,036,854,775,807"},
        {I64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatN0(c.value), c.text) << c.value;
}

// A tie goes to the even side, so 2.5 falls to 2 while 3.5 rises to 4, and negatives mirror this.
// The rows just beside 2.5 show that the rule applies to exact ties and not to values near them.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        double x;
        int64_t whole;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999999, 2},
        {2.5000001, 3},
        {-2.5000001, -3},
        // The largest double below 0.5: floor(x + 0.5) would give 1.
        {0.49999999999999994, 0},
        {4503599627370497.0, 4503599627370497}, // 2^52 + 1: already whole, must stay odd
    };
    for (const auto& c : cases) {
        EXPECT_EQ(economy::roundToLong(c.x), c.whole) << c.x;
        // For -0.5 a result of -0.0 also passes, since it compares equal to 0.0. The cast of 2^52
        // + 1 is exact because a double holds integers of that size without loss.
        EXPECT_EQ(economy::nearestEven(c.x), static_cast<double>(c.whole)) << c.x;
    }
}

// Adding 0.5 in float and cutting off would fail here: 8388609 + 0.5 has no float of its own and
// becomes 8388610.
TEST(Rounding, SinglePrecisionTiesAndNearTies) {
    const struct {
        float x;
        int64_t whole;
    } cases[] = {
        {12.5f, 12},
        {37.5f, 38},
        {307.5f, 308},
        {-12.5f, -12},
        {0.49999997f, 0},      // largest float below 0.5
        {8388609.0f, 8388609}, // 2^23 + 1
        {16777216.0f, 16777216},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(economy::roundToLong(c.x), c.whole) << c.x;
        // These rows all fit in int32_t, so both functions must agree.
        EXPECT_EQ(economy::roundToInt(c.x), c.whole) << c.x;
    }
}

// I64_MAX has no exact double and converts to 2^63, so a test for "greater than the maximum" made
// in double would let 2^63 itself through.
TEST(Rounding, SaturatesInsteadOfOverflowing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double x;
        // The two results can differ for one input: 2147483647.5 ties to 2147483648, which fits
        // asLong but is clamped for asInt.
        int64_t asLong;
        int32_t asInt;
    } cases[] = {
        {nan, 0, 0},
        {inf, I64_MAX, I32_MAX},
        {-inf, I64_MIN, I32_MIN},
        {1e30, I64_MAX, I32_MAX},
        {-1e30, I64_MIN, I32_MIN},
        {9223372036854775808.0, I64_MAX, I32_MAX},  // 2^63, one past the maximum
        {-9223372036854775808.0, I64_MIN, I32_MIN}, // -2^63 itself is representable
        {2147483647.5, 2147483648, I32_MAX},        // the tie rounds to 2^31
        {-2147483648.5, -2147483648, I32_MIN},
        {-2147483649.0, -2147483649, I32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(economy::roundToLong(c.x), c.asLong) << c.x;
        EXPECT_EQ(economy::roundToInt(c.x), c.asInt) << c.x;
    }
    EXPECT_EQ(economy::roundToLong(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(economy::roundToInt(3e9f), I32_MAX);
    EXPECT_EQ(economy::roundToLong(-1e20f), I64_MIN);
}

// I64_MIN * -1 is 2^63, one too large, so it clamps upwards. The zero row matters to any overflow
// check that divides by an operand.
TEST(SaturatingMultiply, ClampsAtTheInt64Range) {
    const struct {
        int64_t a, b, product;
    } cases[] = {
        {1'000'000, 1'000'000, 1'000'000'000'000},
        {-3, 7, -21},
        {I64_MAX, 2, I64_MAX},
        {I64_MAX, -2, I64_MIN},
        {I64_MIN, -1, I64_MAX},
        {I64_MIN, 1, I64_MIN},
        {0, I64_MIN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(economy::saturatingMultiply(c.a, c.b), c.product) << c.a << " * " << c.b;
}

// Operands of opposite sign cannot overflow, so I64_MIN + I64_MAX must give exactly -1.
TEST(SaturatingAdd, ClampsAtTheInt64Range) {
    const struct {
        int64_t a, b, sum;
    } cases[] = {
        {1'000, -1'500, -500},  {I64_MAX, 1, I64_MAX},  {I64_MAX - 5, 10, I64_MAX},
        {I64_MIN, -1, I64_MIN}, {I64_MIN, I64_MAX, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(economy::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    // Widening before the + 1 matters: in int32_t the addition itself would overflow before the
    // clamp saw it.
    EXPECT_EQ(economy::clampToInt32(int64_t{I32_MAX} + 1), I32_MAX);
    EXPECT_EQ(economy::clampToInt32(I64_MIN), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(economy::clampToInt32(-7), -7);
}

} // namespace
