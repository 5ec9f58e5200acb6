// The stage's timed routines: elevator jumps behind the doors, one jump at a time, facing a cabinet, the reveal
// of a newly unlocked machine, the spotlight hint and the first-session tour.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/driver.h"
#include "lobby/LOBBY_MOVE.h"
#include "tests/lobby/lobby_world.h"

using lobby_world::LobbyWorld;

namespace {

// Ids below ten get a leading zero: cabinet(5) gives "05_MAQUINA(Clone)", cabinet(10) gives
// "10_MAQUINA(Clone)".
std::string cabinet(int id) { return std::string(id < 10 ? "0" : "") + std::to_string(id) + "_MAQUINA(Clone)"; }

bool shown(LobbyWorld& w, const char* name) { return w.tw.world.find(name) != nullptr; }

// Frames until the routine has ended (at most `limit`).
int framesUntilDone(LobbyWorld& w, const eng::RoutineHandle& h, int limit = 2000) {
    // A handle that is already done costs no frames. Reaching the limit fails nothing by itself,
    // so callers check the resulting state or the returned count.
    int n = 0;
    for (; !h.done() && n < limit; ++n) w.tw.frames(1);
    return n;
}

} // namespace

TEST(Elevator, AJumpClosesTheDoorsSwapsTheRoomsASecondLaterAndOpensThem) {
    LobbyWorld w;
    w.open();
    // The doors, the blocker and the swipe lock are checked before any frame runs, so the jump has
    // to set them inside this call.
    const eng::RoutineHandle jump = w.stage().FOCUS_ATAJO(true, 4);
    EXPECT_TRUE(shown(w, "PUERTA_0"));
    EXPECT_TRUE(shown(w, "BLOQUEADOR"));
    EXPECT_FALSE(w.stage().MOVER());
    // The two advances, 0.9 s and then 0.2 s, bracket the swap at one second: the old room must
    // still stand at 0.9 s and the new one at 1.1 s.
    w.tw.advance(0.9);
    EXPECT_EQ(w.roomIn(0), "ROOM_SLOTS_1") << "rooms swap behind closed doors only";
    w.tw.advance(0.2);
    EXPECT_EQ(w.roomIn(0), "ROOM_SLOTS_3");
    EXPECT_EQ(w.roomIn(180), "");
    EXPECT_FLOAT_EQ(w.angle(), scenes::roomAngle(4));
    framesUntilDone(w, jump);
    EXPECT_FALSE(shown(w, "PUERTA_0"));
    EXPECT_FALSE(shown(w, "BLOQUEADOR"));
    EXPECT_TRUE(w.stage().MOVER());
    EXPECT_EQ(w.stage().POSICION_REAL, 4);
}

TEST(Elevator, AJumpToTheRoomInViewOnlyCentresItAndASecondJumpWaitsItsTurn) {
    LobbyWorld w;
    w.open();
    w.fingerDown();
    w.fingerTo(w.fingerX() + 80); // 20 degrees off the room's centre
    w.fingerUp();
    // The room's address is taken before the jump, because a rebuilt room would carry the same
    // name and only its identity tells centring from rebuilding.
    const eng::Object* room = w.stage().roomAt(0);
    const eng::RoutineHandle jump = w.stage().FOCUS_ATAJO(true, 2);
    // The second request is dropped, not queued: its handle is done at once, and the angle still
    // ends at 180, the centre of room 2.
    EXPECT_TRUE(w.stage().FOCUS_ATAJO(true, 0).done()) << "a jump while one runs is ignored";
    framesUntilDone(w, jump);
    EXPECT_FALSE(shown(w, "PUERTA_0"));
    EXPECT_EQ(w.stage().roomAt(0), room) << "centred, not rebuilt";
    EXPECT_FLOAT_EQ(w.angle(), 180);
}

TEST(Elevator, AJumpToARoomTheStageDoesNotHaveChangesNothing) {
    LobbyWorld w;
    w.open();
    // One below the first index, one past the last, and far outside.
    for (int room : {-1, int(scenes::ROOMS.size()), 99}) {
        EXPECT_TRUE(w.stage().FOCUS_ATAJO(true, room).done()) << room;
        // Two seconds outlast the one-second door delay, so a swap that was merely late would show
        // here.
        w.tw.advance(2);
        EXPECT_FLOAT_EQ(w.angle(), 180) << room;
        EXPECT_EQ(w.roomIn(0), "ROOM_SLOTS_1") << room;
        EXPECT_TRUE(w.stage().MOVER()) << room;
    }
}

TEST(Elevator, FacingACabinetTurnsTheShortWayAndSettlesQuicklyWhenAlmostThere) {
    LobbyWorld w(3, 70);
    w.open();
    struct Row {
        int id;
        float angle;
        int maxFrames;
    };
    // The rows share one stage, so their order matters: each turn starts where the last ended.
    // That makes 0, 33, 99 and then -33 degrees, and the first row needs almost no frames because
    // the lobby opens at 180.
    const Row rows[] = {{1, 180, 4}, {2, 213, 40}, {5, 312, 40}, {4, 279, 40}};
    for (const Row& r : rows) {
        eng::Object* c = w.tw.world.find(cabinet(r.id));
        ASSERT_TRUE(c) << r.id;
        const int frames = framesUntilDone(w, w.stage().IRA(lobby::worldYaw(*c), eng::Curve::easeInOut()));
        EXPECT_NEAR(w.angle(), r.angle, 0.05f) << r.id;
        EXPECT_LE(frames, r.maxFrames) << r.id;
    }
}

TEST(Elevator, RevealAnglesBringEachMachineToTheMiddleOfTheScreen) {
    LobbyWorld w(3, 70);
    w.open();
    for (int n = 1; n <= 10; ++n) {
        // Cabinets stand 33 degrees apart, with 15 more from the sixth on: machine 5 is at 165 +
        // 147 = 312, machine 6 at 198 + 147 + 15 = 360.
        const float target = float(33 * n + 147 + (n > 5 ? 15 : 0));
        // The angle is set directly, without a turn; the frames that follow let the stage take it
        // up before the cabinet is projected onto the screen.
        w.stage().ANGULO_MIO = {0, target, 0};
        w.tw.frames(2);
        auto p = w.tw.driver.screenPointOf(cabinet(n));
        ASSERT_TRUE(p) << n;
        EXPECT_NEAR(p->x, w.tw.world.screenSize().x / 2, 1) << n;
    }
}

TEST(Elevator, TheRevealTurnsToTheNewlyUnlockedMachineOnce) {
    struct Row {
        int level, available;
        float angle; // 0: no reveal
    };
    // A level opens (level + 5) / 5 machines, and a reveal is due when that exceeds the stored
    // count. Level 4 gives 1 and level 30 gives 7, both already stored; level 29 gives 6 against 2
    // and turns straight to machine 6. Level 50 would give 11, beyond the ten reveal angles tested
    // above, and for the largest int the sum does not even fit.
    const Row rows[] = {{4, 1, 0}, {5, 1, 213}, {29, 2, 360}, {30, 7, 0}, {50, 1, 0}, {2147483647, 1, 0}, {-7, 0, 0}};
    for (const Row& r : rows) {
        LobbyWorld w(3, r.level);
        w.open();
        w.tw.store.setInt("MAQUINAS_DISPONIBLES", r.available);
        const eng::RoutineHandle reveal = w.stage().VOLVIENDO_AL_LOBBY();
        // Zero can mark "no reveal" because machine 6 is written as 360, not as its equivalent 0.
        if (r.angle == 0) {
            EXPECT_TRUE(reveal.done()) << r.level;
            EXPECT_TRUE(w.stage().MOVER()) << r.level;
            continue;
        }
        EXPECT_TRUE(shown(w, "BLOQUEADOR")) << r.level;
        framesUntilDone(w, reveal);
        EXPECT_NEAR(w.angle(), r.angle, 0.05f) << r.level;
        // The stored count has caught up with the level, 2 for level 5 and 6 for level 29, so the
        // repeated call below finds nothing new.
        EXPECT_EQ(w.tw.store.getInt("MAQUINAS_DISPONIBLES"), (r.level + 5) / 5);
        EXPECT_TRUE(shown(w, "TX_CONO_1"));
        w.tw.advance(1);
        EXPECT_FALSE(shown(w, "BLOQUEADOR")) << "the hint's slide ends the reveal's block";
        EXPECT_FALSE(w.stage().MOVER()) << "no swipe while the hint is up";
        EXPECT_TRUE(w.stage().VOLVIENDO_AL_LOBBY().done()) << "shown once";
    }
}

TEST(Elevator, TakingTheHintAwayWaitsForItsSlideAndFreesTheStage) {
    for (bool veloc : {false, true}) {
        LobbyWorld w;
        w.open();
        w.stage().MOSTRAR_CONO(1, 0);
        // Removal is requested in the same frame as the hint appears, so it overlaps the slide in;
        // both values of the flag must wait for that slide.
        const eng::RoutineHandle away = w.stage().QUITAR_CONO(veloc);
        w.tw.frames(3);
        EXPECT_TRUE(shown(w, "CONO_GO")) << "still sliding in";
        framesUntilDone(w, away);
        EXPECT_FALSE(shown(w, "CONO_GO"));
        EXPECT_FALSE(shown(w, "TX_CONO_1"));
        EXPECT_TRUE(w.stage().MOVER()) << veloc;
    }
}

TEST(Elevator, TheTourPansThroughTheRoomsToTheDailyWheelAndWaitsForIt) {
    LobbyWorld w(0);
    w.hub().abrir_puertas();
    EXPECT_FLOAT_EQ(w.angle(), 180);
    w.tw.advance(1);
    EXPECT_TRUE(w.stage().jumping());
    EXPECT_TRUE(shown(w, "BLOQUEADOR"));
    w.tw.advance(8);
    // Angles are not folded into one turn: the pan runs a full 360 degrees down from 180, and -180
    // shows the wheel's room where 180 shows the first slots.
    EXPECT_FLOAT_EQ(w.angle(), -180);
    EXPECT_EQ(w.roomIn(0), "ROOM_RULETA") << "streamed during the pan";
    EXPECT_EQ(w.roomIn(180), "");
    EXPECT_TRUE(w.stage().jumping()) << "the tour waits until the daily wheel is played";
    EXPECT_FALSE(w.stage().MOVER());
    w.tw.advance(1);
    EXPECT_FALSE(shown(w, "BLOQUEADOR")) << "the wheel's hint takes the blocker away";
    std::string error;
    // A real tap through the driver shows that nothing covers the button any more; on failure the
    // driver's reason is printed.
    EXPECT_TRUE(w.tw.driver.tap("RULETA_SPIN", &error)) << error;
    EXPECT_FALSE(w.stage().MOVER()) << "the room still holds the stage";
}

TEST(Elevator, TheToursLastStepEndsAtTheMachinesWithTheHintUntilAMachineIsEntered) {
    LobbyWorld w(2);
    w.hub().abrir_puertas();
    EXPECT_FLOAT_EQ(w.angle(), 0) << "step 2 opens at the hourly wheel";
    // Four seconds cover the whole pan from 0 to 180; unlike the first step, this one then ends by
    // itself.
    w.tw.advance(4);
    EXPECT_FALSE(w.stage().jumping());
    EXPECT_FLOAT_EQ(w.angle(), 180);
    EXPECT_EQ(w.roomIn(0), "ROOM_SLOTS_1");
    EXPECT_TRUE(shown(w, "TX_CONO_0"));
    EXPECT_FALSE(shown(w, "BLOQUEADOR"));
    EXPECT_TRUE(w.tw.driver.screenPointOf(cabinet(1))) << "the hinted machine can be tapped";
    // The hint is removed directly, without entering a machine, so the stage becoming free again
    // is due to the removal alone.
    w.stage().QUITAR_CONO(true); // zooming into the machine
    w.tw.advance(1.2);
    EXPECT_FALSE(shown(w, "CONO_GO"));
    EXPECT_TRUE(w.stage().MOVER());
}
