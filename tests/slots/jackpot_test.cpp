// The jackpot value: tiers by bet step, growth by whole seconds, a clock before the last win, no clock.
#include <gtest/gtest.h>

#include <limits>

#include "slots/jackpot.h"

namespace slots {
namespace {

TEST(Jackpot, ValueByTierAndSeconds) {
    struct Case {
        std::optional<int64_t> seconds;
        int tier;
        std::optional<int64_t> value;
    } cases[] = {
        {10, 0, 250001270},
        {10, 3, 250001270000LL},
        {0, 1, 2500000000LL},
        {-3600, 2, 25000000000LL},       // a last win stamped after the clock counts as now
        {std::nullopt, 0, std::nullopt}, // no clock yet
        {10, -1, std::nullopt},          // a step without a tier
        {std::numeric_limits<int64_t>::max(), 3, std::numeric_limits<int64_t>::max()}, // saturates
    };
    for (const Case& c : cases) EXPECT_EQ(jackpotValue(250000000, 127, c.seconds, c.tier), c.value) << c.tier;
}

TEST(Jackpot, OnlyFourBetStepsCarryATier) {
    for (int step = 0; step < 22; ++step) {
        const int expected = step == 12 ? 0 : step == 15 ? 1 : step == 18 ? 2 : step == 21 ? 3 : -1;
        EXPECT_EQ(jackpotTier(step), expected) << step;
    }
}

} // namespace
} // namespace slots
