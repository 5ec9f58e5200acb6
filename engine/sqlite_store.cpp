// The profile file's store: opening and checking the database, loading the mirror, writing each change
// through with prepared statements (keys and values are always bound, never put into SQL text).
//
// Sections: statement helpers; reading a row's value; checks at open; the store; the opener.
#include "engine/sqlite_store.h"

#include "engine/log.h"
#include "engine/mirror_store.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

namespace eng {
namespace {

// ---- Statement helpers ----------------------------------------------------------------------------------

struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, DbClose>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalize>;

// The last error of `db` in words; a lock held elsewhere is named as such.
std::string lastError(sqlite3* db) {
    std::string message = sqlite3_errmsg(db);
    if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_BUSY) return "in use by another process (" + message + ")";
    return message;
}

// The compiled statement, or null with `error` set.
Statement prepare(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) error = lastError(db);
    return Statement(raw);
}

// Runs SQL without parameters to its end. Returns "" or the error.
std::string exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? "" : lastError(db);
}

// The first column of the first row of `sql` as text ("" for no row); `error` set on failure.
std::string queryText(sqlite3* db, const char* sql, std::string& error) {
    Statement statement = prepare(db, sql, error);
    if (!statement) return "";
    int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        return text ? reinterpret_cast<const char*>(text) : "";
    }
    if (rc != SQLITE_DONE) error = lastError(db);
    return "";
}

std::string columnText(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(row, column)) : "";
}

// ---- Reading a row's value ------------------------------------------------------------------------------

// The value in `column` as `kind`, or empty when it is not what a store of that kind writes. A float's NaN
// comes back as NULL, because SQLite keeps NaN as NULL.
std::optional<StoreValue> valueAs(StoreKind kind, sqlite3_stmt* row, int column) {
    int type = sqlite3_column_type(row, column);
    int64_t whole = type == SQLITE_INTEGER ? sqlite3_column_int64(row, column) : 0;
    switch (kind) {
    case StoreKind::Int:
        if (type != SQLITE_INTEGER || whole < INT32_MIN || whole > INT32_MAX) return std::nullopt;
        return StoreValue(static_cast<int>(whole));
    case StoreKind::Long:
        if (type != SQLITE_INTEGER) return std::nullopt;
        return StoreValue(whole);
    case StoreKind::Float: {
        if (type == SQLITE_NULL) return StoreValue(std::numeric_limits<float>::quiet_NaN());
        double real = sqlite3_column_double(row, column);
        if (type != SQLITE_FLOAT || (std::isfinite(real) && std::fabs(real) > FLT_MAX)) return std::nullopt;
        return StoreValue(static_cast<float>(real));
    }
    case StoreKind::String:
        if (type != SQLITE_TEXT) return std::nullopt;
        return StoreValue(columnText(row, column));
    case StoreKind::Bool:
        if (type != SQLITE_INTEGER || (whole != 0 && whole != 1)) return std::nullopt;
        return StoreValue(whole == 1);
    }
    return std::nullopt;
}

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Binds `value` as parameter `index` in the column form valueAs() reads back.
int bindValue(sqlite3_stmt* statement, int index, const StoreValue& value) {
    switch (valueKind(value)) {
    case StoreKind::Int: return sqlite3_bind_int(statement, index, std::get<int>(value));
    case StoreKind::Long: return sqlite3_bind_int64(statement, index, std::get<int64_t>(value));
    case StoreKind::Float: return sqlite3_bind_double(statement, index, std::get<float>(value));
    case StoreKind::Bool: return sqlite3_bind_int(statement, index, std::get<bool>(value) ? 1 : 0);
    case StoreKind::String: return bindText(statement, index, std::get<std::string>(value));
    }
    return SQLITE_MISUSE;
}

// ---- Checks at open -------------------------------------------------------------------------------------

struct Column {
    const char* name;
    const char* type;
    bool notNull;
    bool primaryKey;
};
constexpr Column kPrefsColumns[] = {
    {"key", "TEXT", false, true},
    {"kind", "TEXT", true, false},
    {"value", "", false, false},
};
constexpr std::size_t kColumnCount = std::size(kPrefsColumns);

bool sameColumn(sqlite3_stmt* info, const Column& want) {
    return sqlite3_stricmp(columnText(info, 1).c_str(), want.name) == 0 &&
           sqlite3_stricmp(columnText(info, 2).c_str(), want.type) == 0 &&
           (sqlite3_column_int(info, 3) != 0) == want.notNull && (sqlite3_column_int(info, 5) != 0) == want.primaryKey;
}

// "" when the prefs table has exactly the columns we write, else what is wrong.
std::string checkPrefsShape(sqlite3* db) {
    const std::string wrongShape =
        "table prefs has another shape than (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)";
    std::string error;
    Statement info = prepare(db, "PRAGMA table_info(prefs)", error);
    if (!info) return error;
    std::size_t count = 0;
    int rc;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        if (count == kColumnCount || !sameColumn(info.get(), kPrefsColumns[count])) return wrongShape;
        ++count;
    }
    if (rc != SQLITE_DONE) return lastError(db);
    return count == kColumnCount ? "" : wrongShape;
}

// Whether the prefs table is there (`hasPrefs`); a database holding other things but no prefs table is
// somebody else's file. Returns "" or the error.
std::string inspectSchema(sqlite3* db, bool& hasPrefs) {
    std::string error;
    std::string prefs =
        queryText(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", error);
    std::string all = queryText(db, "SELECT count(*) FROM sqlite_master", error);
    if (!error.empty()) return error;
    hasPrefs = prefs != "0";
    if (hasPrefs) return checkPrefsShape(db);
    return all == "0" ? "" : "holds other tables but no prefs table";
}

// A file that is there and not empty must begin with a whole database header. SQLite takes a file shorter
// than its header for a new database and writes one over it, so this is checked before it opens the file.
// Returns "" or the error.
std::string checkHeader(const std::string& path) {
    constexpr std::size_t kHeaderSize = 100;
    constexpr char kMagic[] = "SQLite format 3"; // and its terminating zero
    std::ifstream file(path, std::ios::binary);
    if (!file) return ""; // missing (a folder or an unreadable file fails at the open)
    char header[kHeaderSize] = {};
    file.read(header, kHeaderSize);
    const auto got = static_cast<std::size_t>(file.gcount());
    if (got == 0) return "";
    if (got < kHeaderSize) return "not a database (" + std::to_string(got) + " bytes, shorter than a header)";
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0) return "not a database (no database header)";
    return "";
}

// Locks the file for this process and checks its pages, without writing to it: a refused file stays as it
// was. Returns "" or the error.
std::string lockAndCheck(sqlite3* db) {
    if (sqlite3_db_readonly(db, "main") == 1) return "the file is read-only";
    std::string error = exec(db, "PRAGMA locking_mode = EXCLUSIVE");
    if (error.empty()) error = exec(db, "BEGIN EXCLUSIVE; COMMIT");
    std::string check = error.empty() ? queryText(db, "PRAGMA quick_check", error) : "";
    if (error.empty() && check != "ok") return "corrupt (" + check + ")";
    return error;
}

// Turns on WAL with NORMAL sync: a commit is in the log the moment it returns, so it survives the game being
// killed; only a power cut or a system crash can lose the last commits (never the file), and the log is synced
// at each checkpoint. Creates the prefs table when `create`. Returns "" or the error.
std::string makeDurable(sqlite3* db, bool create) {
    std::string error;
    std::string mode = queryText(db, "PRAGMA journal_mode = WAL", error);
    if (!error.empty()) return error;
    if (mode != "wal") return "cannot switch to WAL (journal mode stays " + mode + ")";
    if (!(error = exec(db, "PRAGMA synchronous = NORMAL")).empty() || !create) return error;
    return exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
}

// ---- The store ------------------------------------------------------------------------------------------

class SqliteStore final : public MirrorStore {
public:
    explicit SqliteStore(Db db) : db_(std::move(db)) {}

    // Loads every row into the mirror (when the table exists), makes the file durable and prepares the
    // writes. Returns "" or the error.
    std::string start(bool hasPrefs);

    void checkpoint() override;

protected:
    std::string persistSet(std::string_view key, const StoreValue& value) override;
    std::string persistDelete(std::string_view key) override;
    std::string persistDeleteAll() override { return run(deleteAll_.get()); }
    std::string persistBegin() override { return run(begin_.get()); }
    std::string persistCommit() override { return run(commit_.get()); }
    void persistRollback() override;

private:
    std::string prepareWrites();
    std::string loadRows();
    std::string loadRow(sqlite3_stmt* row);
    std::string run(sqlite3_stmt* statement);

    Db db_; // declared first: closed after the statements are finalised
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    Statement begin_, commit_, rollback_;
};

std::string SqliteStore::start(bool hasPrefs) {
    std::string error = hasPrefs ? loadRows() : "";
    if (error.empty()) error = makeDurable(db_.get(), !hasPrefs);
    return error.empty() ? prepareWrites() : error;
}

std::string SqliteStore::prepareWrites() {
    std::string error;
    upsert_ = prepare(db_.get(), "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", error);
    if (error.empty()) delete_ = prepare(db_.get(), "DELETE FROM prefs WHERE key = ?1", error);
    if (error.empty()) deleteAll_ = prepare(db_.get(), "DELETE FROM prefs", error);
    if (error.empty()) begin_ = prepare(db_.get(), "BEGIN", error);
    if (error.empty()) commit_ = prepare(db_.get(), "COMMIT", error);
    if (error.empty()) rollback_ = prepare(db_.get(), "ROLLBACK", error);
    return error;
}

std::string SqliteStore::loadRows() {
    std::string error;
    Statement rows = prepare(db_.get(), "SELECT key, kind, value FROM prefs", error);
    if (!rows) return error;
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW)
        if (!(error = loadRow(rows.get())).empty()) return error;
    return rc == SQLITE_DONE ? "" : lastError(db_.get());
}

std::string SqliteStore::loadRow(sqlite3_stmt* row) {
    std::string key = columnText(row, 0);
    std::string kindText = columnText(row, 1);
    std::optional<StoreKind> kind = kindFromName(kindText);
    if (!kind) return "key \"" + key + "\" has unknown kind \"" + kindText + "\"";
    std::optional<StoreValue> value = valueAs(*kind, row, 2);
    if (!value) return "key \"" + key + "\" holds a value that is not " + kindText;
    load(std::move(key), std::move(*value));
    return "";
}

// Steps a bound write to its end (outside a batch one synced transaction) and clears it for the next use.
std::string SqliteStore::run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    std::string error = rc == SQLITE_DONE ? "" : lastError(db_.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return error;
}

// Moves the log into the file and syncs both: what was written before is then safe from a power cut too.
void SqliteStore::checkpoint() {
    if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
        log::warn("profile store checkpoint failed: " + lastError(db_.get()));
}

// Some failures (a full disk) end the transaction by themselves; a failed COMMIT (a busy file) leaves it open.
void SqliteStore::persistRollback() {
    if (sqlite3_get_autocommit(db_.get()) == 0) run(rollback_.get());
}

std::string SqliteStore::persistSet(std::string_view key, const StoreValue& value) {
    sqlite3_stmt* statement = upsert_.get();
    if (bindText(statement, 1, key) != SQLITE_OK || bindText(statement, 2, kindName(valueKind(value))) != SQLITE_OK ||
        bindValue(statement, 3, value) != SQLITE_OK) {
        std::string error = lastError(db_.get());
        sqlite3_clear_bindings(statement);
        return error;
    }
    return run(statement);
}

std::string SqliteStore::persistDelete(std::string_view key) {
    if (bindText(delete_.get(), 1, key) != SQLITE_OK) return lastError(db_.get());
    return run(delete_.get());
}

} // namespace

// ---- The opener -----------------------------------------------------------------------------------------

StoreOpenResult openSqliteStore(const std::string& path) {
    auto failed = [&](const std::string& why) {
        return StoreOpenResult{nullptr, "profile store \"" + path + "\" cannot be used: " + why};
    };
    if (std::string error = checkHeader(path); !error.empty()) return failed(error);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) return failed(db ? lastError(db.get()) : "out of memory");
    bool hasPrefs = false;
    std::string error = lockAndCheck(db.get());
    if (error.empty()) error = inspectSchema(db.get(), hasPrefs);
    if (!error.empty()) return failed(error);
    auto store = std::make_unique<SqliteStore>(std::move(db));
    if (!(error = store->start(hasPrefs)).empty()) return failed(error);
    return StoreOpenResult{std::move(store), ""};
}

} // namespace eng
