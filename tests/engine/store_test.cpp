// The store: kinds, defaults and deletes on both stores alike; the profile file's durability, its refusal of
// files it cannot trust, and what a failing write leaves behind.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/resource.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

#include "engine/log.h"
#include "engine/memory_store.h"
#include "engine/sqlite_store.h"
#include "tests/support/temp_dir.h"

using eng::StoreKind;
using eng::StoreValue;
using testing_support::TempDir;

namespace {

// Turns tables of typed values into store calls and checks what is left after writes, reopens and
// faults. setValue and getValue map a StoreValue variant to the matching typed method, so one loop
// can cover rows of mixed kinds. EveryStore runs its tests once per maker, while ProfileFile tests
// share one path in a temporary folder and close a store before opening the same file again.
// Faults come from a MemoryStore switch or from a file-size limit. writeBefore, writeBatch,
// expectBefore and expectAfter describe one scenario, so a changed key or value in one must be
// carried into the others.
void setValue(eng::Store& store, std::string_view key, const StoreValue& value) {
    switch (eng::valueKind(value)) {
    case StoreKind::Int: store.setInt(key, std::get<int>(value)); break;
    case StoreKind::Long: store.setLong(key, std::get<int64_t>(value)); break;
    case StoreKind::Float: store.setFloat(key, std::get<float>(value)); break;
    case StoreKind::String: store.setString(key, std::get<std::string>(value)); break;
    case StoreKind::Bool: store.setBool(key, std::get<bool>(value)); break;
    }
}

// The kind asked for picks the getter, whatever kind the key holds. The variant returned holds the
// asked kind too: a Long read of 5 gives an int64_t 5, which sameValue does not take for an int 5.
StoreValue getValue(const eng::Store& store, std::string_view key, StoreKind kind) {
    switch (kind) {
    case StoreKind::Int: return store.getInt(key);
    case StoreKind::Long: return store.getLong(key);
    case StoreKind::Float: return store.getFloat(key);
    case StoreKind::String: return store.getString(key);
    case StoreKind::Bool: return store.getBool(key);
    }
    // Reached only when kind is none of the five enumerators above; it keeps control from running
    // off the end of a function that must return a value.
    return 0;
}

// Equal kinds and values; floats bit for bit (so -0 and 0 differ), any NaN equal to any NaN.
bool sameValue(const StoreValue& a, const StoreValue& b) {
    // Must come first, because std::get<float>(b) below throws when b holds another alternative.
    // It also keeps an int 5 and a long 5 apart.
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a)) {
        float y = std::get<float>(b);
        // Plain == would call -0.0f and 0.0f equal and a NaN unequal to itself, so the bytes are
        // compared and NaN is handled apart, whatever its payload bits.
        return (std::isnan(*x) && std::isnan(y)) || std::memcmp(x, &y, sizeof y) == 0;
    }
    return a == b;
}

std::string show(const StoreValue& v) {
    return std::visit(
        [](const auto& x) {
            // std::to_string takes no string, so the branch must be chosen at compile time.
            // Numbers can lose detail here: a float gets six decimals, so the smallest denormal
            // shows as 0.000000, and true shows as 1. That is enough for a failure message, not
            // for comparing.
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>)
                return "\"" + x + "\"";
            else
                return std::to_string(x);
        },
        v);
}

struct Row {
    const char* key;
    // The C++ type of the initializer decides the kind under test: 7 makes an int row, int64_t{-3}
    // a long row. Without the int64_t, the -3 row would quietly become an int row.
    StoreValue value;
};

// Every kind at its edges; keys that would break SQL pasted into text.
const std::vector<Row> kRows = {
    {"INT_MIN", INT_MIN},
    {"INT_MAX", INT_MAX},
    {"LONG_MIN", int64_t{INT64_MIN}},
    {"BALANCE", int64_t{9'007'199'254'740'993}}, // not representable as a double
    {"FLOAT_TENTH", 0.1f},
    {"FLOAT_TWO", 2.0f},
    {"FLOAT_NEG_ZERO", -0.0f},
    {"FLOAT_DENORMAL", std::numeric_limits<float>::denorm_min()},
    {"FLOAT_MAX", FLT_MAX},
    {"FLOAT_INF", -std::numeric_limits<float>::infinity()},
    {"FLOAT_NAN", std::numeric_limits<float>::quiet_NaN()},
    {"EMPTY_TEXT", std::string()},
    {"TEXT_NUL", std::string("a\0b", 3)},
    {"TEXT_UTF8", std::string("año ¥ \xF0\x9F\x8E\xB0")},
    {"TEXT_QUOTES", std::string("it's \"quoted\"; DROP TABLE prefs; --")},
    {"BOOL_TRUE", true},
    {"BOOL_FALSE", false},
    {"'); DROP TABLE prefs; --", 7},
    {"key with \"double\" and 'single' quotes", int64_t{-3}},
    {"%_*?[]\\", true},
    {"", std::string("empty key")},
};

// ---- Both stores ------------------------------------------------------------------------------------------

struct StoreMaker {
    // Ends up in the generated test's name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    // Takes the fixture's folder so that a store with a file can live there; the memory maker
    // ignores it.
    std::function<std::unique_ptr<eng::Store>(const TempDir&)> make;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the
// struct's raw bytes.
void PrintTo(const StoreMaker& row, std::ostream* out) { *out << row.name; }

// Uses EXPECT because ASSERT works only in functions returning void. A failed open is therefore
// recorded here with its error text, and the caller gets a null pointer.
std::unique_ptr<eng::Store> openProfile(const TempDir& dir) {
    eng::StoreOpenResult opened = eng::openSqliteStore(dir.file(eng::kProfileFileName));
    EXPECT_TRUE(opened.store) << opened.error;
    // A member of a local is not moved implicitly by return, and a unique_ptr cannot be copied, so
    // the move has to be written out.
    return std::move(opened.store);
}

const StoreMaker kMakers[] = {
    {"Memory", [](const TempDir&) { return std::make_unique<eng::MemoryStore>(); }},
    {"Sqlite", openProfile},
};

class EveryStore : public testing::TestWithParam<StoreMaker> {
protected:
    TempDir dir{"lumaspire-store"};
    // Must stay below dir: the initializer uses dir, and members are destroyed in reverse order,
    // so the store is gone before its folder object. GetParam() already works here because
    // GoogleTest sets the parameter before it builds the fixture.
    std::unique_ptr<eng::Store> store = GetParam().make(dir);
};

INSTANTIATE_TEST_SUITE_P(Stores, EveryStore, testing::ValuesIn(kMakers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EveryStore, UnwrittenKeyReadsAsDefaultOfEveryKind) {
    eng::log::Capture capture;
    EXPECT_EQ(store->getInt("NEVER"), 0);
    EXPECT_EQ(store->getLong("NEVER"), 0);
    EXPECT_EQ(store->getFloat("NEVER"), 0.0f);
    EXPECT_EQ(store->getString("NEVER"), "");
    EXPECT_FALSE(store->getBool("NEVER"));
    EXPECT_FALSE(store->hasKey("NEVER"));
    // A missing key has no kind at all. This and hasKey tell it from a key that holds a default,
    // such as an int 0, which the getters alone cannot do.
    EXPECT_FALSE(store->kindOf("NEVER"));
    EXPECT_TRUE(capture.lines().empty()) << "a missing key is not a kind mismatch";
}

TEST_P(EveryStore, EveryValueReadsBackWithItsKind) {
    // All rows are written before the first is read, so a write that disturbs another key, by a
    // quote or a wildcard in its name for instance, shows up in the second loop.
    for (const Row& row : kRows) setValue(*store, row.key, row.value);
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.key);
        StoreKind kind = eng::valueKind(row.value);
        EXPECT_TRUE(sameValue(getValue(*store, row.key, kind), row.value)) << show(getValue(*store, row.key, kind));
        EXPECT_EQ(store->kindOf(row.key), kind);
        EXPECT_TRUE(store->hasKey(row.key));
    }
    // Holds only while the keys in kRows are unique; a repeated key would overwrite its earlier
    // row and leave fewer keys than rows.
    EXPECT_EQ(store->keys().size(), kRows.size());
    EXPECT_EQ(store->failures(), 0);
}

TEST_P(EveryStore, ReadOfAnotherKindGivesDefaultAndWarnsOncePerKey) {
    store->setLong("BALANCE", 5000);
    store->setString("HOY_TIME", "null");
    // Starts after the two sets, so the captured lines come from the reads alone.
    eng::log::Capture capture;
    EXPECT_EQ(store->getInt("BALANCE"), 0);
    EXPECT_EQ(store->getInt("BALANCE"), 0);
    EXPECT_FALSE(store->getBool("BALANCE"));
    EXPECT_EQ(store->getFloat("HOY_TIME"), 0.0f);
    // Four mismatched reads give two lines: BALANCE is misread three times, twice as int and once
    // as bool, yet warns once, and HOY_TIME warns once. ASSERT is needed because the lines are
    // indexed next.
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_NE(capture.lines()[0].find("\"BALANCE\" holds long, read as int"), std::string::npos) << capture.lines()[0];
    EXPECT_NE(capture.lines()[1].find("\"HOY_TIME\" holds string, read as float"), std::string::npos);
    EXPECT_EQ(store->getLong("BALANCE"), 5000) << "a mismatched read changes nothing";
}

TEST_P(EveryStore, RewriteWithAnotherKindTakesTheNewKind) {
    store->setInt("EVENT_PARAM1", 4);
    // 1 << 40 does not fit an int and its low 32 bits are all zero, so a value cut to 32 bits
    // would read back as 0 and fail the test.
    store->setLong("EVENT_PARAM1", int64_t{1} << 40);
    EXPECT_EQ(store->kindOf("EVENT_PARAM1"), StoreKind::Long);
    EXPECT_EQ(store->getLong("EVENT_PARAM1"), int64_t{1} << 40);
}

TEST_P(EveryStore, DeleteKeyRemovesOnlyThatKeyAndDeleteAllEmpties) {
    store->setInt("LEVEL", 3);
    store->setString("FREQ_1", "weights");
    store->setBool("'; DELETE FROM prefs; --", true);
    store->deleteKey("'; DELETE FROM prefs; --");
    // Deleting a key that was never written is no failure: the count checked at the end of the
    // test stays 0.
    store->deleteKey("NEVER_WRITTEN");
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"FREQ_1", "LEVEL"})) << "sorted, the quoted key gone";
    EXPECT_EQ(store->getBool("'; DELETE FROM prefs; --"), false);
    store->deleteAll();
    EXPECT_TRUE(store->keys().empty());
    EXPECT_EQ(store->getInt("LEVEL"), 0);
    EXPECT_EQ(store->failures(), 0);
}

// The state a batch starts from in the batch tests, and what it tries.
void writeBefore(eng::Store& s) {
    s.setLong("BALANCE", 5000);
    s.setInt("LEVEL", 7);
    s.setBool("AVISO", true);
}
// Four steps, each a different sort of change, so a rollback has to restore an old value, an old
// kind and a deleted key, and remove a new one. FailedBatch spells out the same four writes with a
// fault point around each.
void writeBatch(eng::Store& s) {
    s.setLong("BALANCE", 8500);   // overwritten
    s.setString("LEVEL", "8");    // another kind
    s.deleteKey("AVISO");         // deleted
    s.setLong("OWED_COINS", 350); // new
}
void expectBefore(const eng::Store& s) {
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"AVISO", "BALANCE", "LEVEL"}));
    EXPECT_EQ(s.getLong("BALANCE"), 5000);
    EXPECT_EQ(s.kindOf("LEVEL"), StoreKind::Int);
    EXPECT_EQ(s.getInt("LEVEL"), 7);
    EXPECT_TRUE(s.getBool("AVISO"));
}
void expectAfter(const eng::Store& s) {
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"BALANCE", "LEVEL", "OWED_COINS"}));
    EXPECT_EQ(s.getLong("BALANCE"), 8500);
    EXPECT_EQ(s.getString("LEVEL"), "8");
    EXPECT_EQ(s.getLong("OWED_COINS"), 350);
}

TEST_P(EveryStore, BatchTakesEveryWriteAndReadsItsOwnWrites) {
    writeBefore(*store);
    eng::BatchResult result = store->batch([&] {
        writeBatch(*store);
        EXPECT_EQ(store->getLong("BALANCE"), 8500) << "a read inside sees the batch";
        EXPECT_FALSE(store->hasKey("AVISO"));
    });
    EXPECT_TRUE(result.ok()) << result.error;
    expectAfter(*store);
    EXPECT_EQ(store->failures(), 0);
}

TEST_P(EveryStore, BatchInsideABatchJoinsIt) {
    // Starts with an error text so that the check below cannot pass on a default value: the inner
    // batch has to run and hand back its own result.
    eng::BatchResult inner{"not run"};
    eng::BatchResult outer = store->batch([&] {
        store->setInt("LEVEL", 1);
        inner = store->batch([&] { store->setInt("EXP", 2); });
        store->setInt("VIP", 3);
    });
    EXPECT_TRUE(inner.ok() && outer.ok()) << inner.error << outer.error;
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"EXP", "LEVEL", "VIP"}));
}

TEST_P(EveryStore, ExceptionInABatchRollsItBackAndPassesOn) {
    writeBefore(*store);
    // The callback makes all its changes before it throws, so expectBefore afterwards checks the
    // undoing of finished writes, not merely writes that were skipped.
    EXPECT_THROW(store->batch([&] {
        writeBatch(*store);
        throw std::runtime_error("caller failed");
    }),
                 std::runtime_error);
    expectBefore(*store);
    // Shows that the exception did not leave the store stuck inside the abandoned batch.
    store->setInt("LEVEL", 9);
    EXPECT_EQ(store->getInt("LEVEL"), 9) << "the store takes writes again";
}

// ---- The profile file --------------------------------------------------------------------------------------

class ProfileFile : public testing::Test {
protected:
    TempDir dir{"lumaspire-store"};
    // Built from dir, so it must be declared after it.
    std::string path = dir.file(eng::kProfileFileName);
};

TEST_F(ProfileFile, EveryChangeSurvivesCloseAndReopen) {
    {
        // The inner block closes this store before the second open; a profile that is still held
        // refuses to open again, as SecondOpenWhileHeldIsRefused shows.
        auto store = openProfile(dir);
        for (const Row& row : kRows) setValue(*store, row.key, row.value);
        store->setInt("INT_MAX", 12);   // overwritten
        store->deleteKey("BOOL_FALSE"); // deleted
    }
    auto store = openProfile(dir);
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.key);
        // Made a std::string so that == compares characters; on the const char* it would compare
        // addresses.
        std::string key = row.key;
        if (key == "BOOL_FALSE") {
            EXPECT_FALSE(store->hasKey(key));
            continue;
        }
        StoreValue want = key == "INT_MAX" ? StoreValue(12) : row.value;
        EXPECT_TRUE(sameValue(getValue(*store, key, eng::valueKind(want)), want));
        EXPECT_EQ(store->kindOf(key), eng::valueKind(want));
    }
}

// A copy of the files taken while the store is still open stands for a crash right after the set.
TEST_F(ProfileFile, SetIsOnDiskBeforeTheStoreCloses) {
    auto store = openProfile(dir);
    store->setLong("BALANCE", 123456);
    TempDir crash{"lumaspire-crash"};
    // In WAL mode a committed change can still sit in the -wal file alone, so both files are
    // copied. The -shm file is left out because SQLite rebuilds that index from the log. The name
    // profile.db has to match kProfileFileName, or openProfile would start a new file in the crash
    // folder.
    for (const char* suffix : {"", "-wal"})
        testing_support::writeFile(crash.file(std::string("profile.db") + suffix),
                                   testing_support::readFile(path + suffix));
    EXPECT_EQ(openProfile(crash)->getLong("BALANCE"), 123456);
}

TEST_F(ProfileFile, BatchSurvivesReopen) {
    {
        auto store = openProfile(dir);
        writeBefore(*store);
        EXPECT_TRUE(store->batch([&] { writeBatch(*store); }).ok());
    }
    expectAfter(*openProfile(dir));
}

TEST_F(ProfileFile, DeleteAllSurvivesReopen) {
    {
        auto store = openProfile(dir);
        store->setInt("SESION", 4);
        store->deleteAll();
        store->setInt("TUTO", 0);
    }
    // TUTO holds 0, the same as an int's default, so the list of keys is checked and not the
    // value.
    EXPECT_EQ(openProfile(dir)->keys(), std::vector<std::string>{"TUTO"});
}

TEST_F(ProfileFile, FileIsWalWithOneTableOfKindNames) {
    {
        auto store = openProfile(dir);
        store->setFloat("F", 0.1f);
        store->setBool("B", true);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Gives the first column of the first row, or an empty string when there is no row. The text
    // is copied before the finalize, which ends the life of SQLite's pointer.
    auto text = [&](const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        std::string out = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
        sqlite3_finalize(s);
        return out;
    };
    // WAL mode is recorded in the database file itself, so a plain new connection reports it after
    // the store has closed.
    EXPECT_EQ(text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(text("SELECT kind || ':' || typeof(value) FROM prefs WHERE key = 'F'"), "float:real");
    EXPECT_EQ(text("SELECT kind || ':' || value FROM prefs WHERE key = 'B'"), "bool:1");
    sqlite3_close(db);
}

TEST_F(ProfileFile, SecondOpenWhileHeldIsRefused) {
    auto first = openProfile(dir);
    eng::StoreOpenResult second = eng::openSqliteStore(path);
    EXPECT_FALSE(second.store);
    EXPECT_NE(second.error.find("in use by another process"), std::string::npos) << second.error;
    // The refused open must leave the first store able to write.
    first->setInt("LEVEL", 2);
    EXPECT_EQ(first->failures(), 0);
}

// Runs SQL on a fresh database file at `path` (a file some other program made).
void makeDatabase(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // sqlite3_exec runs every statement in the string, which lets a table row pass CREATE TABLE
    // and INSERT together.
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A good profile with enough rows to span several pages, then page 3 onward overwritten.
void makeCorruptProfile(const std::string& path) {
    {
        auto opened = eng::openSqliteStore(path);
        ASSERT_TRUE(opened.store) << opened.error;
        // 60 values of 400 bytes are 24,000 bytes of text, well over the four pages of 4096 bytes
        // (16,384) asserted below.
        for (int i = 0; i < 60; ++i) opened.store->setString("KEY_" + std::to_string(i), std::string(400, 'x'));
    }
    // Read after the block has closed the store: closing the last connection moves the log into
    // the main file, so these bytes hold the rows.
    std::string bytes = testing_support::readFile(path);
    ASSERT_GT(bytes.size(), 4096u * 4);
    // Offset 8192 is where page 3 begins with pages of 4096 bytes. The header and the first two
    // pages stay intact, so the damage lies deeper than a look at the header reaches.
    for (std::size_t i = 4096 * 2; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
    testing_support::writeFile(path, bytes);
}

// A good profile cut to its first `size` bytes (a copy that broke off, a full disk).
void makeCutProfile(const std::string& path, std::size_t size) {
    {
        auto opened = eng::openSqliteStore(path);
        ASSERT_TRUE(opened.store) << opened.error;
        for (int i = 0; i < 20; ++i) opened.store->setString("KEY_" + std::to_string(i), std::string(400, 'x'));
    }
    std::string bytes = testing_support::readFile(path);
    // Strictly greater, so that the cut really removes something. The largest cut in the table is
    // 4096 * 3 = 12,288 bytes.
    ASSERT_GT(bytes.size(), size);
    testing_support::writeFile(path, bytes.substr(0, size));
}

struct BadFile {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* error; // part of the message
};
void PrintTo(const BadFile& row, std::ostream* out) { *out << row.name; }

// Goes from files that are no database at all, through cuts at growing sizes, to sound databases
// with the wrong table or a value that contradicts its kind. The cuts stop inside the 16-byte
// magic (10), inside the 100-byte header (60), right after it (100), in page one (1000) and in
// page two (5096).
const BadFile kBadFiles[] = {
    {"Garbage", [](const std::string& p) { testing_support::writeFile(p, std::string(5000, 'G')); }, "not a database"},
    {"TextFile", [](const std::string& p) { testing_support::writeFile(p, "BALANCE=1000\n"); }, "not a database"},
    {"OneByte", [](const std::string& p) { testing_support::writeFile(p, "G"); }, "not a database"},
    {"OneZeroByte", [](const std::string& p) { testing_support::writeFile(p, std::string(1, '\0')); },
     "not a database"},
    {"MagicCut", [](const std::string& p) { makeCutProfile(p, 10); }, "not a database"},
    {"HeaderCut", [](const std::string& p) { makeCutProfile(p, 60); }, "not a database"},
    {"HeaderOnly", [](const std::string& p) { makeCutProfile(p, 100); }, "malformed"},
    {"FirstPageCut", [](const std::string& p) { makeCutProfile(p, 1000); }, "malformed"},
    {"SecondPageCut", [](const std::string& p) { makeCutProfile(p, 4096 + 1000); }, "malformed"},
    {"WrongMagic",
     [](const std::string& p) {
         // Three whole pages are kept, so the changed first byte is what the expected message is
         // about.
         makeCutProfile(p, 4096 * 3);
         std::string bytes = testing_support::readFile(p);
         bytes[0] = 's';
         testing_support::writeFile(p, bytes);
     },
     "not a database"},
    {"CorruptPages", makeCorruptProfile, "corrupt"},
    {"TwoColumnTable", [](const std::string& p) { makeDatabase(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"); },
     "another shape"},
    {"UntypedKind",
     [](const std::string& p) { makeDatabase(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind, value)"); },
     "another shape"},
    {"KeyNotPrimary",
     [](const std::string& p) { makeDatabase(p, "CREATE TABLE prefs(key TEXT, kind TEXT NOT NULL, value)"); },
     "another shape"},
    {"OtherTableOnly", [](const std::string& p) { makeDatabase(p, "CREATE TABLE scores(n INTEGER)"); },
     "no prefs table"},
    {"UnknownKind",
     [](const std::string& p) {
         makeDatabase(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
                         "INSERT INTO prefs VALUES('BALANCE', 'double', 1.5)");
     },
     "\"BALANCE\" has unknown kind \"double\""},
    {"IntHoldingText",
     [](const std::string& p) {
         makeDatabase(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
                         "INSERT INTO prefs VALUES('LEVEL', 'int', 'five')");
     },
     "\"LEVEL\" holds a value that is not int"},
    {"IntOutOfRange",
     [](const std::string& p) {
         // 4294967296 is 2^32: an integer to SQLite but too large for an int. Cut to 32 bits it
         // would read as 0, so the range has to be checked before narrowing.
         makeDatabase(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
                         "INSERT INTO prefs VALUES('LEVEL', 'int', 4294967296)");
     },
     "\"LEVEL\" holds a value that is not int"},
    {"BoolTwo",
     [](const std::string& p) {
         makeDatabase(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
                         "INSERT INTO prefs VALUES('RATE', 'bool', 2)");
     },
     "\"RATE\" holds a value that is not bool"},
};

class BadProfileFile : public ProfileFile, public testing::WithParamInterface<BadFile> {};

INSTANTIATE_TEST_SUITE_P(Files, BadProfileFile, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A bad file must never open as an empty store (that reads as a fresh install and wipes the profile), and it is
// left as it was for whoever looks into it.
TEST_P(BadProfileFile, IsRefusedByNameAndLeftUntouched) {
    GetParam().make(path);
    // Taken before the open, since the last check compares the file byte for byte with this copy.
    std::string before = testing_support::readFile(path);
    eng::StoreOpenResult opened = eng::openSqliteStore(path);
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.error.find("\"" + path + "\""), std::string::npos) << opened.error;
    EXPECT_NE(opened.error.find(GetParam().error), std::string::npos) << opened.error;
    EXPECT_EQ(testing_support::readFile(path), before);
}

// Only a missing or empty file is a fresh install.
TEST_F(ProfileFile, EmptyFileOpensAsANewStore) {
    // Zero bytes is the boundary: the OneZeroByte row, a single NUL, is refused.
    testing_support::writeFile(path, "");
    {
        auto store = openProfile(dir);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->keys().empty());
        store->setInt("LEVEL", 3);
    }
    EXPECT_EQ(openProfile(dir)->getInt("LEVEL"), 3);
}

TEST_F(ProfileFile, FolderThatDoesNotExistIsAnError) {
    std::string missing = dir.file("no/such/folder/profile.db");
    eng::StoreOpenResult opened = eng::openSqliteStore(missing);
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.error.find(missing), std::string::npos) << opened.error;
}

// ---- Failing writes -------------------------------------------------------------------------------------

struct FailingWrite {
    const char* name;
    // Run twice by the test, first with the fault on and then with it off, so it must be a valid
    // write on the starting keys BALANCE and LEVEL.
    std::function<void(eng::Store&)> write;
    const char* logged;
};
void PrintTo(const FailingWrite& row, std::ostream* out) { *out << row.name; }

const FailingWrite kFailingWrites[] = {
    {"OverwriteKeepsOldValue", [](eng::Store& s) { s.setLong("BALANCE", 0); }, "set (long) of \"BALANCE\""},
    {"OtherKindKeepsOldKind", [](eng::Store& s) { s.setInt("BALANCE", 1); }, "set (int) of \"BALANCE\""},
    {"NewKeyStaysMissing", [](eng::Store& s) { s.setBool("AVISO", true); }, "set (bool) of \"AVISO\""},
    {"DeleteKeepsKey", [](eng::Store& s) { s.deleteKey("BALANCE"); }, "delete of \"BALANCE\""},
    {"DeleteAllKeepsEveryKey", [](eng::Store& s) { s.deleteAll(); }, "delete of every key"},
};

class FailedWrite : public testing::TestWithParam<FailingWrite> {};

INSTANTIATE_TEST_SUITE_P(Writes, FailedWrite, testing::ValuesIn(kFailingWrites),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(FailedWrite, IsLoggedCountedAndNotApplied) {
    eng::MemoryStore store;
    store.setLong("BALANCE", 5000);
    store.setInt("LEVEL", 7);
    // Switched on after the two setup writes, which have to succeed.
    store.failWrites(true);
    eng::log::Capture capture;
    GetParam().write(store);
    EXPECT_EQ(store.failures(), 1);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find(GetParam().logged), std::string::npos) << capture.lines()[0];
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"BALANCE", "LEVEL"}));
    EXPECT_EQ(store.kindOf("BALANCE"), StoreKind::Long);
    EXPECT_EQ(store.getLong("BALANCE"), 5000);
    store.failWrites(false);
    GetParam().write(store);
    EXPECT_EQ(store.failures(), 1) << "writes work again once the fault is gone";
}

// ---- Failing batches ------------------------------------------------------------------------------------

struct BatchFault {
    const char* name;
    int failFrom; // the memory store's writes fail from this step of the batch on: 0 its start, 5 its commit
};
void PrintTo(const BatchFault& row, std::ostream* out) { *out << row.name; }

const BatchFault kBatchFaults[] = {{"AtStart", 0}, {"AtFirstWrite", 1}, {"MidWay", 3}, {"AtCommit", 5}};

class FailedBatch : public testing::TestWithParam<BatchFault> {};

INSTANTIATE_TEST_SUITE_P(Faults, FailedBatch, testing::ValuesIn(kBatchFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Wherever the fault comes, the batch is reported failed, every key reads as before it, and it counts once.
TEST_P(FailedBatch, LeavesEveryKeyAsBefore) {
    eng::MemoryStore store;
    writeBefore(store);
    const int failFrom = GetParam().failFrom;
    int step = 0;
    // Call it before each step; it counts the step and turns the fault on from failFrom onward.
    // With failFrom 3, steps 1 and 2 let the BALANCE and LEVEL writes through, and step 3 makes
    // the delete of AVISO fail.
    auto next = [&] { store.failWrites(++step >= failFrom); };
    // Step 0 comes before the callback, so next() cannot cover it; for the other rows this leaves
    // the fault off while the batch starts.
    store.failWrites(failFrom == 0);
    eng::log::Capture capture;
    eng::BatchResult result = store.batch([&] {
        next();
        store.setLong("BALANCE", 8500);
        next();
        store.setString("LEVEL", "8");
        next();
        store.deleteKey("AVISO");
        next();
        store.setLong("OWED_COINS", 350);
        // Step 5, after the last write: with failFrom 5 all four writes succeed and the fault
        // meets the commit.
        next();
    });
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("write failure injected"), std::string::npos) << result.error;
    expectBefore(store);
    EXPECT_EQ(store.failures(), 1) << "later writes of a doomed batch are not tried";
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("batch rolled back"), std::string::npos) << capture.lines()[0];
    store.failWrites(false);
    EXPECT_TRUE(store.batch([&] { writeBatch(store); }).ok());
    expectAfter(store);
}

// A full disk, made with the file-size limit: the commit cannot write its pages.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error the store can handle, so it is set before the limit is
        // lowered.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. An unprivileged process may raise that again up to the
        // hard limit, which the destructor relies on.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Limit first, signal handler second, so the default action is not back in force while the
        // low limit still applies. Both are process-wide, so keep the object's scope short.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(ProfileFile, BatchThatCannotBeWrittenLeavesMemoryAndFileAsBefore) {
    auto store = openProfile(dir);
    writeBefore(*store);
    eng::BatchResult result{""};
    {
        const auto used = testing_support::readFile(path).size() + testing_support::readFile(path + "-wal").size();
        // The limit holds for each file, not for their sum. Set one page above both sizes
        // together, it leaves room for small writes, but the 200,000-byte string in the batch is
        // far too much for this small profile.
        FileSizeLimit full(used + 4096);
        result = store->batch([&] {
            writeBatch(*store);
            store->setString("FREQ_1", std::string(200'000, 'w'));
        });
    }
    EXPECT_NE(result.error.find("batch commit failed"), std::string::npos) << result.error;
    EXPECT_EQ(store->failures(), 1);
    EXPECT_FALSE(store->hasKey("FREQ_1"));
    expectBefore(*store);
    store->setInt("LEVEL", 9);
    EXPECT_EQ(store->failures(), 1) << "the file takes writes again once there is room";
    // Closes the file, since it cannot be opened again while held.
    store.reset();
    auto reopened = openProfile(dir);
    EXPECT_EQ(reopened->getInt("LEVEL"), 9);
    EXPECT_EQ(reopened->getLong("BALANCE"), 5000);
    EXPECT_FALSE(reopened->hasKey("OWED_COINS"));
}

} // namespace
