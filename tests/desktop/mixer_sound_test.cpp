// The mixer behind the sound pool on SDL's dummy audio driver: channels, cut-off, pause, the end of a sound
// found by polling, resampled lengths, music on its own channels, and the silent pool when no device opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "desktop/mixer_sound.h"
#include "desktop/tones.h"
#include "engine/log.h"
#include "tests/support/temp_dir.h"

namespace {

class DummyAudio : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        for (const char* name : {"a.ogg", "b.ogg"}) {
            const auto bytes = desktop::toneWav(desktop::ToneKind::Effect, name[0]);
            std::ofstream(dir.file(name), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
    }
    testing_support::TempDir dir;
};

} // namespace

TEST(Resample, LengthFollowsTheRateAndValuesInterpolate) {
    const int16_t mono[] = {0, 100, 200, 300};
    struct Row {
        float rate;
        std::vector<int16_t> out;
    };
    const Row rows[] = {
        {1, {0, 100, 200, 300}},
        {2, {0, 200}},
        {0.5f, {0, 50, 100, 150, 200, 250, 300, 300}},
        {3, {0}},
    };
    for (const Row& r : rows) EXPECT_EQ(desktop::resampled(mono, 4, 1, r.rate), r.out) << r.rate;
    const int16_t stereo[] = {0, 10, 100, 110};
    EXPECT_EQ(desktop::resampled(stereo, 2, 2, 0.5f), (std::vector<int16_t>{0, 10, 50, 60, 100, 110, 100, 110}));
    EXPECT_TRUE(desktop::resampled(mono, 0, 1, 1).empty());
}

TEST_F(DummyAudio, StreamsPlayOnTheirChannelsAndEndByPolling) {
    desktop::Sound sound(dir.path());
    ASSERT_TRUE(sound.audible());
    eng::SoundPool& pool = sound.pool();
    const int a = pool.load("a.ogg");
    ASSERT_GE(a, 0);
    EXPECT_EQ(pool.load("a.ogg"), a);

    const int looping = pool.play(a, 1, true, 1);
    const int once = pool.play(a, 1, false, 1);
    EXPECT_TRUE(pool.isPlaying(looping));
    EXPECT_TRUE(Mix_Playing(1));
    pool.pauseAll();
    EXPECT_FALSE(pool.isPlaying(once)) << "paused, though the mixer counts the channel as playing";
    EXPECT_TRUE(Mix_Playing(1));
    pool.resumeAll();
    EXPECT_TRUE(pool.isPlaying(once));

    // The one-shot ends on the mixer's thread; the pool learns it at a poll on this one.
    Mix_HaltChannel(1);
    EXPECT_TRUE(pool.isPlaying(once));
    sound.poll();
    EXPECT_FALSE(pool.isPlaying(once));
    EXPECT_TRUE(pool.isPlaying(looping));

    pool.stop(looping);
    EXPECT_FALSE(Mix_Playing(0));
}

TEST_F(DummyAudio, TheOldestOneShotGivesWayOnItsChannel) {
    desktop::Sound sound(dir.path());
    ASSERT_TRUE(sound.audible());
    eng::SoundPool& pool = sound.pool();
    const int a = pool.load("a.ogg");
    std::vector<int> streams;
    for (int i = 0; i < eng::kSoundStreams; ++i) streams.push_back(pool.play(a, 1, false, 1));
    Mix_Pause(0); // the oldest stream's channel: a new sound there must start afresh
    const int newest = pool.play(a, 1, false, 1);
    EXPECT_FALSE(pool.isPlaying(streams[0]));
    EXPECT_TRUE(pool.isPlaying(newest));
    EXPECT_FALSE(Mix_Paused(0));
    EXPECT_TRUE(Mix_Playing(0));
}

TEST_F(DummyAudio, ARateIsAResampledCopyKeptPerRate) {
    desktop::Sound sound(dir.path());
    ASSERT_TRUE(sound.audible());
    auto& mixer = static_cast<desktop::MixerSoundPool&>(sound.pool());
    const int a = mixer.load("a.ogg");
    Mix_Chunk* normal = mixer.chunkAt(a, 1);
    Mix_Chunk* fast = mixer.chunkAt(a, 2);
    ASSERT_TRUE(normal && fast);
    EXPECT_NEAR(double(fast->alen), double(normal->alen) / 2, 8);
    EXPECT_EQ(mixer.chunkAt(a, 2.001f), fast) << "made once per sound and rate";
    EXPECT_EQ(mixer.chunkAt(a, 9), mixer.chunkAt(a, 2)) << "rates are clamped";

    // A rate change on a playing stream is kept for its next play; the stream goes on.
    const int s = mixer.play(a, 1, true, 1);
    mixer.setRate(s, 1.5f);
    EXPECT_TRUE(mixer.isPlaying(s));
    EXPECT_FLOAT_EQ(mixer.stream(s)->rate, 1.5f);
}

TEST_F(DummyAudio, MusicSourcesTakeChannelsOfTheirOwn) {
    desktop::Sound sound(dir.path());
    ASSERT_TRUE(sound.audible());
    auto first = sound.newMusicSource(), second = sound.newMusicSource();
    ASSERT_TRUE(first->setClip("a.ogg"));
    ASSERT_TRUE(second->setClip("b.ogg"));
    eng::log::Capture log;
    EXPECT_FALSE(first->setClip("missing.ogg"));
    EXPECT_TRUE(first->setClip("a.ogg"));
    first->setLoop(true);
    first->play();
    second->play();
    EXPECT_TRUE(Mix_Playing(eng::kSoundStreams));
    EXPECT_TRUE(Mix_Playing(eng::kSoundStreams + 1));
    first->pause();
    EXPECT_FALSE(first->isPlaying());
    first->play();
    EXPECT_TRUE(first->isPlaying());
    Mix_HaltChannel(eng::kSoundStreams + 1); // the one-shot clip came to its end
    EXPECT_FALSE(second->isPlaying());
    sound.pool().pauseAll(); // the pool's pause leaves music to the sound manager
    EXPECT_TRUE(first->isPlaying());
}

TEST(NoAudioDevice, TheSilentPoolStandsInWithOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    eng::log::Capture log;
    {
        desktop::Sound sound("/nonexistent");
        EXPECT_FALSE(sound.audible());
        EXPECT_EQ(sound.pool().play(sound.pool().load("a.ogg"), 1, false, 1), -1);
        auto music = sound.newMusicSource();
        EXPECT_FALSE(music->isPlaying());
    }
    int lines = 0;
    for (const auto& l : log.lines()) lines += l.find("no audio device") != std::string::npos;
    EXPECT_EQ(lines, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
