// The second slot controller (`MECANIC_SLOT1`) where it differs from the first: anticipation by the tension
// sweep from the first reel's stop, no reel glow, no tournament points, no quick stop on a respin machine, a
// respin watched over every reel, forced outcomes 1 in 9 on the jackpot machine; and a press between free spins,
// which does nothing under either controller.
#include <algorithm>

#include <gtest/gtest.h>

#include "economy/SONIDO.h"
#include "slots/REEL_EFECT.h"
#include "tests/slots/mecanic_world.h"

namespace {

using mecanic::middle;
using mecanic::SlotWorld;

constexpr int STOP_CLICK = 4;
constexpr bool FIRST = false, SECOND = true;

bool anyGlow(const MECANIC_SLOT& s) {
    return std::any_of(s.REELS.begin(), s.REELS.end(), [](const auto& r) { return r && r->B_EMOCIONAR; });
}

// The sweep starts at the first reel: the second reel runs 50 steps longer per symbol seen there, the third
// 50 x the count; a second anticipation symbol on the second reel adds 50 x count + 50 to the third and the
// sweep goes on; a single symbol that the second reel does not follow ends the sweep at its stop.
TEST(SecondController, AnticipationSweepsFromTheFirstReelWithoutGlowOrSuspense) {
    struct Case {
        const char* name;
        int machine;
        slots::Cells cells;
        int second, third; // steps added to reels 2 and 3
        int mode;          // the sweep's last mode, 0 none
        bool sweepsToTheEnd;
    } cases[] = {
        {"one on reel 1 and one on reel 2", 3, middle(6, 6, 0), 50, 100, 2, true},
        {"one on reel 1, none on reel 2", 3, middle(6, 0, 1), 50, 50, 1, false},
        {"two on reel 1 of a three-symbol bonus", 11, mecanic::rows({{6, -1, -1}, {-1, 0, 1}, {6, -1, -1}}), 100, 100,
         1, true},
        {"none on reel 1", 3, middle(0, 6, 6), 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SlotWorld w(3, SECOND);
        w.store().setLong("BALANCE", 5'000'000'000); // machine 11 opens at step 21
        w.load(c.machine);
        w.script({middle(0, 1, 2), c.cells}, c.cells);
        w.spinAndSettle(); // ends the sweep the effect starts by itself
        const REEL_EFECT& sweep = *w.tw.world.findComponent<REEL_EFECT>("EFFECTOS");
        const int suspenseBefore = w.plays(economy::kSuspenseEffect);
        w.tapSpin();
        bool glowed = false, sweepingAtThirdStop = false, thirdStopped = false;
        int longest[3] = {}, mode = 0;
        w.runUntil([&] {
            const MECANIC_SLOT& s = w.slot();
            glowed = glowed || anyGlow(s);
            for (int r = 1; r < 3; ++r) longest[r] = std::max(longest[r], s.REELS[r]->reelStepper.STOP_EN_FIJO);
            if (sweep.animar) mode = sweep.MODO;
            if (!thirdStopped && s.REELS[2]->reelStepper.PARADO && !s.START_SPIN) {
                thirdStopped = true;
                sweepingAtThirdStop = sweep.animar;
            }
            return !s.GIRANDO;
        });
        for (int r = 1; r < 3; ++r) longest[r] -= w.slot().REELS[r]->reelStepper.STOP_EN_STATIC;
        EXPECT_EQ(longest[1], c.second) << c.name;
        EXPECT_EQ(longest[2], c.third) << c.name;
        EXPECT_EQ(mode, c.mode) << c.name;
        EXPECT_EQ(sweepingAtThirdStop, c.sweepsToTheEnd) << c.name;
        EXPECT_FALSE(sweep.animar) << c.name << ": the spin's end stops the sweep";
        EXPECT_FALSE(glowed) << c.name;
        EXPECT_EQ(w.plays(economy::kSuspenseEffect), suspenseBefore) << c.name;
    }
}

// Machine 14: three 7s pay 7.5 credits; the first controller gives tournament points for them, the second none.
TEST(SecondController, WinsAddNoTournamentPoints) {
    for (const bool second : {FIRST, SECOND}) {
        SlotWorld w(3, second);
        w.store().setLong("BALANCE", 1'000'000);
        w.store().setLong("F_EXP", 1'000'000'000); // no level-up reward in the balance
        w.load(14);
        w.slot().CARGAR_NEW_DENOM(slots::BET_MAX);
        w.script({middle(2, 2, 2)}, middle(-1, -1, -1));
        const int64_t before = w.balance();
        w.spinAndSettle();
        EXPECT_GT(w.balance(), before) << "controller " << second + 1 << ": the win is paid";
        EXPECT_EQ(w.slot().PUNTOS_TORNEO > 0, !second) << "controller " << second + 1;
        EXPECT_EQ(w.slot().SUMARPUNTOSTORNEO(10) > 0, !second) << "controller " << second + 1 << ": a board's win";
    }
}

// A press while the reels turn is a quick stop, except on a respin machine under the second controller.
TEST(SecondController, NoQuickStopOnARespinMachine) {
    const struct {
        bool second;
        int machine;
        bool stops;
    } cases[] = {{FIRST, 12, true}, {SECOND, 12, false}, {SECOND, 14, true}};
    for (const auto& c : cases) {
        SlotWorld w(3, c.second);
        w.store().setLong("BALANCE", 1'000'000);
        w.load(c.machine);
        w.slot().CARGAR_NEW_DENOM(slots::BET_MAX);
        w.script({}, middle(0, 1, 2));
        w.tapSpin();
        w.tw.advance(0.2);
        w.tw.tap("SLOT_BET_SPIN");
        EXPECT_TRUE(w.settle());
        EXPECT_EQ(w.slot().DETENERATOPE, c.stops) << "machine " << c.machine << ", controller " << c.second + 1;
    }
}

// Machine 12: lemon, lemon, orange grants a respin of the third reel. The second controller clicks for every
// reel it finds at rest, keeps the free mode a second into the respin (a respin that ends sooner is not taken
// for a free spin followed by another), glows nothing, and pays the same.
TEST(SecondController, RespinWatchesEveryReelAndPaysLikeTheFirst) {
    for (const bool second : {FIRST, SECOND}) {
        SlotWorld w(3, second);
        w.store().setLong("BALANCE", 1'000'000);
        w.store().setInt("DENOM", 2);
        w.load(12);
        w.script({middle(1, 1, 2), middle(-1, -1, 1)}, middle(0, 2, 3));
        w.tapSpin();
        ASSERT_TRUE(w.runUntil([&] { return w.slot().ESTADO.RESPIN_BOOL; }));
        ASSERT_TRUE(w.runUntil([&] { return !w.slot().ESTADO.RESPIN_BOOL && w.slot().GIRANDO; }));
        const int clicks = w.plays(STOP_CLICK);
        double freeMode = 0;
        bool glowed = false;
        EXPECT_TRUE(w.runUntil([&] {
            const MECANIC_SLOT& s = w.slot();
            freeMode += s.MODOFREE ? SlotWorld::DT : 0;
            glowed = glowed || anyGlow(s);
            return !s.GIRANDO && !s.MOSTRANDO_CARTEL && !s.BLOCK_MAQ && !s.MODOFREE && !w.cartel().MOSTRANDO &&
                   s.ESTADO.GIROSFREE == -1;
        }));
        const char* who = second ? "second" : "first";
        EXPECT_EQ(w.plays(STOP_CLICK) - clicks, second ? 3 : 1) << who;
        EXPECT_NEAR(freeMode, second ? 1.0 : 0.0, 0.05) << who;
        EXPECT_EQ(glowed, !second) << who;
        EXPECT_EQ(w.balance(), 1'000'000 - 500 + 4500) << who << ": three lemons, 9 credits";
    }
}

// Machine 1 plays for the jackpot: a forced outcome 1 in 99,999 under the first controller, 1 in 9 under the
// second. Played in the statistics mode, which moves no coins.
TEST(SecondController, ForcesTheJackpotMachinesOutcomeOneInNine) {
    constexpr int PLAYS = 900;
    for (const bool second : {FIRST, SECOND}) {
        SlotWorld w(5, second);
        w.store().setLong("BALANCE", 1'000'000);
        w.load(1);
        int forced = 0;
        for (int k = 0; k < PLAYS; ++k) {
            w.slot().Debug_SLOT(true);
            ASSERT_TRUE(w.settle());
            forced += w.slot().spinChoices.forcedByJackpot;
        }
        if (second) {
            EXPECT_GT(forced, PLAYS / 9 / 2);
            EXPECT_LT(forced, PLAYS / 9 * 2);
        } else {
            EXPECT_EQ(forced, 0);
        }
    }
}

// Machine 8: three finish flags start 8 free spins. A press on spin between them starts no spin of its own,
// under either controller: the run plays its 8 spins and nothing else is drawn or paid.
TEST(SecondController, APressBetweenFreeSpinsDoesNothing) {
    for (const bool second : {FIRST, SECOND}) {
        SlotWorld w(3, second);
        w.store().setLong("BALANCE", 1'000'000);
        w.store().setInt("DENOM", 2); // 500 coins a credit
        w.load(8);
        const slots::Cells lose = mecanic::rows({{0, 1, 2}, {1, 4, 0}, {2, 0, 1}});
        w.script({mecanic::rows({{0, 1, 2}, {7, 7, 7}, {2, 0, 1}})}, lose);
        w.tapSpin();
        int presses = 0;
        EXPECT_TRUE(w.runUntil(
            [&] {
                const MECANIC_SLOT& s = w.slot();
                if (!s.GIRANDO && s.ESTADO.GIROSFREE > 0 && presses < 20) {
                    w.tw.tap("SLOT_BET_SPIN");
                    ++presses;
                }
                return !s.GIRANDO && !s.MOSTRANDO_CARTEL && s.ESTADO.GIROSFREE == -1 && !s.MODOFREE &&
                       !w.cartel().MOSTRANDO;
            },
            300));
        int freeSpins = -1; // the paid spin that started the run
        for (const std::string& line : w.log.lines()) freeSpins += line == "[debug] SPIN_FREE";
        const char* who = second ? "second" : "first";
        EXPECT_GT(presses, 0) << who;
        EXPECT_EQ(freeSpins, 8) << who;
        EXPECT_EQ(w.balance(), 1'000'000 - 500) << who << ": only the paid spin was charged, the run won nothing";
        EXPECT_EQ(w.store().getInt("L_SPIN"), 1) << who;
    }
}

} // namespace
