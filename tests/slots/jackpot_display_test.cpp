// The in-machine jackpot display: the tier of the bet step at a fixed clock, "BET MIN 1,000,000" on the steps
// without one, an unset clock leaving the text; on a jackpot machine it shows what the award pays and goes
// with its machine.
#include <gtest/gtest.h>

#include <string>

#include "economy/text_ops.h"
#include "engine/display.h"
#include "engine/world.h"
#include "slots/JACKPOT_IN.h"
#include "tests/slots/mecanic_world.h"
#include "tests/support/test_world.h"

namespace {

std::string shown(const char* text) { return economy::styled("JACKPOT", text); }

TEST(JackpotInMachine, ShowsTheTierOfTheBetStep) {
    testing_world::TestWorld tw(1, 0.5);
    tw.store.setString("JACKPOT_1_TIME", "3/7/2026 4:00:00 PM");
    tw.store.setString("HOY_TIME", "3/7/2026 4:00:10 PM");
    eng::Object& o = tw.world.create("JACKPOT_IN");
    JACKPOT_IN& display = o.add<JACKPOT_IN>();
    display.mijack = &tw.world.create("TX", &o).add<eng::TextBox>();
    const struct {
        int step;
        const char* text;
        int tier;
    } rows[] = {
        {12, "250,001,270", 0},        {15, "2,500,012,700", 1},      {18, "25,000,127,000", 2},
        {21, "250,001,270,000", 3},    {0, "BET MIN 1,000,000", -1},  {11, "BET MIN 1,000,000", -1},
        {13, "BET MIN 1,000,000", -1}, {14, "BET MIN 1,000,000", -1}, {16, "BET MIN 1,000,000", -1},
        {17, "BET MIN 1,000,000", -1}, {19, "BET MIN 1,000,000", -1}, {20, "BET MIN 1,000,000", -1},
    };
    tw.frames(1); // the first frame ticks at once
    for (const auto& row : rows) {
        tw.store.setInt("DENOM", row.step);
        tw.frames(2); // the next tick
        EXPECT_EQ(display.mijack->text, shown(row.text)) << "step " << row.step;
        EXPECT_EQ(display.RANGO_JACKPOT, row.tier) << "step " << row.step;
    }
    tw.store.setInt("DENOM", 12);
    tw.store.setString("JACKPOT_1_TIME", "");
    tw.frames(4);
    EXPECT_EQ(display.mijack->text, shown("BET MIN 1,000,000")) << "no value without the last win's time";
}

int displaysUnder(eng::World& world) {
    int n = 0;
    for (const eng::Object* o : world.findAny("CREATE_LINESPAY")->children()) n += o->get<JACKPOT_IN>() != nullptr;
    return n;
}

// The display reads the value as the evaluation does (a base of the profile's own, no growth), and every
// machine load makes fresh copies while the old ones go with their machine.
TEST(JackpotInMachine, ShowsWhatTheAwardPaysAndGoesWithItsMachine) {
    mecanic::SlotWorld w;
    eng::Store& s = w.store();
    s.setLong("BALANCE", 100'000'000);
    s.setInt("DENOM", 12);
    s.setLong("JACKPOT_1_BASE", 5000);
    s.setLong("JACKPOT_1_INC", 0);
    s.setString("JACKPOT_1_TIME", "3/7/2026 4:00:00 PM");
    s.setString("HOY_TIME", "3/7/2026 4:00:10 PM");
    w.load(1);
    ASSERT_EQ(displaysUnder(w.tw.world), 2);
    for (const eng::Object* o : w.tw.world.findAny("CREATE_LINESPAY")->children())
        if (const auto* display = o->get<JACKPOT_IN>()) {
            EXPECT_EQ(display->mijack->text, shown("5,000"));
        }
    const slots::Cells wilds = mecanic::middle(8, 8, 8);
    w.script({wilds}, wilds);
    w.tapSpin();
    ASSERT_TRUE(w.runUntil([&] { return !w.slot().GIRANDO; }));
    EXPECT_EQ(w.slot().spinRecords.jackpotTier, 0);
    EXPECT_EQ(w.slot().spinRecords.jackpotCoins, 5000);

    w.settle();
    w.load(2);
    EXPECT_EQ(displaysUnder(w.tw.world), 0) << "gone with the jackpot machine";
    w.load(1);
    EXPECT_EQ(displaysUnder(w.tw.world), 2);
}

} // namespace
