// Free-spin runs by mode: how a spin's win counts, how long a run lasts, what a retrigger adds.
#include <gtest/gtest.h>

#include "slot_fixtures.h"
#include "slots/free_spins.h"

namespace slots {
namespace {

// Free-spin runs are driven through freeSpinStep and useFreeSpin, with one ModeState carrying the
// run from spin to spin. playRun does this for whole runs: it steps the state, adds the credits
// times the step's factor, and calls useFreeSpin until a step reports the run over. The last two
// tests also work on the state directly, to reach the upper limit and the multiplier ladder.
MachineData modeMachine(FeatureMode mode) {
    return test::machine(1, 3, 1, mode, {test::symbol("A", KIND::NORMAL, {0, 0, 1})});
}

// Plays a run: the starting spin wins `spins[0]` free spins and `credits[0]`, each later spin its entries.
double playRun(FeatureMode mode, std::vector<int> spins, std::vector<float> credits, eng::Random& random,
               int* played = nullptr) {
    const MachineData m = modeMachine(mode);
    ModeState st;
    double total = 0;
    // No bound of its own: only step.over ends the loop. Past the end of either list a spin wins
    // nothing, so short lists will do.
    for (size_t i = 0;; ++i) {
        const FreeStep step = freeSpinStep(m, st, i < spins.size() ? spins[i] : 0, random);
        total += (i < credits.size() ? credits[i] : 0) * step.factor;
        if (step.over) {
            // Call 0 is the starting spin, so the index of the closing call equals the free spins
            // played.
            if (played) *played = int(i);
            EXPECT_EQ(st.GIROSFREE, -1);
            EXPECT_EQ(st.JUGADOSFREE, 0);
            return total;
        }
        useFreeSpin(st);
    }
}

TEST(FreeSpins, IncrementoPaysTheKthSpinKTimes) {
    eng::Random random(1);
    int played = 0;
    // 1*1 for the starting spin, then 2*1 + 0*2 + 4*3, which makes 15.
    EXPECT_DOUBLE_EQ(playRun(FeatureMode::INCREMENTO, {3}, {1, 2, 0, 4}, random, &played), 15);
    EXPECT_EQ(played, 3);
}

TEST(FreeSpins, RetriggersByMode) {
    eng::Random random(1);
    int played = 0;
    // Entry 2 is the second free spin, so its 5 spins arrive while the run is on: 3 + 5 = 8.
    playRun(FeatureMode::PLAIN, {3, 0, 5}, {}, random, &played);
    EXPECT_EQ(played, 8);
    playRun(FeatureMode::MANTENER, {3, 0, 5}, {}, random, &played);
    EXPECT_EQ(played, 3) << "a held-reel run is never extended";
}

TEST(FreeSpins, ARetriggerNeverWrapsTheSpinsLeft) {
    eng::Random random(1);
    const MachineData m = modeMachine(FeatureMode::PLAIN);
    ModeState st;
    st.GIROSFREE = INT32_MAX - 5;
    const FreeStep step = freeSpinStep(m, st, 1000, random);
    EXPECT_TRUE(step.retriggered);
    EXPECT_EQ(st.GIROSFREE, INT32_MAX);
}

TEST(FreeSpins, IncognitaRunLengthAndLadder) {
    eng::Random random(5);
    std::array<int, 7> lengths{};
    for (int i = 0; i < 400; ++i) {
        int played = 0;
        playRun(FeatureMode::INCOGNITA, {1}, {}, random, &played);
        // Has to stop the test on failure, since played indexes lengths on the next line.
        ASSERT_TRUE(played == 4 || played == 5) << played;
        lengths[played] += 1;
    }
    EXPECT_GT(lengths[4], 0);
    EXPECT_GT(lengths[5], 0);

    const MachineData m = modeMachine(FeatureMode::INCOGNITA);
    ModeState st;
    freeSpinStep(m, st, 1, random); // starts the run, step 0
    const float expected[] = {2, 4, 8, 12, 20, 0};
    for (float factor : expected) {
        const int before = st.GIROSFREE;
        freeSpinStep(m, st, 1, random);
        const int added = st.GIROSFREE - before;
        EXPECT_TRUE(st.MULTIPLICADOR_INCO <= 3 ? added == 2 || added == 3 : added == 3 || added == 4) << added;
        st.GIROSFREE += 1; // stay in the run
        // A step changes the state it is given, so the factor is read on a copy and st keeps its
        // place on the ladder.
        ModeState probe = st;
        EXPECT_FLOAT_EQ(freeSpinStep(m, probe, 0, random).factor, factor) << "past the ladder pays nothing";
    }
}

} // namespace
} // namespace slots
