// The mission chain and the one progress rule the games share, as values; and the rule on the store.
#include "economy/missions.h"

#include "engine/memory_store.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

namespace {

using economy::MissionPlay;

constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();

TEST(MissionChain, TableRowsAreWellFormed) {
    // The types the fixed rows may use. "25WIN" is absent although the progress rule below knows
    // it, so a fixed mission of that type would need it added here.
    const std::set<std::string> types = {"SLOT_CREDIT", "SPIN", "10WIN", "WINMIN", "KENO_MATCH", "KENO_WIN", "TOUR"};
    // Missions are numbered from 1, and the number asked for must come back as the id, since the
    // chain moves on by id.
    for (int32_t n = 1; n <= economy::kFixedMissions; ++n) {
        const economy::Mission m = economy::missionFor(n);
        SCOPED_TRACE(n);
        EXPECT_EQ(m.id, n);
        EXPECT_TRUE(types.count(m.tipo)) << m.tipo;
        EXPECT_GT(m.objetivo, 0);
        EXPECT_GT(m.time, 0);
        EXPECT_GT(m.wincr, 0);
        EXPECT_GT(m.winvip, 0);
        EXPECT_EQ(m.param2, 0);
    }
    const economy::Mission first = economy::missionFor(1);
    EXPECT_EQ(first.msg, "WIN 5,000 <ICON>A</ICON> AND GET YOUR REWARD");
    EXPECT_EQ(first.objetivo, 5'000);
    EXPECT_EQ(first.time, 1'200);
    const economy::Mission last = economy::missionFor(24);
    EXPECT_EQ(last.tipo, "TOUR");
    EXPECT_EQ(last.param1, 1);
    EXPECT_EQ(last.wincr, 300'000);
}

TEST(MissionChain, GeneratedTail) {
    // Past the fixed rows both amounts grow with n - 24: the target by 50,000,000 and the coins by
    // 1,000,000 a step. Mission 67 is step 43, hence 2,150,000,000. Step 2,147 still fits a 32-bit
    // reward and step 2,148 does not, so those two rows straddle the point where the reward is
    // held while the 64-bit target goes on growing.
    const struct {
        int32_t n;
        int64_t objetivo;
        const char* msg;
        int32_t wincr;
    } cases[] = {
        {25, 50'000'000, "WIN 50,000,000 <ICON>A</ICON>", 1'000'000},
        {67, 2'150'000'000, "WIN 2,150,000,000 <ICON>A</ICON>", 43'000'000}, // past the int32 range
        {2'171, 107'350'000'000, "WIN 107,350,000,000 <ICON>A</ICON>", 2'147'000'000},
        {2'172, 107'400'000'000, "WIN 107,400,000,000 <ICON>A</ICON>", kInt32Max}, // reward held, not wrapped
        {kInt32Max, (int64_t{kInt32Max} - 24) * 50'000'000, nullptr, kInt32Max},
    };
    for (const auto& c : cases) {
        const economy::Mission m = economy::missionFor(c.n);
        SCOPED_TRACE(c.n);
        EXPECT_EQ(m.tipo, "SLOT_CREDIT");
        EXPECT_EQ(m.objetivo, c.objetivo);
        // The last row gives no message and checks the numbers alone.
        if (c.msg) {
            EXPECT_EQ(m.msg, c.msg);
        }
        EXPECT_EQ(m.time, 1'200);
        EXPECT_EQ(m.param1, 0);
        EXPECT_EQ(m.wincr, c.wincr);
        EXPECT_EQ(m.winvip, 5);
    }
}

TEST(MissionChain, NextAfterWinAndExpiry) {
    // A win moves one mission on and an expiry three back, with neither going below 1: expiry
    // takes 5 to 2, but 4, 2 and 1 all to 1. Ids of 0 or less start the chain at 1, and at the top
    // of the range a win stays put instead of wrapping negative.
    const struct {
        int32_t id, afterWin, afterExpiry;
    } cases[] = {
        {0, 1, 1},  {1, 2, 1},   {2, 3, 1},    {4, 5, 1},
        {5, 6, 2},  {10, 11, 7}, {24, 25, 21}, {kInt32Max, kInt32Max, kInt32Max - 3},
        {-7, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(economy::missionAfterWin(c.id), c.afterWin) << c.id;
        EXPECT_EQ(economy::missionAfterExpiry(c.id), c.afterExpiry) << c.id;
    }
}

TEST(MissionChain, Percent) {
    // The percentage is rounded down, so 4,999 of 5,000 is 99 and 100 appears only once the target
    // is met. It is not capped (9,000 of 5,000 is 180), and a target of 0 gives 0 instead of a
    // division by zero.
    const struct {
        int64_t actual, objetivo, pct;
    } cases[] = {
        {0, 5'000, 0},
        {4'999, 5'000, 99},
        {5'000, 5'000, 100},
        {9'000, 5'000, 180},
        {3, 0, 0},
        {2'149'999'999, 2'150'000'000, 99},
        {kInt64Max, kInt64Max, 100}, // no overflow of actual x 100
    };
    for (const auto& c : cases)
        EXPECT_EQ(economy::missionPercent(c.actual, c.objetivo), c.pct) << c.actual << " of " << c.objetivo;
    EXPECT_EQ(economy::missionRewardLine(400'000, 4), "400,000 <ICON>A</ICON>/4 <ICON>D</ICON>");
}

TEST(MissionProgress, EachGamesPlayByType) {
    const int64_t big = 3'000'000'000;
    // What param means depends on the type: the lowest bet for SPIN, the lowest win in coins for
    // WINMIN, the hits needed for KENO_WIN and the worst place that counts for TOUR. SLOT_CREDIT
    // adds the coins won, while SPIN adds plays, so a poker deal of ten hands adds 10. The big-win
    // limits differ by game: 10WIN starts at 10 for a slot win but at 5 for a keno pay, and 25WIN
    // at 25 and 10. Pairs such as 9.99 and 10 pin each limit from both sides.
    const struct {
        const char* tipo;
        int64_t param;
        MissionPlay play;
        int64_t added;
    } cases[] = {
        {"SLOT_CREDIT", 0, MissionPlay::slotWin(big, 12), big}, // exact past 32 bits
        {"SLOT_CREDIT", 0, MissionPlay::freeSpinRun(7'500), 7'500},
        {"SLOT_CREDIT", 0, MissionPlay::pokerWin(big, 40, 5), big},
        {"SLOT_CREDIT", 0, MissionPlay::slotSpin(1'000), 0},
        {"SLOT_CREDIT", 0, MissionPlay::kenoPay(20), 0}, // keno pays count only as big wins
        {"SPIN", 250, MissionPlay::slotSpin(250), 1},
        {"SPIN", 250, MissionPlay::slotSpin(100), 0},
        {"SPIN", 250, MissionPlay::pokerDeal(250, 10), 10},
        {"SPIN", 250, MissionPlay::pokerDeal(100, 10), 0},
        {"SPIN", 250, MissionPlay::slotWin(500, 2), 0},
        {"10WIN", 0, MissionPlay::slotWin(1'000, 10), 1},
        {"10WIN", 0, MissionPlay::slotWin(999, 9.99f), 0},
        {"10WIN", 0, MissionPlay::freeSpinRun(1'000'000), 0}, // non-bonus spins only
        {"10WIN", 0, MissionPlay::kenoPay(5), 1},
        {"10WIN", 0, MissionPlay::kenoPay(4), 0},
        {"10WIN", 0, MissionPlay::pokerWin(300, 15, 5), 1},
        {"10WIN", 0, MissionPlay::pokerWin(290, 14, 5), 0},
        {"25WIN", 0, MissionPlay::slotWin(2'500, 25), 1},
        {"25WIN", 0, MissionPlay::kenoPay(9), 0},
        {"25WIN", 0, MissionPlay::kenoPay(10), 1},
        {"25WIN", 0, MissionPlay::pokerWin(5'000, 50, 5), 1},
        {"WINMIN", 10'000, MissionPlay::slotWin(10'000, 1), 1},
        {"WINMIN", 10'000, MissionPlay::slotWin(9'999, 1), 0},
        {"WINMIN", 10'000, MissionPlay::pokerWin(12'000, 3, 1), 1},
        {"WINMIN", 10'000, MissionPlay::freeSpinRun(50'000), 0},
        {"KENO_MATCH", 0, MissionPlay::kenoHit(), 1},
        {"KENO_MATCH", 0, MissionPlay::kenoRound(8), 0},
        {"KENO_WIN", 6, MissionPlay::kenoRound(6), 1},
        {"KENO_WIN", 6, MissionPlay::kenoRound(5), 0},
        {"TOUR", 10, MissionPlay::tournamentPlace(10), 1},
        {"TOUR", 10, MissionPlay::tournamentPlace(11), 0},
        {"TOUR", 1, MissionPlay::tournamentPlace(1), 1},
        {"", 0, MissionPlay::slotWin(1'000, 10), 0}, // no mission yet
    };
    for (const auto& c : cases)
        EXPECT_EQ(economy::missionProgress(c.tipo, c.param, c.play), c.added)
            << c.tipo << " kind " << static_cast<int>(c.play.kind) << " coins " << c.play.coins;
}

TEST(MissionProgress, AdvancesTheStoredMission) {
    // The store starts empty, so there is no mission type and the first win has nothing to
    // advance.
    eng::MemoryStore store;
    EXPECT_EQ(economy::advanceMission(store, MissionPlay::slotWin(500, 5)), 0);
    EXPECT_FALSE(store.hasKey("EVENT_ACTUAL")) << "nothing to add, nothing written";

    store.setString("EVENT_TIPO", "SPIN");
    // The rule takes type, parameter and progress from these keys at each call, so changing them
    // is enough to switch missions.
    store.setLong("EVENT_PARAM1_L", 500);
    store.setLong("EVENT_ACTUAL", 3);
    economy::advanceMission(store, MissionPlay::slotSpin(500));
    economy::advanceMission(store, MissionPlay::slotSpin(250));
    economy::advanceMission(store, MissionPlay::pokerDeal(1'000, 5));
    // From 3, the spin at 500 adds 1, the spin at 250 is under the minimum and adds nothing, and
    // the five poker hands at 1,000 add 5, giving 9.
    EXPECT_EQ(store.getLong("EVENT_ACTUAL"), 3 + 1 + 5);

    store.setString("EVENT_TIPO", "SLOT_CREDIT");
    // Only 10 below the limit, so a win of 1,000 cannot be added in full. A plain signed addition
    // would overflow, which is undefined in C++, so the room left has to be checked first.
    store.setLong("EVENT_ACTUAL", kInt64Max - 10);
    economy::advanceMission(store, MissionPlay::slotWin(1'000, 10));
    EXPECT_EQ(store.getLong("EVENT_ACTUAL"), kInt64Max) << "held at the range, not wrapped negative";
}

} // namespace
