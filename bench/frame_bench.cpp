// One frame of the loop with 500 objects and 500 routines waiting on timers: the cost should follow the
// routines that resume, not those that wait.
#include <benchmark/benchmark.h>

#include "engine/world.h"

namespace {

struct Ticker : eng::Component {
    int ticks = 0;
    void update() override { ++ticks; }
};

eng::Routine sleeper(double period) {
    for (;;) co_await eng::wait(period);
}

// `period` decides how many of the 500 routines resume per frame (1/60 s: all of them).
void frame(benchmark::State& state, double period) {
    eng::World world;
    for (int i = 0; i < 500; ++i) {
        eng::Object& o = world.create("OBJ_" + std::to_string(i));
        auto& t = o.add<Ticker>();
        // Spread the timers so the same number falls due every frame.
        t.startRoutine(sleeper(period + i * 1e-4));
    }
    for (int i = 0; i < 120; ++i) world.step(1.0 / 60);
    for (auto _ : state) world.step(1.0 / 60);
    state.counters["resumes_per_frame"] = 500.0 * (1.0 / 60) / period > 500 ? 500 : 500.0 * (1.0 / 60) / period;
}

void BM_FrameTimersWaiting(benchmark::State& s) { frame(s, 1000.0); }
void BM_FrameTimersTenSeconds(benchmark::State& s) { frame(s, 10.0); }
void BM_FrameTimersEveryFrame(benchmark::State& s) { frame(s, 1.0 / 120); }

} // namespace

BENCHMARK(BM_FrameTimersWaiting);
BENCHMARK(BM_FrameTimersTenSeconds);
BENCHMARK(BM_FrameTimersEveryFrame);
