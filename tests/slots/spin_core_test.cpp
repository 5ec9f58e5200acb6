// The spin core's shortcuts against the plain forms they replace: the cumulative weight search against a
// scan of the symbols' weights, a spin record reused from spin to spin against a fresh one, and lines that
// pay nothing settled without their counters against the cell-by-cell count.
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

// Every built-in machine, one whose reels hold absent, zero-weight and empty entries, and one too heavy for a
// direct table, whose reels search their cumulative weights.
std::vector<MachineData> weighedMachines() {
    std::vector<MachineData> list = builtInMachines();
    MachineData m = test::machine(1, 5, 20, FeatureMode::PLAIN,
                                  {test::symbol("A", KIND::NORMAL, {}, 0), test::symbol("B", KIND::NORMAL, {}, 7),
                                   test::symbol("C", KIND::NORMAL, {}, 1), test::symbol("D", KIND::NORMAL, {}, 0)});
    m.SYMBOLOS[1].APARECE[1] = false;                            // reel 2: only C
    m.SYMBOLOS[2].FRECUENCIA[2] = 0;                             // reel 3: only B
    m.SYMBOLOS[1].APARECE[3] = m.SYMBOLOS[2].APARECE[3] = false; // reel 4: nothing to draw
    m.SYMBOLOS[3].FRECUENCIA[4] = 5;                             // reel 5: B, C, D
    m.TIPO_REEL = ReelKind::DIGITAL;                             // as every five-reel machine
    list.push_back(m);
    MachineData heavy = test::machine(2, 3, 1, FeatureMode::PLAIN,
                                      {test::symbol("A", KIND::NORMAL, {}, DIRECT_TOTAL - 1),
                                       test::symbol("B", KIND::NORMAL, {}, 0), test::symbol("C", KIND::NORMAL, {}, 2)});
    heavy.SYMBOLOS[2].FRECUENCIA[1] = 0; // reel 2: A alone, below the bound
    list.push_back(heavy);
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

// Seeded spins of every machine, drawn and made of random ids (blanks and ids past the range included), at
// every bet step and with a streak or a respin pending: the records and the mode state the quick settling of
// quiet lines leaves are those of counting every line cell by cell.
TEST(SpinCore, QuietLinesSettleAsTheCellByCellCount) {
    for (const MachineData& m : weighedMachines()) {
        const DrawTables draw = CARGARSIMBOLOS(m);
        const EvalTables quick = evalTables(m);
        EvalTables plain = quick;
        plain.quickLines = false;
        eng::Random random(uint64_t(m.ID) * 104729);
        Cells cells = restCells(m);
        for (int i = 0; i < 4000; ++i) {
            ModeState st;
            if (i % 2 == 0) {
                drawSpin(m, draw, st, random, cells);
            } else {
                for (auto& reel : cells.reels)
                    for (int& c : reel) c = random.range(-1, m.N_SYMBOL + 1);
            }
            st.COMBINACIONES_SEGUIDAS = i % 3;
            st.C_RESPIN = i % 5 == 0 ? 0 : 1;
            EvalInput in;
            in.DENOM = i % BET_STEPS;
            in.jackpotSeconds = 600;
            ModeState a = st, b = st;
            SpinRecords fast, counted;
            evaluateSpin(m, quick, cells, in, a, fast);
            evaluateSpin(m, plain, cells, in, b, counted);
            ASSERT_TRUE(fast == counted) << "machine " << m.ID << " spin " << i;
            ASSERT_TRUE(a == b) << "machine " << m.ID << " spin " << i;
        }
    }
}

} // namespace
} // namespace slots
