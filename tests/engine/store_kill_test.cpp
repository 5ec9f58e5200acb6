// A writer process killed right after one of its acknowledged sets, again and again on the same profile file:
// every acknowledged set must be there after the kill, in write order, and the file must stay sound.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/sqlite_store.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kKills = 200;
constexpr int kMaxWritesPerRun = 1'000'000; // a writer that is never killed stops here

std::string keyOf(int n) {
    char key[16];
    std::snprintf(key, sizeof key, "W%07d", n);
    return key;
}

// The child: opens the store, goes on from the keys already there and acknowledges each returned set with
// one byte. Never returns.
[[noreturn]] void writeUntilKilled(const std::string& path, int ackFd) {
    auto opened = eng::openSqliteStore(path);
    if (!opened.store) _exit(2);
    const int done = static_cast<int>(opened.store->keys().size());
    for (int n = done + 1; n <= done + kMaxWritesPerRun; ++n) {
        opened.store->setLong(keyOf(n), n);
        if (opened.store->failures() > 0) _exit(3);
        const char ack = 1;
        if (write(ackFd, &ack, 1) != 1) _exit(4);
    }
    _exit(5);
}

// What a fresh connection finds in the file: the integrity check's answer and every row in key order.
struct FileState {
    std::string integrity;
    std::vector<std::pair<std::string, sqlite3_int64>> rows;
};

FileState readFileState(const std::string& path) {
    FileState state;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        state.integrity = "cannot open";
        sqlite3_close(db);
        return state;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW)
        state.integrity = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        state.rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                sqlite3_column_int64(statement, 1));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return state;
}

TEST(ProfileFileKill, EveryAcknowledgedSetSurvivesAKillInWriteOrder) {
    testing_support::TempDir dir{"lumaspire-kill"};
    const std::string path = dir.file(eng::kProfileFileName);
    std::mt19937 seeded(18);
    std::uniform_int_distribution<int> killAfter(1, 40);
    int acknowledged = 0; // over all runs: the file must hold at least this many keys

    for (int round = 0; round < kKills; ++round) {
        const int k = killAfter(seeded);
        SCOPED_TRACE("kill " + std::to_string(round) + " after " + std::to_string(k) + " sets");
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(acks[0]);
            writeUntilKilled(path, acks[1]);
        }
        close(acks[1]);
        int got = 0;
        char ack;
        while (got < k && read(acks[0], &ack, 1) == 1) ++got;
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        close(acks[0]);
        ASSERT_EQ(got, k) << "the writer stopped by itself, status " << status;
        acknowledged += k;

        const FileState state = readFileState(path);
        ASSERT_EQ(state.integrity, "ok");
        // Keys W1..Wm with nothing missing: later sets never land without the earlier ones.
        ASSERT_GE(static_cast<int>(state.rows.size()), acknowledged);
        for (std::size_t i = 0; i < state.rows.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            ASSERT_EQ(state.rows[i].first, keyOf(n));
            ASSERT_EQ(state.rows[i].second, n);
        }
        acknowledged = static_cast<int>(state.rows.size());
    }
}

} // namespace
