// Names of the store's value kinds, shared by every store and the profile file's "kind" column.
#include "engine/store.h"

#include <array>

namespace eng {
namespace {
constexpr std::array<const char*, 5> kKindNames = {"int", "long", "float", "string", "bool"};
} // namespace

const char* kindName(StoreKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

std::optional<StoreKind> kindFromName(std::string_view name) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i)
        if (name == kKindNames[i]) return static_cast<StoreKind>(i);
    return std::nullopt;
}

} // namespace eng
