// The bet-ladder component: every call reads the current step from "DENOM" clamped to the ladder, and only
// a slot machine sees the flags of the slot machine loaded last.
#include "economy/DENOM.h"
#include "engine/log.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The world owns the component, so the reference must not outlive tw.
DENOM& makeDenom(testing_world::TestWorld& tw) { return tw.world.create("DENOM").add<DENOM>(); }

TEST(DenomComponent, ReadsTheStepClampedToTheLadder) {
    // An empty optional means the key is never written, which must act like step 0. Stored 40 is
    // held at the top step 21 and -3 at step 0.
    const struct {
        std::optional<int> stored;
        int step;
        int32_t bet;
        const char* text;
        int64_t coinsForHalf;
    } cases[] = {
        {std::nullopt, 0, 100, "100", 50},
        {7, 7, 25'000, "25,000", 12'500},
        {21, 21, 1'000'000'000, "1,000,000,000", 500'000'000},
        {40, 21, 1'000'000'000, "1,000,000,000", 500'000'000},
        {-3, 0, 100, "100", 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        testing_world::TestWorld tw;
        DENOM& denom = makeDenom(tw);
        // Stored after the component exists, so a step cached at creation would fail here.
        if (c.stored) tw.store.setInt("DENOM", *c.stored);
        tw.store.setInt("EXP_MULTI", 2);
        eng::log::Capture log;

        EXPECT_EQ(denom.DENOM_int(), c.bet);
        EXPECT_EQ(denom.DENOM_string(), c.text);
        EXPECT_EQ(denom.DENOM_LONG_CREDIT(0.5f), c.coinsForHalf);
        // The stored multiplier 2 doubles the experience only; the piggy bank's share on the next
        // line is the same table value without it.
        EXPECT_EQ(denom.ADDEXP(), 2 * economy::EXPERIENCE[c.step]);
        EXPECT_EQ(denom.ADDCERDITO(), economy::EXPERIENCE[c.step]);
        // The clamped step also ends up in the store: 40 has become 21 and -3 has become 0.
        EXPECT_EQ(tw.store.getInt("DENOM"), c.step);
    }
}

TEST(DenomComponent, OnlySlotMachinesSeeTheLoadedMachinesSteps) {
    testing_world::TestWorld tw;
    DENOM& denom = makeDenom(tw);
    economy::DenomFlags onlyFiveToTen{};
    // A set flag means the step is not offered, so the flags of 5 to 10 are the ones left false.
    for (int s = 0; s < economy::DENOM_STEPS; ++s) onlyFiveToTen[s] = s < 5 || s > 10;
    denom.DENOM_GET_TRAMOS(onlyFiveToTen);
    // 3,000 coins pay for step 4 (2,500) but not step 5 (5,000). The slot machine therefore has no
    // offered step within reach and falls back to 0, yet the bet at 3 counts as the maximum
    // because the next offered one is too dear.
    tw.store.setLong("BALANCE", 3'000);
    tw.store.setInt("DENOM", 3);

    // The machine's next step above 3 is 5 (5,000); with every step offered it is 4 (2,500).
    const struct {
        economy::DenomGame game;
        int getMax;
        bool isMax;
    } cases[] = {
        {economy::DenomGame::Slot, 0, true},
        {economy::DenomGame::Keno, 4, false},
        {economy::DenomGame::Poker, 4, false},
    };
    // One component answers for all three games in turn: the loaded flags stay in it, and it is
    // the game passed with each call that decides whether they apply.
    for (const auto& c : cases) {
        EXPECT_EQ(denom.DENOM_GETMAX(c.game), c.getMax);
        EXPECT_EQ(denom.DENOM_ISBETMAX(c.game), c.isMax);
    }
}

} // namespace
