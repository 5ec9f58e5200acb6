// The sound manager over the recording pool and silent music sources: the player's settings, loop lists
// and their seeded draw, suspense, the engine-source loop's fade, music changes, missing files, pause.
#include "tests/economy/sound_banner_world.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "tests/support/temp_dir.h"

namespace {

using sound_banner::SoundBannerWorld;

// The newest pool stream that is still sounding, or nullptr.
const eng::SoundStream* stream(SoundBannerWorld& w, int id) { return w.tw.sound.stream(id); }

// One bad part empties the whole list: "3-x-5" gives nothing, not {3, 5}. Spaces are not trimmed
// either. Range is a separate matter, checked when a loop is played, as OutOfRangeIdsAreIgnored
// shows with "3-22".
TEST(LoopList, ReadsOneIdOrSeveralJoinedByDashes) {
    const struct {
        const char* text;
        std::vector<int> ids;
    } cases[] = {
        {"7", {7}}, {"3-4-5", {3, 4, 5}}, {"20", {20}}, {"0-21", {0, 21}}, {"", {}},   {"3-", {}},
        {"-3", {}}, {"3--4", {}},         {"a", {}},    {"3-x-5", {}},     {" 3", {}}, {"3.5", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(economy::parseLoopList(c.text), c.ids) << '"' << c.text << '"';
}

// Runs the same calls with effects on and off. Sound must follow the setting, while CONTINUAR_SPIN
// must come out the same both times, because the later spin calls depend on it.
TEST(SoundSettings, EffectsOffSilencesEffectsAndLoopsButKeepsTheSpinState) {
    for (bool effects : {true, false}) {
        SoundBannerWorld w;
        w.tw.store.setBool("MENU_EFECTOS", effects);
        SONIDO& s = w.sonido();
        s.SONAR(11);
        s.SONAR_TONO(17, 1.0f, 3, 0.1f);
        s.SPINER(true, "3");
        s.EMOCIONAR();
        s.SPINER_5(true, "7", 0);
        // Four calls make four pool plays with effects on and none with them off. SPINER_5 is not
        // counted here, as it sounds through the music source checked next.
        EXPECT_EQ(w.effectPlays(11) + w.effectPlays(17) + w.loopPlays(3) + w.effectPlays(60), effects ? 4 : 0);
        EXPECT_EQ(w.spinSource().isPlaying(), effects);
        // The engine-source loop stands the pool loops aside, sounding or not.
        EXPECT_TRUE(s.CONTINUAR_SPIN);
        // With effects on, the zero below can only come from the running engine-source loop, since
        // loop 4 does play once SPINER_5 has been switched off.
        s.SPINER(true, "4");
        s.SPINER_15(true, "", 2);
        EXPECT_EQ(w.loopPlays(4) + w.loopPlays(economy::kPitchedLoop), 0);
        s.SPINER_5(false, "", 0);
        s.SPINER(true, "4");
        EXPECT_EQ(w.loopPlays(4), effects ? 1 : 0) << "effects " << effects;
    }
}

// The tone's rate is the base plus steps times step size: 0.8 + 4 * 0.1 = 1.2. Effect 5 is
// expected at a fifth of full volume although SONAR is given no volume.
TEST(SoundSettings, RisingToneAndQuietEffects) {
    SoundBannerWorld w;
    w.sonido().SONAR_TONO(17, 0.8f, 4, 0.1f);
    w.sonido().SONAR(5);
    // SoundID_SONIDOS gives the pool stream of an effect's latest play, while FileID_SONIDOS gives
    // its loaded file. Swapping them would look up the wrong thing.
    const eng::SoundStream* tone = stream(w, w.sonido().SoundID_SONIDOS[17]);
    const eng::SoundStream* wheel = stream(w, w.sonido().SoundID_SONIDOS[5]);
    ASSERT_TRUE(tone && wheel);
    EXPECT_FLOAT_EQ(tone->rate, 1.2f);
    EXPECT_FLOAT_EQ(tone->volume, 1.0f);
    EXPECT_FLOAT_EQ(wheel->volume, 0.2f);
}

// Ids 0 and 2 play at 0.2, and 1, 3 and 4 at 0.7. Music off means volume 0 with both sources still
// running, so turning it on again needs no restart.
TEST(SoundSettings, MusicVolumeFollowsIdAndMenuMusic) {
    const struct {
        bool music;
        int id;
        float volume;
        float ambience;
    } cases[] = {
        {true, 0, 0.2f, 1}, {true, 2, 0.2f, 1},  {true, 1, 0.7f, 1},  {true, 3, 0.7f, 1},
        {true, 4, 0.7f, 1}, {false, 3, 0.0f, 0}, {false, 0, 0.0f, 0},
    };
    for (const auto& c : cases) {
        SoundBannerWorld w;
        w.tw.store.setBool("MENU_MUSIC", c.music);
        // The world is built with music on, so the changed setting has to be applied before the
        // volumes are checked.
        w.sonido().UPDATE_MUSIC();
        w.sonido().CHANGE_MUSIC(c.id);
        EXPECT_EQ(w.music().clip(), w.sonido().MUSICA[c.id]) << c.id;
        EXPECT_TRUE(w.music().isPlaying() && w.ambience().isPlaying()) << c.id;
        EXPECT_FLOAT_EQ(w.music().volume(), c.volume) << c.id << " music " << c.music;
        EXPECT_FLOAT_EQ(w.ambience().volume(), c.ambience) << c.id << " music " << c.music;
    }
}

// UPDATE_MUSIC does not look at which music is playing: id 3 starts at 0.7 but comes back at 0.2.
// The OIDO object also moves, to x = -50 while music is off and back to 0 when it is on.
TEST(SoundSettings, TogglingMusicSetsTheMachineMusicToItsLowVolume) {
    SoundBannerWorld w;
    SONIDO& s = w.sonido();
    s.CHANGE_MUSIC(3);
    w.tw.store.setBool("MENU_MUSIC", false);
    s.UPDATE_MUSIC();
    EXPECT_FLOAT_EQ(w.music().volume(), 0.0f);
    EXPECT_FLOAT_EQ(s.OIDO->transform.position.x, -50.0f);
    w.tw.store.setBool("MENU_MUSIC", true);
    s.UPDATE_MUSIC();
    EXPECT_FLOAT_EQ(w.music().volume(), 0.2f);
    EXPECT_FLOAT_EQ(s.OIDO->transform.position.x, 0.0f);

    // Here -1 is a valid request for no music. It clears the clip and stops the ambience as well.
    s.CHANGE_MUSIC(-1);
    EXPECT_EQ(w.music().clip(), "");
    EXPECT_FALSE(w.music().isPlaying() || w.ambience().isPlaying());
}

TEST(SpinLoops, ListDrawIsSeededAndEven) {
    SoundBannerWorld w;
    SONIDO& s = w.sonido();
    int counts[3] = {};
    for (int i = 0; i < 600; ++i) {
        s.SPINER(true, "3-4-5");
        // TEMP_ID holds the loop just drawn, so 3, 4 and 5 map to counters 0, 1 and 2.
        ++counts[s.TEMP_ID - 3];
        s.SPINER(false, "");
    }
    // An even draw gives 200 each with a standard deviation of about 11.5, so 40 is a wide margin.
    // The world's fixed seed also repeats the same draw on each run.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(counts[k], 200, 40) << "loop " << k + 3;
    EXPECT_EQ(w.loopPlays(3) + w.loopPlays(4) + w.loopPlays(5), 600);

    // The draw is the world's seeded source: a scripted index picks that loop.
    w.tw.world.random().scriptInts({2, 0});
    // Index 2 of 3, 4, 5 is loop 5. The scripted 0 is left for SPINER_5, which therefore takes 9
    // from "9-11".
    s.SPINER(true, "3-4-5");
    EXPECT_EQ(s.TEMP_ID, 5);
    s.SPINER(false, "");
    s.SPINER_5(true, "9-11", 0);
    EXPECT_EQ(w.spinSource().clip(), economy::loopPath(9));
}

// Any positive giros moves on by one loop, not by its count: "7" with 3 gives 8, not 10. The range
// is checked after that step, so "21" is refused with giros 1.
TEST(SpinLoops, FreeSpinsPlayTheNextEngineLoop) {
    const struct {
        const char* list;
        int giros;
        int loop; // -1: ignored
    } cases[] = {
        {"7", 0, 7}, {"7", 3, 8}, {"20", 1, 21}, {"21", 1, -1}, {"22", 0, -1}, {"x", 0, -1},
    };
    for (const auto& c : cases) {
        SoundBannerWorld w;
        // Capturing starts after the world is built, so a "SONIDO:" line can only come from the
        // call under test.
        eng::log::Capture cap;
        w.sonido().SPINER_5(true, c.list, c.giros);
        if (c.loop < 0) {
            EXPECT_EQ(w.spinSource().clip(), "") << c.list;
            EXPECT_TRUE(cap.contains("SONIDO:")) << c.list;
        } else {
            EXPECT_EQ(w.spinSource().clip(), economy::loopPath(c.loop)) << c.list;
            EXPECT_TRUE(w.spinSource().isPlaying());
        }
    }
}

// The pitched loop can be ended by SPINER or by SPINER_15, and either one alone must be enough, or
// the loop would sound on after the spin.
TEST(SpinLoops, EveryOffStopsThePitchedLoop) {
    for (bool viaSpiner : {true, false}) {
        SoundBannerWorld w;
        SONIDO& s = w.sonido();
        s.SPINER_15(true, "", 5);
        // The id is kept from before the stop, so the last check asks about this very stream.
        int pitched = s.SoundID_SPIN[economy::kPitchedLoop];
        ASSERT_NE(stream(w, pitched), nullptr);
        EXPECT_FLOAT_EQ(stream(w, pitched)->rate, 1.5f);
        EXPECT_TRUE(stream(w, pitched)->loop);
        viaSpiner ? s.SPINER(false, "") : s.SPINER_15(false, "", 0);
        EXPECT_EQ(stream(w, pitched), nullptr) << (viaSpiner ? "SPINER" : "SPINER_15");
    }
}

// A long session spins for hours: with the debug level off the spin sounds add nothing to the log file.
TEST(SpinLoops, SpinsAddNothingToTheLogFileWhileDebugIsOff) {
    testing_support::TempDir dir;
    const std::string path = dir.file("game.log");
    eng::log::setQuiet(true);
    ASSERT_TRUE(eng::log::openFile(path));
    SoundBannerWorld w;
    SONIDO& s = w.sonido();
    // One round starts and stops both the engine-source loop and the pitched loop, then plays a
    // rising tone, so each of these paths gets a chance to write to the log.
    auto spin = [&](int giros) {
        s.SPINER_5(true, "9-11", giros);
        s.SPINER_5(false, "", giros);
        s.SPINER_15(true, "", giros);
        s.SPINER_15(false, "", 0);
        s.SONAR_TONO(35, 1, giros, 0.05f);
    };
    spin(0); // loading the sounds may say once what is missing
    const std::size_t before = testing_support::readFile(path).size();
    // Starts at -1 to cover a count below zero as well as ordinary spins.
    for (int giros = -1; giros < 10; ++giros) spin(giros);
    const std::string after = testing_support::readFile(path);
    // The log file and quiet mode are shared by the whole process, so both are put back for the
    // tests that follow.
    eng::log::closeFile();
    eng::log::setQuiet(false);
    // On failure the message shows just the text added after the first round.
    EXPECT_EQ(after.size(), before) << after.substr(before);
}

TEST(SpinLoops, OutOfRangeIdsAreIgnored) {
    SoundBannerWorld w;
    SONIDO& s = w.sonido();
    eng::log::Capture cap;
    for (int id : {-1, 78, 1000}) s.SONAR(id);
    // Index 1 picks 22 from "3-22". Without the script the draw could land on 3, which is valid
    // and would play.
    w.tw.world.random().scriptInts({1});
    s.SPINER(true, "3-22");
    s.SPINER_5_2(true, 22);
    s.CHANGE_MUSIC(5);
    s.CHANGE_MUSIC(-2);
    // One check covers all the pool calls above: a refused id must not reach the pool at all.
    EXPECT_TRUE(w.tw.sound.calls().named("play").empty());
    EXPECT_EQ(w.spinSource().clip(), "");
    EXPECT_TRUE(cap.contains("SONIDO: effect id 78 out of range, ignored"));
    EXPECT_TRUE(cap.contains("SONIDO: loop id 22 out of range, ignored"));
    EXPECT_TRUE(cap.contains("SONIDO: music id 5 out of range, ignored"));
    EXPECT_FALSE(w.music().isPlaying());
}

// TEMP_ID normally names a loop, but during suspense it holds the id of an effect. Code that reads
// it must allow for both.
TEST(Suspense, ReplacesTheCurrentLoopAndTheNextOffStopsIt) {
    SoundBannerWorld w;
    SONIDO& s = w.sonido();
    s.SPINER(true, "6");
    int loop = s.SoundID_SPIN[6];
    s.EMOCIONAR();
    int first = s.SoundID_SONIDOS[economy::kSuspenseEffect];
    EXPECT_EQ(stream(w, loop), nullptr);
    ASSERT_NE(stream(w, first), nullptr);
    EXPECT_TRUE(stream(w, first)->loop);
    EXPECT_EQ(s.TEMP_ID, economy::kSuspenseEffect);

    s.EMOCIONAR(); // twice in one spin: one suspense stream at a time
    // The second call stores a new stream id in the same slot, so it has to be read again. The
    // first id is still needed to prove that the old stream ended.
    int second = s.SoundID_SONIDOS[economy::kSuspenseEffect];
    EXPECT_EQ(stream(w, first), nullptr);
    ASSERT_NE(stream(w, second), nullptr);

    s.SPINER(false, "");
    EXPECT_EQ(stream(w, second), nullptr);
}

// EMOCIONAR must check the setting before it stops anything. Stopping loop 6 first would leave the
// spin silent, with TEMP_ID no longer naming the loop that runs.
TEST(Suspense, EffectsOffLeavesTheRunningLoop) {
    SoundBannerWorld w;
    SONIDO& s = w.sonido();
    s.SPINER(true, "6");
    w.tw.store.setBool("MENU_EFECTOS", false);
    s.EMOCIONAR();
    EXPECT_NE(stream(w, s.SoundID_SPIN[6]), nullptr);
    EXPECT_EQ(s.TEMP_ID, 6);
    EXPECT_EQ(w.effectPlays(economy::kSuspenseEffect), 0);
}

// The engine-source loop fades out over about 1.5 s after "off"; a new loop during the fade takes it back.
TEST(SpinFade, RestartDuringTheFadeKeepsTheLoopAtFullVolume) {
    // The restart times fall at different stages: 0.3 s is before the volume starts to drop, 0.9 s
    // is partway down and 1.4 s is close to the end.
    const struct {
        double restartAfter; // < 0: no restart
        bool playing;
    } cases[] = {{-1, false}, {0.3, true}, {0.9, true}, {1.4, true}};
    for (const auto& c : cases) {
        SoundBannerWorld w;
        SONIDO& s = w.sonido();
        s.SPINER_5(true, "7", 0);
        s.SPINER_5(false, "", 0);
        if (c.restartAfter >= 0) {
            w.tw.advance(c.restartAfter);
            if (c.restartAfter > 0.6) {
                EXPECT_LT(w.spinSource().volume(), 1.0f) << c.restartAfter;
            }
            s.SPINER_5(true, "7", 0);
        }
        // Three seconds outlast the whole fade, so a fade that survived the restart would have
        // paused the loop by now.
        w.tw.advance(3);
        EXPECT_EQ(w.spinSource().isPlaying(), c.playing) << c.restartAfter;
        EXPECT_EQ(w.spinSource().isPaused(), !c.playing) << c.restartAfter;
        // Full volume is also expected after a completed fade, when the source is paused, so the
        // next start does not inherit a faded level.
        EXPECT_FLOAT_EQ(w.spinSource().volume(), 1.0f) << c.restartAfter;
        EXPECT_EQ(w.spinSource().starts(), 1) << "the loop resumes, it does not start over";
    }
}

TEST(SpinFade, FullFadeTakesAboutOneAndAHalfSeconds) {
    // Short 0.01 s frames keep the checks close to the curve: full volume at 0.49 s, about half at
    // 0.99 s and paused by 1.59 s. That fits a hold of half a second followed by a one-second
    // ramp.
    SoundBannerWorld w(0.01);
    w.sonido().SPINER_5(true, "7", 0);
    w.sonido().SPINER_5(false, "", 0);
    w.tw.advance(0.49, 0.01);
    EXPECT_FLOAT_EQ(w.spinSource().volume(), 1.0f);
    w.tw.advance(0.5, 0.01);
    EXPECT_NEAR(w.spinSource().volume(), 0.5f, 0.06f);
    EXPECT_TRUE(w.spinSource().isPlaying());
    w.tw.advance(0.6, 0.01);
    EXPECT_TRUE(w.spinSource().isPaused());
}

TEST(Music, DelayedChangeLeavesSilenceAndANewerChangeReplacesIt) {
    SoundBannerWorld w;
    SONIDO& s = w.sonido();
    s.CHANGE_MUSIC(0);
    // The old music stops at once and id 1 waits 4 s. The checks at 3.9 s and 4.1 s close in on
    // that moment from both sides.
    s.CHANGE_MUSIC2(1, 4);
    EXPECT_FALSE(w.music().isPlaying());
    w.tw.advance(3.9);
    EXPECT_FALSE(w.music().isPlaying());
    w.tw.advance(0.2);
    EXPECT_TRUE(w.music().isPlaying());
    EXPECT_EQ(w.music().clip(), s.MUSICA[1]);
    EXPECT_FLOAT_EQ(w.music().volume(), 0.7f);

    // Leaving the machine during the silence must not bring the board's music back into the lobby.
    s.CHANGE_MUSIC2(3, 4);
    w.tw.advance(1);
    // This comes 1 s into the 4 s wait. The 5 s that follow go well past the point where the
    // pending change would have started id 3.
    s.CHANGE_MUSIC(-1);
    w.tw.advance(5);
    EXPECT_FALSE(w.music().isPlaying());
    EXPECT_EQ(w.music().clip(), "");
}

TEST(SoundFiles, AMissingFileLogsOnceAndStaysSilent) {
    // The capture has to exist before the world, because lines about missing files may be written
    // while the scene is being built.
    eng::log::Capture cap;
    SoundBannerWorld w(1.0 / 60, {economy::effectPath(11), "MUSICA/poker.ogg"});
    w.sonido().SONAR(11);
    w.sonido().SONAR(11);
    w.sonido().CHANGE_MUSIC(2);
    w.sonido().CHANGE_MUSIC(2);
    // A file id of -1 marks an effect that failed to load, and SONAR must then skip the pool.
    EXPECT_EQ(w.sonido().FileID_SONIDOS[11], -1);
    EXPECT_TRUE(w.tw.sound.calls().named("play").empty());
    EXPECT_FALSE(w.music().isPlaying());
    int missingLines = 0;
    for (const auto& line : cap.lines())
        if (line.find("win_big.ogg") != std::string::npos || line.find("poker.ogg") != std::string::npos)
            ++missingLines;
    EXPECT_EQ(missingLines, 2);
    // A missing file silences just its own effect, so the next id still plays.
    w.sonido().SONAR(12);
    EXPECT_EQ(w.effectPlays(12), 1);
}

// A data folder without its sounds: the sound manager's start logs one line, and a second start in the same run
// (the scene built again) none.
TEST(SoundFiles, AFolderWithoutSoundsIsOneLineARun) {
    // A bare world is used because SoundBannerWorld would declare the sound files present.
    testing_world::TestWorld tw;
    eng::log::Capture cap;
    const auto missingLines = [&] {
        return std::count_if(cap.lines().begin(), cap.lines().end(),
                             [](const std::string& l) { return l.find("missing") != std::string::npos; });
    };
    tw.world.build([&] { scenes::buildSoundAndBannerObjects(tw.world); });
    EXPECT_EQ(missingLines(), 1);
    // Every effect and loop, and the ambience the scene gives it.
    EXPECT_TRUE(cap.contains(std::to_string(economy::kEffectCount + economy::kLoopCount + 1) + " sound files missing"));
    tw.world.destroy(tw.world.find("SONIDO"));
    tw.frames(1);
    tw.world.build([&] { scenes::buildSoundAndBannerObjects(tw.world); });
    EXPECT_EQ(missingLines(), 1);
}

TEST(SoundPause, PausesAndResumesPoolAndMusic) {
    SoundBannerWorld w;
    SONIDO& s = w.sonido();
    s.CHANGE_MUSIC(0);
    s.SPINER(true, "2");
    w.tw.world.setPaused(true);
    EXPECT_FALSE(w.tw.sound.isPlaying(s.SoundID_SPIN[2]));
    // The spin source was never started, so the pause must not mark it as paused. Otherwise the
    // resume could start a loop nobody asked for.
    EXPECT_TRUE(w.music().isPaused() && !w.spinSource().isPaused());
    w.tw.world.setPaused(false);
    EXPECT_TRUE(w.tw.sound.isPlaying(s.SoundID_SPIN[2]));
    EXPECT_TRUE(w.music().isPlaying() && w.ambience().isPlaying());
    // Still one start, so the music went on from where it was instead of beginning again.
    EXPECT_EQ(w.music().starts(), 1);
}

} // namespace
