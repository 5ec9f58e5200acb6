// The persistent profile's key catalogue: every key the game keeps, with its one store kind and where its
// first-run value comes from, plus the keys an older profile gets on upgrade and the keys whose value indexes
// a table (read clamped). Offers the store side of the back-end link's start: the first-run profile
// (CREAR_PREFPLAYER), the upgrade, the statistics reset (REINICIARRATE) and the start decision itself.
#pragma once
#include "economy/datetime.h"
#include "engine/random.h"
#include "engine/store.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace backend {

// Where a key's first-run value comes from.
enum class FirstRun {
    Value,      // the row's own value
    NotWritten, // absent on a fresh profile (reads 0, false or "")
    Reset,      // written by the statistics reset; the row's value is what it writes
    Avatar,     // a uniform whole number 2..29
    Locale,     // "XX_" + the country code of the device's system language
    DeviceId,   // the device's unique identifier, written last
    AtStart,    // created by every start when missing, removed by the first-run wipe
};

struct ProfileKey {
    std::string_view key;
    eng::StoreKind kind;
    FirstRun firstRun;
    int64_t number;        // int, long and float values; bools as 0 / 1
    std::string_view text; // string values
};

// Every key of the profile, the fifteen weight texts "FREQ_n" and versions "FREQ_n_V" included. The open
// family "USER_FB_" + any social profile field is not listed: its fields are named by the social network.
std::span<const ProfileKey> profileCatalogue();
// The row of a key; nullptr for a key outside the catalogue.
const ProfileKey* findProfileKey(std::string_view key);
// The keys written when an older profile lacks "VERSION_2" (all FirstRun::Value).
std::span<const ProfileKey> upgradeKeys();

// Writes a row's value under its key with its kind.
void writeValue(eng::Store& store, const ProfileKey& row);

// What the device gives the first-run profile.
struct DeviceFacts {
    std::string_view deviceId;
    std::string_view systemLanguage; // English language name, e.g. "Spanish", "Chinese simplified"
};

// Writes the first-run profile: every catalogue value, a drawn avatar, the locale, the statistics reset and
// last the device id. Does nothing when "SESION" exists; does not wipe (the start does).
void CREAR_PREFPLAYER(eng::Store& store, eng::Random& random, const DeviceFacts& device);
// The statistics reset: 0 into "L_SPIN_1".."L_SPIN_15" and "L_WIN_1".."L_WIN_15", nothing else.
void REINICIARRATE(eng::Store& store);

enum class ProfileStart {
    FreshInstall, // no "SESION": wiped and the first-run profile written
    Upgraded,     // no "VERSION_2": the upgrade keys written
    Current,      // left alone but for "EVENT_PARAM1_L", "HOY_TIME" and what was owed
    Untrusted,    // the store failed to read or write: nothing wiped, start-up must stop
};

// The store side of the back-end link's creation, in order: "EVENT_PARAM1_L" from the older int when missing,
// "HOY_TIME" = the device clock ("yyyy-MM-dd HH:mm:ss"), then the fresh install or the upgrade, and on a kept
// profile the payment of what the last run left owed. A store that reports failures is never taken for a fresh
// install; a payment that fails also stops start-up (Untrusted), with everything still owed.
ProfileStart startProfile(eng::Store& store, eng::Random& random, economy::DateTime deviceNow,
                          const DeviceFacts& device);

} // namespace backend
