// The log file: kept under its size with one previous file, debug lines only on request, and a capture that
// sees every level.
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::readFile;

// Writes through the global log into a file in a temporary directory and reads the files back to
// see which lines arrived where. SetUp opens the file before each test; since the log's state
// outlives a test, TearDown closes the file and resets the debug and quiet flags for the next one.
class LogFile : public testing::Test {
protected:
    testing_support::TempDir dir{"lumaspire-log"};
    std::string path = dir.file("game.log");
    void SetUp() override {
        eng::log::setQuiet(true);
        ASSERT_TRUE(eng::log::openFile(path));
    }
    void TearDown() override {
        eng::log::closeFile();
        eng::log::setDebug(false);
        eng::log::setQuiet(false);
    }
};

TEST_F(LogFile, MovesAsideAtItsSizeKeepingOnePreviousFile) {
    const std::string line(99, 'x'); // 107 bytes a line with "[info] " and the newline
    // Whole lines that fit in one file. Writing three times as many and a few more forces several
    // moves, yet only ".1" may remain.
    const long perFile = eng::log::kMaxFileBytes / 107;
    for (long i = 0; i < 3 * perFile + 5; ++i) eng::log::info(line);
    eng::log::info("last");

    const std::string current = readFile(path);
    const std::string previous = readFile(path + ".1");
    EXPECT_LE(static_cast<long>(current.size()), eng::log::kMaxFileBytes);
    EXPECT_LE(static_cast<long>(previous.size()), eng::log::kMaxFileBytes);
    // The file was moved only when one more line would not have fitted.
    EXPECT_GT(static_cast<long>(previous.size()), eng::log::kMaxFileBytes - 107);
    EXPECT_TRUE(current.ends_with("[info] last\n"));
    EXPECT_EQ(readFile(path + ".2"), "");
    EXPECT_EQ(previous.find("last"), std::string::npos);
}

TEST_F(LogFile, ReopeningAFullFileMovesItAsideAtTheNextLine) {
    eng::log::closeFile();
    // Exactly at the limit, so the next line must go to a new file.
    testing_support::writeFile(path, std::string(eng::log::kMaxFileBytes, 'o'));
    ASSERT_TRUE(eng::log::openFile(path));
    eng::log::warn("after the restart");
    EXPECT_EQ(readFile(path), "[warn] after the restart\n");
    EXPECT_EQ(readFile(path + ".1").size(), static_cast<std::size_t>(eng::log::kMaxFileBytes));
}

TEST_F(LogFile, DebugLinesReachTheFileOnlyWhenTurnedOn) {
    EXPECT_FALSE(eng::log::debugOn());
    eng::log::debug("per spin, off");
    eng::log::warn("a warning");
    eng::log::setDebug(true);
    EXPECT_TRUE(eng::log::debugOn());
    eng::log::debug("per spin, on");
    EXPECT_EQ(readFile(path), "[warn] a warning\n[debug] per spin, on\n");
}

TEST_F(LogFile, CaptureSeesDebugLinesWhileTheFileDoesNot) {
    eng::log::Capture capture;
    // The capture alone turns debug on; setDebug() was not called, so the file gets only the
    // error.
    EXPECT_TRUE(eng::log::debugOn());
    eng::log::debug("reel stops");
    eng::log::error("broken");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"[debug] reel stops", "[error] broken"}));
    EXPECT_EQ(readFile(path), "[error] broken\n");
}

} // namespace
