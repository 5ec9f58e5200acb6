// Free-spin runs of each mode with a scripted draw (the run's total, the panel's texts, retriggers, the end
// banner), the respin, the bonus hand-over to the board, and the statistics mode.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "mecanic_world.h"

namespace {

using mecanic::SlotWorld;
using slots::Cells;

constexpr int SMALL_WIN = 13, BIG_WIN = 11, MEGA_WIN = 12, STOP_CLICK = 4;

// What a run showed: the panel's counter and factor texts in order of appearance, and the free spins played.
struct RunSeen {
    std::vector<std::string> counters, factors;
    int freeSpins = 0;
    int highestLadderStep = 0;
    bool panelShown = false;
};

// Taps one paid spin and follows it and its run until the machine is idle again.
RunSeen playRun(SlotWorld& w) {
    RunSeen seen;
    auto note = [](std::vector<std::string>& list, const std::string& text) {
        if (!text.empty() && (list.empty() || list.back() != text)) list.push_back(text);
    };
    w.tapSpin();
    EXPECT_TRUE(w.runUntil(
        [&] {
            const MECANIC_SLOT& s = w.slot();
            note(seen.counters, economy::visibleText(s.CARTEL_HUB_CARTEL[0]->text));
            note(seen.factors, economy::visibleText(s.CARTEL_HUB_CARTEL[2]->text));
            seen.highestLadderStep = std::max(seen.highestLadderStep, s.ESTADO.MULTIPLICADOR_INCO);
            seen.panelShown = seen.panelShown || s.HUB_FREE->activeSelf();
            return !s.GIRANDO && !s.MOSTRANDO_CARTEL && s.ESTADO.GIROSFREE == -1 && !s.MODOFREE &&
                   !w.cartel().MOSTRANDO;
        },
        300));
    for (const std::string& line : w.log.lines()) seen.freeSpins += line == "[debug] SPIN_FREE";
    seen.freeSpins -= 1; // the paid spin that started the run
    return seen;
}

std::vector<std::string> counting(int total, int from = 0, bool hidden = false) {
    std::vector<std::string> out;
    for (int k = from; k <= total; ++k)
        out.push_back(std::to_string(k) + "/" + (hidden ? "??" : std::to_string(total)));
    return out;
}

// Machine 8: "FINISH" x3 on the middle row starts 8 free spins, a second time adds 8.
TEST(MecanicFree, PlainRunAddsRetriggersAndPaysItsTotalAtTheEnd) {
    SlotWorld w;
    w.store().setLong("BALANCE", 1'000'000);
    w.store().setInt("DENOM", 2); // 500 coins a credit
    w.load(8);
    const Cells start = mecanic::rows({{0, 1, 2}, {7, 7, 7}, {2, 0, 1}});
    const Cells helmets = mecanic::rows({{0, 1, 2}, {1, 1, 1}, {2, 0, 1}}); // 4.1 credits
    const Cells lose = mecanic::rows({{0, 1, 2}, {1, 4, 0}, {2, 0, 1}});
    w.script({start, helmets, start}, lose);
    const RunSeen seen = playRun(w);

    EXPECT_EQ(seen.freeSpins, 16);
    std::vector<std::string> expected{"0/8", "1/8", "2/8"};
    for (const std::string& t : counting(16, 3)) expected.push_back(t);
    EXPECT_EQ(seen.counters, expected);
    EXPECT_EQ(seen.factors, std::vector<std::string>{"x1"});
    EXPECT_TRUE(seen.panelShown);
    EXPECT_EQ(w.balance(), 1'000'000 - 500 + 2050);
    EXPECT_EQ(economy::visibleText(w.slot().CARTEL_TX->text), "2,050") << "the end banner's total";
    EXPECT_EQ(w.plays(SMALL_WIN), 2) << "the winning free spin, and the run's end below 5 credits";
    EXPECT_EQ(w.plays(BIG_WIN) + w.plays(MEGA_WIN), 0);
    EXPECT_FLOAT_EQ(w.store().getFloat("L_WIN_8"), 4.1f);
    EXPECT_EQ(w.store().getInt("L_SPIN"), 1) << "free spins are not counted as plays";
    EXPECT_TRUE(w.slot().HUB_NORMAL->activeSelf());
    EXPECT_FALSE(w.slot().BLOCK_MAQ);
}

// Machine 5: three scarab tombs start 8 free spins with 0.43 credits; the k-th free spin pays k times.
TEST(MecanicFree, IncrementoPaysEachFreeSpinByItsNumber) {
    SlotWorld w;
    w.load(5); // step 0: 100 coins a credit
    const Cells start = mecanic::rows({{0, 3, 9, 9, 1}, {1, 4, 5, 7, 2}, {2, 9, 6, 0, 3}});
    const Cells masks = mecanic::rows({{1, 3, 6, 1, 5}, {7, 7, 7, 3, 6}, {4, 5, 2, 4, 0}}); // 2.2 credits
    const Cells lose = mecanic::rows({{1, 3, 6, 1, 5}, {2, 6, 5, 3, 6}, {4, 5, 2, 4, 0}});
    w.script({start, masks, lose, masks}, lose);
    const RunSeen seen = playRun(w);

    EXPECT_EQ(seen.freeSpins, 8);
    EXPECT_EQ(seen.counters, counting(8));
    EXPECT_EQ(seen.factors, (std::vector<std::string>{"x1", "x2", "x3", "x4", "x5", "x6", "x7", "x8"}));
    // 0.43 + 2.2 x 1 + 0 x 2 + 2.2 x 3 = 9.23 credits: the big-win banner.
    EXPECT_EQ(w.balance(), 1000 - 100 + 43 + 220 + 660);
    EXPECT_EQ(w.plays(BIG_WIN), 1);
    EXPECT_NEAR(w.store().getFloat("L_WIN_5"), 9.23f, 1e-4);
}

// Machine 3: the run's length is not shown; each retrigger adds 2 or 3 spins and climbs the ladder.
TEST(MecanicFree, IncognitaHidesTheLengthAndClimbsTheLadder) {
    SlotWorld w;
    w.load(3);
    const Cells mystery = mecanic::middle(6, 0, 1), lemons = mecanic::middle(0, 0, 0), lose = mecanic::middle(0, 1, 2);
    w.script({mystery, lemons, mystery, lemons}, lose);
    const RunSeen seen = playRun(w);

    EXPECT_GE(seen.freeSpins, 4 + 2);
    EXPECT_LE(seen.freeSpins, 5 + 3);
    EXPECT_EQ(seen.counters, counting(seen.freeSpins, 0, true));
    // The last free spin's draw takes the ladder back to its first step.
    EXPECT_EQ(seen.factors, (std::vector<std::string>{"x1", "x2", "x1"}));
    EXPECT_EQ(seen.highestLadderStep, 1);
    // 12 x 1 + 12 x 2 = 36 credits: the mega-win banner.
    EXPECT_EQ(w.balance(), 1000 - 100 + 1200 + 2400);
    EXPECT_EQ(w.plays(MEGA_WIN), 1);
}

// Machine 4: two lucky wilds on the top row pay 4 credits and 4 free spins; in the run the second reel holds
// still and a second pair adds no spins.
TEST(MecanicFree, MantenerHoldsTheSecondReelAndIsNotExtended) {
    SlotWorld w;
    w.load(4);
    const Cells start = mecanic::rows({{5, 5, -1}, {-1, -1, 2}, {0, 1, -1}});
    const Cells lose = mecanic::rows({{-1, 5, -1}, {2, -1, 3}, {-1, 1, -1}}); // reel 2 is held anyway
    w.script({start, start}, lose);
    const int clicks = w.plays(STOP_CLICK);
    const RunSeen seen = playRun(w);

    EXPECT_EQ(seen.freeSpins, 4);
    EXPECT_EQ(seen.counters, counting(4));
    EXPECT_EQ(w.slot().spinCells.reels[1], (std::array<int, 3>{5, -1, 1})) << "the held reel kept its cells";
    EXPECT_EQ(w.plays(STOP_CLICK) - clicks, 3 + 4 * 2) << "the held reel gives no stop click";
    EXPECT_EQ(w.balance(), 1000 - 100 + 800);
    EXPECT_EQ(w.plays(BIG_WIN), 1);
}

// Autoplay through a run: the run is paid at its end and the next paid spin follows by itself.
TEST(MecanicFree, AutoplayGoesOnAfterARun) {
    SlotWorld w;
    w.load(4);
    w.script({mecanic::rows({{5, 5, -1}, {-1, -1, 2}, {0, 1, -1}})},
             mecanic::rows({{-1, 5, -1}, {2, -1, 3}, {-1, 1, -1}}));
    w.tw.press("SLOT_BET_SPIN");
    w.tw.frames(30); // held: autoplay
    w.tw.release();
    ASSERT_TRUE(w.runUntil([&] { return w.slot().ESTADO.GIROSFREE > 0; }));
    bool freed = false;
    ASSERT_TRUE(w.runUntil([&] {
        freed = freed || (!w.slot().BLOCK_MAQ && !w.slot().MOSTRANDO_CARTEL);
        return w.store().getInt("L_SPIN") == 2;
    }));
    EXPECT_FALSE(freed) << "the machine cannot be left between the run and the next spin";
    EXPECT_EQ(w.balance(), 1000 - 100 + 400 - 100) << "the run's 4 credits are paid before the next spin";
    w.tw.tap("SLOT_BET_MAS");
    EXPECT_TRUE(w.settle());
    EXPECT_EQ(w.store().getInt("L_SPIN"), 2);
}

// Machine 12: lemon, lemon, orange grants a respin of the third reel; it lands a third lemon, paid as a spin.
TEST(MecanicFree, RespinTurnsTheOddReelAgainAndPaysLikeASpin) {
    SlotWorld w;
    w.store().setLong("BALANCE", 1'000'000);
    w.store().setInt("DENOM", 2);
    w.load(12);
    w.script({mecanic::middle(1, 1, 2), mecanic::middle(-1, -1, 1)}, mecanic::middle(0, 2, 3));
    w.tapSpin();
    ASSERT_TRUE(w.runUntil([&] { return w.slot().ESTADO.RESPIN_BOOL; }));
    bool firstReelMoved = false;
    EXPECT_TRUE(w.runUntil([&] {
        firstReelMoved = firstReelMoved || !w.slot().REELS[0]->reelStepper.PARADO;
        return w.plays(75) == 1 && !w.slot().GIRANDO && !w.cartel().MOSTRANDO && !w.slot().MOSTRANDO_CARTEL;
    }));
    EXPECT_FALSE(firstReelMoved) << "the kept reels do not turn";
    EXPECT_EQ(w.slot().spinCells.reels[2][1], 1);
    EXPECT_EQ(w.slot().spinCells.reels[0][1], 1);
    EXPECT_EQ(w.balance(), 1'000'000 - 500 + 4500); // three lemons: 9 credits
    EXPECT_EQ(w.plays(75), 1) << "the respin banner";
    EXPECT_EQ(w.plays(BIG_WIN), 1);
    EXPECT_FALSE(w.slot().ESTADO.RESPIN_BOOL);
    for (const auto& reel : w.slot().REELS) EXPECT_FALSE(reel->B_EMOCIONAR);
}

TEST(MecanicFree, BonusHandsTheMachineToTheBoardAndBack) {
    struct Case {
        int machine;
        Cells cells;
        int effect;
        double effectAfter; // seconds after the board shows
        bool infoOpen;      // the info view is open when the bonus starts
    } cases[] = {
        {13, mecanic::middle(6, 6, 0), 74, 1.0, false},
        {13, mecanic::middle(6, 6, 0), 74, 1.0, true},
        {10, mecanic::middle(0, 1, 6), 33, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("machine " + std::to_string(c.machine) + (c.infoOpen ? ", info open" : ""));
        SlotWorld w;
        w.store().setLong("BALANCE", 1'000'000);
        w.store().setInt("DENOM", 2);
        w.load(c.machine);
        w.script({c.cells}, mecanic::middle(0, 1, 2));
        if (c.infoOpen) {
            w.tw.tap("SLOT_INFO");
            w.tw.advance(1, SlotWorld::DT);
        }
        const eng::Object& shown = *w.slot().DATOS_MAQ->CS_BONUS_10->child("TODO");
        // The symbols' own stop sounds may play the same effect earlier: count from the frame the board shows.
        int lastCount = w.plays(c.effect), countBefore = -1;
        double shownAt = -1, playedAt = -1;
        w.tapSpin();
        ASSERT_TRUE(w.runUntil(
            [&] {
                const double now = w.tw.world.time().time;
                const int count = w.plays(c.effect);
                if (shownAt < 0 && shown.activeSelf()) shownAt = now, countBefore = lastCount;
                if (shownAt >= 0 && playedAt < 0 && count > countBefore) playedAt = now;
                lastCount = count;
                return playedAt >= 0;
            },
            5));
        EXPECT_NEAR(playedAt - shownAt, c.effectAfter, 0.02);
        EXPECT_TRUE(w.slot().BLOCK_SPIN);
        EXPECT_TRUE(w.slot().BLOCK_MAQ);
        w.tw.tap("SLOT_BET_MAS");
        EXPECT_EQ(w.store().getInt("DENOM"), 2) << "no bet change during the bonus";
        const bonus_10& board = *w.slot().DATOS_MAQ->CS_BONUS_10->get<bonus_10>();
        w.playBonus(board);
        EXPECT_TRUE(w.settle());
        EXPECT_FALSE(shown.activeSelf());
        EXPECT_FALSE(w.slot().EN_PAYOUT) << "the view closes with the bonus";
        EXPECT_EQ(w.balance(),
                  1'000'000 - 500 +
                      economy::DENOM_LONG_CREDIT(2, c.machine == 10 ? float(board.multi_bet) : float(board.CREDITOS)));
        EXPECT_EQ(w.store().getInt("L_SPIN"), 1);
        int opened = 0;
        for (const std::string& line : w.log.lines()) opened += line == "[debug] EN_PAYOUTFalse";
        EXPECT_EQ(opened, 1) << "opened once, by the player or by the bonus";
    }
}

TEST(MecanicFree, StatisticsModeIsOffByDefaultAndCreditsNothing) {
    SlotWorld w;
    w.load(3);
    EXPECT_FALSE(w.debug().endebug);
    w.script({mecanic::middle(0, 0, 0)}, mecanic::middle(0, 1, 2)); // three lemons: 12 credits
    const int64_t before = w.balance();
    const int64_t exp = w.store().getLong("EXP");
    w.tw.tap("DEBUG_PLAY");
    EXPECT_TRUE(w.debug().endebug);
    EXPECT_TRUE(w.settle());
    EXPECT_EQ(w.balance(), before);
    EXPECT_EQ(w.store().getLong("EXP"), exp);
    EXPECT_EQ(w.store().getInt("L_SPIN"), 0);
    EXPECT_FLOAT_EQ(w.store().getFloat("L_WIN"), 0);
    EXPECT_FLOAT_EQ(w.debug().ganancias, 12) << "counted once";
    EXPECT_FLOAT_EQ(w.debug().jugadas, 1);
    EXPECT_EQ(w.plays(BIG_WIN), 1) << "the banners still show";

    w.tw.tap("DEBUG_STOP");
    EXPECT_FALSE(w.debug().endebug);
    EXPECT_FLOAT_EQ(w.debug().ganancias, 0);
    w.spinAndSettle();
    EXPECT_EQ(w.balance(), before - 100);
    EXPECT_FLOAT_EQ(w.debug().jugadas, 0);
}

TEST(MecanicFree, StatisticsModeCreditsABonusAtItsFixedValue) {
    SlotWorld w;
    w.store().setLong("BALANCE", 1'000'000);
    w.store().setInt("DENOM", 2);
    w.load(13);
    w.script({mecanic::middle(6, 6, 0)}, mecanic::middle(0, 1, 2));
    w.tw.tap("DEBUG_PLAY");
    EXPECT_TRUE(w.settle());
    EXPECT_FLOAT_EQ(w.debug().RETIGGER, 1);
    EXPECT_FLOAT_EQ(w.debug().ganancias, 18);
    EXPECT_FALSE(w.slot().DATOS_MAQ->CS_BONUS_10->child("TODO")->activeSelf()) << "the board is not played";
    EXPECT_EQ(w.balance(), 1'000'000);
}

} // namespace
