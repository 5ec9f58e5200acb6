// Profile keys whose int value indexes a table, and their clamped reads.
#pragma once

#include <span>
#include <string_view>

namespace eng {
class Store;
}

namespace economy {

// A key whose int value indexes a table, with the table's range.
struct IndexKey {
    std::string_view key;
    int lo;
    int hi;
};
std::span<const IndexKey> indexKeys();

// The int under an index key, clamped to its range. A stored value outside it (the back-end's recovery
// entries can write anything) is logged with the key and replaced by the clamped one.
int readIndexKey(eng::Store& store, std::string_view key);

} // namespace economy
