// A lobby holding what the games need, built by the scene's own builders (economy, sound and banners, signs,
// coin effects, the poker templates, the keno room and overlay), on a first-run profile with every sound
// present, the mission tick off and no level-up in reach. The 2D camera "HUB_CAMERA" sees the poker
// machine's tap targets, a keno test places the
// 3D camera "3D_CAMERA" in front of its room.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "backend/profile_catalogue.h"
#include "economy/CARTEL_INGAME.h"
#include "economy/SONIDO.h"
#include "engine/display.h"
#include "engine/log.h"
#include "engine/store.h"
#include "lobby/HUB.h"
#include "scenes/games.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"
#include "tests/support/test_world.h"

namespace games_world {

class GamesWorld {
public:
    static constexpr double DT = 0.01;

    eng::log::Capture log;
    testing_world::TestWorld tw;

    explicit GamesWorld(uint64_t seed = 5) : tw(seed, DT) {
        eng::Random profileRandom(seed);
        backend::CREAR_PREFPLAYER(tw.store, profileRandom, {"TEST-DEVICE", "English"});
        tw.store.setBool("MENU_EFECTOS", true);
        for (int id = 0; id < economy::kEffectCount; ++id) tw.sound.files().declarePresent(economy::effectPath(id));
        tw.world.build([&] {
            scenes::buildEconomyObjects(tw.world);
            scenes::buildSoundAndBannerObjects(tw.world);
            scenes::buildHubSignObjects(tw.world);
            scenes::buildEffectsObjects(tw.world);
            scenes::buildPokerTemplates(tw.world);
            scenes::buildKenoObjects(tw.world);
            scenes::flatCamera(tw.world.create("HUB_CAMERA"), lobby::LAYERS::UI, 8, 1);
        });
        // Far off: no level-up pays coins into a balance a test checks.
        tw.store.setLong("F_EXP", 1'000'000'000);
        tw.frames(2);
    }

    eng::Store& store() { return tw.store; }
    int64_t balance() { return tw.store.getLong("BALANCE"); }
    CARTEL_INGAME& cartel() { return *tw.world.findComponent<CARTEL_INGAME>("CARTEL_INGAME"); }

    template <class Pred>
    bool runUntil(Pred done, double seconds = 60) {
        for (double t = 0; t < seconds; t += DT) {
            if (done()) return true;
            tw.frames(1);
        }
        return done();
    }

    // How often effect `id` went to the sound pool.
    int plays(int id) {
        const std::string file =
            std::to_string(tw.world.findComponent<SONIDO>("SONIDO")->FileID_SONIDOS[std::size_t(id)]);
        int n = 0;
        for (const eng::Call& c : tw.sound.calls().named("play")) n += c.args[0] == file;
        return n;
    }
};

} // namespace games_world
