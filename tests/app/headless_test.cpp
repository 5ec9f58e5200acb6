// The game executable, run headless as a player's machine would: a first run on an empty data folder leaves
// the whole first-run profile in profile.db; bad arguments and a failing script end the run with an error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/sqlite_store.h"
#include "tests/support/profile_checks.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the game with its config folder inside `dir`; returns the exit status.
int runGame(const testing_support::TempDir& dir, const std::string& args) {
    const std::string cmd = "XDG_CONFIG_HOME='" + dir.file("config") + "' LC_ALL= LC_MESSAGES= LANG=es_ES.UTF-8 '" +
                            std::string(LUMASPIRE_EXE) + "' " + args + " 2>'" + dir.file("stderr") + "'";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(Headless, FirstRunLeavesTheFirstRunProfile) {
    testing_support::TempDir dir;
    ASSERT_EQ(runGame(dir, "--headless --frames 30 --data-dir '" + dir.file("data") + "'"), 0)
        << testing_support::readFile(dir.file("stderr"));
    auto opened = eng::openSqliteStore(dir.file("data") + "/profile.db");
    ASSERT_TRUE(opened.store) << opened.error;
    const std::string deviceId = testing_support::readFile(dir.file("config") + "/lumaspire/device-id");
    ASSERT_FALSE(deviceId.empty());
    // The experience multiplier is written by the balance service's first tick.
    testing_profile::expectFirstRunProfile(*opened.store, deviceId.substr(0, deviceId.find('\n')), "XX_ES",
                                           {"EXP_MULTI"});
}

TEST(Headless, FaultsEndTheRunWithAnError) {
    testing_support::TempDir dir;
    testing_support::writeFile(dir.file("script"), "wait 0.5\ntap NO_SUCH_BUTTON\n");
    testing_support::writeFile(dir.file("bad.db"), "not a database at all, not at all");
    struct Row {
        std::string args;
        int status;
        const char* message;
    };
    const Row rows[] = {
        {"--frames x", 2, "bad argument \"--frames\""},
        {"--headless --data-dir '" + dir.file("d1") + "' --script '" + dir.file("script") + "'", 1,
         "line 2: no active object \"NO_SUCH_BUTTON\""},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(runGame(dir, r.args), r.status) << r.args;
        EXPECT_NE(testing_support::readFile(dir.file("stderr")).find(r.message), std::string::npos)
            << testing_support::readFile(dir.file("stderr"));
    }
}
