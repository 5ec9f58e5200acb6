// Small signs: the blinker's on and off times (and one that would switch itself off), and the floating sign
// that pulses only for "SPINXL", at about a second per grow, and never hangs while the frame factor is 0.
#include "economy/CARTELES_FLOAT.h"
#include "economy/ILUMINAR_SPRITE.h"
#include "economy/TIMEAPP.h"

#include "engine/log.h"
#include "engine/object.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The times (from the first frame) at which the object's active flag changed, over `seconds` of frames.
std::vector<double> toggles(testing_world::TestWorld& tw, const eng::Object& o, double seconds, double dt) {
    std::vector<double> at;
    bool was = o.activeSelf();
    const double t0 = tw.world.time().time + dt;
    for (int i = 0; i < static_cast<int>(seconds / dt + 0.5); ++i) {
        tw.frames(1, dt);
        if (o.activeSelf() != was) {
            was = !was;
            at.push_back(tw.world.time().time - t0);
        }
    }
    return at;
}

void expectTimes(const std::vector<double>& got, const std::vector<double>& want, double tolerance) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "change " << i;
}

TEST(Blinker, OnAndOffForTheirTimes) {
    const struct {
        float on, off;
        double seconds;
        std::vector<double> changes;
    } cases[] = {
        {0.5f, 0.25f, 1.9, {0, 0.5, 0.75, 1.25, 1.5}},
        {0.2f, 1.0f, 2.5, {0, 0.2, 1.2, 1.4, 2.4}},
        {0, 0, 0.045, {0, 0.01, 0.02, 0.03, 0.04}}, // no time set: a frame each, never stuck in one frame
    };
    for (const auto& c : cases) {
        testing_world::TestWorld tw;
        eng::Object& sign = tw.world.create("LUCES");
        eng::Object& bulb = tw.world.create("BOMBILLA", &sign);
        bulb.setActive(false); // so the first "on" shows
        auto& blink = sign.add<ILUMINAR_SPRITE>();
        blink.tiempo_encendido = c.on;
        blink.tiempo_apagado = c.off;
        blink.misprite = &bulb;
        expectTimes(toggles(tw, bulb, c.seconds, 0.01), c.changes, 1e-6);
    }
}

TEST(Blinker, RefusesToBlinkItsOwnObject) {
    eng::log::Capture cap;
    testing_world::TestWorld tw;
    eng::Object& sign = tw.world.create("LUCES");
    auto& blink = sign.add<ILUMINAR_SPRITE>();
    blink.tiempo_encendido = blink.tiempo_apagado = 0.1f;
    blink.misprite = &sign;
    tw.frames(30);
    EXPECT_TRUE(sign.activeSelf());
    EXPECT_TRUE(cap.contains("ILUMINAR_SPRITE on \"LUCES\": misprite \"LUCES\" holds the blinker itself"));
}

// "TIMESCALE" and a sign holder with its hidden "SPINXL" sign, as a later scene will carry them.
struct FloatScene {
    testing_world::TestWorld tw{1, 0.02};
    CARTELES_FLOAT* carteles = nullptr;
    TIMEAPP* sceneFactors = nullptr;
    eng::Object* sign = nullptr;

    // `factorsRunning` false: the factors are in the scene and referenced, but their object is not active yet.
    explicit FloatScene(bool factorsRunning = true) {
        tw.world.build([&] {
            eng::Object& timescale = tw.world.create("TIMESCALE");
            TIMEAPP& factors = timescale.add<TIMEAPP>();
            if (!factorsRunning) {
                timescale.setActive(false);
                sceneFactors = &factors;
            }
            eng::Object& holder = tw.world.create("CARTELES");
            carteles = &holder.add<CARTELES_FLOAT>();
            sign = &tw.world.create("SPINXL", &holder);
            sign->setActive(false);
            carteles->SPINXL = sign;
            carteles->curvacrecerX = carteles->curvacrecerY = eng::Curve::linear();
            carteles->TIMEAPP = sceneFactors;
        });
        tw.frames(1);
    }
};

TEST(FloatingSign, PulsesOnlyForSpinxl) {
    const struct {
        const char* cartel;
        bool pulses;
    } cases[] = {
        {"SPINXL", true}, {"spinxl", false}, {"SPINXL ", false}, {"XL", false}, {"", false},
    };
    for (const auto& c : cases) {
        eng::log::Capture cap;
        FloatScene s;
        s.carteles->MOSTRARCARTEL(c.cartel);
        s.tw.advance(3.5, 0.02);
        EXPECT_EQ(s.sign->activeSelf(), c.pulses) << '"' << c.cartel << '"';
        EXPECT_EQ(cap.contains("CARTELES_FLOAT on \"CARTELES\": no sign"), !c.pulses) << '"' << c.cartel << '"';
    }
}

TEST(FloatingSign, GrowsStaysShrinksAndStaysHidden) {
    FloatScene s;
    s.carteles->MOSTRARCARTEL("SPINXL");
    // 3 s hidden, ~1 s growing, 3 s shown, ~1 s shrinking, 3 s hidden, and again.
    expectTimes(toggles(s.tw, *s.sign, 11.5, 0.02), {3.0, 8.04, 11.04}, 0.03);
    EXPECT_NEAR(s.sign->transform.scale.x, 0.48f, 0.03f); // about halfway through the second grow
    s.tw.advance(1.0, 0.02);
    EXPECT_FLOAT_EQ(s.sign->transform.scale.x, 1);
    EXPECT_FLOAT_EQ(s.sign->transform.scale.y, 1);
}

TEST(FloatingSign, FactorsNotMeasuredYetWaitAFrameInsteadOfForever) {
    FloatScene s(false); // the factors have measured no frame yet: multidelta is still 0
    s.carteles->MOSTRARCARTEL("SPINXL");
    s.tw.advance(3.5, 0.02);
    EXPECT_TRUE(s.sign->activeSelf());
    EXPECT_FLOAT_EQ(s.sign->transform.scale.x, 0); // no factor, no growth
    s.tw.world.findAny("TIMESCALE")->setActive(true);
    s.tw.advance(1.2, 0.02);
    EXPECT_FLOAT_EQ(s.sign->transform.scale.x, 1); // grown all the way once frames are measured
}

} // namespace
