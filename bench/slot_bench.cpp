// Draw plus evaluation of one paid spin, per built-in machine. Targets on one core: machine 1 at least 12 million
// spins a second, machine 5 at least 2.5 million, machine 9 (243 ways) at least 3 million.
#include <benchmark/benchmark.h>

#include "slots/draw.h"
#include "slots/evaluate.h"
#include "slots/machine_data.h"

namespace {

void BM_SlotSpin(benchmark::State& state) {
    const slots::MachineData& m = slots::builtInMachines()[size_t(state.range(0) - 1)];
    const slots::DrawTables tables = slots::CARGARSIMBOLOS(m);
    const slots::EvalTables evalTables = slots::evalTables(m);
    slots::Cells cells = slots::restCells(m);
    slots::SpinRecords records;
    const slots::EvalInput input;
    eng::Random random(12345);
    for (auto _ : state) {
        slots::ModeState st; // every spin a paid spin
        slots::drawSpin(m, tables, st, random, cells);
        slots::evaluateSpin(m, evalTables, cells, input, st, records);
        benchmark::DoNotOptimize(records.RECUENTO_COIN);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.SetLabel(m.NAME + (m.N_REELS == 5 ? " (five reels)" : ""));
}

BENCHMARK(BM_SlotSpin)->DenseRange(1, slots::MACHINE_COUNT);

// The draw alone, so its share of a spin can be told apart from the evaluation's.
void BM_SlotDraw(benchmark::State& state) {
    const slots::MachineData& m = slots::builtInMachines()[size_t(state.range(0) - 1)];
    const slots::DrawTables tables = slots::CARGARSIMBOLOS(m);
    slots::Cells cells = slots::restCells(m);
    eng::Random random(12345);
    for (auto _ : state) {
        slots::ModeState st;
        slots::drawSpin(m, tables, st, random, cells);
        benchmark::DoNotOptimize(cells);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.SetLabel(m.NAME + (m.N_REELS == 5 ? " (five reels)" : ""));
}

BENCHMARK(BM_SlotDraw)->DenseRange(1, slots::MACHINE_COUNT);

} // namespace
