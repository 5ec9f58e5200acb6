// The video-poker machine entered from its cabinet in the lobby's poker room: the lobby places it, the player
// deals through the lobby's 2D camera, and the back key does not leave while the round runs.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/store.h"
#include "games/POKER_GENERICO.h"
#include "lobby/HUB.h"
#include "lobby/LOBBY_MOVE.h"
#include "tests/lobby/lobby_world.h"

namespace {

TEST(PokerInTheLobby, SittingDownPlacesTheMachineAndARoundHoldsTheBackKey) {
    eng::log::Capture log;
    lobby_world::LobbyWorld w;
    w.open();
    w.jumpTo(6);
    w.tw.tap("MAQUINA_POKERJACK");
    w.tw.advance(6);
    POKER_GENERICO* poker = w.tw.world.findComponent<POKER_GENERICO>("DATA_MACHINE");
    ASSERT_NE(poker, nullptr) << "the lobby seats the player at the machine";
    EXPECT_EQ(w.tw.store.getInt("MAQ"), 99);

    w.tw.store.setLong("BALANCE", 1'000'000);
    w.tw.tap("POKER_DEAL");
    w.tw.advance(2);
    EXPECT_EQ(poker->POSICION_MANO, POKER_GENERICO::HOLDING);
    w.tw.driver.back();
    w.tw.advance(2);
    EXPECT_NE(w.tw.world.findComponent<POKER_GENERICO>("DATA_MACHINE"), nullptr) << "a round holds the machine";
    w.tw.tap("POKER_DEAL");
    for (int n = 0; n < 3000 && poker->POSICION_MANO != POKER_GENERICO::IDLE; ++n) w.tw.frames(1);
    w.tw.advance(1);
    w.tw.driver.back();
    w.tw.advance(6);
    EXPECT_EQ(w.tw.world.findComponent<POKER_GENERICO>("DATA_MACHINE"), nullptr) << "idle: the back key leaves";
    EXPECT_EQ(w.tw.store.getInt("MAQ"), 0);
}

} // namespace
