// The simulator's figures are reproducible: the same seed and shard count give the same figures.
#include <gtest/gtest.h>

#include "slots/simulator.h"

namespace slots {
namespace {

SIM_FIGURES run(const MACHINE_DATA& m, int64_t spins, uint64_t seed, int shards) {
    SIM_FIGURES total;
    for (const SIM_SHARD& s : planShards(m.ID, spins, seed, shards)) total.add(simulateShard(m, s));
    return total;
}

TEST(Simulator, SameSeedSameFigures) {
    for (const MACHINE_DATA& m : builtInMachines()) {
        const SIM_FIGURES a = run(m, 20001, 42, 3), b = run(m, 20001, 42, 3), c = run(m, 20001, 43, 3);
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
    const std::vector<SIM_SHARD> plan = planShards(3, 10, 1, 4);
    ASSERT_EQ(plan.size(), 4u);
    EXPECT_EQ(plan[0].spins, 3);
    EXPECT_EQ(plan[3].spins, 2);
    EXPECT_NE(plan[0].seed, plan[1].seed);
    EXPECT_NE(planShards(4, 10, 1, 4)[0].seed, plan[0].seed) << "machines draw apart";
}

} // namespace
} // namespace slots
