// The keno table in the lobby's own keno room: its table view holds the stage, the way back releases it.
#include <string>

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
    w.jumpTo(5);
    KENO_CS* keno = w.tw.world.findComponent<KENO_CS>("ROOM_KENO(Clone)");
    ASSERT_NE(keno, nullptr) << "the stage builds the keno room from its template";
    ASSERT_TRUE(w.stage().MOVER());

    // A press on a board button, through the lobby's 3D camera, zooms onto the table.
    w.tw.press("KENO_BUTTON_RANDOM");
    w.tw.release();
    EXPECT_TRUE(keno->MODO_JUEGO);
    EXPECT_TRUE(w.hub().ENKENO);
    EXPECT_FALSE(w.stage().MOVER());
    w.tw.advance(1);
    const eng::Camera& camera = *w.tw.world.findComponent<eng::Camera>("3D_CAMERA");
    EXPECT_FLOAT_EQ(camera.fieldOfView, 25);
    EXPECT_FLOAT_EQ(camera.farPlane, 20);
    std::string error;
    EXPECT_TRUE(w.tw.driver.screenPointOf("KENO_BUTTON_PLAY", &error)) << "the zoomed table stays in reach: " << error;
    keno->PASAR_MODO_LOBBY();
    w.tw.advance(1);
    EXPECT_FALSE(keno->MODO_JUEGO);
    EXPECT_FALSE(w.hub().ENKENO);
    EXPECT_TRUE(w.stage().MOVER());
    EXPECT_FLOAT_EQ(camera.fieldOfView, 30);

    // Ten picks and 100 coins for a bet of 250: the out-of-coins card is asked for (it comes with a rewarded
    // video loaded), no round is played.
    w.tw.ads.callbacks().loaded("rewardedVideo");
    keno->RANDOM();
    w.tw.store.setInt("DENOM", 1);
    w.tw.store.setLong("BALANCE", 100);
    keno->PLAY("SHORT");
    w.tw.advance(1);
    EXPECT_FALSE(keno->ENRONDA);
    EXPECT_EQ(w.hub().cardMode(), "OUTCOIN");
    EXPECT_EQ(w.tw.store.getInt("DENOM"), 1);
}

} // namespace
