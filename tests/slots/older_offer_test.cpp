// The older offer game: its draw walks nine entries of the visiting order, and a game played by taps on its own
// buttons shows its draws and offers as the offer game does but never holds a machine or pays.
#include <gtest/gtest.h>

#include <vector>

#include "economy/SONIDO.h"
#include "engine/log.h"
#include "engine/world.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"
#include "slots/BONUS_9.h"
#include "slots/bills.h"
#include "tests/support/test_world.h"

namespace {

// Covers the draw in two ways: scripted numbers pin the order of the visits, then 20000 seeded
// draws check limits that must hold whatever comes up.
TEST(OlderOfferGame, TheOrderWrapsAfterItsNinthEntry) {
    // Two bills; the first nine visits (1, 6, 5, 3, 2, 7, 4, 8, 9) all pass; the walk starts over at bill 1.
    eng::Random scripted;
    // The leading 1 asks for two bills. Each later number settles one visit: 100 passes the bill
    // over and 1 takes it, so the tenth and eleventh visits take bills 1 and 6. That uses exactly
    // twelve numbers, which the hasScripted check confirms.
    scripted.scriptInts({1, 100, 100, 100, 100, 100, 100, 100, 100, 100, 1, 1});
    const slots::BillDraw d = slots::drawBills(slots::OLDER_OFFER_BILLS, scripted);
    EXPECT_FALSE(scripted.hasScripted());
    EXPECT_TRUE(d.chosen[1] && d.chosen[6]);
    EXPECT_EQ(d.credits, 4) << "bill 0 (200 credits) is never visited";

    eng::Random random(5);
    for (int i = 0; i < 20000; ++i) {
        const slots::BillDraw draw = slots::drawBills(slots::OLDER_OFFER_BILLS, random);
        ASSERT_FALSE(draw.chosen[0]);
        ASSERT_LE(draw.credits, 50);
    }
}

// The log capture is declared before the world, so it is already recording while the world is
// built and outlives it.
struct OlderGame {
    eng::log::Capture log;
    testing_world::TestWorld tw{3, 0.01};
    BONUS_9* game = nullptr;

    OlderGame() {
        tw.sound.files().declarePresent(economy::loopPath(0));
        tw.sound.files().declarePresent(economy::loopPath(1));
        tw.store.setInt("V0021", 1);
        tw.world.build([&] { scenes::buildLinesObjects(tw.world); });
        eng::Object* root = tw.world.instantiate("BONUS_9");
        game = root->get<BONUS_9>();
        game->camera = &scenes::flatCamera(tw.world.create("CAMERA"), 8, 5, 0);
        tw.frames(1);
    }
};

TEST(OlderOfferGame, PlaysItsDrawsAndOffersByItsOwnButtonsAndPaysNothing) {
    const struct {
        const char* what;
        std::vector<const char*> taps; // one per offer, in order
        int lastDraw;
    } cases[] = {
        {"takes the first offer", {"BOTON_OK"}, 0},
        {"tries again once, then takes", {"BOTON_NEXT", "BOTON_OK"}, 1},
        {"three tries: the fourth draw is final", {"BOTON_NEXT", "BOTON_NEXT", "BOTON_NEXT"}, 3},
    };
    for (const auto& c : cases) {
        OlderGame g;
        BONUS_9& game = *g.game;
        EXPECT_EQ(game.int_rand, slots::OLDER_OFFER_BILLS.int_rand) << c.what;
        EXPECT_EQ(game.PANTALLA_LED->sprite, "led_12") << c.what;
        // Two bills are asked for and both visits accept, so each of these draws is worth 4
        // credits and multi_bet ends at 4 whichever offer is taken. Four sets cover the longest
        // case; shorter cases leave some unused.
        for (int k = 0; k < 4; ++k) g.tw.world.random().scriptInts({1, 1, 1}); // bills 1 and 6 each draw
        bool enbonus = false;
        // Samples ENBONUS after every frame, since a hold released before the end would escape a
        // single final check. The limit of 3000 frames, 30 s at 0.01 s each, makes a stuck game
        // fail instead of hang.
        auto run = [&](auto done) {
            for (int f = 0; f < 3000 && !done(); ++f) {
                g.tw.frames(1);
                enbonus = enbonus || game.ENBONUS;
            }
            return done();
        };
        const eng::RoutineHandle play = game.ANIMAR_BONUS_PASO_1(100);
        g.tw.advance(1.3);
        EXPECT_FALSE(game.ANIMA_DOLAR->activeSelf()) << c.what << ": the intro waits 1.4 s first";
        // If this tap were kept for later it would take the first offer, and the second case would
        // end with OFERTA 0 instead of 1.
        g.tw.tap("BOTON_OK"); // no offer waits yet
        for (const char* tap : c.taps) {
            ASSERT_TRUE(run([&] { return game.ESPERANDO; })) << c.what;
            EXPECT_EQ(game.PANTALLA_LED->sprite, "led_8") << c.what;
            EXPECT_TRUE(g.tw.sound.isPlaying(game.sonido_b)) << c.what << ": the offer's loop clip";
            g.tw.tap(tap);
        }
        // In the last case no tap follows the third BOTON_NEXT, so the routine has to finish on
        // draw 3 without waiting for an answer.
        ASSERT_TRUE(run([&] { return play.done(); })) << c.what;
        EXPECT_EQ(game.OFERTA, c.lastDraw) << c.what;
        EXPECT_EQ(game.multi_bet, 4) << c.what;
        EXPECT_EQ(game.PANTALLA_LED->sprite, "led_1") << c.what;
        for (const auto& bill : game.billetes_GO) EXPECT_TRUE(bill->activeSelf()) << c.what;
        EXPECT_FALSE(enbonus) << c.what << ": never holds a machine";
        EXPECT_EQ(game.TX_LEFT->text, "") << c.what;
        EXPECT_EQ(game.TX_FINAL->text, "") << c.what;
        EXPECT_EQ(game.sonido_b, -1) << c.what << ": no clip left looping";
        EXPECT_TRUE(g.log.contains("abriendo billete6")) << c.what;
    }
}

} // namespace
