// Headless scripts: commands drive the world; a tap that misses fails the run naming the line.
#include <gtest/gtest.h>

#include "engine/display.h"
#include "engine/driver.h"
#include "engine/physics.h"
#include "engine/script.h"
#include "engine/world.h"

namespace {

// Script text goes through a Driver into one small world, and a component on the tapped object
// shows what arrived. Counter adds up the input and pause events it sees, so its totals tell how
// often each command acted. A script without faults runs first, then a table of faulty ones
// compared by exact error text, and last one that quits. World and driver are shared, so frame
// counts can be compared across the table.
struct Counter : eng::Component {
    int downs = 0, backs = 0, pauses = 0;
    void update() override {
        downs += world().input().pointerDown();
        backs += world().input().backPressed();
    }
    // True counts as 1 and false as 0, so a pause followed by a resume gives 1.
    void onApplicationPause(bool p) override { pauses += p; }
};

} // namespace

TEST(Script, RunsCommandsAndStopsAtTheFirstFault) {
    eng::World world;
    eng::Object& cam = world.create("CAM");
    cam.transform.position = {0, 0, -10};
    cam.add<eng::Camera>().orthographic = true;
    eng::Object& button = world.create("BUTTON");
    button.add<eng::BoxCollider2D>();
    auto& c = button.add<Counter>();
    eng::Driver driver(world, 0.1);

    auto r = eng::runScript(driver,
                            "# comment\n\ntap BUTTON\nhold BUTTON 0.5\nswipe -40 0.3\nback\nwait 1\npause\nresume\n");
    EXPECT_TRUE(r.ok) << r.error;
    // One press each for tap, hold and swipe; a hold of 0.5 at 0.1 a frame spans several frames
    // but still counts once.
    EXPECT_EQ(c.downs, 3);
    EXPECT_EQ(c.backs, 1);
    EXPECT_EQ(c.pauses, 1);

    struct Row {
        const char* script;
        const char* error;
    };
    const Row rows[] = {
        {"tap NOPE\n", "line 1: no active object \"NOPE\""},
        {"wait 1\nwait x\n", "line 2: bad seconds \"x\""},
        {"jump\n", "line 1: unknown command \"jump\""},
        {"tap\n", "line 1: bad command \"tap\""},
        {"swipe 10px 1\n", "line 1: bad pixels \"10px\""},
        {"swipe 10 -1\n", "line 1: bad seconds \"-1\""},
        {"swipe 10\n", "line 1: bad command \"swipe\""},
        {"tap BUTTON\nwait nan\n", "line 2: bad seconds \"nan\""},
        {"wait 1\nwait 1e300\n", "line 2: the script steps more than 100000000 frames"},
        {"wait 1\x7f\n", "line 1: bad seconds \"1\\x7F\""},
    };
    const uint64_t before = world.time().frameCount;
    for (const auto& row : rows) EXPECT_EQ(eng::runScript(driver, row.script).error, row.error);
    // No row steps a frame: a missed tap fails before it presses, and a script with a bad line runs none of it.
    EXPECT_EQ(world.time().frameCount, before);
    // quit ends the run as a success, so the tap after it, an error in the first row above, is not
    // reached.
    auto q = eng::runScript(driver, "quit\ntap NOPE\n");
    EXPECT_TRUE(q.ok);
    EXPECT_TRUE(q.quit);
}
