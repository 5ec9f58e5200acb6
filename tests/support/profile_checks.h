// Store checks shared by the profile tests: whole-store snapshots and their differences, the check that a
// store holds exactly the first-run profile, and a close and restart of the game on a profile.
#pragma once
#include "backend/profile_catalogue.h"
#include "engine/memory_store.h"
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

// What a close leaves of `store` (every write is durable when it returns): a copy of every key with its kind.
std::unique_ptr<eng::MemoryStore> closedCopy(const eng::Store& store);
// The start of the game on that profile, as the back-end link's creation runs it (device clock and facts fixed).
backend::ProfileStart restartOn(eng::Store& store);

// Adds a test failure for every key in `store` that the catalogue does not list with the kind it holds.
void expectCatalogueKinds(const eng::Store& store);

} // namespace testing_profile
