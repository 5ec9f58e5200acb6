// The profile file: the store kept in an SQLite database, one table
// prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value), kind one of the store's kind names.
// Reads are served from the mirror loaded at open; each set is written through (its own transaction or the
// batch's one) before the mirror takes it. A returned set survives the game being killed; a power cut can roll
// back the commits since the last checkpoint, never corrupt the file. A file that cannot be trusted is never opened as an empty store:
// an empty store reads as a fresh install and would wipe the profile.
#pragma once
#include "engine/store.h"

namespace eng {

inline constexpr const char* kProfileFileName = "profile.db";

struct StoreOpenResult {
    std::unique_ptr<Store> store; // null on failure
    std::string error;            // why, naming the file; empty on success
};

// Opens the profile file at `path`, creating it (and its table) when missing, and holds it exclusively
// until the store is destroyed. Fails (store null, error set) when the file is not a database, is corrupt,
// is read-only or in use by another process, holds other tables but no prefs table, has a prefs table of
// another shape, or holds a row of an unknown kind or a value unlike its kind.
StoreOpenResult openSqliteStore(const std::string& path);

} // namespace eng
