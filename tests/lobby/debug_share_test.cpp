// The testers' screenshot share: the frame on screen saved as a PNG named by the device's clock and shared,
// one capture for two taps in a frame, a later capture in the same second replacing the file, and the clear
// line when nothing draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/capture.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/world.h"
#include "lobby/DEBUG_BETA.h"
#include "tests/lobby/lobby_world.h"
#include "tests/support/temp_dir.h"

namespace {

using lobby_world::LobbyWorld;

// A frame of one pixel whose red channel the test sets.
class StillFrame : public eng::FrameCapture {
public:
    uint8_t red = 10;
    int reads = 0;
    eng::Texture captureFrame() override {
        ++reads;
        return {1, 1, {red, 20, 30, 255}};
    }
};

class Tester {
public:
    Tester() {
        w.tw.world.services().dataFolder = dir.path();
        w.open();
    }
    testing_support::TempDir dir;
    LobbyWorld w;
    DEBUG_BETA& debug() { return *w.tw.world.findComponent<DEBUG_BETA>("SCRIPT"); }
    std::size_t shares() { return w.tw.platform.calls().named("share").size(); }
};

TEST(DebugShare, TheFrameIsSavedUnderTheClocksNameAndShared) {
    Tester t;
    StillFrame frame;
    t.w.tw.world.services().capture = &frame;
    t.debug().CAPTURAR(); // two taps in one frame
    t.debug().CAPTURAR();
    t.w.tw.frames(1);
    EXPECT_EQ(frame.reads, 1);
    const std::string path = t.dir.file("2026-03-07-160509.png");
    ASSERT_EQ(t.shares(), 1u);
    EXPECT_EQ(t.w.tw.platform.calls().last("share")->args[1], path);
    const eng::ImageDecode first = eng::decodeImage(testing_support::readFile(path));
    ASSERT_TRUE(first.ok()) << first.error;
    EXPECT_EQ(first.texture->rgba, (std::vector<uint8_t>{10, 20, 30, 255}));
    EXPECT_FALSE(t.debug().isProcessing);

    // Within the same second of the device clock: the same name, the later picture.
    frame.red = 200;
    t.w.tw.tap("DEBUG");
    t.w.tw.frames(1);
    ASSERT_EQ(t.shares(), 2u);
    const eng::ImageDecode second = eng::decodeImage(testing_support::readFile(path));
    ASSERT_TRUE(second.ok()) << second.error;
    EXPECT_EQ(second.texture->rgba[0], 200);
    t.w.tw.world.services().capture = nullptr;
}

TEST(DebugShare, HeadlessThereIsNoFrameToCapture) {
    Tester t;
    eng::log::Capture log;
    t.w.tw.tap("DEBUG");
    t.w.tw.frames(2);
    EXPECT_TRUE(log.contains("screenshot not shared: no frame to capture")) << "the log says why";
    EXPECT_EQ(t.shares(), 0u);
    EXPECT_TRUE(std::filesystem::is_empty(t.dir.path()));
    EXPECT_FALSE(t.debug().isProcessing) << "a later tap may try again";
}

} // namespace
