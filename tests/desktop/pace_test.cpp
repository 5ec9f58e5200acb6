// The window loop's pacing on absolute deadlines: waits make up for a short or slow frame, so that frames keep
// to the period on average, and a frame far behind starts the count again.
#include <gtest/gtest.h>

#include <cstdint>

#include "desktop/window.h"

TEST(Pace, FramesKeepToThePeriodOnAverage) {
    struct Row {
        const char* what;
        uint64_t now, deadline, wait, next;
    };
    constexpr uint64_t P = 100; // ticks a frame
    const Row rows[] = {
        {"on time: waits out the rest of the frame", 1030, 1000, 70, 1100},
        {"the last wait overslept: this one is shorter", 1060, 1000, 40, 1100},
        {"late by less than a period: no wait, the deadline kept", 1150, 1000, 0, 1100},
        {"late by more than a period: counted again from now", 1250, 1000, 100, 1350},
        {"a clock that went back: counted again from now", 500, 1000, 100, 600},
    };
    for (const Row& r : rows) {
        const desktop::Pace p = desktop::nextPace(r.now, r.deadline, P);
        EXPECT_EQ(p.wait, r.wait) << r.what;
        EXPECT_EQ(p.deadline, r.next) << r.what;
    }

    // A loop whose waits each oversleep by 7 ticks and whose work takes 20 still ends frame 100 on its deadline.
    uint64_t now = 0, deadline = 0;
    for (int frame = 0; frame < 100; ++frame) {
        now += 20;
        const desktop::Pace p = desktop::nextPace(now, deadline, P);
        deadline = p.deadline;
        now += p.wait + 7;
    }
    EXPECT_LE(now, 100 * P + 7);
}
