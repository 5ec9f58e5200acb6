// The level curve, the reward bands and the count of a level-up sequence, as values.
#include "economy/levels.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

TEST(LevelCurve, NeedPerLevel) {
    // For levels n from 1 the values follow 25 + 5n(n - 1)(n + 4) / 6, and lower levels get 25 as
    // well. Level 4 gives 25 + 480 / 6 = 105. At level 2,000,000 the result fits 64 bits but the
    // product before the division, about 4 x 10^19, does not, so the order of the arithmetic
    // matters.
    const struct {
        int32_t level;
        int64_t need;
    } cases[] = {
        {-3, 25},
        {0, 25},
        {1, 25},
        {2, 35},
        {3, 60},
        {4, 105},
        {5, 175},
        {6, 275},
        {7, 410},
        {10, 1'075},
        {20, 7'625},
        {100'000, 833'358'333'000'025},         // far past 32 bits
        {2'000'000, 6'666'676'666'660'000'025}, // just inside 64 bits
        {3'000'000, kInt64Max},                 // held at the range instead of wrapping
        {kInt32Max, kInt64Max},
    };
    for (const auto& c : cases) EXPECT_EQ(economy::levelNeed(c.level), c.need) << "level " << c.level;
}

TEST(LevelCurve, RewardBands) {
    // The rows take the edges of the bands, where an off-by-one would show. From level 10 on, each
    // full five levels add 500 coins and 1 VIP point: level 15 gives 2,500 and 5, and level 19
    // still the same.
    const struct {
        int32_t level;
        int64_t coins;
        int32_t vip;
    } cases[] = {
        {0, 500, 1},
        {2, 500, 1},
        {3, 750, 2},
        {4, 750, 2},
        {5, 1'000, 3},
        {6, 1'000, 3},
        {7, 1'500, 4},
        {9, 1'500, 4},
        {10, 2'000, 4},
        {14, 2'000, 4},
        {15, 2'500, 5},
        {19, 2'500, 5},
        {20, 3'000, 6},
        {kInt32Max, 2'000 + 500 * int64_t{(kInt32Max - 10) / 5}, 4 + (kInt32Max - 10) / 5}, // past 32-bit coins
    };
    for (const auto& c : cases) {
        EXPECT_EQ(economy::levelRewardCoins(c.level), c.coins) << "level " << c.level;
        EXPECT_EQ(economy::levelRewardVip(c.level), c.vip) << "level " << c.level;
    }
}

TEST(LevelCurve, LevelUpCountsEveryLevelPaidFor) {
    // The expected values are level, exp, need, levels gained, coins and VIP. For "three at once",
    // 556 pays 105, 175 and 275, leaving 1 at level 7; the rewards of levels 5, 6 and 7 add up to
    // 1,000 + 1,000 + 1,500 coins and 3 + 3 + 4 VIP. Since exp must exceed the need, at least 1
    // point is left after a level-up. At the highest level nothing is spent, which also ends the
    // sequence.
    const struct {
        const char* name;
        int32_t level;
        int64_t exp, need;
        economy::LevelUp up;
    } cases[] = {
        {"equal is not enough", 0, 25, 25, {0, 25, 25, 0, 0, 0}},
        {"one more point", 0, 26, 25, {1, 1, 25, 1, 500, 1}},
        {"three at once", 4, 556, 105, {7, 1, 410, 3, 3'500, 10}},
        {"nine to ten", 9, 806, 805, {10, 1, 1'075, 1, 2'000, 4}},
        {"fourteen to fifteen", 14, 2'756, 2'755, {15, 1, economy::levelNeed(15), 1, 2'500, 5}},
        {"top of the range", kInt32Max, kInt64Max, 25, {kInt32Max, kInt64Max, 25, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const economy::LevelUp up = economy::levelUp(c.level, c.exp, c.need);
        EXPECT_EQ(up.level, c.up.level);
        EXPECT_EQ(up.exp, c.up.exp);
        EXPECT_EQ(up.need, c.up.need);
        EXPECT_EQ(up.gained, c.up.gained);
        EXPECT_EQ(up.coins, c.up.coins);
        EXPECT_EQ(up.vip, c.up.vip);
    }
}

TEST(LevelCurve, BarAndPopUpTexts) {
    // The bar slides from -4.2 (empty) to -0.9 (full) in proportion to exp / need, held at both
    // ends: half way is -4.2 + 1.65 = -2.55, while negative or surplus experience moves it no
    // further.
    const struct {
        int64_t exp, need;
        float x;
    } bars[] = {
        {0, 25, -4.2f}, {-5, 25, -4.2f}, {25, 25, -0.9f}, {80, 25, -0.9f}, {1, 2, -4.2f + 3.3f * 0.5f},
    };
    for (const auto& b : bars) EXPECT_NEAR(economy::levelBarX(b.exp, b.need), b.x, 1e-5f) << b.exp << " of " << b.need;

    EXPECT_EQ(economy::levelUpTitle(1, 1), "LEVEL UP 1");
    // The "+3" suffix appears for several levels at once; a single level, as above, leaves it out.
    EXPECT_EQ(economy::levelUpTitle(7, 3), "LEVEL UP 7   +3");
    EXPECT_EQ(economy::levelRewardLine(3'500, 10), "3,500 <ICON>A</ICON>  +10 <ICON>D</ICON>");
}

} // namespace
