// The turning stage: swipes that stream the rooms, flicks that pass more than one quarter turn in a frame,
// coasting, the limits and what blocks a swipe.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/lobby/lobby_world.h"

using lobby_world::LobbyWorld;

namespace {

constexpr float PX_PER_DEGREE = 4; // at the test screen's 720 pixels of height

float fingerFor(float startX, float start, float target) { return startX + (target - start) * PX_PER_DEGREE; }

} // namespace

TEST(Stage, OpensAtTheStartRoomWithOnlyThatRoomBuilt) {
    LobbyWorld w;
    EXPECT_EQ(w.roomIn(0), "");
    EXPECT_FALSE(w.stage().MOVER()) << "no swipe before the start room's jump";
    w.open();
    EXPECT_FLOAT_EQ(w.angle(), 180);
    EXPECT_EQ(w.roomIn(0), "ROOM_SLOTS_1");
    EXPECT_EQ(w.roomIn(180), "");
    EXPECT_TRUE(w.stage().MOVER());
    EXPECT_FALSE(w.tw.world.find("BLOQUEADOR"));
}

TEST(Stage, SwipeWalkBuildsTheNextRoomPast45DegreesAndDropsTheLastOneWithin45OfTheNext) {
    LobbyWorld w;
    w.open();
    struct Step {
        float angle;
        const char *slot0, *slot180;
    };
    const Step walk[] = {
        {200, "ROOM_SLOTS_1", ""},
        {230, "ROOM_SLOTS_1", "ROOM_SLOTS_2"}, // past 225: room 3 comes in, in the half-turned slot
        {314, "ROOM_SLOTS_1", "ROOM_SLOTS_2"},
        {316, "", "ROOM_SLOTS_2"}, // within 45 of room 3: room 2 goes
        {410, "ROOM_SLOTS_3", "ROOM_SLOTS_2"},
        {300, "ROOM_SLOTS_1", "ROOM_SLOTS_2"}, // back: room 4 goes, room 2 comes again
        {220, "ROOM_SLOTS_1", ""},
        {100, "ROOM_SLOTS_1", "ROOM_XL"},
        {40, "", "ROOM_XL"},
    };
    w.fingerDown();
    const float startX = w.fingerX();
    for (const Step& s : walk) {
        w.fingerTo(fingerFor(startX, 180, s.angle));
        EXPECT_NEAR(w.angle(), s.angle, 0.01f);
        EXPECT_EQ(w.roomIn(0), s.slot0) << "at " << s.angle;
        EXPECT_EQ(w.roomIn(180), s.slot180) << "at " << s.angle;
    }
    w.fingerUp();
    EXPECT_EQ(w.stage().POSICION_REAL, 1);
}

TEST(Stage, AFrameThatPassesTwoQuarterTurnsStillBuildsTheRoomInView) {
    struct Row {
        float px;
        const char *slot0, *slot180;
    };
    const Row rows[] = {
        {760, "", "ROOM_SLOTS_2"}, // 180 -> 370: room 3 in view
        {-760, "", "ROOM_XL"},     // 180 -> -10: room 1 in view
    };
    for (const Row& r : rows) {
        LobbyWorld w;
        w.open();
        w.fingerDown();
        w.fingerTo(w.fingerX() + r.px, 1000); // one frame hitch
        EXPECT_EQ(w.roomIn(0), r.slot0) << r.px;
        EXPECT_EQ(w.roomIn(180), r.slot180) << r.px;
    }
}

TEST(Stage, AFlickCoastsWithTheRoomInViewAlwaysBuilt) {
    LobbyWorld w;
    w.open();
    w.fingerDown();
    w.fingerTo(w.fingerX() + 240, 60);
    const float released = w.angle();
    w.fingerUp(60); // 15 degrees a frame
    int coasting = 0;
    for (; w.stage()._underInertia && coasting < 600; ++coasting) {
        const int room = w.stage().POSICION_REAL;
        EXPECT_EQ(w.roomIn(room % 2 ? 180 : 0), scenes::ROOMS[std::size_t(room)].name) << "at " << w.angle();
        w.tw.frames(1);
    }
    EXPECT_GT(coasting, 0);
    EXPECT_LT(coasting, 600);
    EXPECT_GT(w.angle(), released + 30) << "a fast release coasts on in its direction";
}

TEST(Stage, LimitsHoldTheStageAndSoundOncePerPush) {
    LobbyWorld w;
    w.open();
    const float giroMax = float(scenes::ROOMS.size()) * 180 - 310;
    w.fingerDown();
    const float startX = w.fingerX();
    w.fingerTo(fingerFor(startX, 180, -300), 40);
    EXPECT_FLOAT_EQ(w.angle(), -230);
    EXPECT_EQ(w.limitSounds(), 1);
    EXPECT_EQ(w.roomIn(0), "ROOM_RULETA") << "no room before the first";
    EXPECT_EQ(w.roomIn(180), "");
    w.fingerTo(fingerFor(startX, 180, -200), 40); // back inside arms the sound again
    w.fingerTo(fingerFor(startX, 180, -260), 40);
    EXPECT_EQ(w.limitSounds(), 2);
    w.fingerUp();
    EXPECT_FALSE(w.stage()._underInertia) << "a release at a limit starts no inertia";

    w.fingerDown();
    w.fingerTo(w.fingerX() + (giroMax + 300) * PX_PER_DEGREE, 400);
    EXPECT_FLOAT_EQ(w.angle(), giroMax);
    const bool lastOdd = scenes::ROOMS.size() % 2 == 0;
    EXPECT_EQ(w.roomIn(lastOdd ? 180 : 0), scenes::ROOMS.back().name);
    EXPECT_EQ(w.roomIn(lastOdd ? 0 : 180), "") << "no room after the last";
    w.fingerUp();
}

TEST(Stage, ASwipeIsIgnoredWhileSomethingHoldsTheStageOrTheTourRuns) {
    struct Row {
        const char* what;
        void (*set)(LobbyWorld&);
    };
    const Row rows[] = {
        {"card", [](LobbyWorld& w) { w.stage().hold(StageHold::Card); }},
        {"game holds its room", [](LobbyWorld& w) { w.stage().hold(StageHold::Room); }},
        {"cashier", [](LobbyWorld& w) { w.stage().hold(StageHold::Cashier); }},
        {"hint", [](LobbyWorld& w) { w.stage().CONO_GO->setActive(true); }},
        {"tour step 1", [](LobbyWorld& w) { w.tw.store.setInt("TUTO", 1); }},
    };
    for (const Row& r : rows) {
        LobbyWorld w;
        w.open();
        r.set(w);
        w.fingerDown();
        w.fingerTo(w.fingerX() + 200);
        w.fingerUp();
        w.tw.frames(30);
        EXPECT_FLOAT_EQ(w.angle(), 180) << r.what;
    }
}

TEST(Stage, ReleasingOneHoldLeavesTheOthers) {
    LobbyWorld w;
    w.open();
    Drag& s = w.stage();
    s.hold(StageHold::Room);
    s.hold(StageHold::Card);
    s.release(StageHold::Card); // a card taken away over a wheel that still spins
    EXPECT_FALSE(s.MOVER());
    s.hold(StageHold::Transition);
    EXPECT_TRUE(w.tw.world.find("BLOQUEADOR"));
    s.release(StageHold::Transition);
    EXPECT_FALSE(w.tw.world.find("BLOQUEADOR"));
    s.release(StageHold::Room);
    EXPECT_TRUE(s.MOVER());
}

TEST(Stage, CoastingIntoALimitIsHeldThereAndABlockedPressDoesNotStopIt) {
    LobbyWorld w;
    w.open();
    w.fingerDown();
    w.fingerTo(w.fingerX() - 100, 100);
    w.fingerUp(-400);                // a hard flick towards the first room, 100 degrees in its last frame
    w.stage().hold(StageHold::Card); // a card comes up while the stage coasts
    w.fingerDown();                  // a press on it: the gesture is blocked, the coast goes on
    w.fingerUp();
    // The turn shown is clamped every frame before the coast adds its step.
    const eng::Object* shown = w.tw.world.find("ESCENARIO");
    float lowest = shown->transform.rotation.y;
    for (int i = 0; i < 300 && w.stage()._underInertia; ++i) {
        w.tw.frames(1);
        lowest = std::min(lowest, shown->transform.rotation.y);
    }
    w.tw.frames(1);
    EXPECT_FLOAT_EQ(w.angle(), -230);
    EXPECT_FLOAT_EQ(lowest, -230) << "held at the limit, never shown past it";
}
