// What a spin owes: a close or a machine taken away at any moment of a winning spin, then a start on what was
// left, pays the win exactly once; a store that fails during a paid spin creates no coins; every key a few
// spins on each machine write has the catalogue's kind.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "economy/owed.h"
#include "mecanic_world.h"
#include "tests/support/profile_checks.h"

namespace {

using mecanic::SlotWorld;

constexpr int MEGA_WIN = 12;
constexpr int64_t START = 1000, BET = 100; // machine 5 at step 0: 100 coins a credit
constexpr int64_t FIVE_MASKS = 3200;       // 32 credits: the five-of-a-kind banner, then the mega win

slots::Cells fiveMasks() { return mecanic::rows({{1, 3, 6, 1, 3}, {7, 7, 7, 7, 7}, {4, 5, 2, 4, 5}}); }
slots::Cells losing() { return mecanic::rows({{1, 3, 6, 1, 5}, {2, 6, 5, 3, 6}, {4, 5, 2, 4, 0}}); }

// Starts twice on what `w` leaves and checks the balance each time: the second start pays nothing again.
void expectRestartBalance(SlotWorld& w, int64_t balance) {
    std::unique_ptr<eng::MemoryStore> disk = testing_profile::closedCopy(w.store());
    disk->setInt("SESION", 2); // what the session routine leaves behind: a returning player
    for (int start = 1; start <= 2; ++start) {
        EXPECT_EQ(testing_profile::restartOn(*disk), backend::ProfileStart::Current) << "start " << start;
        EXPECT_EQ(disk->getLong("BALANCE"), balance) << "start " << start;
        EXPECT_FALSE(disk->hasKey(economy::OWED_WIN_COINS)) << "start " << start;
    }
}

struct ClosePoint {
    const char* name;
    std::function<bool(SlotWorld&)> reached;
    int64_t balance; // after the next start
};

TEST(OwedWin, WinIsPaidOnceWhereverTheGameClosesOrTheMachineGoes) {
    const ClosePoint points[] = {
        {"reels turning, not evaluated", [](SlotWorld& w) { return w.slot().START_SPIN; }, START - BET},
        {"evaluated, before the banners",
         [](SlotWorld& w) { return w.slot().spinRecords.RECUENTO_COIN > 0 && !w.cartel().MOSTRANDO; },
         START - BET + FIVE_MASKS},
        {"five-of-a-kind banner up", [](SlotWorld& w) { return w.cartel().MOSTRANDO && w.plays(MEGA_WIN) == 0; },
         START - BET + FIVE_MASKS},
        {"mega-win banner up", [](SlotWorld& w) { return w.cartel().MOSTRANDO && w.plays(MEGA_WIN) > 0; },
         START - BET + FIVE_MASKS},
        {"paid, counting up", [](SlotWorld& w) { return w.slot().SUBIENDO && w.balance() == START - BET + FIVE_MASKS; },
         START - BET + FIVE_MASKS},
        {"at rest", [](SlotWorld& w) { return !w.slot().GIRANDO && !w.slot().SUBIENDO; }, START - BET + FIVE_MASKS},
    };
    for (const ClosePoint& point : points) {
        for (bool machineGoes : {false, true}) {
            SCOPED_TRACE(std::string(point.name) + (machineGoes ? ", machine destroyed" : ", game closed"));
            SlotWorld w;
            w.load(5);
            w.script({fiveMasks()}, losing());
            w.tapSpin();
            ASSERT_TRUE(w.runUntil([&] { return point.reached(w); }));
            if (machineGoes) {
                const int64_t balance = w.balance();
                w.tw.world.destroy(&w.slot().object());
                w.tw.advance(20, SlotWorld::DT);
                EXPECT_EQ(w.balance(), balance) << "nothing is paid once the machine has gone";
            }
            expectRestartBalance(w, point.balance);
        }
    }
}

// Machine 5's run pays at its end; each free spin's coins are owed from the spin that won them.
TEST(OwedWin, FreeSpinRunWinsAreOwedUntilTheRunPays) {
    const slots::Cells start = mecanic::rows({{0, 3, 9, 9, 1}, {1, 4, 5, 7, 2}, {2, 9, 6, 0, 3}}); // 0.43 credits
    const slots::Cells masks = mecanic::rows({{1, 3, 6, 1, 5}, {7, 7, 7, 3, 6}, {4, 5, 2, 4, 0}}); // 2.2 credits
    for (bool closeMidRun : {true, false}) {
        SCOPED_TRACE(closeMidRun ? "closed after the second free spin's win" : "run played out");
        SlotWorld w;
        w.load(5);
        w.script({start, masks, losing(), masks}, losing());
        w.tapSpin();
        if (closeMidRun) {
            ASSERT_TRUE(w.runUntil([&] { return w.slot().GANADOBONUS == 43 + 220; }));
            EXPECT_EQ(w.balance(), START - BET) << "the run has not paid yet";
            EXPECT_EQ(w.store().getLong(economy::OWED_WIN_COINS), 43 + 220);
            expectRestartBalance(w, START - BET + 43 + 220);
        } else {
            ASSERT_TRUE(w.settle());
            EXPECT_EQ(w.balance(), START - BET + 43 + 220 + 660);
            expectRestartBalance(w, START - BET + 43 + 220 + 660);
        }
    }
}

// Each road a win takes to the balance (the coin payout, a free-spin run, a respin, a bonus board) clears what
// it owed: nothing is left for a start to pay again.
TEST(OwedWin, EveryRoadToTheBalanceLeavesNothingOwed) {
    using mecanic::middle;
    using mecanic::rows;
    const struct {
        const char* name;
        int machine;
        std::vector<slots::Cells> script;
        slots::Cells rest;
    } roads[] = {
        {"coin payout", 5, {fiveMasks()}, losing()},
        {"free-spin run",
         8,
         {rows({{0, 1, 2}, {7, 7, 7}, {2, 0, 1}}), rows({{0, 1, 2}, {4, 4, 4}, {2, 0, 1}})},
         rows({{0, 1, 2}, {1, 4, 0}, {2, 0, 1}})},
        {"respin", 12, {middle(1, 1, 2), middle(-1, -1, 1)}, middle(0, 2, 3)},
        {"offer board", 10, {middle(0, 1, 6)}, middle(0, 1, 2)},
        {"hydra board", 13, {middle(6, 6, 0)}, middle(0, 1, 2)},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        SlotWorld w;
        w.store().setLong("BALANCE", 1'000'000);
        w.store().setInt("DENOM", 2);
        w.load(road.machine);
        w.script(road.script, road.rest);
        w.tapSpin();
        if (const eng::Object* board = w.slot().DATOS_MAQ->CS_BONUS_10.get()) w.playBonus(*board->get<bonus_10>());
        EXPECT_TRUE(w.settle());
        EXPECT_GT(w.balance(), 1'000'000 - 500) << "the road paid a win";
        EXPECT_FALSE(w.store().hasKey(economy::OWED_WIN_COINS)) << w.store().getLong(economy::OWED_WIN_COINS);
        expectRestartBalance(w, w.balance());
    }
}

// A store that stops taking writes during a paid spin: the failure is logged, and no coin is made from nothing.
TEST(OwedWin, StoreFailingDuringAPaidSpinCreatesNoCoins) {
    {
        SCOPED_TRACE("the charge fails");
        SlotWorld w;
        w.load(5);
        w.script({fiveMasks()}, losing());
        w.tw.store.failWrites(true);
        w.tw.tap("SLOT_BET_SPIN");
        EXPECT_FALSE(w.runUntil([&] { return w.slot().GIRANDO; }, 2)) << "an unpaid spin does not play";
        EXPECT_EQ(w.balance(), START);
        EXPECT_TRUE(w.log.contains("not charged, not played"));
        EXPECT_FALSE(w.slot().BLOCK_MAQ);
        w.tw.store.failWrites(false);
        w.spinAndSettle();
        EXPECT_EQ(w.balance(), START - BET + FIVE_MASKS) << "the next tap plays once the store works again";
    }
    // While the banner is up: every write fails, or only the clearing of the debt (paying without clearing
    // would pay again at the next start).
    const std::function<void(eng::MemoryStore&)> faults[] = {
        [](eng::MemoryStore& s) { s.failWrites(true); },
        [](eng::MemoryStore& s) { s.failWritesOf(economy::OWED_WIN_COINS); },
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(&fault == &faults[0] ? "the payment fails" : "the clearing of the debt fails");
        SlotWorld w;
        w.load(5);
        w.script({fiveMasks()}, losing());
        w.tapSpin();
        ASSERT_TRUE(w.runUntil([&] { return w.cartel().MOSTRANDO && w.plays(MEGA_WIN) > 0; }));
        fault(w.tw.store);
        EXPECT_TRUE(w.settle());
        EXPECT_EQ(w.balance(), START - BET);
        EXPECT_TRUE(w.log.contains("not paid, left owed"));
        EXPECT_GT(w.store().failures(), 0);
        w.tw.store.failWrites(false);
        w.tw.store.failWritesOf("");
        expectRestartBalance(w, START - BET + FIVE_MASKS);
    }
}

// A few spins of the seeded draw on every machine, bonus games and runs included.
TEST(OwedWin, EveryKeyPlayWritesHasTheCatalogueKind) {
    for (int id = 1; id <= 15; ++id) {
        SCOPED_TRACE("machine " + std::to_string(id));
        SlotWorld w(static_cast<uint64_t>(id));
        w.store().setLong("BALANCE", 1'000'000'000'000); // above the lowest bet any machine offers
        w.load(id);
        for (int spin = 0; spin < 6; ++spin) w.spinAndSettle();
        EXPECT_GT(w.store().getInt("L_SPIN_" + std::to_string(id)), 0);
        testing_profile::expectCatalogueKinds(w.store());
    }
}

} // namespace
