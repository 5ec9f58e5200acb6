// A bonus won on a paid spin and played through presses on the board's named objects: the machine is blocked
// while the board is up, the game's credits reach the balance through the controller's payout, and the
// machine is given back: it plays on and the player may leave.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "economy/numbers.h"
#include "engine/log.h"
#include "slots/bonus_10.h"
#include "tests/slots/mecanic_world.h"

namespace {

using mecanic::middle;

struct BonusRun {
    mecanic::SlotWorld w;
    int step = 0;
    int64_t bet = 0, before = 0;
    bonus_10* board = nullptr;

    // Sits at `machine` on the highest bet and spins the bonus; returns once the board waits for a door.
    explicit BonusRun(int machine) {
        w.store().setLong("BALANCE", 1'000'000);
        w.store().setLong("F_EXP", 1'000'000'000); // no level-up reward in the balance
        w.load(machine);
        MECANIC_SLOT& slot = w.slot();
        slot.CARGAR_NEW_DENOM(slots::BET_MAX);
        step = w.store().getInt("DENOM");
        bet = economy::DENOM_int_id(step);
        before = w.balance();
        board = slot.DATOS_MAQ->CS_BONUS_10->get<bonus_10>();
        w.script({middle(6, 6, 6)}, middle(-1, -1, -1));
        w.tw.tap("SLOT_BET_SPIN");
    }
    bool waitForDoor() {
        return w.runUntil([&] { return board->waitsForDoor(); }, 30);
    }
    void checkPaidAndFree(int credits) {
        ASSERT_TRUE(w.settle()) << "the machine was not given back";
        MECANIC_SLOT& slot = w.slot();
        EXPECT_FALSE(board->ENBONUS);
        EXPECT_EQ(board->DEMON, bet) << "the game was started with the bet in coins";
        EXPECT_FALSE(board->GO_TODO->activeSelf()) << "hidden again";
        EXPECT_FALSE(slot.EN_PAYOUT) << "the info view opened for the board is closed";
        EXPECT_EQ(w.balance(), before - bet + economy::DENOM_LONG_CREDIT(step, float(credits)));
        EXPECT_FLOAT_EQ(slot.PUNTOS_TORNEO, slots::SUMARPUNTOSTORNEO(step, float(credits)));
        EXPECT_FALSE(slot.BLOCK_MAQ || slot.BLOCK_SPIN || slot.GIRANDO) << "the player may leave";
        w.script({middle(1, 2, 3)}, middle(-1, -1, -1));
        w.spinAndSettle();
        EXPECT_EQ(w.balance(), before - 2 * bet + economy::DENOM_LONG_CREDIT(step, float(credits)));
    }
};

TEST(BonusHandOver, TheOfferGamePaysTheOfferTakenOrTheFourthDraw) {
    for (const int tries : {0, 1, 3}) {
        SCOPED_TRACE(std::to_string(tries) + " tries");
        eng::log::Capture quiet;
        BonusRun run(10);
        bonus_10& board = *run.board;
        ASSERT_TRUE(run.w.runUntil([&] { return board.ENBONUS; }, 10));
        run.w.tw.tap("TAKE_OFFER"); // no offer waits yet
        ASSERT_TRUE(board.ENBONUS);
        for (int k = 0; k < tries; ++k) {
            ASSERT_TRUE(run.w.runUntil([&] { return board.ESPERANDO; }, 30)) << "offer " << k;
            EXPECT_EQ(board.TX_LEFT->text, std::to_string(3 - k));
            run.w.tw.tap("TRY_AGAIN");
        }
        if (tries < 3) {
            ASSERT_TRUE(run.w.runUntil([&] { return board.ESPERANDO; }, 30));
            run.w.tw.advance(5); // the offer waits through the blink
            ASSERT_TRUE(board.ESPERANDO);
            EXPECT_EQ(board.OFERTA, tries);
            const int64_t credits = board.multi_bet;
            run.w.tw.tap("TAKE_OFFER");
            ASSERT_TRUE(run.w.runUntil([&] { return !board.ENBONUS; }, 30));
            EXPECT_EQ(board.multi_bet, credits) << "the offer taken is paid";
        } else {
            ASSERT_TRUE(run.w.runUntil([&] { return board.OFERTA == 3 && !board.ENBONUS; }, 60))
                << "the fourth draw is paid without a choice";
            EXPECT_FALSE(board.ESPERANDO);
        }
        EXPECT_GE(board.multi_bet, 4);
        EXPECT_LE(board.multi_bet, 245);
        run.checkPaidAndFree(int(board.multi_bet));
    }
}

TEST(BonusHandOver, TheDoorLadderPlayedToItsBestPays31) {
    eng::log::Capture quiet;
    BonusRun run(11);
    ASSERT_TRUE(run.waitForDoor()) << "the ladder never asked for a door";
    MECANIC_SLOT& slot = run.w.slot();
    EXPECT_TRUE(slot.BLOCK_MAQ) << "no leaving while the board is up";
    run.w.tw.tap("SLOT_BET_MAS");
    EXPECT_EQ(run.w.store().getInt("DENOM"), run.step) << "no bet change during the bonus";
    for (int level = 0; level < 6; ++level) {
        ASSERT_TRUE(run.waitForDoor()) << "level " << level;
        const auto& doors = run.board->PREMIOS_11;
        const int best = int(std::max_element(doors.begin(), doors.end()) - doors.begin()) + 1;
        run.w.tw.tap("PUERTA_" + std::to_string(best));
        run.w.tw.tap("PUERTA_" + std::to_string(best % 5 + 1)); // during the reveal: dropped
        EXPECT_EQ(run.board->SELECT, best) << "level " << level;
    }
    EXPECT_FALSE(run.waitForDoor()) << "a prize on the last level ends the ladder";
    EXPECT_EQ(run.board->CREDITOS, 31);
    EXPECT_EQ(run.board->TX_WINER_11->text, economy::formatN0(31 * run.bet));
    run.checkPaidAndFree(31);
}

TEST(BonusHandOver, TheDoorsAndHydraPayTheHeadsStruck) {
    eng::log::Capture quiet;
    BonusRun run(13);
    ASSERT_TRUE(run.waitForDoor());
    run.w.tw.tap("PUERTA_2");
    run.w.tw.tap("PUERTA_3"); // another door once one is chosen: ignored
    EXPECT_EQ(run.board->SELECT, 2);
    int struck = 0;
    ASSERT_TRUE(run.w.runUntil([&] { return run.board->waitsForStrike(); }, 10));
    run.w.tw.advance(2); // the hydra grows in
    while (run.w.runUntil([&] { return run.board->waitsForStrike(); }, 10)) {
        run.w.tw.tap("HYDRACABEZA_" + std::to_string(struck));
        ++struck;
        ASSERT_LE(struck, slots::HydraGame::HEADS);
    }
    const int credits = run.board->CREDITOS;
    EXPECT_GE(credits, 7);
    EXPECT_LE(credits, 42);
    int64_t sum = 0;
    for (int h = 0; h < struck; ++h) sum += run.board->bonus_premio[size_t(h)];
    EXPECT_EQ(credits, sum) << "the credits are the heads struck";
    EXPECT_EQ(run.board->TX_WINER_11->text, economy::formatN0(credits * run.bet));
    run.checkPaidAndFree(credits);
}

// The hydra board's look: its title fades out before the doors, the doors not chosen show their strikes at half
// opacity, and every strike swings a sword that shows and goes along its curve and bleeds the head once.
TEST(BonusHandOver, TheHydraBoardFadesItsTextsAndEveryStrikeBleeds) {
    eng::log::Capture quiet;
    BonusRun run(13);
    bonus_10& board = *run.board;
    std::set<float> title;
    ASSERT_TRUE(run.w.runUntil(
        [&] {
            title.insert(board.TX_CURRENT->color.a);
            return board.waitsForDoor();
        },
        30));
    EXPECT_EQ(board.TX_CURRENT->color.a, 0) << "faded out";
    EXPECT_GE(title.size(), 10u) << "in steps";
    run.w.tw.tap("PUERTA_2");
    float other = 1;
    ASSERT_TRUE(run.w.runUntil(
        [&] {
            other = std::min(other, board.TX_PUERTAS[0]->color.a);
            return board.waitsForStrike();
        },
        30));
    EXPECT_EQ(other, 0.5f) << "a door not chosen";
    for (const auto& text : board.TX_PUERTAS) EXPECT_EQ(text->color.a, 1) << "back to full opacity";
    run.w.tw.advance(2); // the hydra grows in
    int struck = 0;
    while (run.w.runUntil([&] { return board.waitsForStrike(); }, 10)) {
        const int blood = board.SANGRE->emitted;
        float shown = 0;
        run.w.tw.tap("HYDRACABEZA_" + std::to_string(struck++));
        ASSERT_TRUE(run.w.runUntil([&] {
            shown = std::max(shown, board.SR_ESPADA->color.a);
            return !board.ESPERAR;
        }));
        EXPECT_EQ(board.SANGRE->emitted - blood, 20) << "strike " << struck;
        EXPECT_GT(shown, 0.9f) << "strike " << struck;
        EXPECT_LT(board.SR_ESPADA->color.a, 0.2f) << "strike " << struck << ": gone at the swing's end";
        ASSERT_LE(struck, slots::HydraGame::HEADS);
    }
    EXPECT_GE(struck, 3);
    ASSERT_TRUE(run.w.settle());
}

} // namespace
