// Test world: a scene with a virtual clock, in-memory store, scripted web, recording sound, platform, social
// network, push and ad services and a seeded random source, with a driver that steps frames and presses named objects through the real hit test.
#pragma once
#include <string_view>

#include "engine/ads.h"
#include "engine/driver.h"
#include "engine/offline_services.h"
#include "engine/push.h"
#include "engine/social.h"
#include "engine/sound.h"

namespace testing_world {

class TestWorld : public eng::OfflineServices<eng::RecordingSoundPool> {
public:
    explicit TestWorld(uint64_t seed = 1, double frameTime = 1.0 / 60);
    eng::RecordingSocialSdk social;
    eng::RecordingPushService push;
    eng::RecordingAdService ads;
    eng::Driver driver{world};

    eng::Store& prefs() { return store; }
    // Steps `frames` frames of the driver's frame time, or of `dt`.
    void frames(int frames) { driver.frames(frames); }
    void frames(int frames, double dt);
    // Steps frames of `dt` until `seconds` have passed (the last frame is shortened to land on it).
    void advance(double seconds, double dt = 1.0 / 60);
    // Presses through the hit test and fails the test (ADD_FAILURE) when the object cannot be reached.
    void tap(std::string_view name);
    void press(std::string_view name);
    void release() { driver.release(); }
};

} // namespace testing_world
