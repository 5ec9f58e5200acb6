// The tension sweep on "EFFECTOS": it starts by itself, moves the emitter along its path by mode, hides at
// once or at its next step, builds a path once, and runs one sweep at a time.
#include <vector>

#include <gtest/gtest.h>

#include "engine/display.h"
#include "engine/object.h"
#include "slots/REEL_EFECT.h"
#include "tests/support/test_world.h"

namespace {

struct Effects {
    Effects() : tw(1, 0.01) {
        tw.world.build([this] {
            eng::Object& o = tw.world.create("EFFECTOS");
            emitter = &tw.world.create("PARTICULAS", &o);
            emitter->add<eng::ParticleSystem>();
            fx = &o.add<REEL_EFECT>();
            fx->g_particulas = emitter;
        });
    }
    bool shown() const { return emitter->activeSelf(); }
    float y() const { return emitter->transform.position.y; }
    // The emitter's height after each of `frames` frames of 0.01 s, NAN while hidden.
    std::vector<float> track(int frames) {
        std::vector<float> ys;
        for (int f = 0; f < frames; ++f) {
            tw.frames(1);
            ys.push_back(shown() ? y() : NAN);
        }
        return ys;
    }
    testing_world::TestWorld tw;
    eng::Object* emitter = nullptr;
    REEL_EFECT* fx = nullptr;
};

TEST(REEL_EFECT, StartsByItselfAndSweepsUpThePath) {
    Effects e;
    EXPECT_FALSE(e.shown());
    const std::vector<float> ys = e.track(71);
    for (int f = 0; f < 9; ++f) EXPECT_TRUE(std::isnan(ys[f])) << f; // hidden for the first 0.1 s
    // Mode 1: a tenth of the path every 0.05 s, from y -4 to 4, then again from the start.
    for (int step = 0; step < 12; ++step) {
        const float want = step == 10 ? -4.0f : -4 + 0.8f * float(step % 10);
        EXPECT_NEAR(ys[9 + 5 * step], want, 1e-4) << step;
    }
    EXPECT_FLOAT_EQ(e.emitter->transform.position.x, 1.8f);
}

TEST(REEL_EFECT, EndsAtOnceWith99ElseAtItsNextStep) {
    for (int a : {99, 0}) {
        Effects e;
        e.tw.advance(0.3, 0.01);
        ASSERT_TRUE(e.shown());
        e.fx->ELIMINAR_EFECTO(a);
        EXPECT_EQ(e.shown(), a != 99);
        e.tw.advance(0.05, 0.01); // one step of mode 1
        EXPECT_FALSE(e.shown());
        e.tw.advance(2, 0.01);
        EXPECT_FALSE(e.shown());
    }
    Effects early; // ended while the sweep waits to begin: it never shows
    early.fx->ELIMINAR_EFECTO(99);
    early.tw.advance(1, 0.01);
    EXPECT_FALSE(early.shown());
}

TEST(REEL_EFECT, BuildsAPathOnce) {
    Effects e;
    e.fx->vectores[0][1] = {1.8f, 12, 0};
    e.fx->ANIMAR_EFECTO2(2, 1); // the path of creation: not built again
    e.tw.advance(0.4, 0.01);
    EXPECT_GT(e.y(), 4);
    e.fx->ANIMAR_EFECTO2(2, 3);
    EXPECT_EQ(e.fx->vectores[0][1].y, 4);
}

TEST(REEL_EFECT, ModeFourStaysAtTheStart) {
    Effects e;
    e.fx->ANIMAR_EFECTO(4);
    for (float y : e.track(300)) {
        if (!std::isnan(y)) {
            EXPECT_FLOAT_EQ(y, -4);
        }
    }
    EXPECT_TRUE(e.shown());
}

// A second start replaces the running sweep: the emitter follows mode 2 alone, a twentieth of the path a step.
TEST(REEL_EFECT, OneSweepAtATime) {
    Effects e;
    e.tw.advance(0.3, 0.01);
    e.fx->ANIMAR_EFECTO(1);
    e.fx->ANIMAR_EFECTO(2);
    EXPECT_EQ(e.tw.world.scheduler().liveCount(), 1u);
    const std::vector<float> ys = e.track(40);
    for (int step = 0; step < 21; ++step) { // shown 0.1 s after the start; 20 steps a pass
        const float want = step == 20 ? -4.0f : -4 + 0.4f * float(step);
        EXPECT_NEAR(ys[9 + step], want, 1e-4) << step;
    }
}

} // namespace
