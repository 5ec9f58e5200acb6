// Offline services for a world: an in-memory store, a scripted web, a recording platform and a sound pool of
// the user's choice, with the device clock fixed and the random source seeded. Header-only and free of the
// test framework, so the test world and the benchmarks wire their worlds the same way.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/clock.h"
#include "engine/memory_store.h"
#include "engine/platform.h"
#include "engine/sound.h"
#include "engine/web.h"
#include "engine/world.h"

namespace testing_world {

// `Sound` is eng::SilentSoundPool or a pool derived from it (music sources read its files).
template <class Sound>
struct OfflineServices {
    explicit OfflineServices(uint64_t seed) {
        world.random().reseed(seed);
        auto& s = world.services();
        s.store = &store;
        s.sound = &sound;
        s.platform = &platform;
        s.web = &web;
        s.deviceClock = [] { return eng::CivilTime{2026, 3, 7, 16, 5, 9}; };
        s.newMusicSource = [this] { return std::make_unique<eng::SilentMusicSource>(sound.files()); };
    }

    eng::MemoryStore store;
    Sound sound;
    eng::RecordingPlatform platform;
    eng::FakeWeb web;
    eng::World world; // after the services it points at, so it goes first at teardown
};

} // namespace testing_world
