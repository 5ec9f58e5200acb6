// The statistics mode through the real slot controller, driven by the taps "DEBUG_PLAY" and "DEBUG_STOP": off
// unless switched on; while on it moves no coins, writes none of the keys the statistics upload sends, and
// counts every win once in the panel, bonus games at their fixed values.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "slots/bonus_10.h"
#include "tests/slots/mecanic_world.h"

namespace {

using mecanic::middle;

// What ordinary play writes and the statistics mode must leave alone.
struct Profile {
    int64_t balance, exp, cerdito;
    int spins, spinsHere;
    float won, wonHere;
    bool operator==(const Profile&) const = default;
};
// A player with coins to spare, at the highest bet they afford on the machine.
int sitDown(mecanic::SlotWorld& w, int machine) {
    w.store().setLong("BALANCE", 1'000'000);
    w.store().setLong("F_EXP", 1'000'000'000); // no level-up reward in the balance
    w.load(machine);
    w.slot().CARGAR_NEW_DENOM(slots::BET_MAX);
    return w.store().getInt("DENOM");
}

Profile profile(mecanic::SlotWorld& w, int machine) {
    eng::Store& s = w.store();
    const std::string id = std::to_string(machine);
    return {s.getLong("BALANCE"),     s.getLong("EXP"),    s.getLong("CERDITO"),     s.getInt("L_SPIN"),
            s.getInt("L_SPIN_" + id), s.getFloat("L_WIN"), s.getFloat("L_WIN_" + id)};
}

TEST(StatisticsMode, IsOffUnlessSwitchedOnAndOrdinaryPlayPays) {
    eng::log::Capture quiet;
    mecanic::SlotWorld w;
    const int step = sitDown(w, 14);
    EXPECT_FALSE(w.debug().endebug);
    w.script({middle(2, 2, 2)}, middle(-1, -1, -1));
    const Profile before = profile(w, 14);
    const int64_t bet = economy::DENOM_int_id(step);
    w.spinAndSettle();
    const Profile after = profile(w, 14);
    EXPECT_EQ(after.balance, before.balance - bet + economy::DENOM_LONG_CREDIT(step, 7.5f));
    EXPECT_EQ(after.spins, before.spins + 1);
    EXPECT_FLOAT_EQ(after.won, before.won + 7.5f);
    EXPECT_EQ(slots::debugPanelText(w.debug()), slots::debugPanelText({})) << "the panel counts nothing";
}

TEST(StatisticsMode, CreditsNothingWritesNoUploadedStatisticsAndCountsEachWinOnce) {
    const struct {
        int machine;
        slots::Cells cells;
        float credits; // what the panel must count for the spin
        float freeSpins, retriggers;
    } cases[] = {
        {14, middle(0, 0, 0), 2, 0, 0},     // a small win: effect only
        {14, middle(2, 2, 2), 7.5f, 0, 0},  // big-win banner
        {14, middle(3, 3, 3), 15, 0, 0},    // mega-win banner
        {14, middle(-1, -1, -1), 0, 0, 0},  // no win
        {10, middle(6, 6, 6), 17.5f, 1, 0}, // bonus credited at its fixed value, not played
        {13, middle(6, 6, 6), 18, 0, 1},
    };
    for (const auto& c : cases) {
        eng::log::Capture quiet;
        mecanic::SlotWorld w;
        sitDown(w, c.machine);
        w.script({c.cells}, middle(-1, -1, -1));
        const Profile before = profile(w, c.machine);
        const std::string where = "machine " + std::to_string(c.machine) + " credits " + std::to_string(c.credits);

        w.tw.tap("DEBUG_PLAY");
        ASSERT_TRUE(w.debug().endebug) << where;
        ASSERT_TRUE(w.settle()) << where;
        EXPECT_EQ(profile(w, c.machine), before) << where;
        EXPECT_FALSE(w.slot().BLOCK_SPIN) << where << ": no bonus game was handed over";
        const DEBUG_SLOT& d = w.debug();
        EXPECT_EQ(d.jugadas, 1) << where;
        EXPECT_EQ(d.SINPREMIOS, c.credits == 0 ? 1 : 0) << where;
        EXPECT_FLOAT_EQ(d.ganancias, c.credits) << where;
        EXPECT_FLOAT_EQ(d.MAJOR, c.credits) << where;
        EXPECT_EQ(d.FREESPIN, c.freeSpins) << where;
        EXPECT_EQ(d.RETIGGER, c.retriggers) << where;
        w.tw.advance(0.6);
        EXPECT_EQ(d.text, slots::debugPanelText(d)) << where << ": the panel shows it";
    }
}

TEST(StatisticsMode, StopSwitchesItOffAndPlayChargesAgain) {
    eng::log::Capture quiet;
    mecanic::SlotWorld w;
    sitDown(w, 14);
    w.script({middle(2, 2, 2), middle(2, 2, 2)}, middle(-1, -1, -1));
    w.tw.tap("DEBUG_PLAY");
    ASSERT_TRUE(w.settle());
    w.tw.tap("DEBUG_PLAY");
    ASSERT_TRUE(w.settle());
    EXPECT_EQ(w.debug().jugadas, 2);
    EXPECT_FLOAT_EQ(w.debug().ganancias, 15);
    EXPECT_FLOAT_EQ(w.debug().MAJOR, 7.5f) << "the biggest single win";
    EXPECT_EQ(w.debug().symbolos_nombre, std::vector<std::string>{"THREE BAR(3)"});
    EXPECT_EQ(w.debug().symbolos_veces, std::vector<int>{2});

    w.tw.tap("DEBUG_STOP");
    EXPECT_FALSE(w.debug().endebug);
    EXPECT_EQ(slots::debugPanelText(w.debug()), slots::debugPanelText({}));
    const Profile before = profile(w, 14);
    w.spinAndSettle();
    EXPECT_EQ(profile(w, 14).spins, before.spins + 1) << "ordinary play again";
    EXPECT_NE(profile(w, 14).balance, before.balance);
    EXPECT_EQ(w.debug().jugadas, 0);
}

} // namespace
