// The index keys' table and the clamped read (see index_keys.h).
#include "economy/index_keys.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>

#include "economy/denom_core.h"
#include "engine/log.h"
#include "engine/store.h"

namespace economy {
namespace {

constexpr auto INDEX_KEYS = std::to_array<IndexKey>({
    {"DENOM", 0, DENOM_TOP},
    {"FREEPLAY_DENOM", 0, DENOM_TOP},
    {"VIP", 0, 8},
    {"RACHA_DIARY", 0, 9},
    // Achievement levels index the goal and reward tables.
    {"L_SPIN_LEVEL", 0, 6},
    {"L_TORNEO_LEVEL", 0, 6},
    {"L_BONUS_LEVEL", 0, 6},
    {"L_BIGWIN_LEVEL", 0, 6},
    {"L_KENO_LEVEL", 0, 6},
    {"L_CREDITOS_LEVEL", 0, 6},
});

} // namespace

std::span<const IndexKey> indexKeys() { return INDEX_KEYS; }

int readIndexKey(eng::Store& store, std::string_view key) {
    auto it = std::find_if(INDEX_KEYS.begin(), INDEX_KEYS.end(), [&](const IndexKey& k) { return k.key == key; });
    if (it == INDEX_KEYS.end()) {
        assert(false && "not an index key");
        return store.getInt(key);
    }
    const int stored = store.getInt(key);
    const int clamped = std::clamp(stored, it->lo, it->hi);
    if (clamped != stored) {
        // Written back so the bad value is reported once, not on every read.
        eng::log::warn("key \"" + std::string(key) + "\" holds " + std::to_string(stored) + ", outside " +
                       std::to_string(it->lo) + ".." + std::to_string(it->hi) + ": read as " + std::to_string(clamped));
        store.setInt(key, clamped);
    }
    return clamped;
}

} // namespace economy
