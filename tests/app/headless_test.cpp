// The game executable, run headless as a player's machine would: a first run on an empty data folder leaves
// the whole first-run profile in profile.db; bad arguments and a failing script end the run with an error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "economy/datetime.h"
#include "economy/owed.h"
#include "engine/sqlite_store.h"
#include "engine/world.h"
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
    // The experience multiplier is written by the balance service's first tick; the session count, the
    // notice and the push subscription by the session's start; the jackpot's base and growth by the lobby's
    // jackpot ticker when it starts.
    testing_profile::expectFirstRunProfile(
        *opened.store, deviceId.substr(0, deviceId.find('\n')), "XX_ES",
        {"EXP_MULTI", "SESION", "AVISO", "ONESIGNAL", "JACKPOT_1_BASE", "JACKPOT_1_INC"});
}

// Bad arguments and scripts are refused before anything opens: a non-zero exit, a message that names the
// bad word (cut short, control bytes escaped), and no data folder made. A script that fails as it plays ends
// the run at that line.
TEST(Headless, FaultsEndTheRunWithAnError) {
    testing_support::TempDir dir;
    const auto script = [&](const std::string& name, const std::string& text) {
        testing_support::writeFile(dir.file(name), text);
        return "--script '" + dir.file(name) + "'";
    };
    const std::string longWord = "--aaaaaaaaaa$(printf '\\001')" + std::string(200, 'b');
    struct Row {
        std::string args;
        int status;
        std::string message;
        bool runs = false; // the game starts, so the data folder is made
    };
    const Row rows[] = {
        {"--frames x", 2, "--frames \"x\" is not a whole number from 0 to 100000000"},
        {"--frames 4294967296", 2, "--frames \"4294967296\" is not a whole number from 0 to 100000000"},
        {"--frames -1", 2, "--frames \"-1\" is not a whole number"},
        {"--seconds inf", 2, "--seconds \"inf\" is not a number of seconds"},
        {"--seconds 1e300", 2, "--seconds \"1e300\" is more than 100000000 frames"},
        {"--frame-time 1e-300 --seconds 1", 2, "--frame-time \"1e-300\" is not from 0.001 to 1 seconds"},
        {"--frame-time inf", 2, "--frame-time \"inf\" is not from 0.001 to 1 seconds"},
        {"--frame-time nan", 2, "--frame-time \"nan\" is not from 0.001 to 1 seconds"},
        {"--seconds", 2, "--seconds needs a value"},
        {"\"" + longWord + "\"", 2, "bad argument \"--aaaaaaaaaa\\x01" + std::string(67, 'b') + "...\"\n"},
        {script("inf", "wait inf\n"), 1, "line 1: bad seconds \"inf\""},
        {script("long", "tap A\nwait 1e9\n"), 1, "line 2: the script steps more than 100000000 frames"},
        {script("hold", "hold SLOT_BET_SPIN inf\n"), 1, "line 1: bad seconds \"inf\""},
        {script("swipe", "swipe inf 1\n"), 1, "line 1: bad pixels \"inf\""},
        {script("sum", "wait 1000000\n") + " --seconds 1000000", 1, "and the frames after it: more than 100000000"},
        {"--script '" + dir.path() + "'", 1, "is not a file"},
        {script("miss", "wait 0.5\ntap NO_SUCH_BUTTON\n"), 1, "line 2: no active object \"NO_SUCH_BUTTON\"", true},
    };
    int n = 0;
    for (const auto& r : rows) {
        const std::string data = dir.file("data" + std::to_string(++n));
        EXPECT_EQ(runGame(dir, "--headless --data-dir '" + data + "' " + r.args), r.status) << r.args;
        const std::string err = testing_support::readFile(dir.file("stderr"));
        EXPECT_NE(err.find(r.message), std::string::npos) << r.args << "\n" << err;
        EXPECT_EQ(err.find('\x01'), std::string::npos) << r.args;
        EXPECT_EQ(std::filesystem::exists(data), r.runs) << r.args;
    }
}

TEST(Headless, AReturningProfilesGameClockRunsOneSecondASecondOfPlay) {
    testing_support::TempDir dir;
    ASSERT_EQ(runGame(dir, "--headless --frames 1 --data-dir '" + dir.file("data") + "'"), 0);
    {
        auto opened = eng::openSqliteStore(dir.file("data") + "/profile.db");
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->setInt("SESION", 3); // what the session routine leaves behind
        opened.store->setBool("VERSION_2", true);
        opened.store->setInt("TIMEPLAY", 100);
    }
    const auto started = economy::makeDateTime(eng::localTimeNow());
    ASSERT_EQ(runGame(dir, "--headless --seconds 5 --data-dir '" + dir.file("data") + "'"), 0);
    auto opened = eng::openSqliteStore(dir.file("data") + "/profile.db");
    ASSERT_TRUE(opened.store) << opened.error;
    const auto clock = economy::parseDateTime(opened.store->getString("HOY_TIME"));
    ASSERT_TRUE(clock && started) << opened.store->getString("HOY_TIME");
    // Set from the device clock at start, then about five seconds of play.
    const int64_t ahead = economy::secondsBetween(*started, *clock);
    EXPECT_GE(ahead, 4);
    EXPECT_LE(ahead, 7);
    EXPECT_GE(opened.store->getInt("TIMEPLAY"), 104);
    EXPECT_LE(opened.store->getInt("TIMEPLAY"), 105);
}

// A profile that cannot be trusted stops the game before anything runs on it, and stays as it was.
TEST(Headless, UntrustedProfileIsRefusedAndLeftUntouched) {
    testing_support::TempDir dir;
    const std::string data = dir.file("data");
    ASSERT_EQ(runGame(dir, "--headless --frames 1 --data-dir '" + data + "'"), 0);
    const std::string profile = data + "/" + eng::kProfileFileName;
    for (const std::string& bytes : {std::string("G"), std::string(3000, 'G'), std::string("BALANCE=99999999\n")}) {
        testing_support::writeFile(profile, bytes);
        EXPECT_EQ(runGame(dir, "--headless --frames 30 --data-dir '" + data + "'"), 1) << bytes.size() << " bytes";
        const std::string stderrText = testing_support::readFile(dir.file("stderr"));
        EXPECT_NE(stderrText.find("not a database"), std::string::npos) << stderrText;
        EXPECT_EQ(testing_support::readFile(profile), bytes);
    }
}

// A first run in `data`, then `edit` on its profile: how a test makes the profile a later start finds.
template <class Edit>
void afterFirstRun(testing_support::TempDir& dir, const std::string& data, Edit edit) {
    // The first-run profile is written a few frames in; a later start that finds none takes the upgrade road.
    ASSERT_EQ(runGame(dir, "--headless --frames 30 --data-dir '" + data + "'"), 0);
    auto opened = eng::openSqliteStore(data + "/profile.db");
    ASSERT_TRUE(opened.store) << opened.error;
    ASSERT_TRUE(opened.store->hasKey("VERSION_2")) << "no first-run profile";
    edit(*opened.store);
}

// What the last run left owed (a close during a win's banner and a level-up's pop-up) is paid by the next start,
// once.
TEST(Headless, TheStartPaysWhatTheLastRunOwedOnce) {
    testing_support::TempDir dir;
    const std::string data = dir.file("data");
    afterFirstRun(dir, data, [](eng::Store& s) {
        s.setInt("SESION", 3); // what the session routine leaves behind
        s.setLong("BALANCE", 1000);
        s.setLong(economy::OWED_WIN_COINS, 3200);
        s.setLong(economy::OWED_LEVEL_COINS, 3500);
        s.setLong(economy::OWED_LEVEL_VIP, 10);
    });
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        ASSERT_EQ(runGame(dir, "--headless --frames 5 --data-dir '" + data + "'"), 0)
            << testing_support::readFile(dir.file("stderr"));
        auto opened = eng::openSqliteStore(data + "/profile.db");
        ASSERT_TRUE(opened.store) << opened.error;
        EXPECT_EQ(opened.store->getLong("BALANCE"), 1000 + 3200 + 3500);
        EXPECT_EQ(opened.store->getInt("EXP_VIP"), 10);
        EXPECT_EQ(opened.store->getLong("MAJOR"), 3200);
        for (const char* key : {economy::OWED_WIN_COINS, economy::OWED_LEVEL_COINS, economy::OWED_LEVEL_VIP})
            EXPECT_FALSE(opened.store->hasKey(key)) << key;
    }
}

// The lobby's road from a returning profile: the lobby opens by itself, a swipe brings the next machines' room,
// a tap seats the player at machine 6, one spin, the back key stands them up again.
TEST(Headless, AScriptWalksToAMachineSpinsAndComesBack) {
    testing_support::TempDir dir;
    const std::string data = dir.file("data");
    afterFirstRun(dir, data, [](eng::Store& s) {
        s.setInt("SESION", 3);
        s.setInt("USER_CONECTADO", 2); // a guest who has accepted the notice
        s.setBool("AVISO", true);
        s.setInt("TUTO", 3);
        s.setInt("LEVEL", 25); // machine 6 opens at 25
        s.setInt("DENOM", 3);
        s.setLong("BALANCE", 100000);
        // Neither wheel due: the lobby opens at the first machines' room.
        s.setString("TIME_DIARY", "12/31/2099 11:00:00 PM");
        s.setString("TIME_BONUS", "12/31/2099 11:00:00 PM");
    });
    testing_support::writeFile(dir.file("road"), "wait 4\n"
                                                 "swipe 720 1\n"
                                                 "wait 2\n"
                                                 "tap 06_MAQUINA(Clone)\n"
                                                 "wait 5\n"
                                                 "tap SLOT_BET_SPIN\n"
                                                 "wait 8\n"
                                                 "back\n"
                                                 "wait 4\n");
    ASSERT_EQ(runGame(dir, "--headless --data-dir '" + data + "' --script '" + dir.file("road") + "'"), 0)
        << testing_support::readFile(dir.file("stderr"));
    auto opened = eng::openSqliteStore(data + "/profile.db");
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.store->getInt("L_SPIN_6"), 1);
    EXPECT_EQ(opened.store->getInt("L_SPIN"), 1);
    EXPECT_EQ(opened.store->getInt("MAQ"), 0) << "back in the lobby";
    EXPECT_LT(opened.store->getLong("BALANCE") - opened.store->getLong("COIN_WON"), 100000) << "the bet was paid";
}
