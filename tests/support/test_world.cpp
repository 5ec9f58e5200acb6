#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace testing_world {

TestWorld::TestWorld(uint64_t seed, double frameTime) : driver(world, frameTime) {
    world.random().reseed(seed);
    auto& s = world.services();
    s.store = &store;
    s.sound = &sound;
    s.platform = &platform;
    s.web = &web;
    s.deviceClock = [] { return eng::CivilTime {2026, 3, 7, 16, 5, 9}; };
    s.newMusicSource = [this] { return std::make_unique<eng::SilentMusicSource>(sound.files()); };
}

void TestWorld::frames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) world.step(dt);
}

void TestWorld::advance(double seconds, double dt) {
    while (seconds > 1e-9) {
        double step = seconds < dt ? seconds : dt;
        world.step(step);
        seconds -= step;
    }
}

void TestWorld::tap(std::string_view name) {
    std::string error;
    if (!driver.tap(name, &error)) ADD_FAILURE() << error;
}

void TestWorld::press(std::string_view name) {
    std::string error;
    if (!driver.press(name, &error)) ADD_FAILURE() << error;
}

} // namespace testing_world
