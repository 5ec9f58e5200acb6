// The first-session tour with the real wheels: it waits at the daily wheel until it is played, then at the
// hourly wheel, and ends at the machines with the wheels' hold on the stage released.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/store.h"
#include "games/BONUS_XL.h"
#include "games/RULETA_CS.h"
#include "lobby/HUB.h"
#include "lobby/LOBBY_MOVE.h"
#include "lobby/holds.h"
#include "tests/lobby/lobby_world.h"

namespace {

// Steps one frame at a time, counting each as a sixtieth of a second, until the condition holds or
// the time is used up. The final call lets the last frame count too.
template <class Pred>
bool runUntil(lobby_world::LobbyWorld& w, Pred done, double seconds = 90) {
    for (double t = 0; t < seconds && !done(); t += 1.0 / 60) w.tw.frames(1);
    return done();
}

TEST(WheelsTour, TheTourWaitsOnEachWheelInTurnAndEndsWithTheirHoldsReleased) {
    eng::log::Capture log;
    lobby_world::LobbyWorld w(0);
    w.tw.store.setString("TIME_DIARY", "null");
    w.tw.store.setString("TIME_BONUS", "null");
    w.hub().abrir_puertas();
    w.tw.advance(10);
    RULETA_CS* daily = w.tw.world.findComponent<RULETA_CS>("RULETA");
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(w.stage().jumping()) << "waiting for the daily wheel";
    daily->SPIN();
    // Both conditions are needed: the tour's step has moved on and the wheel itself has come to
    // rest.
    ASSERT_TRUE(runUntil(w, [&] { return w.tw.store.getInt("TUTO") == 1 && !daily->ENSPIN; }));

    BONUS_XL* hourly = nullptr;
    // The condition also stores the pointer, so the wait ends on the first frame that has the
    // hourly wheel's room.
    ASSERT_TRUE(runUntil(
        w, [&] { return (hourly = w.tw.world.findComponent<BONUS_XL>("ROOM_XL(Clone)")); }, 10));
    w.tw.advance(3);
    EXPECT_FLOAT_EQ(w.angle(), 0) << "at the hourly wheel";
    EXPECT_TRUE(w.stage().jumping());
    // Read after the daily wheel is finished, so its prize does not enter the difference.
    const int64_t before = w.tw.store.getLong("BALANCE");
    hourly->SPIN(1);
    ASSERT_TRUE(runUntil(w, [&] { return w.tw.store.getInt("TUTO") == 2 && !hourly->ENSPIN; }));
    EXPECT_EQ(w.tw.store.getLong("BALANCE") - before, 150) << "the tour's spin rests on its fixed outcome";
    ASSERT_TRUE(runUntil(
        w, [&] { return !w.stage().jumping(); }, 10));
    EXPECT_FLOAT_EQ(w.angle(), 180) << "back at the machines";
    // Room and Tour are separate holds, so each one is checked for itself.
    EXPECT_FALSE(w.stage().held(StageHold::Room)) << "the wheels let the stage go";
    EXPECT_FALSE(w.stage().held(StageHold::Tour));
}

} // namespace
