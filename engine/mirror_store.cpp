// Read rules and write order of the in-memory mirror that every store shares.
#include "engine/mirror_store.h"

#include "engine/log.h"

namespace eng {
namespace {
// Every write runs in the same order: persisted() asks the subclass hook to make the change
// durable, remember() saves the old value if a batch is running, and only then does values_
// change. Reads look at values_ alone and never reach the backing layer. batch_ is the shared
// state: its presence means a batch is running, and a non-empty error in it turns later writes
// away until batch() ends in rollBack(). Outside a batch each write stands alone, and a failed one
// leaves the mirror as it was.
std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }
} // namespace

// Kinds must match exactly, with no conversion: after setInt("a", 5), getLong("a") gives 0 and a
// warning.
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
    // A lambda, so the text is built only on failure, and before value is moved from below.
    auto describe = [&] { return std::string("set (") + kindName(valueKind(value)) + ") of " + quoted(key); };
    if (!persisted([&] { return persistSet(key, value); }, describe)) return;
    remember(key);
    // Looking up by string_view first spares building a std::string when the key already exists.
    auto it = values_.find(key);
    if (it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
}

void MirrorStore::deleteKey(std::string_view key) {
    if (!persisted([&] { return persistDelete(key); }, [&] { return "delete of " + quoted(key); })) return;
    remember(key);
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MirrorStore::deleteAll() {
    if (!persisted([&] { return persistDeleteAll(); }, [] { return std::string("delete of every key"); })) return;
    // Each entry is saved so a failing batch can restore the whole map; outside a batch remember()
    // returns at once.
    for (const auto& entry : values_) remember(entry.first);
    values_.clear();
}

std::vector<std::string> MirrorStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& entry : values_) out.push_back(entry.first);
    return out;
}

// True when the backing layer took the change; otherwise logs the change and why, and counts it. A doomed
// batch tries nothing more: it is rolled back at its end.
template <class Persist, class Describe>
bool MirrorStore::persisted(Persist persist, Describe describe) {
    if (batch_ && !batch_->error.empty()) return false;
    std::string error = persist();
    if (error.empty()) return true;
    fail(describe(), error);
    return false;
}

void MirrorStore::fail(const std::string& change, const std::string& error) {
    ++failures_;
    log::error("store " + change + " failed, " + (batch_ ? "batch rolled back: " : "store unchanged: ") + error);
    if (batch_) batch_->error = change + " failed: " + error;
}

// Keeps what `key` holds before the running batch first changes it.
void MirrorStore::remember(std::string_view key) {
    // Only the first change counts: a key going 1, 2, 3 within a batch returns to 1. nullopt marks
    // a key to erase again.
    if (!batch_ || batch_->before.find(key) != batch_->before.end()) return;
    auto it = values_.find(key);
    batch_->before.emplace(std::string(key), it == values_.end() ? std::nullopt : std::optional(it->second));
}

BatchResult MirrorStore::batch(const std::function<void()>& writes) {
    if (batch_) { // joins the running batch
        writes();
        return {batch_->error};
    }
    batch_.emplace();
    // After a failed start writes() still runs, but persisted() turns each of its changes away.
    if (std::string error = persistBegin(); !error.empty()) fail("batch start", error);
    try {
        writes();
    } catch (...) {
        rollBack();
        throw;
    }
    if (batch_->error.empty())
        if (std::string error = persistCommit(); !error.empty()) fail("batch commit", error);
    // Copied out first, since both branches below destroy batch_.
    std::string error = batch_->error;
    if (error.empty())
        batch_.reset();
    else
        rollBack();
    return {error};
}

void MirrorStore::rollBack() {
    persistRollback();
    for (auto& [key, before] : batch_->before) {
        if (before)
            values_.insert_or_assign(key, std::move(*before));
        else
            values_.erase(key);
    }
    batch_.reset();
}

} // namespace eng
