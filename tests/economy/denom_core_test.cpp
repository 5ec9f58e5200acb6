// Bet ladder: credits to coins at every step (single precision, ties to even, exact 64-bit results) and the
// two balance tests with the offered-steps flags, keno and video poker always seeing every step.
#include "economy/denom_core.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using economy::DENOM_GETMAX;
using economy::DENOM_ISBETMAX;
using economy::DenomFlags;

constexpr int64_t I64_MAX = std::numeric_limits<int64_t>::max();
constexpr DenomFlags ALL = economy::ALL_STEPS_OFFERED;

// Flags with only the steps lo..hi offered.
DenomFlags onlySteps(int lo, int hi) {
    DenomFlags flags;
    for (int s = 0; s < economy::DENOM_STEPS; ++s) flags[s] = s < lo || s > hi;
    return flags;
}

TEST(DenomCredit, ConvertsCreditsToCoins) {
    const struct {
        int step;
        float credits;
        int64_t coins;
    } cases[] = {
        {0, 2.5f, 250},
        {3, 2.5f, 2'500},
        {5, 2.5f, 12'500},
        {7, 0.123f, 3'080}, // hundredths of the mantissa: 307.5 -> 308, not 3,075 coins
        {21, 0.5f, 500'000'000},
        {1, 0.5f, 125},
        {2, 0.25f, 125},
        {0, 0.125f, 12}, // 12.5 -> even
        {0, 0.375f, 38}, // 37.5 -> even
        {19, 4'000.0f, 1'000'000'000'000},
        {21, 1'000'000.0f, 1'000'000'000'000'000},
        {21, 1e30f, I64_MAX},
        {0, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(economy::DENOM_LONG_CREDIT(c.step, c.credits), c.coins) << "step " << c.step << ", " << c.credits;
    for (int s = 0; s < economy::DENOM_STEPS; ++s) {
        EXPECT_EQ(economy::DENOM_LONG_CREDIT(s, 0.0f), 0) << "step " << s;
        EXPECT_EQ(economy::DENOM_LONG_CREDIT(s, 1.0f), economy::TRAMO_DENOM[s]) << "step " << s;
    }
}

TEST(DenomCredit, KenoMultiplierIsExactIn64Bits) {
    const struct {
        int step;
        float multiplier;
        int64_t coins;
    } cases[] = {
        {0, 3.0f, 300},
        {21, 1'000.0f, 1'000'000'000'000},
        {21, 16'777'215.0f, 16'777'215'000'000'000}, // beyond float and double precision of the product
        {21, 2.5f, 2'000'000'000},                   // a fractional multiplier is rounded first, half to even
        {21, 1e19f, I64_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(economy::DENOM_LONG_CREDIT_KENO(c.step, c.multiplier), c.coins) << c.step << " x " << c.multiplier;
}

TEST(DenomYield, ExperienceAndPiggyBank) {
    EXPECT_EQ(economy::ADDEXP(21, 4), 16'000'000);
    EXPECT_EQ(economy::ADDCERDITO(21), 4'000'000);
    EXPECT_EQ(economy::ADDEXP(0, 1), 4);
    EXPECT_EQ(economy::DENOM_string(4), "2,500");
    EXPECT_EQ(economy::DENOM_string(21), "1,000,000,000");
}

TEST(DenomBalance, HighestAffordableStep) {
    const DenomFlags fiveToTen = onlySteps(5, 10);
    DenomFlags none;
    none.fill(true);
    const struct {
        int64_t balance;
        const DenomFlags& flags;
        int step;
    } cases[] = {
        {99, ALL, 0},
        {100, ALL, 0},
        {3'000, ALL, 4},
        {1'000'000'000, ALL, 21},
        {1'000'000'001, ALL, 21},
        {30'000, fiveToTen, 7},
        {10'000'000, fiveToTen, 10},    // the walk runs off the end
        {100, fiveToTen, 0},            // below the first offered step
        {1'000'000'001, fiveToTen, 21}, // above the top, whether or not 21 is offered
        {1'000'000'000, onlySteps(0, 20), 20},
        {5'000, none, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(DENOM_GETMAX(c.balance, c.flags), c.step) << "balance " << c.balance;
}

TEST(DenomBalance, BetIsTheMaximum) {
    const DenomFlags no21 = onlySteps(0, 20);
    DenomFlags zeroAndTen;
    zeroAndTen.fill(true);
    zeroAndTen[0] = zeroAndTen[10] = false;
    const struct {
        int step;
        int64_t balance;
        const DenomFlags& flags;
        bool isMax;
    } cases[] = {
        {21, 1'000'000'000, ALL, false},
        {21, 1'000'000'001, ALL, true},
        {4, 3'000, ALL, true},
        {3, 3'000, ALL, false},
        {4, 2'499, ALL, false},
        {20, 500'000'000, no21, true}, // no offered step above: compared with step 21's amount
        {20, 999'999'999, no21, true},
        {20, 1'000'000'000, no21, false},
        {20, 499'999'999, no21, false},
        {0, 200'000, zeroAndTen, true}, // next offered step is 10 (250,000)
        {0, 250'000, zeroAndTen, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DENOM_ISBETMAX(c.step, c.balance, c.flags), c.isMax) << "step " << c.step << ", " << c.balance;
}

TEST(DenomBalance, KenoAndPokerIgnoreTheLastSlotMachinesFlags) {
    const DenomFlags lastSlot = onlySteps(5, 10);
    // At step 3 with 3,000 coins the slot machine's next offered step is 5 (5,000), every step's is 4 (2,500).
    const struct {
        economy::DenomGame game;
        int getMax;
        bool isMaxAt3;
    } cases[] = {
        {economy::DenomGame::Slot, 0, true},
        {economy::DenomGame::Keno, 4, false},
        {economy::DenomGame::Poker, 4, false},
    };
    for (const auto& c : cases) {
        const DenomFlags& offered = economy::offeredSteps(c.game, lastSlot);
        EXPECT_EQ(DENOM_GETMAX(3'000, offered), c.getMax);
        EXPECT_EQ(DENOM_ISBETMAX(3, 3'000, offered), c.isMaxAt3);
    }
}

} // namespace
