// The coin payout: the banner a win in credits shows (none below 5, big from 5, mega from 15) with the
// balance credited only once it has closed; the five-of-a-kind banner first; the rating card after the first
// mega win only; a new spin during the count-up.
#include <algorithm>

#include <gtest/gtest.h>

#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "mecanic_world.h"

namespace {

using mecanic::SlotWorld;

// Effect ids as `plays()` and `effects()` report them: positions in SONIDO's effect table.
constexpr int SMALL_WIN = 13, BIG_WIN = 11, MEGA_WIN = 12, FIVE_OF_A_KIND = 25;

TEST(MecanicPay, BannerByCreditsAndTheBalanceAfterIt) {
    struct Case {
        // The cases sit on the limits: exactly 5 and exactly 15 already belong to the higher
        // banner, and 4.99 still gets none.
        float credits;
        int effect; // the one of the three played
    } cases[] = {{4.99f, SMALL_WIN}, {5, BIG_WIN}, {15, MEGA_WIN}};
    for (const Case& c : cases) {
        SlotWorld w;
        w.load(3); // bet step 0: 100 coins a credit
        const int64_t before = w.balance();
        // 4.99 has no exact float form, so the product is rounded to reach 499 coins; cutting the
        // fraction could give 498.
        const int64_t coins = economy::roundToLong(c.credits * 100);
        bool creditedEarly = false, flagged = false;
        // The payout runs without a spin, so no bet is charged and the balance may differ from
        // `before` by the win alone.
        const eng::RoutineHandle payout = w.startOnCaller(w.slot().ANIMARMARCADOR_REAL(c.credits));
        // Both flags latch frame by frame, because the banner has already closed when the payout
        // is done.
        EXPECT_TRUE(w.runUntil([&] {
            if (w.cartel().MOSTRANDO) creditedEarly = creditedEarly || w.balance() != before;
            flagged = flagged || w.slot().MOSTRANDO_CARTEL;
            return payout.done();
        }));
        EXPECT_FALSE(creditedEarly) << c.credits << ": the header keeps the old balance during the banner";
        EXPECT_EQ(w.balance(), before + coins) << c.credits;
        EXPECT_EQ(flagged, c.effect != SMALL_WIN) << c.credits;
        for (int e : {SMALL_WIN, BIG_WIN, MEGA_WIN})
            EXPECT_EQ(w.plays(e), e == c.effect ? 1 : 0) << c.credits << " effect " << e;
        EXPECT_FLOAT_EQ(w.store().getFloat("L_WIN_3"), c.credits);
        // The win counter can still be climbing after the payout routine ends; `settle()` also
        // waits for SUBIENDO to clear, so the text is final.
        w.settle();
        EXPECT_EQ(economy::visibleText(w.text("TX_WIN")), economy::formatN0(coins)) << c.credits;
    }
}

TEST(MecanicPay, FiveOfAKindBannerComesFirst) {
    SlotWorld w;
    w.load(5);
    // Five masks on line 1, nothing on the other nineteen: 32 credits.
    const slots::Cells five = mecanic::rows({{1, 3, 6, 1, 3}, {7, 7, 7, 7, 7}, {4, 5, 2, 4, 5}});
    w.script({five}, five);
    w.spinAndSettle();
    EXPECT_TRUE(w.slot().spinRecords.KING);
    const std::vector<int> played = w.effects();
    const auto king = std::find(played.begin(), played.end(), FIVE_OF_A_KIND);
    const auto mega = std::find(played.begin(), played.end(), MEGA_WIN);
    ASSERT_NE(king, played.end());
    // Needed before the comparison: with no mega effect `mega` would be the end iterator, and any
    // `king` would pass as earlier.
    ASSERT_NE(mega, played.end());
    EXPECT_LT(king, mega);
    // Bet step 0 costs 100 and pays 100 a credit: 1000 - 100 + 32 x 100 = 4100.
    EXPECT_EQ(w.balance(), 1000 - 100 + 3200);
}

TEST(MecanicPay, RatingCardFollowsTheFirstMegaWinOnly) {
    for (bool rated : {false, true}) {
        SlotWorld w;
        w.store().setBool("RATE", rated);
        w.load(3);
        // Two mega wins of 20 credits each, so a card asked for on every one would be counted
        // twice.
        for (int k = 0; k < 2; ++k) {
            const eng::RoutineHandle payout = w.startOnCaller(w.slot().ANIMARMARCADOR_REAL(20));
            w.runUntil([&] { return payout.done(); });
        }
        int asked = 0;
        for (const std::string& line : w.log.lines())
            asked += line.find("CARGAR_FULL(\"RATE\", true)") != std::string::npos;
        EXPECT_EQ(asked, rated ? 0 : 1) << "rated " << rated;
    }
}

TEST(MecanicPay, ANewSpinDuringTheCountUpShowsTheWholeWinThenZero) {
    SlotWorld w;
    w.load(3);
    w.script({mecanic::middle(4, 4, 0)}, mecanic::middle(0, 1, 2)); // two grapes: 4 credits, no banner
    w.tapSpin();
    ASSERT_TRUE(w.runUntil([&] { return w.slot().SUBIENDO; }));
    // The reels must be at rest, or the next tap would be a quick stop instead of a new spin.
    ASSERT_TRUE(w.runUntil([&] { return !w.slot().GIRANDO; }));
    EXPECT_TRUE(w.slot().CREATE_LINESPAY->isShowing()) << "the winning line shows";
    w.tw.frames(5);
    const std::string partial = economy::visibleText(w.text("TX_WIN"));
    // Proves the count was really cut off midway, 0.05 s on; otherwise the 400 below would show
    // nothing.
    EXPECT_NE(partial, "400");
    w.tapSpin();
    w.tw.frames(3);
    EXPECT_EQ(economy::visibleText(w.text("TX_WIN")), "400");
    EXPECT_FALSE(w.slot().CREATE_LINESPAY->isShowing()) << "the new spin closed the show";
    w.tw.advance(0.6, SlotWorld::DT);
    EXPECT_EQ(economy::visibleText(w.text("TX_WIN")), "0");
}

} // namespace
