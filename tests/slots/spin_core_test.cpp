// The spin core's shortcuts against the plain forms they replace: the cumulative weight search against a
// scan of the symbols' weights, and a spin record reused from spin to spin against a fresh one.
#include <gtest/gtest.h>

#include "slot_fixtures.h"
#include "slots/draw.h"
#include "slots/evaluate.h"

namespace slots {
namespace {

// The plain draw of a number: walk the symbols in id order, adding the weights of those on the reel, and
// take the first whose running total passes the number.
int scanned(const MachineData& m, int reel, int number) {
    int total = 0;
    for (const SYMBOL& s : m.SYMBOLOS) {
        if (!s.APARECE[reel]) continue;
        total += s.FRECUENCIA[reel];
        if (number < total) return s.ID;
    }
    return BLANK;
}

// Every built-in machine, and one whose reels hold absent, zero-weight and empty entries.
std::vector<MachineData> weighedMachines() {
    std::vector<MachineData> list = builtInMachines();
    MachineData m = test::machine(1, 5, 20, FeatureMode::PLAIN,
                                  {test::symbol("A", KIND::NORMAL, {}, 0), test::symbol("B", KIND::NORMAL, {}, 7),
                                   test::symbol("C", KIND::NORMAL, {}, 1), test::symbol("D", KIND::NORMAL, {}, 0)});
    m.SYMBOLOS[1].APARECE[1] = false;                            // reel 2: only C
    m.SYMBOLOS[2].FRECUENCIA[2] = 0;                             // reel 3: only B
    m.SYMBOLOS[1].APARECE[3] = m.SYMBOLOS[2].APARECE[3] = false; // reel 4: nothing to draw
    m.SYMBOLOS[3].FRECUENCIA[4] = 5;                             // reel 5: B, C, D
    list.push_back(m);
    return list;
}

TEST(SpinCore, CumulativeSearchFindsTheSymbolOfTheScanForEveryNumber) {
    for (const MachineData& m : weighedMachines()) {
        const DrawTables tables = CARGARSIMBOLOS(m);
        for (int r = 0; r < m.N_REELS; ++r) {
            const WeightRow& row = tables.reels[size_t(r)];
            for (int b = 0; b < row.total + 3; ++b) // past the total: a blank
                ASSERT_EQ(weightedSymbol(row, b), scanned(m, r, b))
                    << "machine " << m.ID << " \"" << m.NAME << "\" reel " << r + 1 << " number " << b;
        }
    }
}

// Seeded spins of every machine, each evaluated into one record kept from spin to spin and into a fresh one:
// whatever a win wrote, the next spin's record reads the same as the fresh one.
TEST(SpinCore, ARecordKeptFromSpinToSpinReadsAsAFreshOne) {
    for (const MachineData& m : builtInMachines()) {
        const DrawTables tables = CARGARSIMBOLOS(m);
        eng::Random random(uint64_t(m.ID) * 7919);
        Cells cells = restCells(m);
        SpinRecords kept;
        int wins = 0;
        for (int i = 0; i < 3000; ++i) {
            ModeState drawn;
            drawSpin(m, tables, drawn, random, cells);
            ModeState a = drawn, b = drawn;
            SpinRecords fresh;
            evaluateSpin(m, cells, {}, a, kept);
            evaluateSpin(m, cells, {}, b, fresh);
            ASSERT_TRUE(kept == fresh) << "machine " << m.ID << " spin " << i;
            wins += fresh.written != 0;
        }
        EXPECT_GT(wins, 0) << "machine " << m.ID << ": no spin marked a line or a symbol";
    }
}

} // namespace
} // namespace slots
