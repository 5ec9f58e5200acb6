// The first-session tour with stand-in wheels of the test's own (a room template whose wheel ends its wait when
// the test plays it): the tour pans from the machines to each wheel in turn, waits for it, and comes back to the
// machines with the hint; a wheel room rebuilt between two tours is looked up afresh.
#include <gtest/gtest.h>

#include "engine/store.h"
#include "lobby/LOBBY_MOVE.h"
#include "tests/lobby/lobby_world.h"

using lobby_world::LobbyWorld;

namespace {

// A wheel that the test plays by hand; playing it advances "TUTO" from `from` when `advances`.
struct TestWheel : eng::Component, lobby::TourWheel {
    int from = 0;
    bool played = false, advances = true;
    int waits = 0;

    eng::RoutineHandle ESPERAR_FIN() override {
        ++waits;
        return startRoutine(waitPlayed());
    }
    void play() {
        played = true;
        if (advances && store().getInt("TUTO") == from) store().setInt("TUTO", from + 1);
    }

private:
    eng::Routine waitPlayed() {
        while (!played) co_await eng::wait(0.2);
    }
};

struct Tour : LobbyWorld {
    explicit Tour(int tuto) : LobbyWorld(tuto) {
        tw.world.registerTemplate("ROOM_RULETA", [this](eng::Object& room) {
            eng::Object& wheel = scenes::roomCentre(tw.world, room);
            wheel.setName("RULETA");
            wheel.add<TestWheel>().from = 0;
        });
        tw.world.registerTemplate("ROOM_XL", [](eng::Object& room) { room.add<TestWheel>().from = 1; });
    }
    TestWheel* daily() { return tw.world.findComponent<TestWheel>("RULETA"); }
    TestWheel* hourly() { return tw.world.findComponent<TestWheel>("ROOM_XL(Clone)"); }
};

} // namespace

TEST(Tour, PansToEachWheelWaitsForItAndEndsAtTheMachinesWithTheHint) {
    Tour w(0);
    w.hub().abrir_puertas();
    w.tw.advance(10);
    EXPECT_FLOAT_EQ(w.angle(), -180) << "at the daily wheel";
    ASSERT_TRUE(w.daily());
    EXPECT_TRUE(w.stage().jumping()) << "waiting for the wheel";
    EXPECT_TRUE(w.tw.world.find("BLOQUEADOR"));
    w.daily()->play();
    w.tw.advance(3);
    EXPECT_FLOAT_EQ(w.angle(), 0) << "at the hourly wheel";
    EXPECT_EQ(w.roomIn(180), "ROOM_XL");
    EXPECT_EQ(w.roomIn(0), "") << "the daily wheel's room went as the stage left it";
    ASSERT_TRUE(w.hourly());
    w.hourly()->play();
    w.tw.advance(3);
    EXPECT_FALSE(w.stage().jumping());
    EXPECT_FLOAT_EQ(w.angle(), 180);
    EXPECT_EQ(w.roomIn(0), "ROOM_SLOTS_1");
    EXPECT_TRUE(w.tw.world.find("TX_CONO_0"));
    EXPECT_FALSE(w.tw.world.find("BLOQUEADOR"));
}

TEST(Tour, AWheelRoomRebuiltBetweenTwoToursIsLookedUpAgain) {
    Tour w(1);
    w.hub().abrir_puertas();
    w.tw.advance(4);
    ASSERT_TRUE(w.hourly());
    w.hourly()->advances = false; // left without a prize: the tour ends without its last step
    w.hourly()->play();
    w.tw.advance(1);
    EXPECT_FALSE(w.stage().jumping());
    EXPECT_TRUE(w.stage().MOVER());

    // A jump while the tour is not over runs it again: the rooms are swapped behind the doors and the hourly
    // wheel's room is built anew on the way.
    w.stage().FOCUS_ATAJO(true, 4);
    w.tw.advance(6);
    TestWheel* rebuilt = w.hourly();
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->waits, 1) << "the tour waits on the new room's wheel";
    EXPECT_TRUE(w.stage().jumping());
    rebuilt->play();
    w.tw.advance(3);
    EXPECT_FALSE(w.stage().jumping());
    EXPECT_FLOAT_EQ(w.angle(), 180);
}
