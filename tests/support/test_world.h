// Test world: a scene with a virtual clock, in-memory store, scripted web, recording sound and platform and a
// seeded random source, with helpers to step frames and to press named objects through the real hit test.
#pragma once
#include <string_view>

#include "engine/world.h"

namespace testing_world {

class TestWorld {
public:
    explicit TestWorld(uint64_t seed = 1);
    eng::World world;

    // Steps `frames` frames of `dt` seconds each.
    void frames(int frames, double dt = 1.0 / 60);
    // Steps frames of `dt` until `seconds` have passed (the last frame is shortened to land on it).
    void advance(double seconds, double dt = 1.0 / 60);
};

} // namespace testing_world
