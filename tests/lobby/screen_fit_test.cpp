// Screen fit on narrow screens, and the small lobby effects: the segment streamer, the stepping turn, the
// loading halves, facing a target and sweeping through points.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/world.h"
#include "lobby/lobby_effects.h"
#include "lobby/screen_fit.h"
#include "scenes/scenes.h"
#include "tests/support/test_world.h"

namespace {

struct FitRow {
    float w, h;
    // An empty scale stands for a screen the fit must leave alone; the checks then read it as 1
    // through value_or.
    std::optional<float> scale;
};

} // namespace

TEST(ScreenFit, NarrowScreensScaleHeaderCardsAndMachinesByOneRatio) {
    // The ratio in these notes is width / height - 1: 1024 x 768 gives 0.33 and a scale of 0.75,
    // 1400 x 1000 gives 0.4 and 0.81, and 1600 x 1000 gives 0.6, which is already wide enough to
    // stay at 1.
    const FitRow rows[] = {
        {1024, 768, 0.75f},  // 4:3, ratio 0.33
        {1400, 1000, 0.81f}, // ratio 0.4
        {2400, 1080, {}},    // wide: untouched
        {1600, 1000, {}},    // 16:10
        {2679, 2000, 0.81f}, // 0.3395 rounds to 0.34: the header and the machines agree on 0.81
    };
    for (const FitRow& r : rows) {
        testing_world::TestWorld tw;
        // Set before the component is added, so its setup and its first frame both run with this
        // row's size.
        tw.world.input().setScreenSize({r.w, r.h});
        eng::Object& o = tw.world.create("RESOLUTION");
        auto& fit = o.add<RESOLUTION_C>();
        // Each field gets a part of its own, so a scale read below belongs to that field alone.
        // They are filled before the frame runs, so the fit finds them set.
        for (auto* field : {&fit.HUB_TOP, &fit.HUB_BOTTON, &fit.CARTELES_FULL, &fit.CARTELES_POP, &fit.MAQUINITA})
            field->reset(&tw.world.create("PART", &o));
        tw.frames(1);
        eng::Object& holder = tw.world.create("HOLDER");
        eng::Object& poker = tw.world.create("POKER");
        fit.Cambiar2(holder);
        fit.Cambiar(poker);
        const float s = r.scale.value_or(1);
        const std::string where = std::to_string(int(r.w)) + "x" + std::to_string(int(r.h));
        EXPECT_FLOAT_EQ(fit.HUB_TOP->transform.scale.x, s) << where;
        EXPECT_FLOAT_EQ(fit.HUB_BOTTON->transform.scale.y, s) << where;
        // On a narrow screen the cards and the machine go to fixed sizes, 1.5 and 2.8, whether the
        // header's scale is 0.75 or 0.81.
        EXPECT_FLOAT_EQ(fit.CARTELES_FULL->transform.scale.x, r.scale ? 1.5f : 1) << where;
        EXPECT_FLOAT_EQ(fit.MAQUINITA->transform.scale.x, r.scale ? 2.8f : 1) << where;
        EXPECT_FLOAT_EQ(fit.CARTELES_POP->transform.scale.x, 1) << where;
        // Cambiar2 keeps z at 1 while Cambiar scales all three axes: at 1024 x 768 the holder ends
        // at (0.75, 0.75, 1) and the poker object at 0.75 on each axis.
        EXPECT_EQ(holder.transform.scale, (eng::Vec3{s, s, 1})) << where;
        EXPECT_EQ(poker.transform.scale, (eng::Vec3{s, s, s})) << where;
    }
}

TEST(LobbyEffects, SegmentStreamerKeepsAWindowOfThree) {
    struct Row {
        std::vector<float> xs; // parent x, one frame each
        std::set<int> built;
    };
    // The first two rows end at the same x of -25 with different segments built: the result
    // depends on the positions seen frame by frame, not on the last one alone.
    const Row rows[] = {
        {{0, -6, -12.5f, -18, -25}, {2, 3, 4}}, // gradually: 0 and 1 go
        {{-25}, {1, 2, 4}},                     // straight to 2: 3 is never made, 1 stays
        {{-60}, {0, 1}},                        // past the strip: nothing changes
    };
    for (const Row& r : rows) {
        testing_world::TestWorld tw;
        for (int k = 0; k < MODULAR::SEGMENTS; ++k)
            tw.world.registerTemplate("SEG_" + std::to_string(k), [](eng::Object&) {});
        eng::Object& strip = tw.world.create("STRIP");
        auto& m = tw.world.create("STREAMER").add<MODULAR>();
        for (int k = 0; k < MODULAR::SEGMENTS; ++k) m.MODULOS[std::size_t(k)] = "SEG_" + std::to_string(k);
        m.parentmodulos = &strip;
        for (float x : r.xs) {
            strip.transform.position.x = x;
            tw.frames(1);
        }
        // Whole sets are compared, so a segment left standing fails the row just as a missing one
        // does.
        std::set<int> built;
        for (int k = 0; k < MODULAR::SEGMENTS; ++k)
            if (tw.world.find("STRIP/SEG_" + std::to_string(k) + "(Clone)")) built.insert(k);
        EXPECT_EQ(built, r.built) << r.xs.back();
    }
}

TEST(LobbyEffects, TurnsLoadingHalvesAndSweeps) {
    testing_world::TestWorld tw;
    eng::Object& turner = tw.world.create("GIRO");
    auto& giro = turner.add<GIRO>();
    giro.salto = 45;
    giro.lapus = 0.5f;

    eng::Object& loading = tw.world.create("LOADING");
    eng::Object& right = tw.world.create("DER", &loading);
    eng::Object& left = tw.world.create("IZQ", &loading);
    auto& halves = loading.add<LOADING>();
    halves.DER = &right;
    halves.IZQ = &left;

    eng::Object& sweeper = tw.world.create("SWEEP");
    auto& sweep = sweeper.add<LOOK_FOCUS_VECTOR>();
    sweep.POSICIONES = {{0, 0, 0}, {0, 90, 0}};
    // The points are set after add(), so the object is switched off and on to enable the component
    // again with its list filled.
    sweeper.setActive(false);
    sweeper.setActive(true);

    eng::Object& eye = tw.world.create("EYE");
    eye.transform.position = {1, 2, 3};
    eng::Object& target = tw.world.create("TARGET");
    // The offset from the eye is (4, 4, -4), so the eye has to turn both sideways and upwards to
    // face it.
    target.transform.position = {5, 6, -1};
    eye.add<look_focus>().target = &target;

    tw.frames(10);
    EXPECT_LT(right.transform.rotation.z, 0) << "the right half turns first";
    EXPECT_FLOAT_EQ(left.transform.rotation.z, 0);
    const eng::Vec3 forward = eye.worldRotation().rotate({0, 0, 1});
    const eng::Vec3 toTarget = eng::normalized(target.worldPosition() - eye.worldPosition());
    // Both vectors have length 1, so the dot product is the cosine of the angle between them; 1e-4
    // below 1 allows about 0.8 degrees.
    EXPECT_NEAR(eng::dot(forward, toTarget), 1, 1e-4);

    tw.advance(1.6);
    // Three steps of 45 degrees, at 0.5, 1.0 and 1.5 s. The ten frames and the 1.6 s together must
    // stay under 2 s, or a fourth step would make it 180.
    EXPECT_FLOAT_EQ(turner.transform.rotation.y, 135);
    EXPECT_GT(sweeper.transform.rotation.y, 0) << "sweeping from the last point to the first, then on";
}

TEST(ScreenFit, TheLobbySceneFitsItsHeaderAndCardsOnA4To3Screen) {
    testing_world::TestWorld tw;
    // The size must be in place before the scene is built. Here the scene supplies the parts
    // itself, so this also checks that they are wired to the fit.
    tw.world.input().setScreenSize({1024, 768});
    scenes::buildLobbyScene(tw.world);
    tw.frames(1);
    EXPECT_FLOAT_EQ(tw.world.findAny("HUB_TOP")->transform.scale.x, 0.75f);
    EXPECT_FLOAT_EQ(tw.world.findAny("CARTELES_FULL")->transform.scale.x, 1.5f);
    EXPECT_FLOAT_EQ(tw.world.findAny("CARTELES_POP")->transform.scale.x, 1);
}
