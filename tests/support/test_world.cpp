#include "tests/support/test_world.h"

namespace testing_world {

TestWorld::TestWorld(uint64_t seed) { world.random().reseed(seed); }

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

} // namespace testing_world
