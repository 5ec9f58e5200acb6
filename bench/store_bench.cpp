// Store speed: reads from the mirror (the game reads keys every frame), a synced write-through of one set
// beside the same set made on bare SQLite, the writes of a paid spin one by one and as one batch, and opening
// a profile of catalogue size. Target: the store's set within 1.2x of the bare one.
#include <benchmark/benchmark.h>

#include <sqlite3.h>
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

// The floor under the store's set: the profile file's table and mode (exclusive lock, WAL, NORMAL sync), the
// same upsert statement prepared once, the same bindings (key and kind as text, the value as a whole number),
// one transaction a set, and no mirror, no kind checks, no error words.
void BM_BareSqliteSetLong(benchmark::State& state) {
    BenchDir dir;
    sqlite3* db = nullptr;
    sqlite3_open_v2(dir.profile().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const char* setup = "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)";
    sqlite3_stmt* upsert = nullptr;
    if (sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &upsert,
                           nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    int failures = 0;
    auto set = [&](const std::string& key, const char* kind, int64_t value) {
        sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, kind, -1, SQLITE_STATIC);
        sqlite3_bind_int64(upsert, 3, value);
        failures += sqlite3_step(upsert) != SQLITE_DONE;
        sqlite3_reset(upsert);
    };
    for (int i = 0; i < kProfileKeys; ++i) set("KEY_" + std::to_string(i), "int", i);
    const std::string balance = "BALANCE";
    int64_t n = 0;
    for (auto _ : state) set(balance, "long", ++n);
    state.counters["failures"] = failures;
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteSetLong)->Unit(benchmark::kMicrosecond);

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
