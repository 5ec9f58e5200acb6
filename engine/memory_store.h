// A store that lives only in memory, for tests and tools: the same read and write rules as the profile
// file's store, plus fault injection to show what the game does when a write fails.
#pragma once
#include "engine/mirror_store.h"

namespace eng {

class MemoryStore final : public MirrorStore {
public:
    // While on, every later set, delete, batch start and batch commit fails as a broken file would: logged,
    // counted in failures(), and not applied (a batch is rolled back whole).
    void failWrites(bool fail) { failWrites_ = fail; }

protected:
    std::string persistSet(std::string_view key, const StoreValue& value) override;
    std::string persistDelete(std::string_view key) override;
    std::string persistDeleteAll() override;
    std::string persistBegin() override { return injected(); }
    std::string persistCommit() override { return injected(); }
    void persistRollback() override {}

private:
    std::string injected() const;
    bool failWrites_ = false;
};

} // namespace eng
