// The win evaluation: tables of cells against the records they give, over small fixture machines, rule by
// rule in the order a line is settled, then both line tables, the five-reel runs, 243 ways and the modes.
#include <gtest/gtest.h>

#include "slot_fixtures.h"
#include "slots/evaluate.h"

namespace slots {
namespace {

using test::grid;
using test::machine;
using test::middleRow;
using test::symbol;
using test::with;

// Runs hand-written cell grids through the evaluator on small machines and compares the credits,
// free spins, bonus flag and line records that come back. These ids are positions in the symbol
// list that classic() builds, so the two orders must stay the same; the underscore stands for a
// blank cell. Most cases start with a fresh mode state and fresh records, while the streak and
// respin tests pass the same state on from spin to spin, because what they check depends on the
// spin before.
enum : int { A, B, W2, W3, SC, FS, BN, GA, GB, SG, D, FS7, _ = BLANK };

// Three reels; id 13 so that its bonus symbol starts a board game.
MachineData classic(int lines = 1, FeatureMode mode = FeatureMode::PLAIN, int id = 13) {
    // Its pay table is all zeros: the award comes from SINPREMIO, so a single one on the line is
    // enough for 7 free spins.
    SYMBOL fs7 = symbol("FS7", KIND::FREESPIN, {0, 0, 0});
    fs7.SINPREMIO = 7;
    // The 12 is the number of free spins that three of these award, not a factor on their pay.
    SYMBOL sg = with(symbol("SG", KIND::SCATTER_GLOBAL, {0, 0, 5, 25, 100}), 12);
    MachineData m =
        machine(id, 3, lines, mode,
                {symbol("A", KIND::NORMAL, {0, 2, 10}), symbol("B", KIND::NORMAL, {0, 0, 20}),
                 with(symbol("W2", KIND::WILD, {0, 0, 50}), 2), with(symbol("W3", KIND::WILD, {0, 0, 80}), 3, true),
                 symbol("SC", KIND::SCATTER, {1, 4, 9}), symbol("FS", KIND::FREESPIN, {0, 0, 10}),
                 symbol("BN", KIND::BONUS, {0, 0, 1}), symbol("GA", KIND::GROUP_1, {0, 0, 6}),
                 symbol("GB", KIND::GROUP_1, {0, 0, 7}), sg, with(symbol("D", KIND::NORMAL, {0, 0, 3}), 2), fs7});
    // The group pays 4 for three mixed members, less than the 6 or 7 of a run of either member, so
    // a test can tell which of the two was paid.
    m.GRUPOS.push_back({"ANY GROUP", 0, {0, 0, 4}, 0});
    return m;
}

struct Outcome {
    float credits = 0, free = 0;
    bool bonus = false;
};

// State and records belong to the caller, so a test can carry them into the next spin or read more
// than this summary. A reused record must not add up: three A's in the streak test give 10 and
// then 20, not 30.
Outcome evaluate(const MachineData& m, const Cells& cells, ModeState& st, SpinRecords& rec, int step = 0) {
    EvalInput in;
    in.DENOM = step;
    evaluateSpin(m, cells, in, st, rec);
    return {rec.RECUENTO_COIN, rec.RECUENTO_FREE, rec.bonusStart};
}

// Pay tables are indexed by count minus one, so two A's take the 2 and three take the 10.
// Multipliers form a product: W2 A A gives 10 x 2 = 20, and three D's give 3 x 2 x 2 x 2 = 24. In
// W2 W3 A the fixed 3 replaces the 2 already collected, so the line gives 30, not 60. SC W2 SC
// counts as three scatters, 9 x 2 = 18.
TEST(Evaluate, OneLineRulesInTheirOrder) {
    struct Case {
        const char* what;
        std::array<int, 3> line;
        float credits, free;
        bool bonus;
    } cases[] = {
        {"nothing", {_, _, _}, 0, 0, false},
        {"three alike", {A, A, A}, 10, 0, false},
        {"two alike across a blank count on three reels", {A, _, A}, 2, 0, false},
        {"a different symbol breaks the run", {A, B, A}, 0, 0, false},
        {"a wild first multiplies the normal pay", {W2, A, A}, 20, 0, false},
        {"a fixed wild replaces the running product", {W2, W3, A}, 30, 0, false},
        {"three equal wilds pay the wild's table", {W2, W2, W2}, 50, 0, false},
        {"three wilds of different kinds pay 100", {W2, W3, W2}, 100, 0, false},
        {"scatters pay by count", {SC, A, SC}, 4, 0, false},
        {"wilds add to the scatter count and multiply", {SC, W2, SC}, 18, 0, false},
        {"free-spin symbols by count", {FS, FS, FS}, 0, 10, false},
        {"a free-spin symbol with a fixed award", {FS7, A, B}, 0, 7, false},
        {"bonus symbols on the line", {BN, BN, BN}, 0, 0, true},
        {"two bonus symbols: its table pays nothing", {BN, BN, A}, 0, 0, false},
        {"a run of one group member", {GB, GB, GB}, 7, 0, false},
        {"mixed group members pay the group", {GA, GA, GB}, 4, 0, false},
        {"normal multipliers multiply the pay", {D, D, D}, 24, 0, false},
        {"scatter-globals need three lines", {SG, SG, SG}, 0, 0, false},
        {"an id past the symbol list is a blank", {42, A, A}, 2, 0, false},
    };
    const MachineData m = classic();
    for (const Case& c : cases) {
        ModeState st;
        SpinRecords rec;
        const Outcome o = evaluate(m, middleRow(c.line[0], c.line[1], c.line[2]), st, rec);
        EXPECT_FLOAT_EQ(o.credits, c.credits) << c.what;
        EXPECT_FLOAT_EQ(o.free, c.free) << c.what;
        EXPECT_EQ(o.bonus, c.bonus) << c.what;
        // Paylines are numbered from 1, and NO_LINE here means that no cut-off reel is recorded.
        // Lines that start with a scatter are left out of this check.
        if (c.credits > 0 && c.line[0] != SC) {
            EXPECT_EQ(rec.LINES_CONTINUA[1], NO_LINE) << c.what << ": the whole line is shown";
        }
    }
}

// Three scatter-globals take the pay at index 3, 25, and not the 5 at index 2 where a line symbol
// with a count of three would look. They are settled once for the whole grid: even with all three
// on one row of a nine-line machine, the result is 25 credits and 12 free spins.
TEST(Evaluate, NineLineTableAndScatterGlobals) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> rows;
        float credits, free;
        int paidLine;
    } cases[] = {
        {"line 5 runs bottom, middle, top", {{_, _, B}, {_, B, _}, {B, _, _}}, 20, 0, 5},
        {"line 8 is top, middle, top", {{B, _, B}, {_, B, _}, {_, _, _}}, 20, 0, 8},
        {"three scatter-globals anywhere", {{SG, _, _}, {_, SG, _}, {_, _, SG}}, 25, 12, 0},
        {"three on one row", {{SG, SG, SG}, {_, _, _}, {_, _, _}}, 25, 12, 0},
        {"two are gated out", {{SG, _, _}, {_, _, _}, {_, _, SG}}, 0, 0, 0},
    };
    const MachineData m = classic(9);
    for (const Case& c : cases) {
        ModeState st;
        SpinRecords rec;
        const Outcome o = evaluate(m, grid(c.rows), st, rec);
        EXPECT_FLOAT_EQ(o.credits, c.credits) << c.what;
        EXPECT_FLOAT_EQ(o.free, c.free) << c.what;
        // A paidLine of 0 marks a row whose win belongs to no single line.
        if (c.paidLine) {
            EXPECT_FLOAT_EQ(rec.LINES_PREMIADA[c.paidLine], c.credits) << c.what;
        }
    }
}

TEST(Evaluate, EachLineCountsTheCombinationItPaysAndTheScatter) {
    const MachineData m = classic(3); // lines 1 to 3: middle, top, bottom row
    std::vector<Combination> found;
    EvalInput in;
    // Combinations are collected only through this pointer; the evaluate helper leaves it unset.
    in.combinations = &found;
    ModeState st;
    SpinRecords rec;
    evaluateSpin(m, grid({{SC, B, B}, {W2, A, A}, {GA, GA, GA}}), in, st, rec);
    std::vector<std::string> names;
    for (const Combination& c : found) names.push_back(combinationName(m, c));
    // The wild counts among the symbols; the member run's 6 beats the group's 4, so only the member is counted.
    EXPECT_EQ(names, (std::vector<std::string>{"A(3)", "SC(1)", "GA(3)"}));
    EXPECT_FLOAT_EQ(rec.RECUENTO_COIN, 20 + 1 + 6);
    EXPECT_EQ(combinationName(m, {GROUP_COMBINATION, 3}), "ANY GROUP(3)");
}

MachineData fiveReels() {
    // The wild has a factor of 1 and no pay of its own, so it lengthens a run without changing
    // what the run is worth.
    return machine(5, 5, 20, FeatureMode::PLAIN,
                   {symbol("A", KIND::NORMAL, {0, 1, 5, 20, 100}), symbol("B", KIND::NORMAL, {0, 0, 3, 8, 40}),
                    with(symbol("W", KIND::WILD, {0, 0, 0, 0, 0}), 1)});
}

TEST(Evaluate, FiveReelRunsFollowTheTwentyLineTable) {
    // Ids into the list of fiveReels(), in lower case to keep them apart from the ids of
    // classic().
    enum : int { a, b, w };
    struct Case {
        const char* what;
        std::vector<std::vector<int>> rows;
        int line;
        float credits;
        // The index of the last reel in the run, from 0: two alike reach 1, five alike reach 4. A
        // blank ends the run here, unlike on three reels, where A _ A still counts as two.
        int reach;
        bool king;
    } cases[] = {
        {"a blank ends the run", {{b, w, b, a, b}, {a, _, a, a, a}, {b, b, w, b, _}}, 1, 0, 0, false},
        {"two from reel 1", {{b, w, b, a, b}, {a, a, _, a, a}, {b, b, w, b, _}}, 1, 1, 1, false},
        {"line 12 (1-0-0-1-2), five alike", {{b, a, a, b, _}, {a, b, b, a, b}, {_, w, b, b, a}}, 12, 100, 4, true},
        {"a wild extends the run", {{b, a, b, a, b}, {a, w, a, b, b}, {b, b, a, b, _}}, 1, 5, 2, false},
    };
    const MachineData m = fiveReels();
    for (const Case& c : cases) {
        ModeState st;
        SpinRecords rec;
        const Outcome o = evaluate(m, grid(c.rows), st, rec);
        // Just the named line is checked, not the total, because the filler cells may pay on some
        // of the other lines.
        EXPECT_FLOAT_EQ(rec.LINES_PREMIADA[c.line], c.credits) << c.what;
        if (c.credits > 0) {
            EXPECT_EQ(rec.LINES_CONTINUA[c.line], c.reach) << c.what;
        }
        EXPECT_EQ(rec.KING, c.king) << c.what;
        (void)o;
    }
}

// Ids 0 to 9 pay alike and leave enough different fillers for a grid without accidental wins. Id
// 10 can win but pays nothing, 11 is the scatter-global, 12 the wild, and 13 is the first id past
// the list.
MachineData ways() {
    std::vector<SYMBOL> list;
    for (int i = 0; i < 10; ++i) list.push_back(symbol("S", KIND::NORMAL, {0, 0, 1, 2, 5}));
    list.push_back(symbol("NO PAY", KIND::NORMAL, {0, 0, 0, 0, 0}));
    list.push_back(symbol("SG", KIND::SCATTER_GLOBAL, {0, 0, 0, 3, 9}));
    list.push_back(with(symbol("WILD", KIND::WILD, {}), 1));
    return machine(9, 5, WAYS_243, FeatureMode::PLAIN, list);
}

// The credits are the pay for the reels reached times the product of matching cells per reel: one
// on reel 1, two on reel 2 and one on reel 3 give 1 x 2 x 1 = 2 ways at 1 credit. A wild on reel 1
// is not counted as a cell: beside a 0 there, with one 0 on reel 2 and two on reel 3, the result
// is 2, not 4.
TEST(Evaluate, WaysCountEveryPathFromReelOne) {
    // Fillers never stand on three reels in a row from reel 1.
    struct Case {
        const char* what;
        std::vector<std::vector<int>> rows;
        float credits, free;
        // The number of reels covered, so three reels give 3, whereas the payline tests record the
        // index of the last reel. The records are also indexed by symbol id here, not by line
        // number.
        int reach;
        bool king;
        int symbol = 0;
    } cases[] = {
        {"no way", {{1, 4, 7, 1, 4}, {2, 5, 8, 2, 5}, {3, 6, 9, 3, 6}}, 0, 0, 0, false},
        {"two on reel 2 double the ways", {{0, 0, 7, 1, 4}, {2, 0, 0, 2, 5}, {3, 6, 9, 3, 6}}, 2, 0, 3, false},
        {"a wild alone on reel 2 carries the run",
         {{0, 12, 7, 1, 4}, {2, 5, 0, 2, 5}, {3, 6, 9, 3, 6}},
         1,
         0,
         3,
         false},
        {"five reels", {{0, 4, 7, 1, 0}, {2, 0, 0, 0, 5}, {3, 6, 9, 3, 6}}, 5, 0, 5, true},
        {"a way that pays nothing still wins",
         {{10, 4, 7, 1, 10}, {2, 10, 10, 10, 5}, {3, 6, 9, 3, 6}},
         0,
         0,
         5,
         true,
         10},
        {"a way that pays nothing still wins",
         {{10, 4, 7, 1, 10}, {2, 10, 10, 10, 5}, {3, 6, 9, 3, 6}},
         0,
         0,
         5,
         true,
         10},
        {"three scatter-globals anywhere", {{11, 4, 7, 1, 4}, {2, 5, 11, 2, 5}, {3, 6, 9, 11, 6}}, 3, 10, 0, false},
        {"scatter-globals count by cell, two on one reel",
         {{11, 4, 7, 1, 4}, {11, 5, 8, 2, 11}, {3, 6, 9, 3, 6}},
         3,
         10,
         0,
         false},
        {"two scatter-globals pay nothing", {{11, 4, 7, 1, 4}, {2, 5, 8, 2, 11}, {3, 6, 9, 3, 6}}, 0, 0, 0, false},
        {"a wild on reel 1 stands in but adds no way",
         {{12, 4, 7, 1, 4}, {0, 5, 0, 2, 5}, {3, 0, 0, 3, 6}},
         2,
         0,
         3,
         false},
        {"ids past the machine are blanks",
         {{13, 13, 13, 1, 4}, {99, 99, 99, 2, 5}, {-7, 16, 4, 3, 6}},
         0,
         0,
         0,
         false},
    };
    const MachineData m = ways();
    for (const Case& c : cases) {
        ModeState st;
        SpinRecords rec;
        const Outcome o = evaluate(m, grid(c.rows), st, rec);
        EXPECT_FLOAT_EQ(o.credits, c.credits) << c.what;
        EXPECT_FLOAT_EQ(o.free, c.free) << c.what;
        EXPECT_EQ(rec.KING, c.king) << c.what;
        // A reach of 0 marks a row without a winning way, whose symbol records are not looked at.
        if (c.reach) {
            EXPECT_EQ(rec.LINES_CONTINUA[c.symbol], c.reach) << c.what;
        }
        if (c.reach) {
            EXPECT_EQ(rec.SYMBOL_PREMIADA[c.symbol], 1) << c.what;
        }
    }
}

// The factor doubles with each win in a row and stops at 32: the sixth win gives 10 x 32 = 320 and
// so does the seventh. The state has to be the same object throughout, since the streak count is
// kept there.
TEST(Evaluate, ProgresStreakMultipliesConsecutiveWins) {
    const MachineData m = classic(1, FeatureMode::PROGRES, 15);
    ModeState st;
    SpinRecords rec;
    const float expected[] = {10, 20, 40, 80, 160, 320, 320};
    for (float credits : expected) EXPECT_FLOAT_EQ(evaluate(m, middleRow(A, A, A), st, rec).credits, credits);
    // One scatter pays 1, times the capped 32. It is the eighth win in a row, so the count goes on
    // rising after the factor has stopped.
    EXPECT_FLOAT_EQ(evaluate(m, middleRow(SC, _, B), st, rec).credits, 32) << "a scatter pays with the streak";
    EXPECT_EQ(st.COMBINACIONES_SEGUIDAS, 8);
    evaluate(m, middleRow(SC, B, A), st, rec);
    EXPECT_EQ(st.COMBINACIONES_SEGUIDAS, 9) << "a line with a scatter keeps the streak";
    evaluate(m, middleRow(A, B, _), st, rec);
    EXPECT_EQ(st.COMBINACIONES_SEGUIDAS, 0) << "a losing line resets it";
}

// Reels are counted from 0, and -1 means no respin. The pair must be of real symbols: B B and a
// blank respins the blank's reel, but two blanks beside a B grant nothing. Two B's pay nothing, so
// the lines that earn a respin are losing ones.
TEST(Evaluate, RespinOfTheOddReelNeverTwiceInARow) {
    const MachineData m = classic(1, FeatureMode::RESPIN, 12);
    struct Case {
        std::array<int, 3> line;
        int reel;
    } cases[] = {{{B, B, A}, 2}, {{B, A, B}, 1}, {{A, B, B}, 0}, {{B, B, _}, 2}, {{_, _, B}, -1}, {{A, B, D}, -1}};
    for (const Case& c : cases) {
        ModeState st;
        SpinRecords rec;
        const Outcome o = evaluate(m, middleRow(c.line[0], c.line[1], c.line[2]), st, rec);
        EXPECT_EQ(rec.respinReel, c.reel);
        if (c.reel < 0) continue;
        EXPECT_TRUE(st.RESPIN_BOOL);
        EXPECT_TRUE(st.RESPIN[c.reel]);
        EXPECT_EQ(st.GIROSFREE, 1);
        EXPECT_FLOAT_EQ(o.free, 1);
        // Puts the state by hand where it stands once the respin has been used: nothing pending
        // and outside free spins. The same losing line is then evaluated again, and only what the
        // state still remembers can hold back a second respin.
        st.RESPIN_BOOL = false; // the respin runs
        st.GIROSFREE = -1;
        evaluate(m, middleRow(c.line[0], c.line[1], c.line[2]), st, rec);
        EXPECT_EQ(rec.respinReel, -1) << "a losing respin grants no second one";
        EXPECT_EQ(st.C_RESPIN, 1);
    }
}

// The bet step selects the tier, and a tier's win goes into the coin record as a 64-bit number,
// since even tier 1 exceeds 32 signed bits. After the same 10 seconds, step 21 gives exactly 1,000
// times the coins of step 12. A jackpot replaces the wild's pay of 50, so the credits stay 0;
// without a tier or without a clock the 50 is paid and no coins are.
TEST(Evaluate, JackpotLineByBetStepAndClock) {
    const MachineData m = classic(1, FeatureMode::JACKPOT, 1);
    struct Case {
        int step;
        std::optional<int64_t> seconds;
        int tier;
        int64_t coins;
        float credits;
    } cases[] = {
        {12, 10, 0, 250001270, 0},     {21, 10, 3, 250001270000LL, 0},
        {15, -50, 1, 2500000000LL, 0}, // a last win after the clock counts as 0 seconds
        {14, 10, -1, 0, 50},           // no tier at this step: the wild's own pay
        {18, std::nullopt, -1, 0, 50}, // unset clock: the wild's own pay
    };
    for (const Case& c : cases) {
        ModeState st;
        SpinRecords rec;
        EvalInput in;
        in.DENOM = c.step;
        in.jackpotSeconds = c.seconds;
        evaluateSpin(m, middleRow(W2, W2, W2), in, st, rec);
        EXPECT_EQ(rec.jackpotTier, c.tier) << c.step;
        EXPECT_EQ(rec.jackpotCoins, c.coins) << c.step;
        EXPECT_FLOAT_EQ(rec.RECUENTO_COIN, c.credits) << c.step;
        // A jackpot has no credits to base tournament points on, so they are worked out from a
        // fixed 500 at the same bet step.
        if (c.tier >= 0) {
            EXPECT_FLOAT_EQ(rec.PUNTOS_TORNEO, SUMARPUNTOSTORNEO(c.step, 500));
        }
    }
}

// Colour pays, any-combination and association pays, with the cap of machine 14.
TEST(Evaluate, ColourAnyCombinationAndAssociationPays) {
    // The two flags are membership in association 0, the bars, and association 1, the sevens. The
    // X2 wild belongs to both, so it can complete either.
    auto member = [](SYMBOL s, int colour, bool a0, bool a1) {
        s.COLOR = colour;
        s.ASOCIACION = {a0, a1};
        return s;
    };
    enum : int { R7, W7, B7, RB, WB, BB, X2 };
    const std::vector<SYMBOL> list{member(symbol("R7", KIND::NORMAL, {0, 0, 100}), 1, false, true),
                                   member(symbol("W7", KIND::NORMAL, {0, 0, 40}), 2, false, true),
                                   member(symbol("B7", KIND::NORMAL, {0, 0, 30}), 3, false, true),
                                   member(symbol("RB", KIND::NORMAL, {0, 0, 0}), 1, true, false),
                                   member(symbol("WB", KIND::NORMAL, {0, 0, 0}), 2, true, false),
                                   member(symbol("BB", KIND::NORMAL, {0, 0, 0.5f}), 3, true, false),
                                   member(with(symbol("X2", KIND::WILD, {0, 0, 0}), 2), 2, true, true)};
    MachineData colour = machine(6, 3, 1, FeatureMode::COLOR, list);
    MachineData any = machine(14, 3, 1, FeatureMode::PLAIN, list);
    any.ANY_COM_WIN = 0.5f;
    // Indexed by association: 2 for three bars and 5 for three sevens, in any order.
    any.WIN_ASOCIACION = {2, 5};
    struct Case {
        // Points at one of the two local machines above, which share the symbol list, so that one
        // table can cover both rule sets. On the colour machine order matters: R7 W7 B7 gives 200,
        // the same sevens as W7 R7 B7 give 16. On the other, three X2 wilds have a factor of 8 and
        // get the any-combination pay, 0.5 x 8 = 4, instead of 2 x 8 = 16.
        const MachineData* m;
        std::array<int, 3> line;
        float credits;
    } cases[] = {
        {&colour, {RB, WB, BB}, 12},  // bars in the colour sequence
        {&colour, {R7, W7, B7}, 200}, // sevens in the colour sequence
        {&colour, {W7, R7, B7}, 16},  // any sevens
        {&colour, {RB, W7, BB}, 4},   // the colour sequence
        {&colour, {RB, RB, R7}, 2},   // one colour
        {&colour, {BB, BB, BB}, 1},   // bars of one colour: the association pay replaces the colour pay
        {&colour, {R7, R7, R7}, 100}, // its own pay beats 16
        {&colour, {RB, _, BB}, 0},    {&any, {RB, W7, BB}, 0.5f}, // any three
        {&any, {RB, WB, BB}, 2},                                  // association 0
        {&any, {R7, B7, W7}, 5},                                  // association 1
        {&any, {R7, X2, W7}, 10},                                 // multiplied by the wild
        {&any, {X2, X2, X2}, 4}, // machine 14: three x2 wilds (8) drop the association pay
        {&any, {RB, _, BB}, 0},
    };
    for (const Case& c : cases) {
        ModeState st;
        SpinRecords rec;
        EXPECT_FLOAT_EQ(evaluate(*c.m, middleRow(c.line[0], c.line[1], c.line[2]), st, rec).credits, c.credits)
            << c.m->ID << ": " << c.line[0] << " " << c.line[1] << " " << c.line[2];
    }
}

// The double-pay machine's own record: every three of a kind pays, the normal ones as twice their id.
TEST(Evaluate, TheDoublePayMachinePaysEveryThreeOfAKind) {
    const MachineData& m = builtInMachines()[6];
    // Follows the order of the machine's own symbol list, so a reordered record would change what
    // these rows test.
    enum : int { BAR1, BAR2, BAR3, BELL, SEVEN2, WILD2, CROWN, WILD3, DIAMOND, JEWEL };
    struct Case {
        std::array<int, 3> line;
        float credits;
    } cases[] = {
        {{BAR1, BAR1, BAR1}, 2.5f},        {{BAR2, BAR2, BAR2}, 3.5f},      {{BAR3, BAR3, BAR3}, 7},
        {{BELL, BELL, BELL}, 15},          {{SEVEN2, SEVEN2, SEVEN2}, 175}, {{CROWN, CROWN, CROWN}, 15},
        {{DIAMOND, DIAMOND, DIAMOND}, 24}, {{CROWN, DIAMOND, CROWN}, 0.5f}, {{CROWN, WILD2, CROWN}, 30},
        {{JEWEL, JEWEL, JEWEL}, 175},      {{BAR1, CROWN, BAR1}, 0.45f},
    };
    for (const Case& c : cases) {
        ModeState st;
        SpinRecords rec;
        EXPECT_FLOAT_EQ(evaluate(m, middleRow(c.line[0], c.line[1], c.line[2]), st, rec).credits, c.credits)
            << c.line[0] << " " << c.line[1] << " " << c.line[2];
    }
    // Also covers threes of WILD2 and WILD3, which have no row in the table.
    for (int id = 0; id < m.N_SYMBOL; ++id) {
        ModeState st;
        SpinRecords rec;
        EXPECT_GT(evaluate(m, middleRow(id, id, id), st, rec).credits, 0) << m.SYMBOLOS[id].NOMBRE;
    }
}

// With doubled ids, three of id 2 take the pay of id 4, which is 5, and three of id 6 would need
// id 12, past the end of the list, and pay 0. Id 4 carries a multiplier and is treated apart:
// three of them give the 500 of id 9, with no factor applied to it.
TEST(Evaluate, DoubledIdsAndTheMultiplierReel) {
    std::vector<SYMBOL> list;
    for (int i = 0; i < 10; ++i) list.push_back(symbol("S" + std::to_string(i), KIND::NORMAL, {0, 0, float(i + 1)}));
    list[4].MULTIPLICADOR = 2;
    list[9].PREMIOS = {0, 0, 500};
    const MachineData doble = machine(7, 3, 1, FeatureMode::DOBLE, list);
    struct Case {
        std::array<int, 3> line;
        float credits;
    } cases[] = {{{2, 2, 2}, 5}, {{1, 1, 1}, 3}, {{6, 6, 6}, 0}, {{4, 4, 4}, 500}, {{3, _, 3}, 0}};
    for (const Case& c : cases) {
        ModeState st;
        SpinRecords rec;
        EXPECT_FLOAT_EQ(evaluate(doble, middleRow(c.line[0], c.line[1], c.line[2]), st, rec).credits, c.credits)
            << c.line[0];
    }

    std::vector<SYMBOL> four;
    for (int i = 0; i < 8; ++i) {
        SYMBOL s = i == 0 ? with(symbol("W", KIND::WILD, {0, 0, 10}), 1) : symbol("S", KIND::NORMAL, {0, 0, 3});
        // Ids 0 to 5 appear on the first three reels, and 6 and 7 only on reel 4, where they act
        // as factors of 1 and 5.
        s.APARECE = {i < 6, i < 6, i < 6, i >= 6, false};
        if (i >= 6) s.MULTIPLICADOR = i == 6 ? 1 : 5;
        four.push_back(s);
    }
    const MachineData m2 = machine(2, 4, 3, FeatureMode::PLAIN, four);
    struct FourCase {
        std::vector<std::vector<int>> rows;
        float credits;
    } fours[] = {
        {{{_, _, _, _}, {1, 1, 1, 7}, {_, _, _, _}}, 15}, // line 1 takes the factor of reel 4
        {{{1, 1, 1, _}, {_, _, _, 7}, {_, _, _, _}}, 3},  // other lines do not
        {{{_, _, _, _}, {0, 0, 0, 7}, {_, _, _, _}}, 50}, // equal wilds on machine 2 are multiplied too
    };
    for (const FourCase& c : fours) {
        ModeState st;
        SpinRecords rec;
        EXPECT_FLOAT_EQ(evaluate(m2, grid(c.rows), st, rec).credits, c.credits);
    }
}

// The machine has one payline, and the winning grid has a single bonus symbol on it, so the line
// rule alone could not start the game. The second grid holds four bonus symbols and the third two,
// and neither starts it.
TEST(Evaluate, BonusByThreeCountsEveryVisibleRow) {
    MachineData m = classic(1, FeatureMode::PLAIN, 11);
    m.BONUS_for_3 = true;
    struct Case {
        std::vector<std::vector<int>> rows;
        bool bonus;
    } cases[] = {
        {{{BN, _, A}, {_, BN, _}, {_, _, BN}}, true},
        {{{BN, _, BN}, {_, BN, _}, {_, _, BN}}, false}, // exactly three
        {{{BN, _, _}, {_, BN, _}, {_, _, _}}, false},
    };
    for (const Case& c : cases) {
        ModeState st;
        SpinRecords rec;
        EXPECT_EQ(evaluate(m, grid(c.rows), st, rec).bonus, c.bonus);
    }
}

} // namespace
} // namespace slots
