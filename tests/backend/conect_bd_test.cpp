// The back-end link's creation through the scene builder: a fresh install on a store with stray keys, the
// upgrade of an older profile, a current profile, the device wishes and settings, and a store that fails.
// Every start that goes on counts the session and, until the notice is accepted, shows it.
#include "backend/CONECT_BD.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "scenes/scenes.h"
#include "tests/support/profile_checks.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using backend::ProfileStart;
using testing_profile::changes;
using testing_profile::snapshot;

// Checks what creating the back-end link does to a profile store, to the device and to the log.
// Each test prepares a TestWorld first, then calls buildServer, which runs the scene builder, and
// finally compares the store, the link's start result and the captured log. The preparation has to
// come first because the link acts during its creation. The log line named here tells whether the
// notice was shown.
constexpr const char* NOTICE_SHOWN = "cargano new aviso";

// The returned link belongs to the world, so the reference is good only while the TestWorld lives.
CONECT_BD& buildServer(testing_world::TestWorld& tw) {
    tw.world.build([&] { scenes::buildServerObjects(tw.world); });
    CONECT_BD* link = tw.world.findComponent<CONECT_BD>("SERVER");
    EXPECT_NE(link, nullptr) << "no component CONECT_BD on \"SERVER\"";
    return *link;
}

// The store holds keys but no "SESION", and must still count as a fresh install. The stray values
// are chosen to differ from what a first run writes, so a key that survives the wipe shows up.
TEST(ConectBdCreation, FirstRunWipesStrayKeysAndWritesTheFirstRunProfile) {
    testing_world::TestWorld tw(7);
    tw.platform.answers.systemLanguage = "Spanish";
    tw.store.setInt("STRAY", 1);
    tw.store.setLong("BALANCE", 5);
    tw.store.setInt("EVENT_PARAM1", 7);
    // A readable time is stored beforehand so that the "null" expected below proves the old value
    // was dropped.
    tw.store.setString("HOY_TIME", "1/1/2020 1:00:00 PM");
    // The capture has to exist before the link is built, since the notice line is logged during
    // creation.
    eng::log::Capture log;

    CONECT_BD& link = buildServer(tw);

    EXPECT_EQ(link.profileStart(), ProfileStart::FreshInstall);
    testing_profile::expectFirstRunProfile(tw.store, tw.platform.answers.deviceUniqueId, "XX_ES",
                                           {"SESION", "AVISO", "ONESIGNAL"});
    EXPECT_EQ(tw.store.getString("HOY_TIME"), "null"); // unset until the back-end sends the time
    EXPECT_FALSE(link.startupFailed());
    EXPECT_EQ(tw.store.getInt("SESION"), 1);
    EXPECT_TRUE(log.contains(NOTICE_SHOWN));
}

TEST(ConectBdCreation, SetsTheDeviceWishesAndTakesTheSettings) {
    testing_world::TestWorld tw;
    eng::Settings settings;
    settings.backendUrl = "http://127.0.0.1:9999/app/quorvale/";
    settings.backendPassword = "0123456789abcdefABCDEF0123456789";
    // The services keep a pointer, so the settings object must stay alive while the link is
    // created and reads it.
    tw.world.services().settings = &settings;
    // Starts from 30 so that the 60 expected below can only come from the link's creation.
    tw.world.setTargetFrameRate(30);
    eng::log::Capture log;

    CONECT_BD& link = buildServer(tw);

    EXPECT_TRUE(tw.platform.keepAwake());
    EXPECT_TRUE(tw.platform.runInBackground());
    EXPECT_EQ(tw.world.time().targetFrameRate, 60);
    EXPECT_EQ(link.URL, settings.backendUrl);
    EXPECT_EQ(link.PASW, settings.backendPassword);
    EXPECT_TRUE(log.contains("CurrentCulture: en-US"));
    // The password reaches the link but must not appear in the log.
    EXPECT_FALSE(log.contains(settings.backendPassword));
}

TEST(ConectBdCreation, OlderProfileIsUpgradedAndCurrentOneOnlyGetsTheClock) {
    const std::string deviceClock = "string=2026-03-07 16:05:09"; // the test world's device clock
    const struct {
        const char* name;
        bool hasVersion;
        ProfileStart result;
        testing_profile::Snapshot changed;
    } cases[] = {
        {"older",
         false,
         ProfileStart::Upgraded,
         {{"VERSION_2", "bool=true"},
          {"INVITAR", "int=0"},
          {"ANUNCIOS", "int=0"},
          {"TUTO", "int=3"},
          {"HOY_TIME", deviceClock},
          {"SESION", "int=13"},
          {"AVISO", "bool=false"},
          {"ONESIGNAL", "string=sub-1"}}},
        {"current",
         true,
         ProfileStart::Current,
         {{"HOY_TIME", deviceClock}, {"SESION", "int=13"}, {"AVISO", "bool=false"}, {"ONESIGNAL", "string=sub-1"}}},
    };
    // Each case gets a world of its own, so nothing written by the upgrade can reach the current
    // profile's case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_world::TestWorld tw;
        tw.push.state = {"sub-1", false};
        testing_profile::writePlayedProfile(tw.store);
        tw.store.setString("HOY_TIME", "3/1/2026 9:00:00 AM");
        if (c.hasVersion) tw.store.setBool("VERSION_2", true);
        // Taken after the version flag is stored, so "VERSION_2" counts as a change only in the
        // older case, where the link writes it.
        const auto before = snapshot(tw.store);

        CONECT_BD& link = buildServer(tw);

        EXPECT_EQ(link.profileStart(), c.result);
        // The whole difference is compared, eight keys for the older profile and four for the
        // current one, so an unexpected write fails the test as surely as a lacking one.
        EXPECT_EQ(changes(before, snapshot(tw.store)), c.changed);
    }
}

TEST(ConectBdCreation, DeviceClockWithoutADateLeavesTheServerClockUnset) {
    testing_world::TestWorld tw;
    // 30 February has every field in its usual range but is no calendar date, so only a check of
    // the whole date can refuse it.
    tw.world.services().deviceClock = [] { return eng::CivilTime{2026, 2, 30, 12, 0, 0}; };
    // A session count together with the version flag makes this a current profile, which keeps the
    // first-run wipe from being the reason for the "null" below.
    tw.store.setInt("SESION", 3);
    tw.store.setBool("VERSION_2", true);
    tw.store.setString("HOY_TIME", "3/1/2026 9:00:00 AM");
    eng::log::Capture log;

    buildServer(tw);

    EXPECT_EQ(tw.store.getString("HOY_TIME"), "null");
    EXPECT_TRUE(log.contains("device clock gave no date"));
}

TEST(ConectBdCreation, FailingStoreStopsStartUpWithoutWiping) {
    testing_world::TestWorld tw;
    testing_profile::writePlayedProfile(tw.store);
    tw.store.deleteKey("SESION"); // a damaged file may answer "missing" for "SESION"
    const auto before = snapshot(tw.store);
    // Turned on only after the profile is written and recorded, because the preparation itself
    // needs working writes.
    tw.store.failWrites(true);
    eng::log::Capture log;

    CONECT_BD& link = buildServer(tw);

    // Taking the absent "SESION" for a first run would wipe a played profile; the failing writes
    // must lead to a refusal instead.
    EXPECT_EQ(link.profileStart(), ProfileStart::Untrusted);
    EXPECT_EQ(snapshot(tw.store), before);
    EXPECT_TRUE(link.startupFailed());
    EXPECT_NE(link.startupError().find("start-up stopped"), std::string::npos) << link.startupError();
    EXPECT_TRUE(log.contains(link.startupError()));
    EXPECT_TRUE(tw.platform.quitRequested());
    EXPECT_FALSE(log.contains(NOTICE_SHOWN)) << "the online services must not start";
}

} // namespace
