// Store speed: reads from the mirror (the game reads keys every frame), a synced write-through of one set,
// the writes of a paid spin one by one and as one batch, and opening a profile of catalogue size.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/memory_store.h"
#include "engine/sqlite_store.h"

namespace {

constexpr int kProfileKeys = 300; // about the size of the profile catalogue

// A fresh folder under /tmp, removed at the end of the benchmark.
struct BenchDir {
    std::string path;
    BenchDir() {
        char pattern[] = "/tmp/lumaspire-bench-XXXXXX";
        path = mkdtemp(pattern) ? pattern : "/tmp";
    }
    ~BenchDir() {
        std::error_code ignored;
        if (path != "/tmp") std::filesystem::remove_all(path, ignored);
    }
    std::string profile() const { return path + "/" + eng::kProfileFileName; }
};

void fill(eng::Store& store) {
    for (int i = 0; i < kProfileKeys; ++i) store.setInt("KEY_" + std::to_string(i), i);
    store.setLong("BALANCE", 5000);
}

void BM_MemoryStoreGetLong(benchmark::State& state) {
    eng::MemoryStore store;
    fill(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.getLong("BALANCE"));
}
BENCHMARK(BM_MemoryStoreGetLong);

void BM_SqliteStoreGetLong(benchmark::State& state) {
    BenchDir dir;
    auto store = eng::openSqliteStore(dir.profile()).store;
    fill(*store);
    for (auto _ : state) benchmark::DoNotOptimize(store->getLong("BALANCE"));
}
BENCHMARK(BM_SqliteStoreGetLong);

void BM_SqliteStoreSetLong(benchmark::State& state) {
    BenchDir dir;
    auto store = eng::openSqliteStore(dir.profile()).store;
    fill(*store);
    int64_t balance = 0;
    for (auto _ : state) store->setLong("BALANCE", ++balance);
    state.counters["failures"] = store->failures();
}
BENCHMARK(BM_SqliteStoreSetLong)->Unit(benchmark::kMicrosecond);

// The keys a paid spin's charge writes (mission, statistics, experience, piggy bank, balance).
void chargeWrites(eng::Store& store, int64_t n) {
    store.setLong("EVENT_ACTUAL", n);
    store.setInt("L_SPIN", static_cast<int>(n));
    store.setInt("L_SPIN_5", static_cast<int>(n));
    store.setLong("EXP", n);
    store.setLong("CERDITO", n);
    store.setLong("BALANCE", n);
}

void BM_SqliteStoreChargeOneByOne(benchmark::State& state) {
    BenchDir dir;
    auto store = eng::openSqliteStore(dir.profile()).store;
    fill(*store);
    int64_t n = 0;
    for (auto _ : state) chargeWrites(*store, ++n);
    state.counters["failures"] = store->failures();
}
BENCHMARK(BM_SqliteStoreChargeOneByOne)->Unit(benchmark::kMicrosecond);

void BM_SqliteStoreChargeAsBatch(benchmark::State& state) {
    BenchDir dir;
    auto store = eng::openSqliteStore(dir.profile()).store;
    fill(*store);
    int64_t n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store->batch([&] { chargeWrites(*store, ++n); }).ok());
    state.counters["failures"] = store->failures();
}
BENCHMARK(BM_SqliteStoreChargeAsBatch)->Unit(benchmark::kMicrosecond);

void BM_SqliteStoreOpen(benchmark::State& state) {
    BenchDir dir;
    fill(*eng::openSqliteStore(dir.profile()).store);
    for (auto _ : state) benchmark::DoNotOptimize(eng::openSqliteStore(dir.profile()).store);
}
BENCHMARK(BM_SqliteStoreOpen)->Unit(benchmark::kMicrosecond);

} // namespace
