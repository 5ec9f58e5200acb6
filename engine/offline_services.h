// Offline services for a world: an in-memory store, a scripted web, a recording platform and a sound pool of
// the user's choice, with the device clock and its zone fixed and the random source seeded. In the engine, beside the
// stand-ins they wire, so the test world and the benchmarks build their worlds the same way.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/clock.h"
#include "engine/memory_store.h"
#include "engine/platform.h"
#include "engine/sound.h"
#include "engine/web.h"
#include "engine/world.h"

namespace eng {

// `Sound` is SilentSoundPool or a pool derived from it (music sources read its files).
template <class Sound>
struct OfflineServices {
    explicit OfflineServices(uint64_t seed) {
        world.random().reseed(seed);
        auto& s = world.services();
        s.store = &store;
        s.sound = &sound;
        s.platform = &platform;
        s.web = &web;
        s.deviceClock = [] { return CivilTime{2026, 3, 7, 16, 5, 9}; };
        s.utcOffset = [] { return 0; };
        s.newMusicSource = [this] { return std::make_unique<SilentMusicSource>(sound.files()); };
    }

    MemoryStore store;
    Sound sound;
    RecordingPlatform platform;
    FakeWeb web;
    World world; // after the services it points at, so it goes first at teardown
};

} // namespace eng
