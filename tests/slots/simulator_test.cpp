// The simulator's figures are reproducible (the same seed and shard count give the same figures), and every
// built-in machine returns what it was designed to: a broken evaluation, draw or machine file leaves its band.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "slots/simulator.h"

namespace slots {
namespace {

SimFigures run(const MachineData& m, int64_t spins, uint64_t seed, int shards) {
    SimFigures total;
    for (const SimShard& s : planShards(m.ID, spins, seed, shards)) total.add(simulateShard(m, s));
    return total;
}

TEST(Simulator, SameSeedSameFigures) {
    for (const MachineData& m : builtInMachines()) {
        const SimFigures a = run(m, 20001, 42, 3), b = run(m, 20001, 42, 3), c = run(m, 20001, 43, 3);
        EXPECT_EQ(a.spins, 20001) << m.ID;
        EXPECT_EQ(a.credits, b.credits) << m.ID;
        EXPECT_EQ(a.hits, b.hits) << m.ID;
        EXPECT_EQ(a.freeStarts, b.freeStarts) << m.ID;
        EXPECT_EQ(a.bonusStarts, b.bonusStarts) << m.ID;
        EXPECT_EQ(a.maxWin, b.maxWin) << m.ID;
        EXPECT_NE(a.credits, c.credits) << m.ID << ": another seed plays other spins";
    }
}

TEST(Simulator, ShardsSplitTheSpinsWithTheirOwnSeeds) {
    const std::vector<SimShard> plan = planShards(3, 10, 1, 4);
    ASSERT_EQ(plan.size(), 4u);
    EXPECT_EQ(plan[0].spins, 3);
    EXPECT_EQ(plan[3].spins, 2);
    EXPECT_NE(plan[0].seed, plan[1].seed);
    EXPECT_NE(planShards(4, 10, 1, 4)[0].seed, plan[0].seed) << "machines draw apart";
}

// Sanitizer builds run the same check on fewer spins.
#ifdef LUMASPIRE_SANITIZED
constexpr int64_t BAND_SPINS = 50000;
constexpr double MOST_ERROR = 0.15;
#else
constexpr int64_t BAND_SPINS = 500000;
constexpr double MOST_ERROR = 0.04;
#endif

// Every machine is designed to return 88% to 100%. A run of a few hundred thousand spins misses its true
// return by chance (a machine with rare large wins by several percent), so the band is widened by three
// standard errors of the run's mean, measured across its shards: a broken machine falls far outside.
class ReturnBand : public ::testing::TestWithParam<int> {};

TEST_P(ReturnBand, OneSeededRunStaysInTheDesignedBand) {
    const MachineData& m = builtInMachines()[size_t(GetParam() - 1)];
    constexpr int SHARDS = 20;
    SimFigures total;
    std::vector<double> returns;
    for (const SimShard& s : planShards(m.ID, BAND_SPINS, 1, SHARDS)) {
        const SimFigures f = simulateShard(m, s);
        returns.push_back(f.credits / double(f.spins));
        total.add(f);
    }
    const double rtp = total.credits / double(total.spins);
    double spread = 0;
    for (double r : returns) spread += (r - rtp) * (r - rtp);
    const double error = std::sqrt(spread / (SHARDS - 1) / SHARDS);
    EXPECT_GE(rtp, 0.88 - 3 * error) << "machine " << m.ID << " (standard error " << error << ")";
    EXPECT_LE(rtp, 1.00 + 3 * error) << "machine " << m.ID << " (standard error " << error << ")";
    EXPECT_LT(error, MOST_ERROR) << "machine " << m.ID << ": too few spins to tell";
}

INSTANTIATE_TEST_SUITE_P(Machines, ReturnBand, ::testing::Range(1, MACHINE_COUNT + 1));

} // namespace
} // namespace slots
