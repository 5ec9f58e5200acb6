// Frame-time factors on "TIMESCALE" (the floor at 1, whole seconds that drop the excess) and the sprite-sheet
// look-up by name.
#include "economy/SpriteCollection.h"
#include "economy/TIMEAPP.h"
#include "engine/display.h"
#include "engine/log.h"
#include "scenes/scenes.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameFactors, ScaleAnimationStepsByTheFrameTime) {
    // The multiplier is 50 x d but at least 1, while multidelta is 100 x d with no floor. At 0.04
    // s they are 2 and 4; at 1/60 s the product 0.83 is raised to 1 but multidelta stays at 1.67.
    const struct {
        float d;
        float multiplicador;
        float multidelta;
    } cases[] = {
        {1.0f / 60, 1.0f, 1.6666667f},                      // 50 x 0.0167 is below the floor
        {0.02f, 1.0f, 2.0f},           {0.04f, 2.0f, 4.0f}, // 25 frames per second
        {0.1f, 5.0f, 10.0f},           {0.0f, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        TIMEAPP t;
        t.advance(c.d);
        EXPECT_FLOAT_EQ(t.multiplicador, c.multiplicador) << c.d;
        EXPECT_FLOAT_EQ(t.multiplicadorrell, c.multiplicador) << c.d;
        EXPECT_FLOAT_EQ(t.multidelta, c.multidelta) << c.d;
        // This keeps the product before the floor, so it can be below 1 and is 0 for a frame of no
        // length.
        EXPECT_FLOAT_EQ(t.temp, 50 * c.d) << c.d;
        EXPECT_FLOAT_EQ(t.DELTA, c.d) << c.d;
    }
}

TEST(FrameFactors, WholeSecondsDropTheExcess) {
    // Time adds up until it reaches a second; then one is counted and the sum restarts from zero.
    // Frames of 0.6 s reach 1.2 at the second frame and drop 0.2, and three of 1.5 s count 3
    // although 4.5 s have passed. Four of 0.25 s make exactly 1, which already counts.
    const struct {
        float d;
        int frames;
        int seconds;
    } cases[] = {
        {0.6f, 1, 0},  {0.6f, 2, 1},                // every second frame
        {0.6f, 4, 2},  {0.6f, 5, 2},  {1.5f, 3, 3}, // the half second beyond each is lost
        {0.25f, 4, 1}, {0.25f, 7, 1}, {0.25f, 8, 2},
    };
    for (const auto& c : cases) {
        TIMEAPP t;
        for (int i = 0; i < c.frames; ++i) t.advance(c.d);
        EXPECT_EQ(t.SEGUNDOS, c.seconds) << c.d << " x " << c.frames;
    }
}

TEST(FrameFactors, TheSceneObjectRefreshesEveryFrame) {
    testing_world::TestWorld tw;
    tw.world.build([&] { scenes::buildEconomyObjects(tw.world); });
    auto* t = tw.world.findComponent<TIMEAPP>("TIMESCALE");
    ASSERT_NE(t, nullptr);
    // The second argument sets the length of these frames, so the multiplier read afterwards shows
    // that the world passes each frame's time on to the component.
    tw.frames(3, 0.04);
    EXPECT_FLOAT_EQ(t->multiplicador, 2.0f);
    tw.frames(1, 1.0 / 60);
    EXPECT_FLOAT_EQ(t->multiplicador, 1.0f);
    tw.frames(10, 0.1);
    // The four earlier frames left about 0.137 s, so the ninth of these passes one second and the
    // tenth starts a new sum.
    EXPECT_EQ(t->SEGUNDOS, 1);
}

TEST(SpriteSheet, FindsSpritesByName) {
    eng::SpriteSheets sheets;
    sheets.add("ATLAS/usuario", {"ava02", "ava03", "marco", "ava03"});
    // Set up before the collection is built, so the count of one line below also covers its
    // construction.
    eng::log::Capture cap;
    const SpriteCollection sheet(sheets, "ATLAS/usuario");
    ASSERT_EQ(sheet.sprites.size(), 4u);
    EXPECT_EQ(sheet.names[2], "marco");
    EXPECT_EQ(sheet.GetSprite("ava02"), "ATLAS/usuario/ava02");
    EXPECT_EQ(sheet.GetSprite("ava03"), sheet.sprites[1]); // the first of two with one name
    EXPECT_EQ(sheet.GetSprite("ava99"), "");
    // Asked twice on purpose: the second miss must return the same empty text without logging
    // again.
    EXPECT_EQ(sheet.GetSprite("ava99"), "");
    EXPECT_TRUE(cap.contains("no sprite \"ava99\" in sheet \"ATLAS/usuario\""));
    EXPECT_EQ(cap.lines().size(), 1u); // one line per missing name, not per call

    // An unknown sheet yields an empty collection that can still be asked. It is built after the
    // line count, which its own messages therefore cannot disturb.
    const SpriteCollection missing(sheets, "ATLAS/none");
    EXPECT_TRUE(missing.sprites.empty());
    EXPECT_EQ(missing.GetSprite("ava02"), "");
}

} // namespace
