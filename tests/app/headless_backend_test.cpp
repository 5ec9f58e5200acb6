// The game run headless against the loopback test back-end, as a player's machine would: a first session from
// an empty data folder (notice accepted, guest chosen) sends the forms in the back-end's order, a second start
// is a returning profile, and without a back-end the same first session reaches the lobby offline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sqlite_store.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_backend.h"

namespace {

using testing_support::TestBackend;

const char* FIRST_SESSION = "wait 1.5\ntap AVISO_ACEPTAR\nwait 1.5\ntap LOGIN_INVITADO\nwait 12\n";

int runGame(const testing_support::TempDir& dir, const std::string& backendUrl, const std::string& pageUrl,
            const std::string& script) {
    testing_support::writeFile(dir.file("script"), script);
    const std::string cmd = "NO_PROXY=127.0.0.1 XDG_CONFIG_HOME='" + dir.file("config") + "' LUMASPIRE_BACKEND_URL='" +
                            backendUrl + "' LUMASPIRE_INTERNET_CHECK_URL='" + pageUrl +
                            "' LUMASPIRE_BACKEND_PASSWORD='" + testing_support::kBackendPassword + "' '" +
                            std::string(LUMASPIRE_EXE) + "' --headless --data-dir '" + dir.file("data") +
                            "' --script '" + dir.file("script") + "' 2>'" + dir.file("stderr") + "'";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The session's own requests: the beacon and the next-tournament request (asked for from the first second,
// while no tournament is known) run beside the session in any order.
std::vector<std::string> withoutBeacon(std::vector<std::string> endpoints) {
    std::erase(endpoints, "BALIZA2.php");
    std::erase(endpoints, "NEXTTORNEO.php");
    return endpoints;
}

TEST(HeadlessBackend, AFirstSessionThenAReturningOne) {
    TestBackend backend;
    ASSERT_TRUE(backend.up());
    testing_support::TempDir dir;
    ASSERT_EQ(runGame(dir, backend.baseUrl(), backend.pageUrl(), FIRST_SESSION), 0)
        << testing_support::readFile(dir.file("stderr"));
    std::vector<std::string> first = withoutBeacon(backend.endpoints());
    ASSERT_GE(first.size(), 4u) << testing_support::readFile(dir.file("stderr"));
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 3),
              (std::vector<std::string>{"COMPROVAR.php", "CREARCUENTA.php", "V3_VALORSERVER.php"}));
    EXPECT_NE(std::find(first.begin(), first.end(), "V3_REFRESCO.php"), first.end());
    EXPECT_EQ(backend.refusedPasswords(), 0);
    {
        auto opened = eng::openSqliteStore(dir.file("data") + "/profile.db");
        ASSERT_TRUE(opened.store) << opened.error;
        EXPECT_EQ(opened.store->getInt("USER_ID"), 4321);
        EXPECT_EQ(opened.store->getInt("USER_CONECTADO"), 2);
        EXPECT_EQ(opened.store->getInt("SESION"), 1);
    }

    ASSERT_EQ(runGame(dir, backend.baseUrl(), backend.pageUrl(), "wait 8\n"), 0);
    std::vector<std::string> second = withoutBeacon(backend.endpoints());
    second.erase(second.begin(), second.begin() + long(first.size()));
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(second[0], "PNG_REMOTE.php") << "the start scene asks for sign pictures first";
    EXPECT_EQ(second[1], "V3_VALORSERVER.php") << "no login choice, no account check";
    auto opened = eng::openSqliteStore(dir.file("data") + "/profile.db");
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.store->getInt("SESION"), 2) << "a returning profile is not wiped";
    EXPECT_EQ(opened.store->getInt("USER_ID"), 4321);
}

TEST(HeadlessBackend, WithoutABackEndTheFirstSessionGoesOnOffline) {
    testing_support::TempDir dir;
    // Nothing listens on port 9 of this machine.
    ASSERT_EQ(runGame(dir, "http://127.0.0.1:9/app/quorvale/", "http://127.0.0.1:9/", FIRST_SESSION), 0)
        << testing_support::readFile(dir.file("stderr"));
    auto opened = eng::openSqliteStore(dir.file("data") + "/profile.db");
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.store->getInt("USER_CONECTADO"), 2);
    EXPECT_EQ(opened.store->getInt("USER_ID"), 0);
    EXPECT_EQ(opened.store->getInt("SESION"), 1);
}

} // namespace
