// The bonus hand-over through the real slot controller, with the board that ends at once: the machine is
// blocked while the board is up, the board's win reaches the balance through the controller's payout, and
// the controller takes the machine back, board hidden and info view closed.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "slots/bonus_10.h"
#include "tests/slots/mecanic_world.h"

namespace {

using mecanic::middle;

TEST(BonusHandOver, ABoardThatEndsAtOnceGivesTheMachineBackWithItsWinPaid) {
    const struct {
        int machine;
        float credits; // the stand-in board's win
    } cases[] = {{10, 17.5f}, {11, 11}, {13, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE("machine " + std::to_string(c.machine));
        eng::log::Capture quiet;
        mecanic::SlotWorld w;
        w.store().setLong("BALANCE", 1'000'000);
        w.store().setLong("F_EXP", 1'000'000'000); // no level-up reward in the balance
        w.load(c.machine);
        MECANIC_SLOT& slot = w.slot();
        slot.CARGAR_NEW_DENOM(slots::BET_MAX);
        const int step = w.store().getInt("DENOM");
        const int64_t bet = economy::DENOM_int_id(step);
        const int64_t before = w.balance();
        bonus_10& board = *slot.DATOS_MAQ->CS_BONUS_10->get<bonus_10>();
        w.script({middle(6, 6, 6)}, middle(-1, -1, -1));

        w.tw.tap("SLOT_BET_SPIN");
        ASSERT_TRUE(w.runUntil([&] { return slot.BLOCK_SPIN; }, 10)) << "the bonus was not handed over";
        EXPECT_TRUE(slot.BLOCK_MAQ) << "no leaving while the board is up";
        EXPECT_TRUE(board.GO_TODO->activeSelf());
        w.tw.tap("SLOT_BET_MAS");
        EXPECT_EQ(w.store().getInt("DENOM"), step) << "no bet change during the bonus";

        ASSERT_TRUE(w.settle());
        EXPECT_FALSE(board.ENBONUS);
        EXPECT_EQ(board.DEMON, bet) << "the game was started with the bet in coins";
        EXPECT_FALSE(board.GO_TODO->activeSelf()) << "hidden again";
        EXPECT_FALSE(slot.EN_PAYOUT) << "the info view opened for the board is closed";
        EXPECT_EQ(w.balance(), before - bet + economy::DENOM_LONG_CREDIT(step, c.credits));
        EXPECT_FLOAT_EQ(slot.PUNTOS_TORNEO, slots::SUMARPUNTOSTORNEO(step, c.credits));
        EXPECT_FLOAT_EQ(w.store().getFloat("L_WIN"), c.credits);
    }
}

} // namespace
