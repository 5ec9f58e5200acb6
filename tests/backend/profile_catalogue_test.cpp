// The profile's start: a fresh install is wiped and gets every first-run value, an older profile gets exactly
// the upgrade keys, a current one only the clock, and a failing store is never taken for a fresh install.
// Also the statistics reset, the language table and the clamped reads of table indexes.
#include "backend/country_codes.h"
#include "backend/profile_catalogue.h"
#include "economy/index_keys.h"
#include "engine/log.h"
#include "engine/memory_store.h"
#include "tests/support/profile_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

using backend::FirstRun;
using backend::ProfileKey;
using backend::ProfileStart;
using eng::StoreKind;

// The hour lies past noon and month, day, minute and second have one digit, so the clock text
// shows both the 24-hour form and the zero padding: "2026-03-07 16:05:09". value() relies on the
// fields naming a real date.
const economy::DateTime DEVICE_NOW = economy::makeDateTime({2026, 3, 7, 16, 5, 9}).value();
// "Spanish" maps to ES in the language table, which is why the first-run check below expects
// "XX_ES".
const backend::DeviceFacts DEVICE{"device-42", "Spanish"};

using testing_profile::changes;
using testing_profile::snapshot;

// With no "SESION" key the store counts as a fresh install, whatever else it holds. "STRAY" has to
// disappear, while the other three hold values unlike their first-run ones, so a start that kept
// existing values would show up.
TEST(FirstRunProfile, WipesStrayKeysAndWritesEveryFirstRunValue) {
    eng::MemoryStore store;
    store.setInt("STRAY", 1);
    store.setLong("BALANCE", 5);
    store.setInt("EVENT_PARAM1", 7);
    store.setString("HOY_TIME", "1/1/2020 1:00:00 PM");
    eng::Random random(2026);

    ASSERT_EQ(backend::startProfile(store, random, DEVICE_NOW, DEVICE), ProfileStart::FreshInstall);

    testing_profile::expectFirstRunProfile(store, "device-42", "XX_ES");
    // A fresh install ends with the text "null" here, not with DEVICE_NOW; the older and current
    // profiles further down do get the device clock.
    EXPECT_EQ(store.getString("HOY_TIME"), "null");
    EXPECT_EQ(store.getLong("BALANCE"), 1000);
    EXPECT_EQ(store.failures(), 0);
}

// The seeds are fixed, so the outcome is the same on each run. 400 draws over 28 values leave a
// gap only with a chance of about one in 75,000, so a failure points to a changed range or
// generator.
TEST(FirstRunProfile, AvatarCoversTwoToTwentyNineAndNothingElse) {
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        // A new store per seed is needed: once a profile exists, CREAR_PREFPLAYER leaves it alone
        // and the avatar would stay that of the first seed.
        eng::MemoryStore store;
        eng::Random random(seed);
        backend::CREAR_PREFPLAYER(store, random, DEVICE);
        seen.insert(store.getInt("USER_AVATAR"));
    }
    EXPECT_EQ(*seen.begin(), 2);
    EXPECT_EQ(*seen.rbegin(), 29);
    // Lowest 2, highest 29 and 29 - 2 + 1 = 28 distinct values together rule out a hole in the
    // range.
    EXPECT_EQ(seen.size(), 28u);
}

TEST(FirstRunProfile, DoesNothingWhenASessionExists) {
    eng::MemoryStore store;
    store.setInt("SESION", 1);
    eng::Random random(1);
    backend::CREAR_PREFPLAYER(store, random, DEVICE);
    // Comparing the key list is enough to catch a write to any other key, since it would add an
    // entry.
    EXPECT_EQ(store.keys(), std::vector<std::string>{"SESION"});
}

TEST(ProfileStartTest, OlderAndCurrentProfilesChangeOnlyTheirKeys) {
    // Snapshot values carry their kind in front, so a key rewritten with the same digits but
    // another kind still counts as a change.
    const std::string clock = "string=2026-03-07 16:05:09";
    // The changed column is the complete difference, not a sample: a key written with a new value
    // and not listed fails the row. In the last row the int 8 of "EVENT_PARAM1" turns up as
    // "long=8" under "EVENT_PARAM1_L".
    const struct {
        const char* name;
        bool hasVersion;
        bool hasParamLong;
        ProfileStart result;
        std::map<std::string, std::string> changed;
    } cases[] = {
        {"older",
         false,
         true,
         ProfileStart::Upgraded,
         {{"VERSION_2", "bool=true"},
          {"INVITAR", "int=0"},
          {"ANUNCIOS", "int=0"},
          {"TUTO", "int=3"},
          {"HOY_TIME", clock}}},
        {"current", true, true, ProfileStart::Current, {{"HOY_TIME", clock}}},
        {"current, mission parameter of the older int",
         true,
         false,
         ProfileStart::Current,
         {{"HOY_TIME", clock}, {"EVENT_PARAM1_L", "long=8"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::MemoryStore store;
        testing_profile::writePlayedProfile(store);
        // Set in all rows and before the snapshot, so the int itself is never part of the
        // difference. The rows that keep "EVENT_PARAM1_L" show that an existing long is not
        // replaced by the int's 8.
        store.setInt("EVENT_PARAM1", 8);
        if (c.hasVersion) store.setBool("VERSION_2", true);
        if (!c.hasParamLong) store.deleteKey("EVENT_PARAM1_L");
        const auto before = snapshot(store);
        eng::Random random(1);
        EXPECT_EQ(backend::startProfile(store, random, DEVICE_NOW, DEVICE), c.result);
        EXPECT_EQ(changes(before, snapshot(store)), c.changed);
    }
}

TEST(ProfileStartTest, FailingStoreIsNeverWipedForAFreshInstall) {
    eng::MemoryStore store;
    testing_profile::writePlayedProfile(store);
    store.deleteKey("SESION"); // as a damaged file would answer
    const auto before = snapshot(store);
    // The capture has to exist before startProfile runs, or the message checked at the end would
    // be missed.
    eng::log::Capture log;
    store.failWrites(true); // one failure since opening; later writes work again, so a wipe would succeed
    store.setInt("PROBE", 1);
    store.failWrites(false);
    eng::Random random(1);

    EXPECT_EQ(backend::startProfile(store, random, DEVICE_NOW, DEVICE), ProfileStart::Untrusted);
    auto after = snapshot(store);
    // Only the later snapshot drops "HOY_TIME", so the comparison also relies on the played
    // profile having no such key. If writePlayedProfile starts to write one, it must be erased
    // from both sides, as the next test does.
    after.erase("HOY_TIME");
    EXPECT_EQ(after, before);
    EXPECT_TRUE(log.contains("not taken for a fresh install"));
}

// A write failing near the end of the first-run profile or of the upgrade leaves the profile as it was.
TEST(ProfileStartTest, FailedFirstRunOrUpgradeLeavesTheOldProfile) {
    struct Case {
        const char* name;
        bool played;
        const char* failingKey; // among the last the start writes
    };
    // By the time these keys are reached, other keys of the same start have been handled. A start
    // that wrote straight to the store and merely stopped would leave those behind, and the
    // snapshots would differ.
    const Case cases[] = {{"fresh install", false, "DEVICE_ID"}, {"upgrade", true, "TUTO"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::MemoryStore store;
        if (c.played) {
            testing_profile::writePlayedProfile(store);
            // Without this the profile could count as current, the upgrade would not run and the
            // failing "TUTO" write would never be tried.
            store.deleteKey("VERSION_2");
        } else {
            store.setInt("LEFT_OVER", 3); // a wipe that went through would remove it
        }
        const auto before = snapshot(store);
        eng::log::Capture log;
        store.failWritesOf(c.failingKey);
        eng::Random random(1);

        EXPECT_EQ(backend::startProfile(store, random, DEVICE_NOW, DEVICE), ProfileStart::Untrusted);
        // "HOY_TIME" and "EVENT_PARAM1_L" are taken out of both snapshots, so the test leaves open
        // whether they were written before the failure. The remaining keys must match exactly,
        // "LEFT_OVER" or the played values included.
        auto after = snapshot(store);
        after.erase("HOY_TIME");
        after.erase("EVENT_PARAM1_L");
        auto expected = before;
        expected.erase("HOY_TIME");
        expected.erase("EVENT_PARAM1_L");
        EXPECT_EQ(after, expected);
        EXPECT_TRUE(log.contains("start-up stops"));
    }
}

// "KENO_SPIN" must keep its 4, as it is not a per-machine counter. The reset also creates counters
// that were never written: two exist beforehand, thirty afterwards.
TEST(StatisticsReset, WritesExactlyThePerMachineCounters) {
    eng::MemoryStore store;
    store.setInt("KENO_SPIN", 4);
    store.setInt("L_SPIN_7", 30);
    store.setFloat("L_WIN_15", 2.5f);
    backend::REINICIARRATE(store);

    std::map<std::string, std::string> expected = {{"KENO_SPIN", "int=4"}};
    for (int n = 1; n <= 15; ++n) {
        expected["L_SPIN_" + std::to_string(n)] = "int=0";
        // std::to_string(0.0f) gives "0.000000", so the expected entry reads "float=0.000000".
        expected["L_WIN_" + std::to_string(n)] = "float=" + std::to_string(0.0f);
    }
    EXPECT_EQ(snapshot(store), expected);
}

TEST(Catalogue, WeightTextsHaveOneWeightPerReel) {
    // Reel counts of the fifteen machines: 2 has four reels, 5 and 9 five, the others three.
    const int reels[16] = {0, 3, 4, 3, 3, 5, 3, 3, 3, 5, 3, 3, 3, 3, 3, 3};
    // Machine numbers start at 1; index 0 of the reel table is just a filler that lets n be used
    // directly.
    for (int n = 1; n <= 15; ++n) {
        const ProfileKey* row = backend::findProfileKey("FREQ_" + std::to_string(n));
        // ASSERT rather than EXPECT, because the row is dereferenced next.
        ASSERT_NE(row, nullptr) << n;
        ASSERT_NE(backend::findProfileKey("FREQ_" + std::to_string(n) + "_V"), nullptr) << n;
        std::string_view text = row->text;
        size_t entries = 0;
        // Whatever stands before the first '&' is not an entry and is skipped. In
        // "30&0-40-44-44&1-41-44-45" the entries are "0-40-44-44" and "1-41-44-45", each with
        // three dashes for three reels.
        for (size_t amp = text.find('&'); amp != std::string_view::npos; amp = text.find('&', amp + 1)) {
            // For the last entry find returns npos and the length becomes huge; substr cuts it at
            // the end of the text, so no special case is needed.
            const std::string_view entry = text.substr(amp + 1, text.find('&', amp + 1) - amp - 1);
            EXPECT_EQ(std::count(entry.begin(), entry.end(), '-'), reels[n]) << "FREQ_" << n << ": " << entry;
            ++entries;
        }
        // A text without any '&' would skip the loop and pass unchecked.
        EXPECT_GT(entries, 0u) << n;
    }
}

// Languages without a code of their own, unknown names and the empty text all end at "US". Chinese
// is accepted with and without the space, and the lower-case "ukrainian" is still recognised.
TEST(CountryCodes, SystemLanguageToCode) {
    const struct {
        const char* language;
        const char* code;
    } cases[] = {
        {"Spanish", "ES"},
        {"Dutch", "BE"},
        {"Catalan", "ES"},
        {"Basque", "US"},
        {"English", "US"},
        {"ChineseSimplified", "CN"},
        {"Chinese simplified", "CN"},
        {"Chinese Traditional", "CN"},
        {"Serbo-Croatian", "US"},
        {"Unknown", "US"},
        {"ukrainian", "UA"},
        {"Klingon", "US"},
        {"", "US"},
    };
    for (const auto& c : cases) EXPECT_EQ(backend::ToCountryCode(c.language), c.code) << c.language;
}

// The upper bounds are inclusive: 21 for both DENOM keys, 8 for "VIP", 9 for "RACHA_DIARY";
// negatives become 0. Rows holding exactly the bound, such as 21, must come back unchanged and
// without a log line.
TEST(IndexKeys, ReadsAreClampedAndRepaired) {
    const struct {
        const char* key;
        int stored;
        int read;
    } cases[] = {
        {"DENOM", 40, 21}, {"DENOM", -3, 0}, {"DENOM", 21, 21},      {"FREEPLAY_DENOM", 22, 21},
        {"VIP", 9, 8},     {"VIP", 8, 8},    {"RACHA_DIARY", 10, 9}, {"RACHA_DIARY", -1, 0},
    };
    for (const auto& c : cases) {
        eng::MemoryStore store;
        store.setInt(c.key, c.stored);
        eng::log::Capture log;
        EXPECT_EQ(economy::readIndexKey(store, c.key), c.read) << c.key << " " << c.stored;
        // The clamped value is also written back: after a stored 40 is read as 21, the store
        // itself holds 21.
        EXPECT_EQ(store.getInt(c.key), c.read) << c.key;
        EXPECT_EQ(log.contains(std::string("\"") + c.key + "\" holds"), c.stored != c.read) << c.key;
    }
    eng::MemoryStore empty;
    EXPECT_EQ(economy::readIndexKey(empty, "DENOM"), 0);
    // A missing key reads as 0, but reading must not create it.
    EXPECT_FALSE(empty.hasKey("DENOM"));
}

} // namespace
