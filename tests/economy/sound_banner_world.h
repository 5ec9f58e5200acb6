// A lobby holding only the frame-time factors, the sound manager and the banners, built by the scene's own
// builder, with the sound settings on and every sound file present (but those a test names missing), and a
// caller object to start banner routines on, as a game would.
#pragma once
#include <string>
#include <vector>

#include "economy/CARTEL_INGAME.h"
#include "economy/SONIDO.h"
#include "economy/TIMEAPP.h"
#include "engine/store.h"
#include "scenes/scenes.h"
#include "tests/support/test_world.h"

namespace sound_banner {

struct Caller : eng::Component {};

class SoundBannerWorld {
public:
    explicit SoundBannerWorld(double frameTime = 1.0 / 60, std::vector<std::string> missing = {}) : tw(7, frameTime) {
        tw.store.setBool("MENU_MUSIC", true);
        tw.store.setBool("MENU_EFECTOS", true);
        for (int id = 0; id < economy::kEffectCount; ++id) present(economy::effectPath(id), missing);
        for (int id = 0; id < economy::kLoopCount; ++id) present(economy::loopPath(id), missing);
        for (const char* clip : {"MUSICA/slots.ogg", "MUSICA/bonus_1.ogg", "MUSICA/poker.ogg", "MUSICA/bonus_3.ogg",
                                 "MUSICA/bonus_4.ogg", "MUSICA/ambiente.ogg"})
            present(clip, missing);
        tw.world.build([&] {
            tw.world.create("TIMESCALE").add<TIMEAPP>();
            scenes::buildSoundAndBannerObjects(tw.world);
        });
    }

    testing_world::TestWorld tw;

    SONIDO& sonido() { return *tw.world.findComponent<SONIDO>("SONIDO"); }
    CARTEL_INGAME& cartel() { return *tw.world.findComponent<CARTEL_INGAME>("CARTEL_INGAME"); }
    eng::SilentMusicSource& music() { return silent(sonido().MUSIC_MAQ); }
    eng::SilentMusicSource& spinSource() { return silent(sonido().MUSIC_SPIN); }
    eng::SilentMusicSource& ambience() { return silent(sonido().MUSIC_AMB_AS); }

    // A game object whose component starts banners; destroying it stops them.
    eng::Object& caller(const std::string& name = "CALLER") {
        eng::Object& o = tw.world.create(name);
        o.add<Caller>();
        return o;
    }
    eng::RoutineHandle start(eng::Object& caller, eng::Routine banner) {
        return caller.get<Caller>()->startRoutine(std::move(banner));
    }

    // Pool plays of a file id (as the recording pool writes it), oldest first.
    std::vector<eng::Call> playsOf(int file) const {
        std::vector<eng::Call> out;
        for (const eng::Call& c : tw.sound.calls().named("play"))
            if (c.args[0] == std::to_string(file)) out.push_back(c);
        return out;
    }
    int effectPlays(int effect) { return static_cast<int>(playsOf(sonido().FileID_SONIDOS[effect]).size()); }
    int loopPlays(int loop) { return static_cast<int>(playsOf(sonido().FileID_SPIN[loop]).size()); }

private:
    void present(const std::string& path, const std::vector<std::string>& missing) {
        for (const auto& m : missing)
            if (m == path) return;
        tw.sound.files().declarePresent(path);
    }
    static eng::SilentMusicSource& silent(const std::unique_ptr<eng::MusicSource>& s) {
        return dynamic_cast<eng::SilentMusicSource&>(*s);
    }
};

} // namespace sound_banner
