// The start room: the choice over the tour step and the wheel times, the room the stage opens for each choice,
// and the clock replies that arrive while the lobby is busy.
#include <gtest/gtest.h>

#include "lobby/start_room.h"
#include "tests/lobby/lobby_world.h"

using lobby_world::LobbyWorld;

TEST(StartRoom, ChoiceOverTheTourStepAndTheWheelTimes) {
    const char* now = "2026-03-07 16:05:09";
    struct Row {
        int tuto;
        const char *diary, *bonus, *expected;
    };
    const Row rows[] = {
        {0, "null", "null", "NORMAL"},                // the tour's first step starts at the machines
        {1, "null", "3/8/2026 4:05:09 PM", "RULETA"}, // the stage's tour logic picks the room itself
        {3, "3/7/2026 4:05:10 PM", "null", "XL"},     // daily spin one second ahead
        {3, "3/8/2026 4:05:09 PM", "3/7/2026 5:05:09 PM", "NORMAL"},
        {3, "3/7/2026 4:05:08 PM", "3/7/2026 5:05:09 PM", "RULETA"}, // one second late
        {3, "3/7/2026 4:05:09 PM", "3/7/2026 4:05:09 PM", "NORMAL"}, // due at this very second: not yet
        {3, "3/8/2026 4:05:09 PM", "2026-03-07 16:05:08", "XL"},
        {3, "garbage", "3/7/2026 5:05:09 PM", "RULETA"}, // unreadable counts as due
        {3, "", "3/7/2026 5:05:09 PM", "RULETA"},
        {3, "3/8/2026 4:05:09 PM", "13/40/2026 9:99:99 PM", "XL"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(lobby::startRoom(r.tuto, r.diary, r.bonus, now), r.expected)
            << r.tuto << " " << r.diary << " / " << r.bonus;
    EXPECT_EQ(lobby::startRoom(3, "3/8/2026 4:05:09 PM", "3/8/2026 4:05:09 PM", "null"), "RULETA")
        << "an unset clock makes every wheel due";
}

TEST(StartRoom, TheStageOpensTheChosenRoomOrTheTourStepsRoom) {
    struct Row {
        int tuto;
        const char* diary;
        int room;
    };
    const Row rows[] = {
        {3, "null", 0},                // daily wheel due
        {3, "3/8/2026 4:05:09 PM", 1}, // hourly spin due (set below)
        {0, "null", 2},                // tour step 0: the machines
        {1, "3/8/2026 4:05:09 PM", 0}, // tour step 1: the daily wheel
        {2, "null", 1},                // tour step 2: the hourly wheel
    };
    for (const Row& r : rows) {
        LobbyWorld w(r.tuto);
        w.tw.store.setString("TIME_DIARY", r.diary);
        w.tw.store.setString("TIME_BONUS", r.room == 1 && r.tuto == 3 ? "null" : "3/7/2026 5:05:09 PM");
        w.hub().abrir_puertas();
        // The jump places the start room at once; the doors then open over it.
        EXPECT_FLOAT_EQ(w.angle(), scenes::roomAngle(r.room)) << "TUTO " << r.tuto;
        EXPECT_EQ(w.roomIn(r.room % 2 ? 180 : 0), scenes::ROOMS[std::size_t(r.room)].name) << "TUTO " << r.tuto;
    }
}

TEST(StartRoom, EmptyWheelTimesAreStoredAsNull) {
    LobbyWorld w;
    w.tw.store.setString("TIME_DIARY", "");
    w.tw.store.setString("TIME_BONUS", "");
    w.hub().abrir_puertas();
    EXPECT_EQ(w.tw.store.getString("TIME_DIARY"), "null");
    EXPECT_EQ(w.tw.store.getString("TIME_BONUS"), "null");
}

TEST(StartRoom, ALaterClockReplyDoesNotTurnABusyLobby) {
    struct Row {
        const char* what;
        void (*busy)(LobbyWorld&);
        int room; // where the stage ends
    };
    const Row rows[] = {
        {"idle lobby", [](LobbyWorld&) {}, 0},
        {"in a machine", [](LobbyWorld& w) { w.hub().MAQ = true; }, 2},
        {"a wheel holds its room", [](LobbyWorld& w) { w.hub().BLOCK_RULETA(); }, 2},
        {"keno table mode", [](LobbyWorld& w) { w.hub().BLOCK_KENO(); }, 2},
        {"a card is up", [](LobbyWorld& w) { w.stage().hold(StageHold::Card); }, 2},
        {"the hint is up", [](LobbyWorld& w) { w.stage().MOSTRAR_CONO(1, 0); }, 2},
        {"an elevator jump runs", [](LobbyWorld& w) { w.stage().FOCUS_ATAJO(true, 4); }, 4},
    };
    for (const Row& r : rows) {
        LobbyWorld w;
        w.open();
        r.busy(w);
        w.tw.store.setString("TIME_DIARY", "null"); // the daily spin became due
        w.hub().abrir_puertas();
        w.tw.advance(3);
        EXPECT_FLOAT_EQ(w.angle(), scenes::roomAngle(r.room)) << r.what;
        EXPECT_EQ(w.roomIn(r.room % 2 ? 180 : 0), scenes::ROOMS[std::size_t(r.room)].name) << r.what;
    }
}

TEST(RoomHooks, AGameHoldsTheStageOnItsRoomUntilItReleasesIt) {
    LobbyWorld w;
    w.open();
    w.fingerDown();
    w.fingerTo(w.fingerX() + 60); // 15 degrees off
    w.fingerUp();
    HUB& hub = w.hub();
    hub.BLOCK_KENO();
    EXPECT_TRUE(hub.ENKENO);
    EXPECT_FALSE(w.stage().MOVER());
    w.tw.advance(1);
    EXPECT_FLOAT_EQ(w.angle(), 180) << "the room is centred";
    w.stage().hold(StageHold::Cashier); // the VIP panel opened meanwhile
    hub.DESBLOCK_SALA();
    EXPECT_FALSE(hub.ENKENO);
    EXPECT_FALSE(w.stage().MOVER()) << "the cashier keeps the stage";
    w.stage().release(StageHold::Cashier);
    EXPECT_TRUE(w.stage().MOVER());
}

TEST(RoomHooks, AWheelsHintComesAndGoesWithTheWheel) {
    LobbyWorld w;
    w.open();
    HUB& hub = w.hub();
    hub.CONO_XL(true);
    w.tw.advance(1);
    EXPECT_TRUE(w.tw.world.find("TX_CONO_3"));
    EXPECT_TRUE(w.tw.world.find("CONO_TIPO_1"));
    EXPECT_FALSE(w.tw.world.find("CONO_TIPO_0"));
    EXPECT_FALSE(w.stage().MOVER());
    hub.CONO_XL(false);
    w.tw.advance(0.1);
    EXPECT_FALSE(w.tw.world.find("CONO_GO"));
    EXPECT_FALSE(w.tw.world.find("TX_CONO_3"));
    EXPECT_TRUE(w.stage().MOVER());
}

TEST(RoomHooks, ElevatorButtonsSlideBetweenTheirTwoPlaces) {
    LobbyWorld w;
    w.open();
    HUB& hub = w.hub();
    eng::Object* buttons = w.tw.world.findAny("BOTONERA_ASCENSOR");
    w.tw.store.setBool("MENU_ASCENSOR", true);
    hub.MOSTARASCENSOR(false);
    EXPECT_FLOAT_EQ(buttons->transform.position.y, 1.45f);
    const eng::RoutineHandle slide = hub.MOSTARASCENSOR(true);
    EXPECT_FALSE(w.tw.store.getBool("MENU_ASCENSOR"));
    w.tw.advance(1);
    EXPECT_TRUE(slide.done());
    EXPECT_FLOAT_EQ(buttons->transform.position.y, -1.46f);
    EXPECT_FLOAT_EQ(buttons->transform.position.x, -8.45f);
}
