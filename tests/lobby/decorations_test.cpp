// The idle cabinets' attract loop, the neon tubes and the marquee signs on small objects of their own, with
// their random first delays pinned: what each shows over time, a cabinet without a reel window or without
// win-line sprites, lights alternating by their count, offsets that stay in one period after a long idle.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "economy/effect_loops.h"
#include "engine/log.h"
#include "engine/object.h"
#include "lobby/decorations.h"
#include "tests/support/test_world.h"

namespace {

constexpr double DT = 0.01;

using MaterialRef = std::shared_ptr<eng::Material>;
MaterialRef material(const char* name) {
    auto m = std::make_shared<eng::Material>();
    m->name = name;
    return m;
}

// What a reading showed and when, each run of equal readings kept once.
template <class T>
struct Timeline {
    std::vector<T> values;
    std::vector<double> at;
    void note(T v, double t) {
        if (!values.empty() && values.back() == v) return;
        values.push_back(v);
        at.push_back(t);
    }
};

// A cabinet of its own, every first delay scripted to its shortest (lever after 0.5 s, the rest at once).
struct Cabinet {
    eng::log::Capture quiet; // "TIMESCALE" is not built here
    testing_world::TestWorld tw{1, DT};
    ANIMATION_MAQ* maq = nullptr;
    MaterialRef body = material("M_MAQUINA"), spinning = material("REEL_MOVE");
    MaterialRef lit = material("LIT"), unlit = material("UNLIT");
    eng::Object* lever = nullptr;
    eng::Object* payout = nullptr;

    Cabinet(bool reelWindow, int sprites, int lights, int payoutSteps = 16) {
        tw.world.build([&] {
            eng::Object& o = tw.world.create("01_MAQUINA");
            maq = &o.add<ANIMATION_MAQ>();
            maq->draws.random.scriptFloats({0.5f, 0, 0});
            maq->draws.random.scriptInts({payoutSteps});
            lever = &tw.world.create("PALANCA", &o);
            maq->PALANCA = lever;
            if (reelWindow) maq->REEL = &tw.world.create("REEL", &o).add<eng::MeshRenderer>();
            maq->M_MAQUINA = body;
            maq->REEL_MOVE = spinning;
            payout = &tw.world.create("PAYOUT", &o);
            payout->setActive(false);
            maq->PAYOUT = payout;
            for (int s = 0; s < sprites; ++s) {
                eng::Object& sprite = tw.world.create("LINE_" + std::to_string(s), &o);
                sprite.setActive(false);
                maq->REEL_SPRITE.emplace_back(&sprite);
            }
            for (auto& button : maq->BOTONES_MESH) button = &tw.world.create("BOTON", &o).add<eng::MeshRenderer>();
            maq->BOTON_ILUMINADO = lit;
            maq->BOTON_APAGADO = unlit;
            for (int l = 0; l < lights; ++l) maq->GO_LUZ.emplace_back(&tw.world.create("LUZ", &o));
            maq->curvacolor = eng::Curve::linear();
        });
    }
    int shownSprite() const {
        for (int s = 0; s < int(maq->REEL_SPRITE.size()); ++s)
            if (maq->REEL_SPRITE[std::size_t(s)]->activeSelf()) return s;
        return -1;
    }
    int lightMask() const {
        int mask = 0;
        for (int l = 0; l < int(maq->GO_LUZ.size()); ++l) mask |= maq->GO_LUZ[std::size_t(l)]->activeSelf() << l;
        return mask;
    }
};

// Lever, three seconds of spinning reels, then the payout show, drawn to count to 16: a quarter second per
// count, the light on odd counts and win-line sprite c mod 3 (none without sprites); count 15 is cut short by
// the end, which leaves all dark. Then the lever again.
TEST(Decorations, CabinetPullsSpinsAndShowsAPayout) {
    for (const int sprites : {3, 0}) {
        Cabinet c(true, sprites, 0);
        Timeline<const eng::Material*> window;
        Timeline<int> shown, light;
        float pulled = 0;
        Timeline<bool> lever;
        for (double t = 0; t < 8; t += DT) {
            window.note(c.maq->REEL->shared.get(), t);
            shown.note(c.shownSprite(), t);
            light.note(c.payout->activeSelf(), t);
            lever.note(c.lever->transform.rotation.x > 0, t);
            pulled = std::max(pulled, c.lever->transform.rotation.x);
            c.tw.frames(1);
        }
        const std::string who = std::to_string(sprites) + " sprites";
        EXPECT_GT(pulled, 0.9f) << who;
        ASSERT_GE(window.values.size(), 3u) << who;
        EXPECT_EQ(window.values[0], c.body.get()) << who;
        EXPECT_EQ(window.values[1], c.spinning.get()) << who;
        EXPECT_EQ(window.values[2], c.body.get()) << who;
        EXPECT_NEAR(window.at[2] - window.at[1], 3, 2 * DT) << who;
        std::vector<int> cycle{-1};
        for (int k = 1; k < 15; ++k) cycle.push_back(sprites ? k % 3 : -1);
        cycle.push_back(-1);
        cycle.erase(std::unique(cycle.begin(), cycle.end()), cycle.end());
        EXPECT_EQ(shown.values, cycle) << who;
        ASSERT_EQ(light.values.size(), 1u + 14) << who << ": off, then on and off 14 times, ending dark";
        EXPECT_EQ(light.values.back(), 0) << who;
        EXPECT_NEAR(light.at.back() - window.at[2], 14 * 0.25, 3 * DT) << who;
        EXPECT_EQ(std::count(lever.values.begin(), lever.values.end(), true), 2) << who << ": and the lever again";
    }
}

// Without a reel window the lever stays and no payout shows; buttons, brightness and lights still run.
TEST(Decorations, CabinetWithoutReelWindowRunsOnlyButtonsBrightnessAndLights) {
    Cabinet c(false, 3, 2);
    Timeline<const eng::Material*> button0, button1;
    float darkest = 1, brightest = 0;
    int lightChanges = 0, mask = c.lightMask();
    for (double t = 0; t < 2.8; t += DT) {
        c.tw.frames(1);
        button0.note(c.maq->BOTONES_MESH[0]->shared.get(), t);
        button1.note(c.maq->BOTONES_MESH[1]->shared.get(), t);
        const float v = c.body->color().r;
        darkest = std::min(darkest, v);
        brightest = std::max(brightest, v);
        lightChanges += c.lightMask() != mask;
        mask = c.lightMask();
        EXPECT_EQ(c.lever->transform.rotation.x, 0);
        EXPECT_FALSE(c.payout->activeSelf());
        EXPECT_EQ(c.shownSprite(), -1);
    }
    EXPECT_EQ(button0.values.size(), 12u) << "a change every quarter second";
    for (std::size_t k = 0; k < button0.values.size(); ++k) {
        EXPECT_NE(button0.values[k], button1.values[k]) << "neighbours differ";
        EXPECT_EQ(button0.values[k], k % 2 == 0 ? c.unlit.get() : c.lit.get());
    }
    EXPECT_LT(darkest, 0.05f);
    EXPECT_GT(brightest, 0.95f);
    EXPECT_EQ(lightChanges, 5) << "two lights alternate every 0.5 s";
}

// Two lights swap every 0.5 s; with five (0.15 s apart) even steps leave lights 2 and 4 on, odd ones 0, 1, 3.
TEST(Decorations, TopLightsAlternateByTheirCount) {
    const struct {
        int lights;
        double every;
        int even, odd;
    } cases[] = {{2, 0.5, 0b01, 0b10}, {5, 0.15, 0b10100, 0b01011}, {1, 0.15, 0b0, 0b1}};
    for (const auto& k : cases) {
        Cabinet c(false, 0, k.lights);
        Timeline<int> lights;
        for (double t = 0; t < 8 * k.every + 0.05; t += DT) {
            c.tw.frames(1);
            lights.note(c.lightMask(), t);
        }
        const std::vector<int> alternate{k.even, k.odd, k.even, k.odd, k.even, k.odd, k.even, k.odd};
        ASSERT_GE(lights.values.size(), 9u) << k.lights;
        EXPECT_EQ(std::vector<int>(lights.values.begin() + 1, lights.values.begin() + 9), alternate) << k.lights;
        EXPECT_NEAR(lights.at[8] - lights.at[2], 6 * k.every, 2 * DT) << k.lights;
    }
}

// Tubes 0 and 1 move 0.01 and 0.03 a step, tube 2 jumps -0.3333 every sixth step; the offsets stay in [0, 1),
// so after hours of idle (grown offsets) a step still moves the tube by its whole amount.
TEST(Decorations, NeonOffsetsStepAndWrapAfterALongIdle) {
    testing_world::TestWorld tw(1, DT);
    neon_maquinas* neon = nullptr;
    MaterialRef tubes[3] = {material("NEON_0"), material("NEON_1"), material("NEON_2")};
    tw.world.build([&] {
        neon = &tw.world.create("NEON").add<neon_maquinas>();
        neon->OFFSET = {100000.25f, 100000.5f, 0.5f}; // where endless growth would have taken them
        neon->NEON_0 = tubes[0];
        neon->NEON_1 = tubes[1];
        neon->NEON_2 = tubes[2];
    });
    tubes[2]->textureOffsets["_MainTex"] = {0, 0.5f};
    auto y = [&](int t) { return tubes[t]->textureOffsets["_MainTex"].y; };
    tw.frames(1);
    std::vector<float> steps[3];
    float last[3] = {y(0), y(1), y(2)};
    for (int frame = 0; frame < 300; ++frame) {
        tw.frames(1);
        for (int t = 0; t < 3; ++t) {
            if (y(t) == last[t]) continue;
            steps[t].push_back(economy::wrapOffset(y(t) - last[t]));
            last[t] = y(t);
        }
        for (int t = 0; t < 3; ++t) {
            EXPECT_GE(neon->OFFSET[std::size_t(t)], 0);
            EXPECT_LT(neon->OFFSET[std::size_t(t)], 1);
        }
    }
    ASSERT_GE(steps[0].size(), 250u) << "tube 0 moves every step";
    for (float s : steps[0]) EXPECT_NEAR(s, 0.01f, 1e-4);
    for (float s : steps[1]) EXPECT_NEAR(s, 0.03f, 1e-4);
    EXPECT_NEAR(double(steps[2].size()), double(steps[0].size()) / 6, 1);
    for (float s : steps[2]) EXPECT_NEAR(s, 1 - 0.3333f, 1e-4);
}

// Right after it is enabled a sign blinks (off and on three times, off, on: 3.1 s), then its marquee starts
// from 0 and is back at 1 after 32 steps of 0.2 s, when it blinks again; the reel strips step every 0.05 s.
TEST(Decorations, SignsBlinkFirstThenScrollFromZero) {
    testing_world::TestWorld tw(1, DT);
    OFFSET_MATERIAL* signs = nullptr;
    std::vector<MaterialRef> first{material("L0"), material("L1")},
        second{material("M0"), material("M1"), material("M2")};
    MaterialRef reels = material("REELS");
    tw.world.build([&] {
        signs = &tw.world.create("LETREROS").add<OFFSET_MATERIAL>();
        signs->LETREROS = first;
        signs->LETREROS2 = second;
        signs->REELS = reels;
    });
    EXPECT_EQ(first[1]->textureOffsets["_MainTex"], (eng::Vec2{1, 1 - 0.0833f}));
    EXPECT_EQ(second[1]->textureOffsets["_MainTex"], (eng::Vec2{1, 0}));
    EXPECT_EQ(second[2]->textureOffsets["_MainTex"], (eng::Vec2{-1, 3}));
    Timeline<float> scale, offset, strip;
    for (double t = 0; t < 10.2; t += DT) {
        scale.note(first[0]->textureScales["_MainTex"].x, t);
        offset.note(first[0]->textureOffsets["_MainTex"].x, t);
        strip.note(reels->textureOffsets["_MainTex"].y, t);
        EXPECT_EQ(second[2]->textureScales["_MainTex"], first[0]->textureScales["_MainTex"]) << "all blink at once";
        tw.frames(1);
    }
    ASSERT_GE(scale.values.size(), 10u);
    EXPECT_EQ(std::vector<float>(scale.values.begin(), scale.values.begin() + 9),
              (std::vector<float>{1, 0, 1, 0, 1, 0, 1, 0, 1}));
    EXPECT_NEAR(scale.at[1], 0.5, 2 * DT);
    EXPECT_NEAR(scale.at[8], 0.5 + 7 * 0.3, 2 * DT);
    ASSERT_GE(offset.values.size(), 34u);
    EXPECT_EQ(offset.values[1], 0) << "the scroll starts from 0";
    EXPECT_NEAR(offset.at[1], 3.1, 2 * DT);
    EXPECT_NEAR(offset.values[2], 0.03225f, 1e-6);
    EXPECT_EQ(offset.values[33], 1);
    EXPECT_NEAR(offset.at[33] - offset.at[1], 6.4, 2 * DT);
    EXPECT_NEAR(scale.at[9], offset.at[33] + 0.5, 2 * DT) << "and blinks again";
    EXPECT_EQ(std::vector<float>(strip.values.begin(), strip.values.begin() + 4),
              (std::vector<float>{0, 0.177f, 2 * 0.177f, 0}));
    EXPECT_NEAR(strip.at[3] - strip.at[0], 0.15, 2 * DT);
}

// Cabinets draw their delays from sources of their own, seeded by their names: two cabinets pull their levers
// at different times, and however long they run the game's random source draws as if they were not there.
TEST(Decorations, CabinetsDrawApartAndLeaveTheGamesDrawsAlone) {
    eng::log::Capture quiet;
    testing_world::TestWorld with(1, DT), without(1, DT);
    std::vector<eng::Object*> levers;
    with.world.build([&] {
        for (const char* name : {"01_MAQUINA(Clone)", "02_MAQUINA(Clone)"}) {
            eng::Object& o = with.world.create(name);
            auto& maq = o.add<ANIMATION_MAQ>();
            maq.PALANCA = levers.emplace_back(&with.world.create("PALANCA", &o));
            maq.REEL = &with.world.create("REEL", &o).add<eng::MeshRenderer>();
        }
    });
    double pulled[2] = {-1, -1};
    for (double t = 0; t < 20; t += DT) {
        with.frames(1);
        without.frames(1);
        for (int k = 0; k < 2; ++k)
            if (pulled[k] < 0 && levers[std::size_t(k)]->transform.rotation.x > 0) pulled[k] = t;
    }
    EXPECT_GE(pulled[0], 0.5 - DT);
    EXPECT_GE(pulled[1], 0.5 - DT);
    EXPECT_NE(pulled[0], pulled[1]);
    EXPECT_EQ(with.world.random().range(0, 1'000'000'000), without.world.random().range(0, 1'000'000'000));
}

} // namespace
