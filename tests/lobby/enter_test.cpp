// Sitting down at a machine and standing up again, the way a player does it: a tap on the cabinet, the spin
// button, the back key; the hand-over ("MAQ", the one "DATA_MACHINE") and what the lobby shows on each side.
#include <gtest/gtest.h>

#include <string>

#include "economy/denom_core.h"
#include "engine/object.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "slots/MECANIC_SLOT.h"
#include "slots/draw.h"
#include "tests/lobby/lobby_world.h"

namespace {

using lobby_world::LobbyWorld;

int machineObjects(LobbyWorld& w) {
    int n = 0;
    for (const auto& o : w.tw.world.objects()) n += o->name() == "DATA_MACHINE" && o->alive() && o->activeInHierarchy();
    return n;
}

MECANIC_SLOT& slot(LobbyWorld& w) { return *w.tw.world.findComponent<MECANIC_SLOT>("MAQ"); }

// Steps frames until `done` holds, at most `seconds`.
template <class Pred>
bool runUntil(LobbyWorld& w, Pred done, double seconds = 30) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
        if (done()) return true;
        w.tw.frames(1);
    }
    return done();
}

// Taps the cabinet and waits until the machine is loaded and the ticket has faded back.
void sitDown(LobbyWorld& w, const char* cabinet) {
    w.tw.tap(cabinet);
    ASSERT_TRUE(runUntil(w, [&] { return w.hub().MAQ && !w.tw.world.find("BLOQUEADOR"); })) << cabinet;
    w.tw.advance(3); // the machine's own load
}

TEST(Enter, SitSpinAndStandUpMovesTheBalanceByBetAndWinOnly) {
    LobbyWorld w(3, 0);
    w.open();
    eng::Store& s = w.tw.store;
    const int64_t before = s.getLong("BALANCE");
    const int64_t wonBefore = s.getLong("COIN_WON");
    EXPECT_EQ(machineObjects(w), 0);

    w.tw.tap("01_MAQUINA(Clone)");
    EXPECT_EQ(s.getInt("MAQ"), 0) << "written only once the screen is black";
    EXPECT_TRUE(w.tw.world.find("BLOQUEADOR")) << "taps blocked through the transition";
    ASSERT_TRUE(runUntil(w, [&] { return s.getInt("MAQ") == 1; }));
    EXPECT_EQ(machineObjects(w), 1);
    ASSERT_TRUE(runUntil(w, [&] { return !w.tw.world.find("BLOQUEADOR"); }));
    EXPECT_FALSE(w.tw.world.find("LOBBY_G"));
    EXPECT_TRUE(w.tw.world.find("SLOT_HUD"));
    EXPECT_FLOAT_EQ(w.hub().C_3D->fieldOfView, w.hub().MIVIEW_3D) << "the lobby camera's view is restored";
    w.tw.advance(3);

    const int32_t bet = economy::DENOM_int_id(s.getInt("DENOM"));
    w.tw.tap("SLOT_BET_SPIN");
    ASSERT_TRUE(runUntil(
        w, [&] { return slot(w).GIRANDO; }, 1));
    w.tw.driver.back(); // during the spin: autoplay off, the machine stays
    EXPECT_TRUE(w.hub().MAQ);
    ASSERT_TRUE(runUntil(w, [&] {
        const MECANIC_SLOT& m = slot(w);
        return !m.GIRANDO && !m.BLOCK_SPIN && !m.BLOCK_MAQ && !m.MOSTRANDO_CARTEL && !m.SUBIENDO;
    }));
    EXPECT_EQ(s.getInt("MAQ"), 1);
    EXPECT_EQ(s.getInt("L_SPIN_1"), 1);

    w.tw.driver.back();
    ASSERT_TRUE(runUntil(w, [&] { return s.getInt("MAQ") == 0; }));
    EXPECT_EQ(machineObjects(w), 0);
    ASSERT_TRUE(runUntil(w, [&] { return w.stage().MOVER(); }));
    EXPECT_TRUE(w.tw.world.find("LOBBY_G"));
    EXPECT_FALSE(w.tw.world.find("SLOT_HUD"));
    EXPECT_FALSE(w.hub().MAQ);
    EXPECT_EQ(s.getLong("BALANCE"), before - bet + (s.getLong("COIN_WON") - wonBefore));
}

TEST(Enter, AJackpotLinePaysTheJackpotOnceAndShowsItsCard) {
    LobbyWorld w(3, 0);
    eng::Store& s = w.tw.store;
    s.setLong("BALANCE", 10'000'000);
    s.setInt("DENOM", 12); // the first jackpot tier
    s.setLong("JACKPOT_1_BASE", 5000);
    s.setLong("JACKPOT_1_INC", 0);
    s.setString("JACKPOT_1_TIME", "3/7/2026 4:00:00 PM");
    w.open();
    sitDown(w, "01_MAQUINA(Clone)");
    // Three equal wilds on the line (the vault).
    slot(w).spinDrawer = [](const slots::MachineData& m, const slots::DrawTables& t, slots::ModeState& st,
                            eng::Random& r, slots::Cells& cells) {
        const slots::SpinChoices choices = slots::drawSpin(m, t, st, r, cells);
        for (int reel = 0; reel < 3; ++reel) cells.reels[std::size_t(reel)] = {-1, 8, -1};
        return choices;
    };
    const int64_t wonBefore = s.getLong("COIN_WON");
    w.tw.tap("SLOT_BET_SPIN");
    ASSERT_TRUE(runUntil(
        w, [&] { return slot(w).GIRANDO; }, 1));
    ASSERT_TRUE(runUntil(w, [&] {
        const MECANIC_SLOT& m = slot(w);
        return !m.GIRANDO && !m.MOSTRANDO_CARTEL && !m.SUBIENDO && !m.BLOCK_MAQ;
    }));
    w.tw.advance(3);
    // Won once, as the jackpot alone (the line pays nothing else); the balance also takes level-up rewards.
    EXPECT_EQ(s.getLong("COIN_WON") - wonBefore, 5000);
    EXPECT_EQ(s.getLong("MAJOR"), 5000);
    EXPECT_EQ(w.hub().cardMode(), "JACKPOT");
}

TEST(Enter, ASecondTapWhileEnteringMakesNoSecondMachine) {
    LobbyWorld w(3, 0);
    w.open();
    eng::Object* cabinet = w.tw.world.find("01_MAQUINA(Clone)");
    ASSERT_TRUE(cabinet);
    w.hub().entraramaq(1, cabinet);
    w.tw.frames(5);
    w.hub().entraramaq(1, cabinet); // past the blocker, as a second tap in the same frame would be
    ASSERT_TRUE(runUntil(w, [&] { return w.tw.store.getInt("MAQ") == 1 && !w.tw.world.find("BLOQUEADOR"); }));
    w.tw.advance(2);
    EXPECT_EQ(machineObjects(w), 1);
}

TEST(Enter, ALockedMachineIsRefusedThroughACabinetWithoutASign) {
    // The first cabinet of a room carries no lock sign: machine 6 at level 0 is tapped, and refused.
    LobbyWorld w(3, 0);
    w.open();
    w.stage().ANGULO_MIO = {0, 360, 0};
    w.tw.frames(3);
    w.tw.tap("06_MAQUINA(Clone)");
    w.tw.advance(1);
    EXPECT_EQ(w.hub().MODO_POP, "MAQBLOCK");
    EXPECT_EQ(w.tw.world.find("POP_TX_MSG")->get<eng::TextBox>()->text.find("THIS MACHINE UNLOCKS AT LEVEL 25") !=
                  std::string::npos,
              true);
    EXPECT_FALSE(w.hub().MAQ);
    EXPECT_EQ(w.tw.store.getInt("MAQ"), 0);
    EXPECT_FALSE(w.stage().MOVER()) << "the pop-up holds the stage";
    w.tw.driver.back(); // the lock pop-up is one the back key closes
    w.tw.advance(1);
    EXPECT_EQ(w.hub().MODO_POP, "null");
    EXPECT_TRUE(w.stage().MOVER());
}

TEST(Enter, TheTourQueuesTheWelcomeCardAtEveryEntry) {
    LobbyWorld w(2, 0);
    w.tw.store.setInt("TUTO", 3); // the start room's jump without the tour's pans
    w.open();
    w.tw.store.setInt("TUTO", 2);
    sitDown(w, "01_MAQUINA(Clone)");
    ASSERT_TRUE(runUntil(
        w, [&] { return w.hub().cardMode() == "WELCOME"; }, 3));
    w.tw.tap("WELCOME_FREE");
    w.tw.advance(2);
    EXPECT_EQ(w.tw.store.getInt("TUTO"), 3);
    EXPECT_EQ(w.tw.store.getInt("FREEPLAY_SPIN"), 100);
    EXPECT_EQ(w.hub().cardMode(), "");
}

} // namespace

namespace {

TEST(EnterPoker, ALockedCabinetTurnsAndRefusesAnOpenOneSeatsThePlayer) {
    for (int level : {49, 50}) {
        LobbyWorld w(3, level);
        w.open();
        w.stage().FOCUS_ATAJO(true, 6); // the video-poker room
        w.tw.advance(4);
        w.tw.tap("MAQUINA_POKERWILD");
        ASSERT_TRUE(runUntil(w, [&] { return !w.tw.world.find("BLOQUEADOR") || w.hub().MODO_POP != "null"; }));
        w.tw.advance(1);
        if (level == 49) {
            EXPECT_EQ(w.hub().MODO_POP, "MAQBLOCK");
            EXPECT_NE(w.tw.world.find("POP_TX_MSG")->get<eng::TextBox>()->text.find("UNLOCKS AT LEVEL 50"),
                      std::string::npos);
            EXPECT_FALSE(w.hub().MAQ);
            continue;
        }
        ASSERT_TRUE(runUntil(w, [&] { return w.tw.store.getInt("MAQ") == 99 && !w.tw.world.find("BLOQUEADOR"); }));
        EXPECT_TRUE(w.hub().POKER);
        EXPECT_FLOAT_EQ(w.hub().GO_3D->transform.position.x, 0) << "the middle cabinet's zoom does not move the rig";
        w.tw.driver.back();
        ASSERT_TRUE(runUntil(w, [&] { return w.stage().MOVER(); }));
        EXPECT_EQ(w.tw.store.getInt("MAQ"), 0);
        EXPECT_FALSE(w.hub().POKER);
        EXPECT_EQ(machineObjects(w), 0);
    }
}

TEST(EnterPoker, TheRigComesBackToTheMiddleAfterASideCabinet) {
    LobbyWorld w(3, 100);
    w.open();
    w.stage().FOCUS_ATAJO(true, 6);
    w.tw.advance(4);
    w.tw.tap("MAQUINA_POKERULTIMATI");
    ASSERT_TRUE(runUntil(w, [&] { return w.tw.store.getInt("MAQ") == 99 && !w.tw.world.find("BLOQUEADOR"); }));
    EXPECT_FLOAT_EQ(w.hub().GO_3D->transform.position.x, 2.5f);
    w.tw.driver.back();
    ASSERT_TRUE(runUntil(w, [&] { return w.stage().MOVER(); }));
    EXPECT_FLOAT_EQ(w.hub().GO_3D->transform.position.x, 0);
    EXPECT_FLOAT_EQ(w.hub().C_3D->fieldOfView, w.hub().MIVIEW_3D);
}

} // namespace
