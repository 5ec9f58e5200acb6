// The slot controller's taps: short, long and held presses on the spin button; bet changes within a machine's
// offered steps (wrapping, re-validation at load, the highest affordable step); the win streak parked per bet
// step on machine 15; the info view.
#include <gtest/gtest.h>

#include "economy/denom_core.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "mecanic_world.h"

namespace {

using mecanic::SlotWorld;

// A press on the spin button released after `frames` frames of 0.01 s (the press frame counted).
void pressFor(SlotWorld& w, int frames) {
    w.tw.press("SLOT_BET_SPIN");
    w.tw.frames(frames - 1);
    w.tw.release();
}

TEST(MecanicInput, ShortLongAndHeldPressesOnSpin) {
    struct Case {
        const char* name;
        int frames; // press to release
        bool autoplay;
    } cases[] = {
        {"released at 0.19 s: one spin", 19, false},
        {"released at 0.2 s: autoplay", 20, true},
    };
    for (const Case& c : cases) {
        SlotWorld w;
        w.load(3);
        pressFor(w, c.frames);
        w.tw.frames(2);
        EXPECT_TRUE(w.slot().GIRANDO) << c.name;
        EXPECT_EQ(w.slot().AUTOPLAY, c.autoplay) << c.name;
        EXPECT_EQ(w.store().getInt("L_SPIN"), 1) << c.name;
    }
}

TEST(MecanicInput, HoldingSpinStartsAutoplayWhileDownAndTheReleaseAddsNothing) {
    SlotWorld w;
    w.load(3);
    w.tw.press("SLOT_BET_SPIN");
    w.tw.frames(29);
    EXPECT_FALSE(w.slot().AUTOPLAY) << "0.29 s is no hold yet";
    w.tw.frames(3);
    EXPECT_TRUE(w.slot().AUTOPLAY);
    EXPECT_TRUE(w.slot().GIRANDO) << "the spin starts with the finger still down";
    w.tw.advance(0.5, SlotWorld::DT);
    w.tw.release();
    w.tw.frames(3);
    EXPECT_EQ(w.store().getInt("L_SPIN"), 1);
    EXPECT_TRUE(w.pressedLook(MECANIC_SLOT::B_SPIN)) << "after a hold the button stays down";
}

// Offered steps as a range; the rest are not offered.
economy::DenomFlags offering(int lo, int hi) {
    economy::DenomFlags off{};
    for (int s = 0; s < economy::DENOM_STEPS; ++s) off[size_t(s)] = s < lo || s > hi;
    return off;
}

TEST(MecanicInput, BetChangesStayOnOfferedSteps) {
    struct Case {
        const char* name;
        int lo, hi; // offered steps
        int from;   // "DENOM" before the load
        int64_t balance;
        const char* tap; // nullptr: the load's re-validation alone
        int to;
    } cases[] = {
        {"plus wraps 21 to 0", 0, 21, 21, 1000, "SLOT_BET_MAS", 0},
        {"minus wraps 0 to 21", 0, 21, 0, 1000, "SLOT_BET_MENOS", 21},
        {"plus past the range", 5, 10, 10, 1000, "SLOT_BET_MAS", 5},
        {"minus below the range", 5, 10, 5, 1000, "SLOT_BET_MENOS", 10},
        {"re-validation moves down and wraps", 5, 10, 3, 1000, nullptr, 10},
        {"max: highest affordable", 0, 21, 0, 30'000, "SLOT_BET_MAX", 7},
        {"max above 1,000,000,000 without step 21", 5, 10, 7, 2'000'000'000, "SLOT_BET_MAX", 5},
        {"max with no offered step affordable", 5, 10, 7, 300, "SLOT_BET_MAX", 5},
        {"no step offered: the bet stays", 22, 21, 4, 1000, "SLOT_BET_MAS", 4},
    };
    for (const Case& c : cases) {
        SlotWorld w;
        w.store().setInt("DENOM", c.from);
        w.store().setLong("BALANCE", c.balance);
        w.load(7, [&](DATA& d) { d.MI_DENOM = offering(c.lo, c.hi); });
        if (c.tap) w.tw.tap(c.tap);
        EXPECT_EQ(w.store().getInt("DENOM"), c.to) << c.name;
        EXPECT_EQ(economy::visibleText(w.text("TX_BET")), economy::formatN0(economy::DENOM_int_id(c.to))) << c.name;
        EXPECT_FALSE(w.pressedLook(MECANIC_SLOT::B_MAS)) << c.name << ": the buttons come up again";
    }
}

TEST(MecanicInput, BetButtonsWaitWhileTheReelsTurn) {
    SlotWorld w;
    w.store().setLong("BALANCE", 100'000);
    w.load(7, [](DATA& d) { d.MI_DENOM = offering(0, 21); });
    w.tw.tap("SLOT_BET_SPIN");
    w.tw.frames(10);
    ASSERT_TRUE(w.slot().GIRANDO);
    w.tw.tap("SLOT_BET_MAS");
    w.tw.tap("SLOT_BET_MAX");
    EXPECT_EQ(w.store().getInt("DENOM"), 0);
}

// Machine 15: a winning spin raises the streak; the streak is parked per bet step.
TEST(MecanicInput, Machine15ParksItsStreakPerBetStep) {
    SlotWorld w;
    w.store().setLong("BALANCE", 10'000'000);
    w.store().setInt("DENOM", 5);
    w.load(15);
    const slots::Cells win = mecanic::middle(1, 1, 1), lose = mecanic::middle(0, 1, 2);
    auto streak = [&w] { return w.slot().ESTADO.COMBINACIONES_SEGUIDAS; };
    auto ladder = [&w] { return w.slot().DATOS_MAQ->CS_BONUS_10->get<bonus_10>()->TIRADA; };
    w.script({win, win, win, win}, lose);
    for (int k = 0; k < 3; ++k) w.spinAndSettle();
    ASSERT_EQ(streak(), 3);
    ASSERT_EQ(w.store().getInt("DENOM"), 5);

    w.tw.tap("SLOT_BET_MAS");
    EXPECT_EQ(streak(), 0);
    w.tw.advance(1); // the ladder's move
    EXPECT_EQ(ladder(), 0);
    w.tw.tap("SLOT_BET_MENOS");
    EXPECT_EQ(streak(), 3) << "back at step 5 the streak is restored";
    w.tw.advance(1);
    EXPECT_EQ(ladder(), 3);

    w.tw.tap("SLOT_BET_MAS");
    w.spinAndSettle(); // a streak of 1 at step 6
    ASSERT_EQ(streak(), 1);
    w.tw.tap("SLOT_BET_MENOS");
    EXPECT_EQ(streak(), 0) << "parking the streak of step 6 replaced the one of step 5";
}

TEST(MecanicInput, InfoViewSlidesOnceAndWaitsOutFreeSpins) {
    SlotWorld w;
    w.load(7);
    MECANIC_SLOT& slot = w.slot();
    w.tw.tap("SLOT_INFO");
    EXPECT_TRUE(slot.ENMOVE);
    w.tw.tap("SLOT_INFO"); // during the slide: ignored
    w.tw.advance(1, SlotWorld::DT);
    EXPECT_TRUE(slot.EN_PAYOUT);
    EXPECT_FALSE(slot.ENMOVE);
    EXPECT_FLOAT_EQ(slot.object().transform.position.y, -9.18f);
    w.tw.tap("SLOT_INFO_EXIT");
    w.tw.advance(1, SlotWorld::DT);
    EXPECT_FALSE(slot.EN_PAYOUT);
    EXPECT_FLOAT_EQ(slot.object().transform.position.y, 0);

    slot.MODOFREE = true; // the free-spin mode is shown
    w.tw.tap("SLOT_INFO");
    EXPECT_FALSE(slot.ENMOVE);
}

} // namespace
