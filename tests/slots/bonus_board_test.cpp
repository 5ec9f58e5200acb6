// The bonus board's games: the rules they deal by (the door ladder's rotations, its best path and end, the
// hydra's strikes), the names its taps are routed by, and a start for a variant the board does not play.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "slots/bonus_10.h"
#include "slots/bonus_games.h"
#include "tests/slots/slot_parts_world.h"

namespace {

using slots::test::PartsWorld;

// Gives null for a machine without a board, so a caller that dereferences the result directly must
// have loaded a machine that has one.
bonus_10* boardOf(const DATA& data) { return data.CS_BONUS_10 ? data.CS_BONUS_10->get<bonus_10>() : nullptr; }

TEST(bonus_10, EachBonusMachineGetsItsBoardVariant) {
    eng::log::Capture quiet;
    // Machine number and variant are different things: machine 13 plays variant 12, and it is the
    // variant that a start is checked against.
    const struct {
        int machine, variant;
        bool shown; // the streak ladder is always in view; the games come up when handed over
    } cases[] = {{10, 10, false}, {11, 11, false}, {13, 12, false}, {15, 15, true}};
    for (const auto& c : cases) {
        // A new world for each machine keeps the autoplayOff count at one board's worth. In a
        // shared world the counts of earlier boards could add up.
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

TEST(bonus_10, AStartForAVariantTheBoardDoesNotPlayIsLoggedAndReleasesTheController) {
    eng::log::Capture cap;
    PartsWorld w;
    bonus_10& board = *boardOf(w.load(11));
    board.EMPEZAR_12(100);
    EXPECT_TRUE(cap.contains("of variant 11 cannot play variant 12"));
    EXPECT_FALSE(board.ENBONUS);
    // The refused start must not pay either: no payout, not even one of zero credits, reaches the
    // controller.
    EXPECT_TRUE(w.slot->payouts.empty());
}

TEST(DoorLadder, EachLevelIsDealtAsARotationOfItsPattern) {
    // r is the 1-based place in the pattern where the dealing starts, wrapping round at the end.
    // Level 0 is 1 1 2 2 3, so r = 3 deals 2 2 3 1 1. Level 5 with r = 4 starts on two zeros,
    // wraps to the 8 and ends on the other two.
    const struct {
        int level, r;
        std::array<int, 5> doors;
    } cases[] = {
        {0, 1, {1, 1, 2, 2, 3}}, {0, 3, {2, 2, 3, 1, 1}}, {2, 5, {0, 2, 2, 3, 5}},
        {3, 2, {4, 6, 0, 0, 3}}, {5, 4, {0, 0, 8, 0, 0}}, {4, 5, {0, 4, 6, 0, 0}},
    };
    for (const auto& c : cases) {
        eng::Random random(1);
        random.scriptInts({c.r});
        slots::DoorLadder ladder;
        ladder.NIVEL = c.level;
        ladder.deal(random);
        EXPECT_EQ(ladder.PREMIOS_11, c.doors) << "level " << c.level << " from " << c.r;
        EXPECT_FALSE(ladder.GAMEOVER);
    }
}

TEST(DoorLadder, TheBestPathPays31AndAPrizeOnTheLastLevelEndsIt) {
    eng::Random random(5);
    slots::DoorLadder ladder;
    ladder.deal(random);
    int opened = 0;
    while (!ladder.GAMEOVER) {
        const auto best = std::max_element(ladder.PREMIOS_11.begin(), ladder.PREMIOS_11.end());
        // open takes doors from 1, hence the + 1 on the array index. A return above 0 is a prize
        // and 0 is an end, so the best door must pay on each level until the ladder is over.
        ASSERT_GT(ladder.open(int(best - ladder.PREMIOS_11.begin()) + 1, random), 0);
        ++opened;
    }
    // The cases above show best doors of 3, 5, 6, 6 and 8 for levels 0, 2, 3, 4 and 5. That is 28,
    // so level 1 adds the remaining 3.
    EXPECT_EQ(ladder.CREDITOS, 31);
    EXPECT_EQ(opened, 6) << "dealing the level after the last prize ends the ladder: no seventh door";
    EXPECT_EQ(ladder.PREMIOS_11, (std::array<int, 5>{})) << "the last level holds only ends";

    slots::DoorLadder ended;
    random.scriptInts({1});
    // NIVEL has to be set before deal, which picks the pattern by it. The scripted 1 leaves the
    // pattern unrotated, so its 0 lies behind door 5.
    ended.NIVEL = 2;
    ended.deal(random); // "22350"
    EXPECT_EQ(ended.open(5, random), 0);
    EXPECT_TRUE(ended.GAMEOVER);
    EXPECT_EQ(ended.CREDITOS, 0);
}

TEST(HydraGame, StrikesAreBoundedAndAnEmptyHeadCostsOneAndGivesTwo) {
    eng::Random random(9);
    slots::HydraGame game;
    game.start(random);
    // The sort works on a copy, because the game still needs its doors as dealt. Only the set 3,
    // 4, 5 is fixed, not which door holds which number.
    std::array<int, 3> doors = game.PREMIOS_11;
    std::sort(doors.begin(), doors.end());
    EXPECT_EQ(doors, (std::array<int, 3>{3, 4, 5}));
    game.chooseDoor(1);
    const int strikes = game.PICKER;
    const int empty = int(std::find(game.bonus_premio.begin(), game.bonus_premio.end(), 0) - game.bonus_premio.begin());
    EXPECT_FALSE(game.strike(-1));
    EXPECT_FALSE(game.strike(slots::HydraGame::HEADS));
    ASSERT_TRUE(game.strike(empty));
    // One strike is spent and two are given, a net gain of one: 3 strikes become 3 - 1 + 2 = 4.
    // The refused second strike on the same head then changes nothing.
    EXPECT_EQ(game.PICKER, strikes + 1);
    EXPECT_FALSE(game.strike(empty)) << "a head is struck only once";
    EXPECT_EQ(game.PICKER, strikes + 1);
    // The loop meets the empty head again and ignores the false it gets there. The other strikes
    // must use up PICKER or the heads.
    for (int h = 0; h < slots::HydraGame::HEADS && !game.over(); ++h) game.strike(h);
    EXPECT_TRUE(game.over());
    EXPECT_FALSE(game.strike(13)) << "no strike left";
}

TEST(HydraGame, OnlyHeadNamesInRangeAreHeads) {
    // The number must fill the whole rest of the name: a missing number, a sign, a trailing letter
    // or a value too large for an int gives -1. strike refuses -1, as the test above shows.
    const struct {
        const char* name;
        int head;
    } cases[] = {{"HYDRACABEZA_0", 0},   {"HYDRACABEZA_13", 13}, {"HYDRACABEZA_14", -1},
                 {"HYDRACABEZA_-1", -1}, {"HYDRACABEZA_", -1},   {"HYDRACABEZA_3x", -1},
                 {"HYDRACABEZA_x", -1},  {"PUERTA_1", -1},       {"HYDRACABEZA_99999999999", -1}};
    for (const auto& c : cases) EXPECT_EQ(slots::hydraHeadOf(c.name), c.head) << c.name;
}

} // namespace
