// Loading a scene: it waits at 0.9 until activation is allowed, then replaces every object of the world
// (their routines cancelled, so a background sequence ends with its scene) by the new scene's objects.
#include <gtest/gtest.h>

#include "engine/world.h"
#include "tests/support/test_world.h"

namespace {

struct Sequence : eng::Component {
    bool* ended = nullptr;
    int steps = 0;
    void start() override { startRoutine(run()); }
    eng::Routine run() {
        struct Guard {
            bool* ended;
            ~Guard() { *ended = true; }
        } guard{ended};
        for (;;) {
            ++steps;
            co_await eng::wait(0.1);
        }
    }
};

TEST(SceneLoad, WaitsForActivationThenReplacesTheWorld) {
    testing_world::TestWorld tw;
    bool sequenceEnded = false;
    tw.world.registerScene("START",
                           [&](eng::World& w) { w.create("START_ROOT").add<Sequence>().ended = &sequenceEnded; });
    tw.world.registerScene("LOBBY", [](eng::World& w) { w.create("SERVER", &w.create("LOBBY_ROOT")); });
    ASSERT_NE(tw.world.loadSceneAsync("START"), nullptr);
    tw.world.loadSceneAsync("START")->allowSceneActivation = true;
    tw.frames(3);
    ASSERT_NE(tw.world.find("START_ROOT"), nullptr);
    EXPECT_EQ(tw.world.activeScene(), "START");

    auto load = tw.world.loadSceneAsync("LOBBY");
    tw.frames(5);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_NE(tw.world.find("START_ROOT"), nullptr);
    EXPECT_FALSE(sequenceEnded);

    load->allowSceneActivation = true;
    tw.frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(sequenceEnded);
    EXPECT_EQ(tw.world.find("START_ROOT"), nullptr);
    EXPECT_NE(tw.world.find("LOBBY_ROOT/SERVER"), nullptr);
    EXPECT_EQ(tw.world.activeScene(), "LOBBY");
    EXPECT_EQ(tw.world.objectCount(), 2u);
    EXPECT_EQ(tw.world.loadSceneAsync("NOWHERE"), nullptr);
}

} // namespace
