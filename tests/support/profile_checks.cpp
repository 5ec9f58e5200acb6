/*
 * Walks a store by its key list, using the kind held for each key to pick the matching typed
 * getter. Snapshots turn the values into text so that two stores compare as plain maps, while the
 * closed copy keeps them typed so that a restart can run on it. The profile checks hold a store
 * against the back-end catalogue through non-fatal GoogleTest failures, so one call can report
 * several bad keys.
 */
#include "tests/support/profile_checks.h"

#include "backend/profile_catalogue.h"

#include <gtest/gtest.h>

#include <memory>

#include <set>
#include <vector>

namespace testing_profile {

using backend::FirstRun;
using backend::ProfileKey;
using eng::StoreKind;

Snapshot snapshot(const eng::Store& store) {
    Snapshot out;
    for (const std::string& key : store.keys()) {
        // The kind becomes part of the text, so an Int 3 and a Long 3 are different entries
        // ("int=3" and "long=3") and a change of kind alone shows up as a change.
        switch (*store.kindOf(key)) {
        case StoreKind::Int: out[key] = "int=" + std::to_string(store.getInt(key)); break;
        case StoreKind::Long: out[key] = "long=" + std::to_string(store.getLong(key)); break;
        case StoreKind::Float: out[key] = "float=" + std::to_string(store.getFloat(key)); break;
        case StoreKind::String: out[key] = "string=" + store.getString(key); break;
        case StoreKind::Bool: out[key] = std::string("bool=") + (store.getBool(key) ? "true" : "false"); break;
        }
    }
    return out;
}

// With {A: int=1, B: int=2} before and {A: int=1, C: int=3} after, the first loop records C as
// "int=3" and the second records B as removed; A is left out.
Snapshot changes(const Snapshot& before, const Snapshot& after) {
    Snapshot out;
    for (const auto& [key, entry] : after)
        if (auto it = before.find(key); it == before.end() || it->second != entry) out[key] = entry;
    for (const auto& [key, entry] : before)
        if (!after.contains(key)) out[key] = "";
    return out;
}

void writePlayedProfile(eng::Store& store) {
    store.setInt("SESION", 12);
    store.setLong("BALANCE", 123'456);
    store.setInt("TUTO", 1);
    store.setInt("INVITAR", 1);
    store.setInt("ANUNCIOS", 9);
    store.setString("FREQ_7", "40&0-1-2-3");
    store.setInt("FREQ_7_V", 99);
    store.setInt("L_SPIN_3", 50);
    store.setLong("EVENT_PARAM1_L", 5);
}

namespace {

void expectRowValue(const eng::Store& store, const ProfileKey& row, std::string_view deviceId,
                    std::string_view locale) {
    // These rows have no fixed value in the catalogue: they are checked against a range or the
    // caller's arguments and return before the comparison by kind below.
    switch (row.firstRun) {
    case FirstRun::Avatar: EXPECT_TRUE(store.getInt(row.key) >= 2 && store.getInt(row.key) <= 29); return;
    case FirstRun::Locale: EXPECT_EQ(store.getString(row.key), locale); return;
    case FirstRun::DeviceId: EXPECT_EQ(store.getString(row.key), deviceId); return;
    default: break;
    }
    switch (row.kind) {
    case StoreKind::Int: EXPECT_EQ(store.getInt(row.key), row.number); break;
    case StoreKind::Long: EXPECT_EQ(store.getLong(row.key), row.number); break;
    case StoreKind::Float: EXPECT_EQ(store.getFloat(row.key), row.number); break;
    case StoreKind::String: EXPECT_EQ(store.getString(row.key), row.text); break;
    case StoreKind::Bool: EXPECT_EQ(store.getBool(row.key), row.number != 0); break;
    }
}

} // namespace

void expectFirstRunProfile(const eng::Store& store, std::string_view deviceId, std::string_view locale,
                           const std::set<std::string>& writtenSince) {
    std::set<std::string> expectedKeys = writtenSince;
    for (const ProfileKey& row : backend::profileCatalogue()) {
        SCOPED_TRACE(std::string(row.key));
        if (writtenSince.count(std::string(row.key))) continue;
        const bool written = row.firstRun != FirstRun::NotWritten && row.firstRun != FirstRun::AtStart;
        EXPECT_EQ(store.hasKey(row.key), written);
        // A missing key has already failed above; skipping it avoids reading it and keeps it out
        // of expectedKeys, so the final comparison does not report it again.
        if (!written || !store.hasKey(row.key)) continue;
        expectedKeys.insert(std::string(row.key));
        EXPECT_EQ(store.kindOf(row.key), row.kind);
        expectRowValue(store, row, deviceId, locale);
    }
    std::set<std::string> keys;
    for (const auto& k : store.keys()) keys.insert(k);
    // Added to both sets, so a key of writtenSince passes whether or not the game has really
    // written it.
    for (const auto& k : writtenSince) keys.insert(k);
    EXPECT_EQ(keys, expectedKeys) << "a key outside the catalogue";
}

std::unique_ptr<eng::MemoryStore> closedCopy(const eng::Store& store) {
    auto copy = std::make_unique<eng::MemoryStore>();
    for (const std::string& key : store.keys()) {
        switch (*store.kindOf(key)) {
        case StoreKind::Int: copy->setInt(key, store.getInt(key)); break;
        case StoreKind::Long: copy->setLong(key, store.getLong(key)); break;
        case StoreKind::Float: copy->setFloat(key, store.getFloat(key)); break;
        case StoreKind::String: copy->setString(key, store.getString(key)); break;
        case StoreKind::Bool: copy->setBool(key, store.getBool(key)); break;
        }
    }
    return copy;
}

backend::ProfileStart restartOn(eng::Store& store) {
    // The same seed on each call makes restarts of equal profiles draw the same numbers. The date
    // below is the calendar day after the device clock of OfflineServices (2026-03-07).
    eng::Random random(1);
    const auto now = economy::makeDateTime(eng::CivilTime{2026, 3, 8, 10, 0, 0});
    return backend::startProfile(store, random, *now, {"TEST-DEVICE", "English"});
}

// Checks in one direction only: a catalogue key that the store lacks is no failure here.
void expectCatalogueKinds(const eng::Store& store) {
    for (const std::string& key : store.keys()) {
        const ProfileKey* row = backend::findProfileKey(key);
        if (!row) {
            ADD_FAILURE() << "key \"" << key << "\" is not in the profile catalogue";
            continue;
        }
        EXPECT_EQ(store.kindOf(key), row->kind) << "key \"" << key << "\" written with another kind";
    }
}

} // namespace testing_profile
