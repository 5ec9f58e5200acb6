// The memory store's backing layer: nothing to write, unless a test asks writes to fail.
#include "engine/memory_store.h"

namespace eng {

std::string MemoryStore::injected() const { return failWrites_ ? "write failure injected" : ""; }

std::string MemoryStore::persistSet(std::string_view, const StoreValue&) { return injected(); }
std::string MemoryStore::persistDelete(std::string_view) { return injected(); }
std::string MemoryStore::persistDeleteAll() { return injected(); }

} // namespace eng
