// The bill draw of the offer game and the bill-offer simulation, on scripted and seeded random sources.
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "slots/TEST_BILLETES.h"
#include "slots/bills.h"
#include "tests/support/test_world.h"

namespace {

// The cases sit on both sides of each threshold: 35 still gives two bills and 36 three, 82 still
// three and 83 four, with 1 and 100 as the ends tried.
TEST(BILLS, BillCountTable) {
    const struct { int b, count; } cases[] = {{1, 2}, {35, 2}, {36, 3}, {82, 3}, {83, 4}, {100, 4}};
    for (const auto& c : cases) EXPECT_EQ(slots::billCount(c.b), c.count) << c.b;
}

TEST(BILLS, ADrawChoosesDistinctBillsWorthFourTo245Credits) {
    for (const slots::BillTable* table : {&slots::OFFER_BILLS, &slots::SIMULATION_BILLS}) {
        eng::Random random(7);
        for (int i = 0; i < 5000; ++i) {
            const slots::BillDraw d = slots::drawBills(*table, random);
            int chosen = 0;
            int64_t credits = 0;
            for (int b = 0; b < slots::BILLS; ++b) {
                chosen += d.chosen[size_t(b)];
                // The credits are added up again from the table's own multiplicador, so d.credits
                // is checked against the bills chosen and not against itself.
                credits += d.chosen[size_t(b)] ? table->multiplicador[size_t(b)] : 0;
            }
            // chosenAt is indexed by position and chosen by bill. int_orden[p] names the bill at
            // position p, so both views of one draw must agree.
            for (int p = 0; p < slots::BILLS; ++p)
                ASSERT_EQ(d.chosenAt[size_t(p)], d.chosen[size_t(table->int_orden[size_t(p)])]);
            ASSERT_EQ(chosen, d.count);
            ASSERT_GE(d.count, 2);
            ASSERT_LE(d.count, 4);
            ASSERT_EQ(credits, d.credits);
            ASSERT_GE(d.credits, 4);
            ASSERT_LE(d.credits, 245);
        }
    }
}

// Scripted draws of the simulation's table: b, then one c per bill visited (order 1, 6, 5, 3, 2, 7, 4, 8, 9, 0).
// SMALL takes bills 1 and 6 (4 credits); BIG passes over the first eight and takes 9 and 0 (225 credits).
const std::vector<int> SMALL{1, 1, 1};
// The leading 1 asks for two bills, so a script ends with its second taken bill: 1 + 2 = 3 values
// for SMALL, 1 + 8 + 2 = 11 for BIG.
const std::vector<int> BIG{1, 100, 100, 100, 100, 100, 100, 100, 100, 1, 1};

TEST(BILLS, TheSimulationTakesTheFirstDrawAboveTwentyElseTheFourth) {
    const struct {
        const char* name;
        std::vector<std::vector<int>> draws;
        // early counts a game that stopped on a draw above twenty before the fourth. A big fourth
        // draw is taken because it is the last, so it leaves early at 0.
        int64_t rounds, taken, early;
    } cases[] = {
        {"big first", {BIG}, 1, 225, 1},
        {"big third", {SMALL, SMALL, BIG}, 3, 225, 1},
        {"four small", {SMALL, SMALL, SMALL, SMALL}, 4, 4, 0},
        {"big fourth", {SMALL, SMALL, SMALL, BIG}, 4, 225, 0},
    };
    for (const auto& c : cases) {
        eng::Random random;
        for (const auto& draw : c.draws)
            for (int v : draw) random.scriptInts({v});
        slots::BillStats stats;
        stats.playDraw(slots::SIMULATION_BILLS, random);
        // Nothing may be left over: "big third" queues 3 + 3 + 11 = 17 values, and one playDraw
        // must use them all across its three rounds.
        EXPECT_FALSE(random.hasScripted()) << c.name;
        EXPECT_EQ(stats.T_rondas, c.rounds) << c.name;
        EXPECT_EQ(stats.T_multi, c.taken) << c.name;
        EXPECT_EQ(stats.salgoantes, c.early) << c.name;
        EXPECT_EQ(stats.max_bet, c.taken) << c.name;
        EXPECT_DOUBLE_EQ(stats.M_multi, double(c.taken) / slots::EXPECTED_BILLS) << c.name;
    }
}

TEST(TEST_BILLETES, PlaysOneGameEveryHundredthOfASecond) {
    testing_world::TestWorld tw(3, 0.01);
    auto& sim = tw.world.create("SIM").add<TEST_BILLETES>();
    // A hundred frames of 0.01 s make one virtual second, hence one game a frame.
    tw.frames(100);
    EXPECT_EQ(sim.int_rand, slots::SIMULATION_BILLS.int_rand);
    EXPECT_EQ(sim.T_juegos, 100);
    EXPECT_NEAR(sim.M_billetes, slots::EXPECTED_BILLS, 1e-9);
    EXPECT_GE(sim.T_rondas, sim.T_juegos);
    EXPECT_LE(sim.T_rondas, 4 * sim.T_juegos);
    // The int64_t start value makes the whole sum 64-bit. With one to four rounds a game and two
    // to four bills a round, 100 games give 200 to 1600 picks.
    const int64_t picks = std::accumulate(sim.billetes.begin(), sim.billetes.end(), int64_t(0));
    EXPECT_GE(picks, 2 * sim.T_rondas);
    EXPECT_LE(picks, 4 * sim.T_rondas);
    EXPECT_NEAR(sim.M_multi, double(sim.T_multi) / (2.83 * 100), 1e-9);
}

} // namespace
