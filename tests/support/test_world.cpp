/*
 * Connects the recording services to the world, steps its clock, and turns failed presses into
 * test failures.
 */
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace testing_world {

// Replaces the header's `driver{world}` initializer, so the driver gets `frameTime`.
TestWorld::TestWorld(uint64_t seed, double frameTime) : OfflineServices(seed), driver(world, frameTime) {
    world.services().social = &social;
    world.services().push = &push;
    world.services().ads = &ads;
}

void TestWorld::frames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) world.step(dt);
}

void TestWorld::advance(double seconds, double dt) {
    // The tolerance keeps rounding residue from adding a near-empty frame; 0.05 at `dt` 0.02 steps
    // 0.02, 0.02, 0.01. `dt` must be positive.
    while (seconds > 1e-9) {
        double step = seconds < dt ? seconds : dt;
        world.step(step);
        seconds -= step;
    }
}

void TestWorld::tap(std::string_view name) {
    std::string error;
    // Non-fatal: the test continues after a missed tap.
    if (!driver.tap(name, &error)) ADD_FAILURE() << error;
}

void TestWorld::press(std::string_view name) {
    std::string error;
    if (!driver.press(name, &error)) ADD_FAILURE() << error;
}

} // namespace testing_world
