// The lobby's taps that reach the games in the rooms: the daily wheel's spin button and the hourly wheel's
// lever, found again after their room was rebuilt.
#include <gtest/gtest.h>

#include "games/BONUS_XL.h"
#include "games/RULETA_CS.h"
#include "lobby/HUB.h"
#include "tests/lobby/lobby_world.h"

namespace {

using lobby_world::LobbyWorld;

TEST(GameTaps, TheDailyWheelSpinsFromItsButtonInARebuiltRoom) {
    LobbyWorld w;
    w.tw.store.setString("TIME_DIARY", "null"); // due: the lobby opens at the daily wheel's room
    w.open();
    ASSERT_FLOAT_EQ(w.angle(), -180);
    ASSERT_TRUE(w.hub().dailyWheel());
    // Away and back: the room, and the wheel in it, are made anew.
    w.stage().FOCUS_ATAJO(true, 2);
    w.tw.advance(4);
    w.stage().FOCUS_ATAJO(true, 0);
    w.tw.advance(4);
    const RULETA_CS* wheel = w.tw.world.findComponent<RULETA_CS>("RULETA");
    ASSERT_TRUE(wheel);
    EXPECT_EQ(w.hub().dailyWheel(), wheel);
    w.tw.tap("RULETA_SPIN");
    w.tw.frames(2);
    EXPECT_TRUE(wheel->ENSPIN);
}

} // namespace
