// Draw plus evaluation of one paid spin, per built-in machine. Targets: 2 million spins a second on one core
// for a three-reel line machine, 500 thousand for the five-reel machines.
#include <benchmark/benchmark.h>

#include "slots/draw.h"
#include "slots/evaluate.h"
#include "slots/machine_data.h"

namespace {

void BM_SlotSpin(benchmark::State& state) {
    const slots::MACHINE_DATA& m = slots::builtInMachines()[size_t(state.range(0) - 1)];
    const slots::DRAW_TABLES tables = slots::CARGARSIMBOLOS(m);
    slots::CELLS cells = slots::restCells(m);
    slots::SPIN_RECORDS records;
    const slots::EVAL_INPUT input;
    eng::Random random(12345);
    for (auto _ : state) {
        slots::MODE_STATE st; // every spin a paid spin
        slots::DRAW_SPIN(m, tables, st, random, cells);
        slots::EVALUATE(m, cells, input, st, records);
        benchmark::DoNotOptimize(records.RECUENTO_COIN);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.SetLabel(m.NAME + (m.N_REELS == 5 ? " (five reels)" : ""));
}

BENCHMARK(BM_SlotSpin)->DenseRange(1, slots::MACHINE_COUNT);

} // namespace
