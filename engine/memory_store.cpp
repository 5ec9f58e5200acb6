// The memory store's backing layer: nothing to write, unless a test asks writes to fail.
#include "engine/memory_store.h"

namespace eng {

std::string MemoryStore::injected() const { return failWrites_ ? "write failure injected" : ""; }

std::string MemoryStore::injected(std::string_view key) const {
    return !failKey_.empty() && key == failKey_ ? "write failure of \"" + failKey_ + "\" injected" : injected();
}

std::string MemoryStore::persistSet(std::string_view key, const StoreValue&) { return injected(key); }
std::string MemoryStore::persistDelete(std::string_view key) { return injected(key); }
std::string MemoryStore::persistDeleteAll() { return injected(); }

} // namespace eng
