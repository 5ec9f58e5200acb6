// The bonus board as the slot controller hands over to it: made with its machine, the variant it plays, the
// stand-in game that ends at once and pays by the payment protocol, and a board without a controller.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "slots/bonus_10.h"
#include "tests/slots/slot_parts_world.h"

namespace {

using slots::test::PartsWorld;

bonus_10* boardOf(const DATA& data) { return data.CS_BONUS_10 ? data.CS_BONUS_10->get<bonus_10>() : nullptr; }

TEST(bonus_10, EachBonusMachineGetsItsBoardVariant) {
    eng::log::Capture quiet;
    const struct {
        int machine, variant;
        bool shown; // the streak ladder is always in view; the games come up when handed over
    } cases[] = {{10, 10, false}, {11, 11, false}, {13, 12, false}, {15, 15, true}};
    for (const auto& c : cases) {
        PartsWorld w;
        bonus_10* board = boardOf(w.load(c.machine));
        ASSERT_NE(board, nullptr) << c.machine;
        EXPECT_EQ(board->MAQUINA, c.variant) << c.machine;
        EXPECT_EQ(board->GO_TODO->activeSelf(), c.shown) << c.machine;
        EXPECT_EQ(w.slot->autoplayOff, 1) << "a board switches autoplay off when it starts";
        board->MOSTRAR(true);
        EXPECT_TRUE(board->GO_TODO->activeSelf());
        board->MOSTRAR(false);
        EXPECT_FALSE(board->GO_TODO->activeSelf());
    }
    PartsWorld w;
    EXPECT_FALSE(w.load(12).CS_BONUS_10) << "no board without a bonus";
}

TEST(bonus_10, TheStandInEndsAtOnceAndPaysByTheProtocol) {
    eng::log::Capture quiet;
    const struct {
        int machine;
        eng::RoutineHandle (bonus_10::*start)(int);
        float credits;
    } cases[] = {
        {10, &bonus_10::ANIMAR_BONUS_PASO_1, 17.5f},
        {11, &bonus_10::EMPEZAR_11, 11},
        {13, &bonus_10::EMPEZAR_12, 18},
    };
    for (const auto& c : cases) {
        PartsWorld w;
        bonus_10& board = *boardOf(w.load(c.machine));
        const eng::RoutineHandle game = (board.*c.start)(2500);
        EXPECT_TRUE(game.done()) << c.machine;
        EXPECT_FALSE(board.ENBONUS) << "the controller's first check releases it";
        EXPECT_EQ(board.DEMON, 2500);
        EXPECT_EQ(w.slot->payouts, std::vector<float>{c.credits}) << c.machine;
        EXPECT_FLOAT_EQ(w.slot->PUNTOS_TORNEO, slots::SUMARPUNTOSTORNEO(w.slot->DENOM, c.credits));
        EXPECT_FLOAT_EQ(slots::bonusCredits(slots::builtInMachines()[c.machine - 1].traits.board), c.credits);
    }
}

TEST(bonus_10, AStartForAnotherVariantIsLoggedAndStillReleasesTheController) {
    eng::log::Capture cap;
    PartsWorld w;
    bonus_10& board = *boardOf(w.load(10));
    board.EMPEZAR_12(100);
    EXPECT_TRUE(cap.contains("of variant 10 started as variant 12"));
    EXPECT_FALSE(board.ENBONUS);
    EXPECT_EQ(w.slot->payouts.size(), 1u);
}

TEST(bonus_10, WithoutAControllerTheGameEndsUnpaid) {
    eng::log::Capture cap;
    testing_world::TestWorld tw;
    auto& board = tw.world.create("BOARD").add<bonus_10>();
    board.MAQUINA = 11;
    tw.frames(1);
    board.EMPEZAR_11(100);
    EXPECT_FALSE(board.ENBONUS);
    EXPECT_TRUE(cap.contains("no component MECANIC_SLOT on \"MAQ\""));
    EXPECT_TRUE(cap.contains("bonus board BOARD: no slot controller to pay 11"));
}

} // namespace
