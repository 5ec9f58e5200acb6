// Typed persistent key-value store: the shared state of the whole game.
// A key holds one kind (int, long, float, string, bool); a key never written reads as 0, false or "".
// Every set is durable at once; `batch` makes several durable together. Failures of the backing file are
// logged and counted in `failures()`; a store that cannot be opened is reported by the opener (see
// openSqliteStore) and never used.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class StoreKind { Int, Long, Float, String, Bool };
// "int", "long", "float", "string", "bool": the names the profile file stores.
const char* kindName(StoreKind kind);
// The kind of one of those names; empty for any other text.
std::optional<StoreKind> kindFromName(std::string_view name);

// What a batch came to. A batch that failed left the store as it was before it.
struct [[nodiscard]] BatchResult {
    std::string error; // empty when committed, else why not
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

class Store {
public:
    virtual ~Store() = default;

    virtual int getInt(std::string_view key) const = 0;
    virtual int64_t getLong(std::string_view key) const = 0;
    virtual float getFloat(std::string_view key) const = 0;
    virtual std::string getString(std::string_view key) const = 0;
    virtual bool getBool(std::string_view key) const = 0;

    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setLong(std::string_view key, int64_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void setBool(std::string_view key, bool value) = 0;

    virtual bool hasKey(std::string_view key) const = 0;
    // The kind the key was last written with; empty for a missing key.
    virtual std::optional<StoreKind> kindOf(std::string_view key) const = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;
    virtual std::vector<std::string> keys() const = 0;

    // Runs `writes` (sets and deletes on this store) as one transaction: all of them become durable together,
    // or none does and every key reads as before the batch. Reads inside see the batch's own writes. A write
    // that fails dooms the batch (later ones are not tried); the failure is logged and counted once. A batch
    // started inside another joins it: it commits with the outer one, and its result only tells whether the
    // writes so far were taken. An exception from `writes` rolls the batch back and passes on.
    virtual BatchResult batch(const std::function<void()>& writes) = 0;

    // Makes what was written safe from a power cut too (sets are already safe from the game being killed);
    // called when the game is paused. Nothing to do for a store without a file.
    virtual void checkpoint() {}

    // Writes or reads that failed in the backing file since opening (0 for a healthy store).
    virtual int failures() const = 0;
};

} // namespace eng
