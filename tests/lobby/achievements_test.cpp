// The achievements: each category's row texts from its counter and level, and the panel in the cashier as the
// player opens it from the toast, with the counting operations' redraws, toast and limits.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "economy/CARTELES_HUB.h"
#include "economy/text_ops.h"
#include "engine/display.h"
#include "engine/object.h"
#include "engine/store.h"
#include "lobby/LOGROS.h"
#include "lobby/achievements.h"
#include "tests/lobby/lobby_world.h"

namespace {

using lobby_world::LobbyWorld;
constexpr int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();

TEST(AchievementRows, GoalRewardAndPercentByCounterAndLevel) {
    const struct {
        int row;
        int64_t counter;
        int level;
        const char *goal, *reward, *percent;
    } rows[] = {
        {lobby::SPIN_ROW, 0, 0, "JUEGA 100 SPIN", "1,000$ + 1 P.VIP", "0%"},
        // Complete: the reward stands in the goal line and the goal in the reward line.
        {lobby::SPIN_ROW, 150, 0, "1,000$ + 1 P.VIP", "JUEGA 100 SPIN", "100%"},
        // The same counter past the level boundary counts towards the next goal.
        {lobby::SPIN_ROW, 150, 1, "JUEGA 1,000 SPIN", "5,000$ + 5 P.VIP", "15%"},
        {lobby::SPIN_ROW, 999, 1, "JUEGA 1,000 SPIN", "5,000$ + 5 P.VIP", "99%"},
        {lobby::SPIN_ROW, 1'000, 1, "5,000$ + 5 P.VIP", "JUEGA 1,000 SPIN", "100%"},
        {lobby::TORNEO_ROW, 3, 1, "TOP10 5 TORNEO", "5,000$ + 5 P.VIP", "60%"},
        {lobby::BONUS_ROW, 7, 6, "SPIN 500 BONUSXL", "2,000,000$ + 50 P.VIP", "1%"},
        {lobby::BIGWIN_ROW, 25, 2, "25,000$ + 10 P.VIP", "25 BIG WIN", "100%"},
        // Only spins and big wins are drawn complete; the others pass 100 %.
        {lobby::KENO_ROW, 40, 0, "KENO WIN10 CR", "1,000$ + 1 P.VIP", "400%"},
        {lobby::CREDITOS_ROW, 30'000'000, 3, "WIN 50,000,000 CR", "100,000$ + 15 P.VIP", "60%"},
        {lobby::CREDITOS_ROW, 30'000'000, 4, "WIN 25,000,000 CR", "250,000$ + 20 P.VIP", "120%"},
        {lobby::CREDITOS_ROW, INT_MAX32, 6, "WIN 10,000,000,000 CR", "2,000,000$ + 50 P.VIP", "21%"},
        // Counters near the 32-bit top: the percent is worked out in 64 bits, not wrapped.
        {lobby::KENO_ROW, INT_MAX32, 6, "KENO WIN100,000 CR", "2,000,000$ + 50 P.VIP", "2147483%"},
        {lobby::SPIN_ROW, -50, 0, "JUEGA 100 SPIN", "1,000$ + 1 P.VIP", "-50%"},
    };
    for (const auto& r : rows) {
        const lobby::AchievementTexts t = lobby::achievementTexts(r.row, r.counter, r.level);
        EXPECT_EQ(t.goal, r.goal) << r.row << " " << r.counter << " " << r.level;
        EXPECT_EQ(t.reward, r.reward) << r.row << " " << r.counter << " " << r.level;
        EXPECT_EQ(t.percent, r.percent) << r.row << " " << r.counter << " " << r.level;
    }
}

struct Achievements {
    LobbyWorld w;
    eng::Store& s = w.tw.store;
    LOGROS& panel = *w.tw.world.findAny("PANEL_LOGROS")->get<LOGROS>();
    Achievements() { w.open(); }
    std::string goal(int row) { return panel.TX_NAME[std::size_t(row)]->text; }
    std::string percent(int row) { return panel.TX_PORCEN[std::size_t(row)]->text; }
    bool claimShown() { return w.tw.world.findAny("CLAIMLOGRO")->activeSelf(); }
};

TEST(AchievementsPanel, TheToastOpensThePanelWhichPaysNothing) {
    Achievements a;
    a.s.setInt("L_SPIN", 100);
    a.s.setInt("L_TORNEO", 3);
    a.s.setInt("L_TORNEO_LEVEL", 1);
    a.s.setInt("L_KENO_LEVEL", 9); // a restored level outside the table reads as the top one
    a.panel.ADDSPIN();
    a.w.tw.advance(4);
    ASSERT_TRUE(a.claimShown()) << "a completed achievement's toast stays with its claim button";
    EXPECT_FALSE(a.panel.drawn());
    const int64_t balance = a.s.getLong("BALANCE");
    const int vip = a.s.getInt("EXP_VIP");

    a.w.tw.tap("CLAIMLOGRO");
    a.w.tw.advance(1);
    EXPECT_TRUE(a.w.hub().PANEL_LOGROS->activeInHierarchy());
    EXPECT_TRUE(a.panel.drawn());
    EXPECT_EQ(a.goal(lobby::SPIN_ROW), "1,000$ + 1 P.VIP");
    EXPECT_EQ(a.percent(lobby::SPIN_ROW), "100%");
    EXPECT_EQ(a.percent(lobby::TORNEO_ROW), "60%");
    EXPECT_EQ(a.goal(lobby::KENO_ROW), "KENO WIN100,000 CR");
    EXPECT_EQ(a.s.getInt("L_KENO_LEVEL"), 6);
    EXPECT_EQ(a.panel.TX_PORCEN[0]->style, "") << "plain text";
    EXPECT_FLOAT_EQ(a.w.tw.world.findAny("GO_LOGROS")->transform.position.y, 0) << "the toast went out";
    EXPECT_EQ(a.s.getLong("BALANCE"), balance);
    EXPECT_EQ(a.s.getInt("EXP_VIP"), vip);
    EXPECT_EQ(a.s.getInt("L_SPIN_LEVEL"), 0);
}

TEST(AchievementsPanel, CountingRedrawsItsRowAndHoldsAtTheTop) {
    Achievements a;
    a.w.tw.tap("HUB_MENU");
    a.w.tw.advance(1);
    a.w.tw.tap("CAJERO_IRA_LOGROS");
    a.w.tw.advance(1);
    ASSERT_TRUE(a.panel.drawn());

    a.s.setInt("L_BIGWIN", 3);
    a.panel.ADDBIGWIN();
    EXPECT_EQ(a.percent(lobby::BIGWIN_ROW), "80%");
    EXPECT_FALSE(a.claimShown());
    a.panel.ADDBIGWIN();
    EXPECT_EQ(a.percent(lobby::BIGWIN_ROW), "100%");
    EXPECT_EQ(a.goal(lobby::BIGWIN_ROW), "1,000$ + 1 P.VIP");
    a.w.tw.advance(1);
    EXPECT_TRUE(a.claimShown());
    EXPECT_EQ(economy::visibleText(a.w.tw.world.findAny("TX_LOGROS_TITULO")->get<eng::TextBox>()->text),
              "GANA 5 BIGWIN");

    a.panel.ADDCREDITOS(2.5f); // halves to the even neighbour
    EXPECT_EQ(a.s.getInt("L_CREDITOS"), 2);
    a.panel.ADDCREDITOS(5'000.5f);
    EXPECT_EQ(a.s.getInt("L_CREDITOS"), 5'002);
    EXPECT_EQ(a.percent(lobby::CREDITOS_ROW), "50%");

    // Saturation: the 32-bit counters hold at their top instead of wrapping.
    a.s.setInt("L_CREDITOS", INT_MAX32 - 10);
    a.panel.ADDCREDITOS(1e12f);
    EXPECT_EQ(a.s.getInt("L_CREDITOS"), INT_MAX32);
    EXPECT_EQ(a.percent(lobby::CREDITOS_ROW), "21474836%");
    a.s.setInt("L_BIGWIN", INT_MAX32);
    a.panel.ADDBIGWIN();
    EXPECT_EQ(a.s.getInt("L_BIGWIN"), INT_MAX32);

    a.s.setInt("L_SPIN", 40);
    a.panel.ADDSPIN();
    EXPECT_EQ(a.s.getInt("L_SPIN"), 40) << "ADDSPIN does not count";
    EXPECT_EQ(a.percent(lobby::SPIN_ROW), "40%");
}

} // namespace
