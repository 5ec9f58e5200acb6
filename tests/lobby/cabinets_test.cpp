// Cabinets and level locks: which cabinets carry a lock sign at a level, what it reads, that it keeps taps off
// its cabinet, that it goes once the level is reached, and the level-lock sign over other objects.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "economy/text_ops.h"
#include "engine/driver.h"
#include "lobby/cabinets.h"
#include "tests/lobby/lobby_world.h"

using lobby_world::LobbyWorld;

namespace {

// Scene names pad the id to two digits: 2 gives "02_MAQUINA(Clone)", 10 gives "10_MAQUINA(Clone)".
std::string cabinet(int id) { return std::string(id < 10 ? "0" : "") + std::to_string(id) + "_MAQUINA(Clone)"; }

// Lock signs over the cabinets of the room in view: machine id -> the level the sign reads.
std::map<int, std::string> signs(LobbyWorld& w, int firstMachine) {
    // A cabinet without a sign gets no entry, so comparing the whole map also catches a sign that
    // should not be there.
    std::map<int, std::string> out;
    for (int id = firstMachine; id < firstMachine + 5; ++id)
        if (eng::Object* sign = w.tw.world.find(cabinet(id) + "/BLOQUEADOR_MAQ(Clone)"))
            out[id] = economy::visibleText(sign->child("TX_NIVEL")->get<eng::TextBox>()->text);
    return out;
}

void showRoom(LobbyWorld& w, int room) {
    w.open();
    // Room 2 is in view as soon as the lobby opens; for another room the three seconds let the
    // move end before signs are read or cabinets tapped.
    if (room != 2) {
        w.stage().FOCUS_ATAJO(true, room);
        w.tw.advance(3);
    }
}

} // namespace

TEST(Cabinets, LockSignsOverTheCabinetsTheLevelDoesNotOpen) {
    struct Row {
        int level, room;
        std::map<int, std::string> signs;
    };
    // A sign reads 5 x id - 5: machine 2 reads 5, machine 7 reads 30. Levels 4 and 5 stand on both
    // sides of machine 2's limit, and its sign is gone at exactly 5.
    const Row rows[] = {
        {0, 2, {{2, "5"}, {3, "10"}, {4, "15"}, {5, "20"}}},
        {4, 2, {{2, "5"}, {3, "10"}, {4, "15"}, {5, "20"}}},
        {5, 2, {{3, "10"}, {4, "15"}, {5, "20"}}},
        {12, 2, {{4, "15"}, {5, "20"}}},
        {15, 2, {{5, "20"}}},
        {0, 3, {{7, "30"}, {8, "35"}, {9, "40"}, {10, "45"}}}, // a room's first cabinet never carries one
        {70, 4, {}},
    };
    for (const Row& r : rows) {
        LobbyWorld w(3, r.level);
        showRoom(w, r.room);
        const int first = scenes::ROOMS[std::size_t(r.room)].firstMachine;
        EXPECT_EQ(signs(w, first), r.signs) << "level " << r.level << ", room " << r.room;
    }
}

TEST(Cabinets, ASignTakesTheTapOffItsCabinet) {
    LobbyWorld w(3, 0);
    w.open();
    w.stage().ANGULO_MIO = {0, 213, 0}; // machine 2 in the middle
    w.tw.frames(1);
    std::string error;
    // The driver names the object that would take the press, which proves that the sign is in the
    // way and not that the cabinet is out of view.
    EXPECT_FALSE(w.tw.driver.screenPointOf(cabinet(2), &error));
    EXPECT_EQ(error, "a press on \"02_MAQUINA(Clone)\" lands on \"BLOQUEADOR_MAQ(Clone)\"");
    // The counter-check: machine 1 has no sign, so the same probe reaches it once it is in the
    // middle.
    w.stage().ANGULO_MIO = {0, 180, 0};
    w.tw.frames(1);
    EXPECT_TRUE(w.tw.driver.screenPointOf(cabinet(1)));
}

TEST(Cabinets, ASignGoesWhenTheLobbyComesBackAfterItsLevelWasReached) {
    LobbyWorld w(3, 12);
    w.open();
    w.tw.store.setInt("LEVEL", 15); // reached inside a machine
    eng::Object* lobby = w.tw.world.find("LOBBY_G");
    // The stored level alone is not what the test relies on: the signs are looked at again after
    // the lobby goes off and on, with a frame after each step. From level 12 to 15 machine 4 loses
    // its sign and machine 5 keeps "20".
    lobby->setActive(false);
    w.tw.frames(1);
    lobby->setActive(true);
    w.tw.frames(1);
    EXPECT_EQ(signs(w, 1), (std::map<int, std::string>{{5, "20"}}));
}

TEST(Cabinets, ALevelLockOverAnyObjectIsSeenButNeverTapped) {
    struct Row {
        int nivel, level;
        const char* reads; // nullptr: no sign
        bool goesAtNextActivation;
    };
    // The sign reads a rounded-down level: 23 reads 20 and 3 reads 0. The sign for 3 still comes
    // up at level 0, but is gone after the next activation. A level equal to NIVEL, 50 and 50,
    // brings no sign.
    const Row rows[] = {{23, 0, "20", false}, {3, 0, "0", true}, {50, 50, nullptr, false}};
    for (const Row& r : rows) {
        LobbyWorld w(3, r.level);
        eng::Object& o = w.tw.world.create("OFERTA");
        auto& lock = o.add<BLOQUEO_NIVEL>();
        lock.NIVEL = r.nivel;
        lock.PF_BLOQUEO = "BLOQUEADOR_MAQ";
        w.tw.frames(2);
        eng::Object* sign = o.child("BLOQUEADOR_MAQ(Clone)");
        // Stops the test on a mismatch, so that the lines below can use the sign without a null
        // check.
        ASSERT_EQ(sign != nullptr, r.reads != nullptr) << r.nivel;
        if (!sign) continue;
        EXPECT_EQ(sign->layer, lobby::LAYERS::LOCK_SIGN);
        EXPECT_EQ(sign->child("TX_NIVEL")->layer, lobby::LAYERS::LOCK_SIGN);
        EXPECT_EQ(economy::visibleText(sign->child("TX_NIVEL")->get<eng::TextBox>()->text), r.reads);
        o.setActive(false);
        o.setActive(true);
        w.tw.frames(1);
        EXPECT_EQ(o.child("BLOQUEADOR_MAQ(Clone)") == nullptr, r.goesAtNextActivation) << r.nivel;
    }

    LobbyWorld w(3, 0);
    showRoom(w, 6);
    ASSERT_TRUE(w.tw.world.find("MAQUINA_POKERWILD/BLOQUEADOR_MAQ(Clone)"));
    EXPECT_TRUE(w.tw.driver.screenPointOf("MAQUINA_POKERWILD")) << "the cabinet keeps its own level test";
}

TEST(Cabinets, ALockedFirstCabinetOfARoomIsRefusedWithTheLockPopUp) {
    struct Row {
        int level, room, machine;
        bool enters;
    };
    // Machines 6 and 11 are the first of their rooms and carry no sign, so the refusal comes at
    // the tap. Machine 6 opens at 5 x 6 - 5 = 25, the level of the last row.
    const Row rows[] = {{0, 3, 6, false}, {24, 4, 11, false}, {25, 3, 6, true}};
    for (const Row& r : rows) {
        LobbyWorld w(3, r.level);
        showRoom(w, r.room);
        w.tw.tap(cabinet(r.machine));
        w.tw.advance(2);
        if (r.enters) {
            EXPECT_EQ(w.tw.store.getInt("MAQ"), r.machine);
            continue;
        }
        EXPECT_EQ(w.hub().MODO_POP, "MAQBLOCK") << r.machine;
        EXPECT_EQ(economy::visibleText(w.hub().POP_TX_MSG->text),
                  "THIS MACHINE UNLOCKS AT LEVEL " + std::to_string(5 * r.machine - 5));
        // A refusal must leave no trace of an entry: no machine number stored and no machine data
        // object made.
        EXPECT_EQ(w.tw.store.getInt("MAQ"), 0);
        EXPECT_FALSE(w.tw.world.find("DATA_MACHINE"));
    }
}
