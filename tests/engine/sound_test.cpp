// Sound pool: the 16-stream limit and which stream gives way, stale stream ids, rate and volume, pause and
// resume of all streams, missing files; and the music source's clip, pause and restart.
#include "engine/log.h"
#include "engine/sound.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// A pool whose files "exist" by declaration, with sound ids for a few of them.
class SoundPoolTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so streams and already reported files do not
    // carry over.
    eng::RecordingSoundPool pool;
    // -1 is also what load gives for a missing file, so an id that was not set cannot pass for a
    // loaded sound.
    int click = -1;
    int spin = -1;

    void SetUp() override {
        // Declaring comes before loading, because load looks the path up at once and gives -1 when
        // it is not there.
        pool.files().declarePresent("SONIDOS/clic.ogg");
        pool.files().declarePresent("SONIDOS/Spins/spin01.ogg");
        click = pool.load("SONIDOS/clic.ogg");
        spin = pool.load("SONIDOS/Spins/spin01.ogg");
        ASSERT_GE(click, 0);
        ASSERT_GE(spin, 0);
    }

    // Ids come back in the order of playing, so index 0 is the oldest stream. The arguments of
    // play are sound, volume, loop and rate.
    std::vector<int> playMany(int count, int sound, bool loop) {
        std::vector<int> streams;
        for (int i = 0; i < count; ++i) streams.push_back(pool.play(sound, 1.0f, loop, 1.0f));
        return streams;
    }
};

TEST_F(SoundPoolTest, SeventeenthSoundCutsOffTheOldestAndItsIdGoesStale) {
    // Sixteen streams fill the pool exactly, so nothing has been cut off before the next play.
    std::vector<int> streams = playMany(16, click, false);
    for (int s : streams) EXPECT_TRUE(pool.isPlaying(s));
    int extra = pool.play(click, 1.0f, false, 1.0f);
    ASSERT_GE(extra, 0);
    EXPECT_FALSE(pool.isPlaying(streams[0]));
    EXPECT_TRUE(pool.isPlaying(extra));
    // The old id must not reach the sound that took its place.
    pool.stop(streams[0]);
    // Volume 0 is asked through the stale id; had it reached the newcomer, the volume check below
    // would see 0 instead of 1.
    pool.setVolume(streams[0], 0.0f);
    EXPECT_TRUE(pool.isPlaying(extra));
    EXPECT_EQ(pool.stream(extra)->volume, 1.0f);
    for (size_t i = 1; i < streams.size(); ++i) EXPECT_TRUE(pool.isPlaying(streams[i]));
    // The newcomer took the first slot; the next cut must still go by age, not by slot.
    int another = pool.play(click, 1.0f, false, 1.0f);
    EXPECT_TRUE(pool.isPlaying(extra));
    EXPECT_FALSE(pool.isPlaying(streams[1]));
    EXPECT_TRUE(pool.isPlaying(another));
}

TEST_F(SoundPoolTest, LoopsAreSparedAndTheOldestOneShotGivesWay) {
    // The loops start first and are therefore older than the one-shots. Going by age alone would
    // cut a loop, so this order puts the sparing of loops to the test.
    std::vector<int> loops = playMany(8, spin, true);
    std::vector<int> shots = playMany(8, click, false);
    pool.finish(shots[3]); // ended on its own: its slot is free, nothing is cut off
    int refill = pool.play(click, 1.0f, false, 1.0f);
    for (int s : shots) {
        if (s != shots[3]) {
            EXPECT_TRUE(pool.isPlaying(s));
        }
    }
    EXPECT_TRUE(pool.isPlaying(refill));
    // 8 loops, 7 first shots and the refill make 16 again. A looping newcomer needs a stream too,
    // and takes it from the oldest one-shot.
    int cutter = pool.play(spin, 1.0f, true, 1.0f);
    EXPECT_FALSE(pool.isPlaying(shots[0]));
    EXPECT_TRUE(pool.isPlaying(cutter));
    for (int s : loops) EXPECT_TRUE(pool.isPlaying(s));
}

TEST_F(SoundPoolTest, SixteenLoopsLeaveNoStream) {
    std::vector<int> loops = playMany(16, spin, true);
    eng::log::Capture log;
    // With nothing but loops there is no stream to give way, so the new sound is refused with -1
    // and the loops play on.
    EXPECT_EQ(pool.play(click, 1.0f, false, 1.0f), -1);
    EXPECT_TRUE(log.contains("sound \"SONIDOS/clic.ogg\" not played: all 16 streams are looping"));
    for (int s : loops) EXPECT_TRUE(pool.isPlaying(s));
}

TEST_F(SoundPoolTest, RateAndVolumeChangeOnlyTheirStreamWithinRange) {
    // Each asked value is tried both as a rate, kept within 0.5 to 2, and as a volume, kept within
    // 0 to 1. Asking 3 gives rate 2 and volume 1; asking -1 gives 0.5 and 0.
    struct Row {
        float asked;
        float rate;   // kept when asked as a rate
        float volume; // kept when asked as a volume
    };
    const Row rows[] = {
        {1.0f, 1.0f, 1.0f}, {1.5f, 1.5f, 1.0f},  {0.3f, 0.5f, 0.3f},
        {3.0f, 2.0f, 1.0f}, {-1.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 0.0f},
    };
    // Must still have its own values after the loop. Six rows start two streams each, 13 with this
    // one, so the limit of 16 is not reached and no stream is cut off midway.
    int other = pool.play(click, 0.8f, false, 1.2f);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.asked);
        int s = pool.play(click, 1.0f, false, 1.0f);
        pool.setRate(s, row.asked);
        pool.setVolume(s, row.asked);
        EXPECT_EQ(pool.stream(s)->rate, row.rate);
        EXPECT_EQ(pool.stream(s)->volume, row.volume);
        // The same limits must hold for values given to play directly, not just for the setters.
        int fresh = pool.play(click, row.asked, false, row.asked);
        EXPECT_EQ(pool.stream(fresh)->rate, row.rate);
        EXPECT_EQ(pool.stream(fresh)->volume, row.volume);
    }
    EXPECT_EQ(pool.stream(other)->rate, 1.2f);
    EXPECT_EQ(pool.stream(other)->volume, 0.8f);
}

TEST_F(SoundPoolTest, PauseAllAndResumeAllKeepStoppedStreamsStopped) {
    int loop = pool.play(spin, 1.0f, true, 1.0f);
    int shot = pool.play(click, 1.0f, false, 1.5f);
    int stopped = pool.play(click, 1.0f, false, 1.0f);
    // Stopped before the pause, so pauseAll must not turn it into a paused stream that resumeAll
    // would start again.
    pool.stop(stopped);
    pool.pauseAll();
    EXPECT_FALSE(pool.isPlaying(loop));
    EXPECT_FALSE(pool.isPlaying(shot));
    EXPECT_EQ(pool.stream(loop)->state, eng::StreamState::Paused);
    pool.resumeAll();
    EXPECT_TRUE(pool.isPlaying(loop));
    EXPECT_TRUE(pool.isPlaying(shot));
    EXPECT_EQ(pool.stream(shot)->rate, 1.5f);
    EXPECT_FALSE(pool.isPlaying(stopped));
    // A paused stream can still be looked up, but a stopped one is gone and its id gives null.
    EXPECT_EQ(pool.stream(stopped), nullptr);
}

TEST_F(SoundPoolTest, MissingFileIsLoggedOnceAndStaysSilent) {
    eng::log::Capture log;
    EXPECT_EQ(pool.load("SONIDOS/none.ogg"), -1);
    EXPECT_EQ(pool.load("SONIDOS/none.ogg"), -1);
    // Playing the id of a failed load is refused quietly, so the log below still holds the single
    // line of the first miss.
    EXPECT_EQ(pool.play(-1, 1.0f, false, 1.0f), -1);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("sound file \"SONIDOS/none.ogg\" missing"));
    EXPECT_EQ(pool.load("SONIDOS/clic.ogg"), click); // a second load of a present file keeps its id
}

TEST_F(SoundPoolTest, MissingFilesOfABatchAreOneLineAndNeverNamedTwice) {
    eng::log::Capture log;
    // Shares the pool's file table, so a clip it misses between beginBatch and endBatch joins the
    // same report.
    eng::SilentMusicSource music(pool.files());
    const auto loadAll = [&](const std::vector<std::string>& paths) {
        std::vector<int> ids;
        pool.beginBatch();
        for (const auto& p : paths) ids.push_back(pool.load(p));
        music.setClip("MUSICA/none.ogg"); // the music sources read the pool's files
        pool.endBatch();
        return ids;
    };
    const std::vector<std::string> paths{"A.ogg", "SONIDOS/clic.ogg", "B.ogg", "C.ogg", "D.ogg"};
    // Ids keep the order of the paths, with -1 for a miss. Four misses here and the music clip
    // make 5: three are named, and D.ogg and the clip are the "2 more".
    EXPECT_EQ(loadAll(paths), (std::vector<int>{-1, click, -1, -1, -1}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(
        log.lines()[0].find("5 sound files missing; they stay silent: \"A.ogg\", \"B.ogg\", \"C.ogg\" and 2 more"),
        std::string::npos)
        << log.lines()[0];
    // Files already reported add no line, whether asked for again in a batch or, as with B.ogg,
    // alone.
    loadAll(paths);
    EXPECT_EQ(pool.load("B.ogg"), -1);
    EXPECT_EQ(log.lines().size(), 1u);
    // A.ogg and the music clip were counted in the first report, so F.ogg is the only one left and
    // the wording turns singular.
    loadAll({"A.ogg", "F.ogg"}); // only the new miss is named
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[1].find("1 sound file missing; it stays silent: \"F.ogg\""), std::string::npos);
}

TEST(SoundFiles, FileOnDiskUnderTheRootIsPlayableWithoutDeclaring) {
    namespace fs = std::filesystem;
    testing_support::TempDir dir{"lumaspire-sound"};
    fs::path root = dir.path();
    fs::create_directories(root / "SONIDOS");
    // The temporary stream closes at the end of the statement, so the file is written out before
    // the pool looks for it.
    std::ofstream(root / "SONIDOS" / "clic.ogg") << "OggS";
    // Paths given to load are taken relative to this root.
    eng::SilentSoundPool pool(root.string());
    eng::log::Capture log;
    EXPECT_GE(pool.load("SONIDOS/clic.ogg"), 0);
    EXPECT_EQ(pool.load("SONIDOS/win_big.ogg"), -1);
    EXPECT_TRUE(log.contains("SONIDOS/win_big.ogg"));
}

TEST(SilentMusicSource, PauseResumesWhereItWasAndStopRestarts) {
    eng::SoundFiles files;
    files.declarePresent("MUSICA/maq.ogg");
    eng::SilentMusicSource music(files);
    ASSERT_TRUE(music.setClip("MUSICA/maq.ogg"));
    music.setLoop(true);
    music.play();
    music.pause();
    EXPECT_FALSE(music.isPlaying());
    music.play();
    EXPECT_TRUE(music.isPlaying());
    // starts counts plays from the beginning: the play after a pause goes on with the first start,
    // while the one after stop makes it 2.
    EXPECT_EQ(music.starts(), 1);
    music.stop();
    music.play();
    EXPECT_EQ(music.starts(), 2);
}

TEST(SilentMusicSource, MissingClipLeavesTheSourceSilentAndIsLoggedOnce) {
    eng::SoundFiles files;
    files.declarePresent("MUSICA/maq.ogg");
    eng::SilentMusicSource music(files);
    ASSERT_TRUE(music.setClip("MUSICA/maq.ogg"));
    // Playing a present clip first shows that a failed setClip does not leave the old music
    // running.
    music.play();
    eng::log::Capture log;
    EXPECT_FALSE(music.setClip("MUSICA/none.ogg"));
    EXPECT_FALSE(music.setClip("MUSICA/none.ogg"));
    EXPECT_EQ(music.clip(), "");
    // With the clip emptied, play has nothing to start and the source stays silent.
    music.play();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
