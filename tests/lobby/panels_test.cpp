// The cashier's VIP, statistics, settings and piggy-bank pages, filled from a fixed profile.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/display.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "lobby/panels.h"
#include "tests/lobby/lobby_world.h"

namespace {

using lobby_world::LobbyWorld;

// Compares the cashier pages with fixed numbers on two levels: the functions in lobby/panels.h are
// called directly with tables of values, and the same results are then read from the scene's boxes
// after a tap or a call on HUB. Store keys that a page shows are written before the tap that opens
// it, because the page is filled at that moment. The helper expects the named box to exist and to
// hold a TextBox.
std::string text(LobbyWorld& w, const std::string& box) { return w.tw.world.findAny(box)->get<eng::TextBox>()->text; }

TEST(VipPage, RowsForALevelAndTheTop) {
    using Texts = std::array<std::string, 10>;
    const lobby::VipPage low = lobby::vipPage(0, 500);
    EXPECT_FLOAT_EQ(low.bar, 0.5f);
    // Entries 2 and 3 are the points and the next level's threshold, so 500 of 1,000 gives the
    // half-full bar. Entries 8 and 9 are icon numbers, one above the level: 0 shows 1. The styles
    // array runs parallel to the texts.
    EXPECT_EQ(low.texts, (Texts{"BRONZE", "SILVER", "500", "1,000", "+0% +10%", "+0% +5%", "+0% +25%", "", "1", "2"}));
    EXPECT_EQ(low.styles[2], "GENERAL");
    EXPECT_EQ(low.styles[8], "ICON");

    const lobby::VipPage top = lobby::vipPage(8, 1'234'567);
    EXPECT_FLOAT_EQ(top.bar, 1);
    EXPECT_EQ(top.texts,
              (Texts{"MYSTIC DIAMOND", "", "1234567", "", "+500% +500%", "+150% +150%", "+250% +250%", "", "9", ""}))
        << "points ungrouped, the next level empty, the top level's percentage in both places";
}

TEST(VipPage, PointsOutsideTheLevelsBandKeepTheBarInItsFrame) {
    struct Row {
        int vip;
        int32_t points;
        float bar;
    };
    // Points below the level's band would give a negative share and points above it more than one;
    // the bar is held between 0 and 1. VIP 2 with no points gives 0, and VIP 0 with 50,000 gives
    // 1.
    const Row rows[] = {{2, 0, 0}, {0, 50'000, 1}, {1, -7, 0}, {3, std::numeric_limits<int32_t>::max(), 1}};
    for (const Row& r : rows) EXPECT_FLOAT_EQ(lobby::vipPage(r.vip, r.points).bar, r.bar) << r.vip << " " << r.points;
}

TEST(VipPage, ARestoredLevelOutOfRangeShowsTheTopLevel) {
    LobbyWorld w;
    w.open();
    w.tw.store.setInt("VIP", 12);
    w.tw.store.setInt("EXP_VIP", 2'000'000);
    w.hub().CARGARVIP();
    // Level 12 is treated as the top level 8, whose icon is 9. The box's number is the index in
    // the page's texts.
    EXPECT_EQ(text(w, "TX_VIP_ARR_8"), "<ICON>9</ICON>");
    EXPECT_EQ(text(w, "TX_VIP_ARR_2"), "<GENERAL>2000000</GENERAL>");
    EXPECT_FLOAT_EQ(w.hub().BARRA_VIP->transform.scale.x, 1);
}

TEST(Statistics, PlayTimeSplitsIntoDaysHoursMinutesSeconds) {
    struct Row {
        int64_t seconds;
        const char* shown;
    };
    // 90,061 is 86,400 + 3,600 + 60 + 1: one day, one hour, one minute and one second. A negative
    // time shows as zero.
    const Row rows[] = {{0, "000 00:00:00"},      {59, "000 00:00:59"},     {90'000, "001 01:00:00"},
                        {90'061, "001 01:01:01"}, {93'784, "001 02:03:04"}, {-5, "000 00:00:00"}};
    for (const Row& r : rows) EXPECT_EQ(lobby::playTime(r.seconds), r.shown) << r.seconds;
}

TEST(Statistics, TheBoxHoldsEachValueInItsBlock) {
    LobbyWorld w;
    w.open();
    eng::Store& s = w.tw.store;
    s.setInt("L_SPIN", 12'345);
    s.setInt("SESION", 3);
    // Larger than 32 bits can hold, so a narrower read anywhere on the way to the box would show.
    s.setLong("COIN_WON", 9'876'543'210);
    s.setLong("MAJOR", 1'000'000);
    s.setInt("TOURNAMENT_1", 2);
    s.setLong("TOURNAMENT_COIN", 45'000);
    w.tw.tap("HUB_MENU");
    w.tw.advance(1);
    s.setInt("TIMEPLAY", 59); // after the frames, which count play time
    w.tw.tap("CAJERO_IRA_LOGROS");
    // A block without a value still keeps its blank lines, as between 1,000,000 and 2, so the
    // values below stay level with their labels.
    EXPECT_EQ(
        text(w, "TX_STATS"),
        "<GENERAL3> \n\n12,345\n\n000 00:00:59\n\n3\n\n9,876,543,210\n\n1,000,000\n\n\n\n2\n\n45,000\n\n</GENERAL3>");
}

TEST(Piggy, AmountAndGrowthText) {
    struct Row {
        int level, vip;
        int64_t saved;
        int64_t total;
        const char* growth;
    };
    // The total is a base plus the saved coins, and growth is saved divided by base: 1,500 on
    // 15,000 is 10%. The base rises with level and VIP, to 225,000 at level 10 and VIP 8. The text
    // drops decimals as growth rises: 10.00, 100.0, 200.
    const Row rows[] = {
        {0, 0, 0, 15'000, "+0.00%"},   {0, 0, 15'000, 30'000, "+100.0%"}, {0, 0, 30'000, 45'000, "+200%"},
        {10, 8, 0, 225'000, "+0.00%"}, {0, 0, 1'500, 16'500, "+10.00%"},  {3, 1, 0, 33'000, "+0.00%"},
    };
    for (const Row& r : rows) {
        const lobby::PiggyAmount a = lobby::piggyAmount(r.level, r.vip, r.saved);
        EXPECT_EQ(a.total, r.total) << r.level << " " << r.vip << " " << r.saved;
        EXPECT_EQ(lobby::piggyGrowthText(a.growth), r.growth) << r.saved;
    }
    // A corrupt saved amount at the 64-bit limit holds there instead of wrapping negative.
    EXPECT_GT(lobby::piggyAmount(0, 0, std::numeric_limits<int64_t>::max()).total, 0);
}

TEST(Piggy, ThePageShowsAmountAndGrowth) {
    LobbyWorld w;
    w.open();
    w.tw.store.setLong("CERDITO", 15'000);
    w.tw.tap("HUB_CERDO");
    EXPECT_EQ(text(w, "TX_CERDITO"), "<GENERAL>30,000 <ICON>A</ICON></GENERAL>");
    EXPECT_EQ(text(w, "TX_CERDITO_OFFERT"), "<GENERAL>+100.0%</GENERAL>");
}

TEST(Settings, EachTapWritesItsKeyAndTheMarksFollow) {
    struct Row {
        const char* tap;
        const char* key;
        bool before, after;
        int check; // the mark showing the key
    };
    // Music, effects and vibration flip their key. Low and high share one key and mark 3, and
    // write a fixed value, so tapping the one already chosen changes nothing.
    const Row rows[] = {
        {"CHECK_MUSIC", "MENU_MUSIC", true, false, 0},   {"CHECK_MUSIC", "MENU_MUSIC", false, true, 0},
        {"CHECK_EFF", "MENU_EFECTOS", true, false, 2},   {"CHECK_VIBRATION", "MENU_VIBRACION", false, true, 1},
        {"CHECK_LOW", "MENU_GRAFICOS", true, false, 3},  {"CHECK_LOW", "MENU_GRAFICOS", false, false, 3},
        {"CHECK_HIGH", "MENU_GRAFICOS", false, true, 3}, {"CHECK_HIGH", "MENU_GRAFICOS", true, true, 3},
    };
    for (const Row& r : rows) {
        LobbyWorld w;
        w.open();
        HUB& hub = w.hub();
        w.tw.tap("HUB_MENU");
        w.tw.advance(1);
        w.tw.tap("CAJERO_IRA_MENU");
        // Written after the page was filled, so its mark may still show the old value; the tap has
        // to set the mark again from the key.
        w.tw.store.setBool(r.key, r.before);
        w.tw.tap(r.tap);
        EXPECT_EQ(w.tw.store.getBool(r.key), r.after) << r.tap << " from " << r.before;
        EXPECT_EQ(hub.CHECK_ON[std::size_t(r.check)]->activeSelf(), r.after) << r.tap << " from " << r.before;
    }
}

TEST(LevelReward, CoinsByLevel) {
    LobbyWorld w;
    // Pairs of level and coins. The reward changes between 14 and 15, from 2,000 to 2,500.
    const int rows[][2] = {{0, 500}, {3, 750}, {6, 1'000}, {9, 1'500}, {14, 2'000}, {15, 2'500}};
    for (const auto& r : rows) EXPECT_EQ(w.hub().RECOMPENSA_NIVEL(r[0]), r[1]) << r[0];
}

} // namespace
