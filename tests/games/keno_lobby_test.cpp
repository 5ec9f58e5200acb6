// The keno table in the lobby's own keno room: its table view holds the stage, the way back releases it.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "games/KENO_CS.h"
#include "lobby/HUB.h"
#include "lobby/LOBBY_MOVE.h"
#include "tests/lobby/lobby_world.h"

namespace {

TEST(KenoInTheLobby, TheTableViewHoldsTheStageUntilTheWayBack) {
    eng::log::Capture log;
    lobby_world::LobbyWorld w;
    w.open();
    const eng::RoutineHandle jump = w.stage().FOCUS_ATAJO(true, 5);
    for (int n = 0; n < 2000 && !jump.done(); ++n) w.tw.frames(1);
    KENO_CS* keno = w.tw.world.findComponent<KENO_CS>("ROOM_KENO(Clone)");
    ASSERT_NE(keno, nullptr) << "the stage builds the keno room from its template";
    ASSERT_TRUE(w.stage().MOVER());

    keno->SELECTION(80 - 17 + 1); // the cell printed 17
    EXPECT_TRUE(w.hub().ENKENO);
    EXPECT_FALSE(w.stage().MOVER());
    w.tw.advance(1);
    keno->PASAR_MODO_LOBBY();
    w.tw.advance(1);
    EXPECT_FALSE(keno->MODO_JUEGO);
    EXPECT_FALSE(w.hub().ENKENO);
    EXPECT_TRUE(w.stage().MOVER());
}

} // namespace
