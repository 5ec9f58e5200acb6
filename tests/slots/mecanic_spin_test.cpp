// The spin road through the spin button: what a short balance does instead of a spin (lower the bet, move to
// the welcome free plays, ask for the out-of-coins card, never loop), the welcome free play, the quick stop and
// its clicks, autoplay chaining and stopping, and the anticipation the drum reels call back.
#include <algorithm>

#include <gtest/gtest.h>

#include "economy/denom_core.h"
#include "mecanic_world.h"

namespace {

using mecanic::SlotWorld;

const slots::Cells LOSE_3 = mecanic::middle(0, 1, 2); // machine 3: three different fruits

TEST(MecanicSpin, ShortBalanceAndWelcomeFreePlays) {
    struct Case {
        const char* name;
        int64_t balance;
        int step, freePlays, freeStep;
        int lo;        // lowest offered step (all above it offered)
        bool block;    // a bonus game holds the machine
        int stepAfter; // after the first tap
        bool spins;    // the first tap spins
        bool card;     // the first tap asks for the out-of-coins card
        bool secondSpins;
        int freePlaysLeft; // after both taps
    } cases[] = {
        {"1,500 at 2,500: down to 1,000", 1500, 4, 0, 0, 0, false, 3, false, false, true, 0},
        {"60 with free plays at step 0", 60, 3, 5, 0, 0, false, 0, false, false, true, 4},
        {"60 without free plays", 60, 3, 0, 0, 0, false, 3, false, true, false, 0},
        {"free plays at another step: paid", 100'000, 2, 5, 0, 0, false, 2, true, false, true, 5},
        {"lowest offered step above the balance", 300, 7, 0, 0, 5, false, 5, false, true, false, 0},
        {"a free play waits for the bonus too", 60, 0, 5, 0, 0, true, 0, false, false, false, 5},
    };
    for (const Case& c : cases) {
        SlotWorld w;
        w.store().setLong("BALANCE", c.balance);
        w.store().setInt("DENOM", c.step);
        w.store().setInt("FREEPLAY_SPIN", c.freePlays);
        w.store().setInt("FREEPLAY_DENOM", c.freeStep);
        w.load(3, [&](DATA& d) {
            for (int s = 0; s < economy::DENOM_STEPS; ++s) d.MI_DENOM[size_t(s)] = s < c.lo;
        });
        w.script({}, LOSE_3);
        w.slot().BLOCK_SPIN = c.block;
        w.log.clear();
        w.tw.tap("SLOT_BET_SPIN");
        w.tw.frames(3);
        EXPECT_EQ(w.store().getInt("DENOM"), c.stepAfter) << c.name;
        EXPECT_EQ(w.slot().GIRANDO, c.spins) << c.name;
        EXPECT_EQ(w.log.contains("CARGAR_FULL(\"SALE\", true)"), c.card) << c.name;
        EXPECT_FALSE(w.pressedLook(MECANIC_SLOT::B_SPIN)) << c.name << ": the button comes up";
        w.settle();
        const int64_t before = w.balance();
        const int32_t bet = economy::DENOM_int_id(w.store().getInt("DENOM"));
        w.tw.tap("SLOT_BET_SPIN");
        w.tw.frames(3);
        EXPECT_EQ(w.slot().GIRANDO, c.secondSpins) << c.name;
        w.settle();
        EXPECT_EQ(w.store().getInt("FREEPLAY_SPIN"), c.freePlaysLeft) << c.name;
        const bool freePlay = c.secondSpins && c.freePlays > c.freePlaysLeft;
        if (c.secondSpins) {
            EXPECT_EQ(w.balance(), before - (freePlay ? 0 : bet)) << c.name;
        }
    }
}

// Taps while the reels turn: 0.3 s in, the reels stop early and only the third one clicks.
TEST(MecanicSpin, QuickStopCutsTheSpinShortWithOneClick) {
    auto run = [](bool stop) {
        SlotWorld w;
        w.load(3);
        w.script({}, LOSE_3);
        const int clicksBefore = w.plays(4);
        const double t0 = w.tw.world.time().time;
        w.tw.tap("SLOT_BET_SPIN");
        w.tw.advance(0.3, SlotWorld::DT);
        if (stop) w.tw.tap("SLOT_BET_SPIN");
        EXPECT_TRUE(w.runUntil([&w] { return !w.slot().GIRANDO; }));
        EXPECT_EQ(w.slot().DETENERATOPE, stop);
        for (size_t r = 0; r < 3; ++r)
            EXPECT_EQ(w.slot().REELS[r]->reelStepper.rows()[1], LOSE_3.reels[r][1]) << "lands as drawn";
        return std::pair{w.plays(4) - clicksBefore, w.tw.world.time().time - t0};
    };
    const auto [naturalClicks, natural] = run(false);
    const auto [stoppedClicks, stopped] = run(true);
    EXPECT_EQ(naturalClicks, 3);
    EXPECT_EQ(stoppedClicks, 1) << "after a player stop only the third reel clicks";
    EXPECT_LT(stopped, natural - 0.2);
}

TEST(MecanicSpin, APressDuringAutoplayEndsItAndASpinTapThenStopsTheReels) {
    SlotWorld w;
    w.load(3);
    w.script({}, LOSE_3);
    w.tw.press("SLOT_BET_SPIN");
    w.tw.frames(30); // a hold
    w.tw.release();
    ASSERT_TRUE(w.slot().AUTOPLAY);
    w.tw.frames(10);
    w.tw.tap("SLOT_BET_SPIN"); // within 0.2 s: a tap
    EXPECT_FALSE(w.slot().AUTOPLAY);
    w.tw.advance(0.2, SlotWorld::DT);
    EXPECT_TRUE(w.slot().DETENERATOPE) << "the tap became a quick stop";
    EXPECT_TRUE(w.settle());
    EXPECT_EQ(w.store().getInt("L_SPIN"), 1);
}

TEST(MecanicSpin, AutoplayChainsSpinsHoldsTheMachineAndStops) {
    SlotWorld w;
    w.store().setLong("BALANCE", 10'000);
    w.load(3);
    w.script({}, LOSE_3);
    w.tw.press("SLOT_BET_SPIN");
    w.tw.frames(20);
    w.tw.release(); // long: autoplay
    ASSERT_TRUE(w.slot().AUTOPLAY);
    ASSERT_TRUE(w.runUntil([&] { return w.slot().GIRANDO; }, 1));
    bool freed = false;
    EXPECT_TRUE(w.runUntil([&] {
        freed = freed || !w.slot().BLOCK_MAQ;
        return w.store().getInt("L_SPIN") == 3;
    }));
    EXPECT_FALSE(freed) << "the machine stays blocked between autoplay spins";
    EXPECT_EQ(w.balance(), 10'000 - 300);

    w.tw.tap("SLOT_BET_MAS"); // any button ends autoplay; the bet waits for the reels
    EXPECT_FALSE(w.slot().AUTOPLAY);
    EXPECT_TRUE(w.settle());
    w.tw.advance(2, SlotWorld::DT);
    EXPECT_EQ(w.store().getInt("L_SPIN"), 3);
    EXPECT_FALSE(w.slot().BLOCK_MAQ);
}

TEST(MecanicSpin, AutoplayThatRunsDryEndsAndFreesTheMachine) {
    SlotWorld w;
    w.store().setLong("BALANCE", 250);
    w.load(3);
    w.script({}, LOSE_3);
    w.tw.press("SLOT_BET_SPIN");
    w.tw.frames(20);
    w.tw.release();
    EXPECT_TRUE(w.runUntil([&] { return w.store().getInt("L_SPIN") == 2 && !w.slot().GIRANDO; }));
    w.tw.advance(1, SlotWorld::DT);
    EXPECT_EQ(w.store().getInt("L_SPIN"), 2);
    EXPECT_TRUE(w.log.contains("CARGAR_FULL(\"SALE\", true)"));
    EXPECT_FALSE(w.slot().AUTOPLAY);
    EXPECT_FALSE(w.slot().BLOCK_MAQ);
}

// One anticipation symbol on the first reel and one on the second: suspense; two on the first: none.
TEST(MecanicSpin, AnticipationLengthensTheThirdReel) {
    struct Case {
        const char* name;
        int machine;
        slots::Cells cells;
        bool suspense;
    } cases[] = {
        {"machine 3, one on reel 1 and one on reel 2", 3, mecanic::middle(6, 6, 0), true},
        {"machine 3, none on reel 2", 3, mecanic::middle(6, 0, 1), false},
        {"machine 11, two on reel 1", 11, mecanic::rows({{6, -1, -1}, {-1, 0, 1}, {6, -1, -1}}), false},
    };
    for (const Case& c : cases) {
        SlotWorld w;
        w.store().setLong("BALANCE", 5'000'000'000); // machine 11 opens at step 21
        w.load(c.machine);
        w.script({c.cells}, c.cells);
        const int suspenseBefore = w.plays(economy::kSuspenseEffect);
        w.tapSpin();
        bool glowed = false;
        int longest = 0;
        w.runUntil([&] {
            const REEL_CS& third = *w.slot().REELS[2];
            glowed = glowed || third.B_EMOCIONAR;
            longest = std::max(longest, third.reelStepper.STOP_EN_FIJO);
            return !w.slot().GIRANDO;
        });
        const int base = w.slot().REELS[2]->reelStepper.STOP_EN_STATIC;
        EXPECT_EQ(glowed, c.suspense) << c.name;
        EXPECT_EQ(longest, c.suspense ? base + 70 : base) << c.name;
        EXPECT_EQ(w.plays(economy::kSuspenseEffect) > suspenseBefore, c.suspense) << c.name;
        EXPECT_FALSE(w.slot().REELS[2]->B_EMOCIONAR) << c.name << ": the glow ends with the third reel";
    }
}

} // namespace
