// The sprite-strip reel in a running world: the drawn symbol (or the gap) in its middle row on screen,
// PARADO only once the bounce is over, stop requests, and the lit tile.
#include <string>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/object.h"
#include "slots/REEL_CS1.h"
#include "tests/support/test_world.h"

namespace {

struct SpriteReel {
    SpriteReel() {
        eng::Object& o = tw.world.create("REEL_1");
        reel = &slots::buildSpriteReel(o);
        reel->PRELOAD(5);
        for (int s = 0; s < 5; ++s) reel->LOAD(s, "P" + std::to_string(s), 10, true);
    }
    // Frames until PARADO; the frames it took.
    int run() {
        for (int f = 1; f < 5000; ++f) {
            tw.frames(1);
            if (reel->B_PARADO()) return f;
        }
        ADD_FAILURE() << "never at rest";
        return -1;
    }
    // The tile level with the middle row, -1 for the gap between two tiles.
    int middleTile() const {
        const float y = reel->object().worldPosition().y;
        for (int k = 0; k < 4; ++k)
            if (std::abs(reel->SYMBOL[k]->worldPosition().y - y) < 1) return k;
        return -1;
    }
    testing_world::TestWorld tw;
    REEL_CS1* reel = nullptr;
};

TEST(REEL_CS1, LandsItsTargetAndBouncesBeforeResting) {
    eng::log::Capture cap;
    const struct {
        int target;
        int requestAfter; // frames, -1 none
        bool earlier;
    } cases[] = {{3, -1, false}, {-1, -1, false}, {2, 40, true}, {0, 40, true}};
    for (const auto& c : cases) {
        SpriteReel s;
        int natural = 0;
        if (c.requestAfter >= 0) { // the same spin without a request, for comparison
            s.reel->GIRAR(c.target, -1);
            natural = s.run();
        }
        s.reel->GIRAR(c.target, 7);
        if (c.requestAfter >= 0) {
            s.tw.frames(c.requestAfter);
            s.reel->V_DETENER();
        }
        const int took = s.run();
        if (c.earlier) {
            EXPECT_LT(took + c.requestAfter, natural) << c.target;
        }
        const int tile = s.middleTile();
        if (c.target < 0) {
            EXPECT_EQ(tile, -1);
        } else {
            ASSERT_GE(tile, 0) << c.target;
            EXPECT_EQ(s.reel->SYMBOL_SR[tile]->sprite, "P" + std::to_string(c.target));
        }
        EXPECT_TRUE(cap.contains("SONAR EL SONIDO 7"));
        EXPECT_TRUE(cap.contains("REBOTE"));
    }
}

TEST(REEL_CS1, LightsTheTileOfItsTargetUntilTheNextSpin) {
    eng::log::Capture cap;
    SpriteReel s;
    s.reel->GIRAR(4, -1);
    s.run();
    const int tile = s.middleTile();
    ASSERT_GE(tile, 0);
    s.reel->ENCENDER();
    EXPECT_EQ(s.reel->SYMBOL_SR[tile]->color, s.reel->SYMBOLOS_MATERIAL[1].color());
    s.reel->GIRAR(1, -1);
    EXPECT_TRUE(cap.contains("APAGAR " + std::to_string(tile)));
    EXPECT_EQ(s.reel->SYMBOL_SR[tile]->color, s.reel->SYMBOLOS_MATERIAL[0].color());
}

} // namespace
