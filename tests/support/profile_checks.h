// Store checks shared by the profile tests: whole-store snapshots and their differences, and the check that
// a store holds exactly the first-run profile.
#pragma once
#include "engine/store.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace testing_profile {

// A profile of a player who has played for a while: session 12, coins, tour done to 1, weights of machine 7.
void writePlayedProfile(eng::Store& store);

// Every key as "kind=value" ("int=3", "string=null"), to compare whole stores.
using Snapshot = std::map<std::string, std::string>;
Snapshot snapshot(const eng::Store& store);
// Keys whose entry differs between two snapshots, with the new entry ("" when removed).
Snapshot changes(const Snapshot& before, const Snapshot& after);

// Adds a test failure for every key that differs from the first-run profile of a device with that id and
// locale: each catalogue key written has its kind and first-run value (the avatar within 2..29), no other
// key exists. Keys in `writtenSince` (written by the game after start-up) are not checked.
void expectFirstRunProfile(const eng::Store& store, std::string_view deviceId, std::string_view locale,
                           const std::set<std::string>& writtenSince = {});

} // namespace testing_profile
