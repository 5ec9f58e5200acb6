// Data and config folders: the XDG variables, their HOME fallbacks, the data-folder override, and creation.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log.h"
#include "engine/paths.h"
#include "tests/support/temp_dir.h"

using eng::Environment;

namespace {

struct FolderCase {
    const char* name;
    Environment env; // "@" stands for the temporary folder
    // Used for the data folder only; configFolder() takes no override.
    const char* override;
    bool config;
    const char* expected; // under the temporary folder; empty: an error
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FolderCase. It shows the case name instead of raw bytes.
void PrintTo(const FolderCase& row, std::ostream* out) { *out << row.name; }

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
const FolderCase kCases[] = {
    {"DataFromXdg", {{"XDG_DATA_HOME", "@/xdg"}, {"HOME", "@/home"}}, "", false, "/xdg/lumaspire"},
    {"DataFromHome", {{"HOME", "@/home"}}, "", false, "/home/.local/share/lumaspire"},
    {"DataEmptyXdgFallsBack", {{"XDG_DATA_HOME", ""}, {"HOME", "@/home"}}, "", false, "/home/.local/share/lumaspire"},
    {"DataRelativeXdgIgnored",
     {{"XDG_DATA_HOME", "rel/xdg"}, {"HOME", "@/home"}},
     "",
     false,
     "/home/.local/share/lumaspire"},
    {"DataTrailingSlash", {{"XDG_DATA_HOME", "@/xdg/"}}, "", false, "/xdg/lumaspire"},
    {"DataOverrideWins", {{"XDG_DATA_HOME", "@/xdg"}}, "@/custom/data/", false, "/custom/data"},
    {"DataNoVariables", {}, "", false, ""},
    {"DataRelativeHome", {{"HOME", "home"}}, "", false, ""},
    {"ConfigFromXdg", {{"XDG_CONFIG_HOME", "@/cfg"}, {"XDG_DATA_HOME", "@/xdg"}}, "", true, "/cfg/lumaspire"},
    {"ConfigFromHome", {{"HOME", "@/home"}, {"XDG_DATA_HOME", "@/xdg"}}, "", true, "/home/.config/lumaspire"},
    {"ConfigNoVariables", {}, "", true, ""},
};

// Replaces every "@", so "@/xdg" with root "/tmp/t" becomes "/tmp/t/xdg". The search starts again
// from the front each time, so root itself must not contain "@".
std::string placed(std::string text, const std::string& root) {
    for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, root);
    return text;
}

class Folders : public testing::TestWithParam<FolderCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, Folders, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(Folders, ResolveAndAreCreated) {
    testing_support::TempDir dir{"lumaspire-paths"};
    Environment env;
    // A relative value has no "@" and stays relative, which is what those rows test.
    for (const auto& [name, value] : GetParam().env) env[name] = placed(value, dir.path());
    eng::log::Capture quiet;
    eng::PathResult result =
        GetParam().config ? eng::configFolder(env) : eng::dataFolder(env, placed(GetParam().override, dir.path()));
    if (*GetParam().expected == '\0') {
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.path.empty());
        // Missing and relative HOME must both produce a message that names the variable.
        EXPECT_NE(result.error.find("HOME"), std::string::npos) << result.error;
        return;
    }
    ASSERT_TRUE(result.ok()) << result.error;
    // An exact comparison, so "@/custom/data/" has to come back without its final slash.
    EXPECT_EQ(result.path, dir.path() + GetParam().expected);
    EXPECT_TRUE(std::filesystem::is_directory(result.path));
}

// The parameterised cases register under "Cases/Folders", so plain tests can use the suite name
// Folders without a fixture conflict.
TEST(Folders, AFileInTheWayIsAnErrorNamingIt) {
    testing_support::TempDir dir{"lumaspire-paths"};
    testing_support::writeFile(dir.file("taken"), "not a folder");
    // With an empty environment the override is the only source, and its path is a regular file.
    eng::PathResult result = eng::dataFolder({}, dir.file("taken"));
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(dir.file("taken")), std::string::npos) << result.error;
}

TEST(Folders, ExistingFolderIsKept) {
    testing_support::TempDir dir{"lumaspire-paths"};
    // The marker file would be lost if an existing folder were emptied or created afresh.
    testing_support::writeFile(dir.file("profile.db"), "x");
    eng::PathResult result = eng::ensureFolder(dir.path());
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(testing_support::readFile(dir.file("profile.db")), "x");
}

} // namespace
