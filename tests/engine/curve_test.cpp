// Keyframed curves: Hermite values between keys, clamping outside them, and the curves a scene names.
#include "engine/display.h"

#include <gtest/gtest.h>

namespace {

// Compares curves with values worked out by hand, between the keys and beyond both ends. For
// example easeInOut at 0.25 is 3 x 0.0625 - 2 x 0.015625 = 0.15625, and an unknown name reads as
// linear.
TEST(Curve, NamedCurvesEvaluateAsTheirKeysSay) {
    struct Row {
        const char* name;
        float t;
        float value;
    };
    const Row rows[] = {
        {"linear", 0.3f, 0.3f},    {"linear", -1.0f, 0.0f},  {"linear", 2.0f, 1.0f},  {"easeInOut", 0.25f, 0.15625f},
        {"easeInOut", 0.5f, 0.5f}, {"easeOut", 0.5f, 0.75f}, {"easeIn", 0.5f, 0.25f}, {"one", 0.4f, 1.0f},
        {"zero", 0.4f, 0.0f},      {"bounce", 0.6f, 1.1f},   {"bounce", 3.0f, 1.0f},  {"no such curve", 0.7f, 0.7f},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(eng::Curve::named(row.name).evaluate(row.t), row.value, 1e-5f) << row.name << " at " << row.t;
}

TEST(Curve, EmptyCurveReadsZeroAndTwoKeysAtOneTimeMakeAStep) {
    EXPECT_EQ(eng::Curve{}.evaluate(0.5f), 0.0f);
    // The two keys at 0.5 enclose a segment of zero width, which evaluation must pass without
    // dividing by it.
    eng::Curve step{{{0, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}}};
    EXPECT_EQ(step.evaluate(0.25f), 0.0f);
    EXPECT_EQ(step.evaluate(0.75f), 1.0f);
}

} // namespace
