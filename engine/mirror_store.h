// The in-memory half shared by every store: typed values by key, the read rules (a missing key reads as 0,
// false or ""; a read with another kind returns the default and warns once per key) and the write order
// (the backing layer first, the mirror only if that worked), and batches: the mirror keeps what each key held
// before the batch first changed it, and puts that back when the batch fails. Subclasses decide where a
// write goes.
#pragma once
#include "engine/store.h"

#include <map>
#include <optional>
#include <set>
#include <variant>

namespace eng {

// Alternatives in the order of StoreKind, so index() is the kind.
using StoreValue = std::variant<int, int64_t, float, std::string, bool>;

inline StoreKind valueKind(const StoreValue& value) { return static_cast<StoreKind>(value.index()); }

class MirrorStore : public Store {
public:
    int getInt(std::string_view key) const override;
    int64_t getLong(std::string_view key) const override;
    float getFloat(std::string_view key) const override;
    std::string getString(std::string_view key) const override;
    bool getBool(std::string_view key) const override;

    void setInt(std::string_view key, int value) override { set(key, value); }
    void setLong(std::string_view key, int64_t value) override { set(key, value); }
    void setFloat(std::string_view key, float value) override { set(key, value); }
    void setString(std::string_view key, std::string_view value) override { set(key, std::string(value)); }
    void setBool(std::string_view key, bool value) override { set(key, value); }

    bool hasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
    std::optional<StoreKind> kindOf(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    // Sorted by key.
    std::vector<std::string> keys() const override;
    int failures() const override { return failures_; }
    BatchResult batch(const std::function<void()>& writes) override;

protected:
    // Each hook makes one change durable in the backing layer. Returns "" when it did, else why not; the
    // mirror then stays as it was and the failure is logged and counted here.
    virtual std::string persistSet(std::string_view key, const StoreValue& value) = 0;
    virtual std::string persistDelete(std::string_view key) = 0;
    virtual std::string persistDeleteAll() = 0;
    // A batch's transaction in the backing layer. Rollback is called after a failed begin, write or commit,
    // and must leave no transaction open.
    virtual std::string persistBegin() = 0;
    virtual std::string persistCommit() = 0;
    virtual void persistRollback() = 0;

    // Puts a value into the mirror without the backing layer (loading what it already holds).
    void load(std::string key, StoreValue value) { values_.insert_or_assign(std::move(key), std::move(value)); }

private:
    template <class T>
    T read(std::string_view key) const;
    void set(std::string_view key, StoreValue value);
    template <class Persist, class Describe>
    bool persisted(Persist persist, Describe describe);
    void fail(const std::string& change, const std::string& error);
    void remember(std::string_view key);
    void rollBack();

    struct Batch {
        std::string error; // the first failure; the batch is doomed once set
        std::map<std::string, std::optional<StoreValue>, std::less<>> before; // empty: the key was missing
    };

    std::map<std::string, StoreValue, std::less<>> values_;
    std::optional<Batch> batch_;
    mutable std::set<std::string, std::less<>> warnedKeys_;
    int failures_ = 0;
};

} // namespace eng
