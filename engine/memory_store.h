// A store that lives only in memory, for tests and tools: the same read and write rules as the profile
// file's store, plus fault injection to show what the game does when a write fails.
#pragma once
#include "engine/mirror_store.h"

#include <string>

namespace eng {

class MemoryStore final : public MirrorStore {
public:
    // While on, every later set, delete, batch start and batch commit fails as a broken file would: logged,
    // counted in failures(), and not applied (a batch is rolled back whole).
    void failWrites(bool fail) { failWrites_ = fail; }
    // While not empty, sets and deletes of this one key fail the same way: a fault that hits a batch mid-way.
    void failWritesOf(std::string key) { failKey_ = std::move(key); }

protected:
    std::string persistSet(std::string_view key, const StoreValue& value) override;
    std::string persistDelete(std::string_view key) override;
    std::string persistDeleteAll() override;
    std::string persistBegin() override { return injected(); }
    std::string persistCommit() override { return injected(); }
    void persistRollback() override {}

private:
    std::string injected() const;
    std::string injected(std::string_view key) const;
    bool failWrites_ = false;
    std::string failKey_;
};

} // namespace eng
