// The lobby's jackpot ticker: the tier schedule on the one-second tick at a fixed clock, base and growth
// rewritten at its start, one tick for a long frame, and an unset or unreadable clock leaving the texts.
#include <gtest/gtest.h>

#include <string>

#include "economy/text_ops.h"
#include "engine/display.h"
#include "engine/world.h"
#include "lobby/JACKPOT.h"
#include "tests/support/test_world.h"

namespace {

// Runs a JACKPOT component in a bare world with two text boxes as its children, using half-second
// frames, so two frames make one tick. The constructor writes the last win and the current time to
// the store before the component is added, and a null argument leaves its key unset. Tests then
// step frames and compare the tick count with the boxes' text, which starts as "before" so that an
// untouched box can be recognised.
struct Ticker {
    testing_world::TestWorld tw{1, 0.5};
    JACKPOT* ticker = nullptr;
    eng::TextBox* boxes[2] = {};

    explicit Ticker(const char* lastWin = "3/7/2026 4:00:00 PM", const char* now = "3/7/2026 4:00:10 PM") {
        if (lastWin) tw.store.setString("JACKPOT_1_TIME", lastWin);
        if (now) tw.store.setString("HOY_TIME", now);
        eng::Object& o = tw.world.create("JACKPOT");
        ticker = &o.add<JACKPOT>();
        for (eng::TextBox*& box : boxes) {
            box = &tw.world.create("TX", &o).add<eng::TextBox>();
            box->text = "before";
            ticker->numeros.emplace_back(box);
        }
    }
};

TEST(JackpotTicker, ShowsEachTierForItsTicks) {
    Ticker t;
    // Deliberately wrong values, so the later checks can show that the start overwrote them.
    t.tw.store.setLong("JACKPOT_1_BASE", 1);
    t.tw.store.setLong("JACKPOT_1_INC", 0);
    // The amount is base plus growth per second since the win: 250,000,000 + 10 x 127 =
    // 250,001,270. MINOR, MAJOR and GRAND show it times 10, 100 and 1,000. Tick 16 returns to MINI
    // with the same amount, since the stored clock stands still.
    const struct {
        int first, last;
        const char* text;
    } rows[] = {
        {1, 3, "MINI 250,001,270"}, // ten seconds after the last win
        {4, 7, "MINOR 2,500,012,700"},     {8, 11, "MAJOR 25,000,127,000"},
        {12, 15, "GRAND 250,001,270,000"}, {16, 17, "MINI 250,001,270"},
    };
    t.tw.frames(1); // the first frame ticks at once
    for (const auto& row : rows)
        for (int tick = row.first; tick <= row.last; ++tick) {
            // Tick 1 came with the first frame, so only later ticks need their two half-second
            // frames.
            if (tick > 1) t.tw.frames(2);
            EXPECT_EQ(t.ticker->ticks.COUNT, tick);
            for (const eng::TextBox* box : t.boxes)
                EXPECT_EQ(box->text, economy::styled("JACKPOT", row.text)) << "tick " << tick;
        }
    EXPECT_EQ(t.tw.store.getLong("JACKPOT_1_BASE"), 250'000'000) << "the start writes base and growth";
    EXPECT_EQ(t.tw.store.getLong("JACKPOT_1_INC"), 127);

    t.tw.frames(1, 3.5);
    EXPECT_EQ(t.ticker->ticks.COUNT, 18) << "a long frame gives one tick";
}

TEST(JackpotTicker, AnUnsetClockLeavesTheTexts) {
    const struct {
        const char* lastWin;
        const char* now;
    } clocks[] = {
        {nullptr, "3/7/2026 4:00:10 PM"}, // no jackpot reply yet
        {"3/7/2026 4:00:00 PM", nullptr},
        {"not a date", "3/7/2026 4:00:10 PM"},
        {"3/7/2026 4:00:00 PM", "null"},
    };
    for (const auto& c : clocks) {
        SCOPED_TRACE(std::string(c.lastWin ? c.lastWin : "unset") + " / " + (c.now ? c.now : "unset"));
        Ticker t(c.lastWin, c.now);
        // Ticks fall on frames 1, 3 and 5, which gives three.
        t.tw.frames(5);
        EXPECT_EQ(t.ticker->ticks.COUNT, 3) << "the ticks go on";
        for (const eng::TextBox* box : t.boxes) EXPECT_EQ(box->text, "before");
        // Equal times mean no growth, so tick 4 shows the bare base times ten.
        t.tw.store.setString("JACKPOT_1_TIME", "3/7/2026 4:00:00 PM");
        t.tw.store.setString("HOY_TIME", "3/7/2026 4:00:00 PM");
        t.tw.frames(2);
        EXPECT_EQ(t.boxes[0]->text, economy::styled("JACKPOT", "MINOR 2,500,000,000")) << "tick 4 writes";
    }
}

} // namespace
