// Read rules and write order of the in-memory mirror that every store shares.
#include "engine/mirror_store.h"

#include "engine/log.h"

namespace eng {
namespace {
std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }
} // namespace

template <class T>
T MirrorStore::read(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return T{};
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    if (warnedKeys_.insert(std::string(key)).second) {
        StoreValue wanted{std::in_place_type<T>};
        log::warn("store key " + quoted(key) + " holds " + kindName(valueKind(it->second)) + ", read as " +
                  kindName(valueKind(wanted)) + ": default returned");
    }
    return T{};
}

int MirrorStore::getInt(std::string_view key) const { return read<int>(key); }
int64_t MirrorStore::getLong(std::string_view key) const { return read<int64_t>(key); }
float MirrorStore::getFloat(std::string_view key) const { return read<float>(key); }
std::string MirrorStore::getString(std::string_view key) const { return read<std::string>(key); }
bool MirrorStore::getBool(std::string_view key) const { return read<bool>(key); }

std::optional<StoreKind> MirrorStore::kindOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return valueKind(it->second);
}

void MirrorStore::set(std::string_view key, StoreValue value) {
    std::string error = persistSet(key, value);
    if (!persisted(std::string("set (") + kindName(valueKind(value)) + ") of " + quoted(key), error)) return;
    auto it = values_.find(key);
    if (it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
}

void MirrorStore::deleteKey(std::string_view key) {
    if (!persisted("delete of " + quoted(key), persistDelete(key))) return;
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MirrorStore::deleteAll() {
    if (!persisted("delete of every key", persistDeleteAll())) return;
    values_.clear();
}

std::vector<std::string> MirrorStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& entry : values_) out.push_back(entry.first);
    return out;
}

// True when the backing layer took the change; otherwise logs the change and why, and counts it.
bool MirrorStore::persisted(const std::string& change, const std::string& error) {
    if (error.empty()) return true;
    ++failures_;
    log::error("store " + change + " failed, store unchanged: " + error);
    return false;
}

} // namespace eng
