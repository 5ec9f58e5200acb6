// The machines' cosmetics on small objects of their own: the pulse and the shine step along their curves and
// rest when disabled, the spawner's copies are timed, capped and go with it, the background scrolls with its
// object and wraps.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/object.h"
#include "slots/cosmetics.h"
#include "tests/support/test_world.h"

namespace {

constexpr double DT = 0.01;

// The values a frame-by-frame reading took, each run of equal ones kept once.
struct Trace {
    std::vector<float> values;
    void note(float v) {
        if (values.empty() || std::fabs(values.back() - v) > 1e-5f) values.push_back(v);
    }
};

// A pulse of 0.25 steps shows 0, 0.25, ... 1, rests a second at its last step and pulses again; one above 1
// has a single step. Disabled, the object is back at scale 1 and stays there.
TEST(Cosmetics, PulseStepsAlongItsCurveAndRestsAtScaleOne) {
    const struct {
        float velocidad;
        std::vector<float> seen; // from the enable to 2.2 s
    } cases[] = {
        {0.25f, {1, 0, 0.25f, 0.5f, 0.75f, 1, 0, 0.25f, 0.5f, 0.75f, 1}},
        {0.4f, {1, 0, 0.4f, 0.8f, 0, 0.4f, 0.8f}},
        {1.5f, {1, 0}},
    };
    for (const auto& c : cases) {
        testing_world::TestWorld tw(1, DT);
        ANIMATION_RESALTO* pulse = nullptr;
        eng::Object* target = nullptr;
        tw.world.build([&] {
            eng::Object& o = tw.world.create("RESALTO");
            target = &tw.world.create("GLOW", &o);
            pulse = &o.add<ANIMATION_RESALTO>();
            pulse->GO_ANI = target;
            pulse->LAPSUS_INI = 0.5f;
            pulse->LAPUS = 1;
            pulse->VELOCIDAD = c.velocidad;
        });
        Trace scale;
        for (double t = 0; t < 2.2; t += DT) {
            scale.note(target->transform.scale.x);
            tw.frames(1);
        }
        ASSERT_EQ(scale.values.size(), c.seen.size()) << "VELOCIDAD " << c.velocidad;
        for (std::size_t k = 0; k < c.seen.size(); ++k)
            EXPECT_NEAR(scale.values[k], c.seen[k], 1e-5) << "VELOCIDAD " << c.velocidad << ", value " << k;
        pulse->setEnabled(false);
        EXPECT_EQ(target->transform.scale.x, 1) << "VELOCIDAD " << c.velocidad;
        tw.advance(3, DT);
        EXPECT_EQ(target->transform.scale.x, 1) << "VELOCIDAD " << c.velocidad << ": no pulse runs on";
    }
}

// A shine crosses to FIN_GUIA with its alpha on the curve and sparks on about a third of its steps; disabled it
// is transparent, and enabled again it starts over after its first delay.
TEST(Cosmetics, ShineTravelsItsPathAndVanishesWhenDisabled) {
    testing_world::TestWorld tw(7, DT);
    ANIMA_DESTELLO* shine = nullptr;
    eng::Object* mover = nullptr;
    eng::SpriteRenderer* sprite = nullptr;
    eng::ParticleSystem* sparks = nullptr;
    tw.world.build([&] {
        eng::Object& o = tw.world.create("DESTELLO");
        mover = &tw.world.create("SHINE", &o);
        sprite = &mover->add<eng::SpriteRenderer>();
        sparks = &mover->add<eng::ParticleSystem>();
        shine = &o.add<ANIMA_DESTELLO>();
        shine->GO_ANI = mover;
        shine->SR_ANI = sprite;
        shine->PARTICLE_ANI = sparks;
        shine->PARTICLE = true;
        shine->CURVA_ALPHA = eng::Curve::constant(0.8f);
        shine->LAPSUS_INI = 0.2f;
        shine->LAPUS = 0.5f;
        shine->VELOCIDAD = 0.01f;
        shine->FIN_GUIA = 4;
    });
    Trace x;
    for (double t = 0; t < 3; t += DT) {
        x.note(mover->transform.position.x);
        tw.frames(1);
    }
    EXPECT_NEAR(*std::max_element(x.values.begin(), x.values.end()), 4, 1e-4);
    EXPECT_EQ(std::count(x.values.begin(), x.values.end(), 0.0f), 2) << "the first pass and the second";
    EXPECT_FLOAT_EQ(sprite->color.a, 0.8f);
    const int steps = 101 * 2; // two whole passes in the 3 s
    EXPECT_GT(sparks->emitted, steps / 3 - 25);
    EXPECT_LT(sparks->emitted, steps / 3 + 45);

    shine->setEnabled(false);
    EXPECT_EQ(sprite->color.a, 0);
    const int emitted = sparks->emitted;
    tw.advance(2, DT);
    EXPECT_EQ(sprite->color.a, 0) << "no pass runs on";
    EXPECT_EQ(sparks->emitted, emitted);
    shine->setEnabled(true);
    tw.advance(0.1, DT);
    EXPECT_EQ(sprite->color.a, 0) << "the first delay comes again";
    tw.advance(0.2, DT);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.8f);
}

// Copies come 1.01 to 3.99 s apart while the spawner is active, never more than its cap at once (one that
// goes makes room), and they go when it is destroyed.
// A spawner of copies of the template "MATOJO".
CREADORMATOJOS* addSpawner(testing_world::TestWorld& tw, int maxCopies) {
    tw.world.registerTemplate("MATOJO", [](eng::Object&) {});
    CREADORMATOJOS* spawner = nullptr;
    tw.world.build([&] {
        spawner = &tw.world.create("CREADOR").add<CREADORMATOJOS>();
        spawner->PF_MATOJO = "MATOJO";
        spawner->maxCopies = maxCopies;
    });
    return spawner;
}

TEST(Cosmetics, SpawnerCopiesAreTimedCappedAndGoWithIt) {
    testing_world::TestWorld tw(11, DT);
    CREADORMATOJOS* spawner = addSpawner(tw, 4);
    std::vector<double> at;
    for (double t = 0; at.size() < 4; t += DT) {
        const int before = spawner->liveCopies();
        tw.frames(1);
        if (spawner->liveCopies() > before) at.push_back(t);
        ASSERT_LT(t, 30) << "too few copies";
    }
    for (std::size_t k = 0; k < at.size(); ++k) {
        const double gap = at[k] - (k == 0 ? 0 : at[k - 1]);
        EXPECT_GE(gap, 1.01 - DT) << "copy " << k;
        EXPECT_LE(gap, 3.99 + DT) << "copy " << k;
    }
    tw.advance(20, DT);
    EXPECT_EQ(spawner->liveCopies(), 4) << "capped";
    tw.world.destroy(tw.world.find("MATOJO(Clone)"));
    tw.advance(4.1, DT);
    EXPECT_EQ(spawner->liveCopies(), 4) << "a copy that went makes room for one";

    tw.world.destroy(&spawner->object());
    tw.frames(2);
    EXPECT_EQ(tw.world.find("MATOJO(Clone)"), nullptr) << "the copies went with the spawner";
}

// Switched off, the spawner makes nothing; switched on again it spawns at its own pace, not twice as often.
TEST(Cosmetics, SpawnerRestsWhileSwitchedOff) {
    testing_world::TestWorld tw(5, DT);
    CREADORMATOJOS* spawner = addSpawner(tw, 1000);
    tw.advance(5, DT);
    spawner->setEnabled(false);
    const int off = spawner->liveCopies();
    tw.advance(20, DT);
    EXPECT_EQ(spawner->liveCopies(), off) << "spawned while switched off";
    spawner->setEnabled(true);
    double last = 0;
    for (double t = 0; t < 40; t += DT) {
        const int before = spawner->liveCopies();
        tw.frames(1);
        if (spawner->liveCopies() == before) continue;
        if (last > 0) {
            EXPECT_GE(t - last, 1.01 - DT) << "copies at " << last << " and " << t;
        }
        last = t;
    }
}

TEST(Cosmetics, SpawnerWithoutItsTemplateSaysSoOnce) {
    eng::log::Capture log;
    testing_world::TestWorld tw(1, DT);
    tw.world.build([&] { tw.world.create("CREADOR").add<CREADORMATOJOS>().PF_MATOJO = "NONE"; });
    tw.advance(10, DT);
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& l) { return l.find("\"NONE\"") != std::string::npos; }),
              1);
}

// The texture offset is the followed object's world x times the factor, kept in [0, 1) far from the origin.
TEST(Cosmetics, BackgroundScrollsWithItsObjectAndWraps) {
    const struct {
        float x, numero, offset;
    } cases[] = {{0, 0.1f, 0}, {2.5f, 0.1f, 0.25f}, {-2.5f, 0.1f, 0.75f}, {100000.5f, 1, 0.5f}, {7, 0, 0}};
    for (const auto& c : cases) {
        testing_world::TestWorld tw(1, DT);
        auto material = std::make_shared<eng::Material>();
        eng::Object* followed = nullptr;
        tw.world.build([&] {
            followed = &tw.world.create("FOLLOWED");
            auto& bg = tw.world.create("FONDO").add<ambiente_fondo>();
            bg.rect = followed;
            bg.numero = c.numero;
            bg.fondo = material;
        });
        followed->transform.position.x = c.x;
        tw.frames(1);
        const eng::Vec2 at = material->textureOffsets["_MainTex"];
        EXPECT_NEAR(at.x, c.offset, 1e-4) << "x " << c.x << " x " << c.numero;
        EXPECT_EQ(at.y, 0);
        EXPECT_GE(at.x, 0);
        EXPECT_LT(at.x, 1);
    }
}

} // namespace
