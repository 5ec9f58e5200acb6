// Settings: defaults, settings.ini and environment overrides, refused lines, the masked password and the
// settings document kept in step with the table.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/settings.h"
#include "tests/support/temp_dir.h"

using eng::Environment;
using eng::Settings;
using eng::SettingsLoad;

namespace {

// Settings text and a map of variables go through parseSettings, and both the resulting values and
// the warnings are checked. Tables drive the accepted and the refused inputs, while
// describeSettings turns a whole Settings into text so that two can be compared at once. The later
// tests go through loadSettings with a temporary folder and a log capture, and the last compares
// the key list with the settings document. The password is followed through all outputs, as it may
// reach the settings but not the dump, the warnings or the log.
const std::string kPassword = "Q7wErTy9uIoP3aSdF5gHjK1lZxCvBn02"; // 32 letters and digits, made up

// Puts each warning on its own line, for failure messages and for searching all warnings at once.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(Settings, NoFileAndNoEnvironmentGivesTheDefaults) {
    SettingsLoad load = eng::parseSettings("", {});
    EXPECT_TRUE(load.warnings.empty()) << joined(load.warnings);
    // One comparison covers the settings the dump shows. The dump hides the password's value, so
    // that is checked by itself below.
    EXPECT_EQ(eng::describeSettings(load.settings), eng::describeSettings(Settings{}));
    EXPECT_EQ(load.settings.backendUrl, "http://127.0.0.1:8765/app/quorvale/");
    EXPECT_EQ(load.settings.backendPassword, "");
}

// Every default must pass its own check, or writing it into settings.ini would be refused.
TEST(Settings, EveryDefaultPassesItsOwnCheck) {
    std::string file = eng::describeSettings(Settings{});
    // The dump prints a marker for an empty value, and read back it would count as the value
    // itself. 7 is the marker's length. Only the first marker is replaced, and if the dump had
    // none, find would give npos and replace would throw.
    file.replace(file.find("<empty>"), 7, "");
    SettingsLoad load = eng::parseSettings(file, {});
    EXPECT_TRUE(load.warnings.empty()) << joined(load.warnings);
    EXPECT_EQ(eng::describeSettings(load.settings), eng::describeSettings(Settings{}));
}

// One accepted input with the one setting to look at. The member pointer picks that setting, so a
// single test body serves all rows; its type limits rows to string settings.
struct Source {
    const char* name;
    const char* file;
    Environment env;
    std::string Settings::*field;
    const char* expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Source.
// Failure output then shows the row's name instead of its raw bytes.
void PrintTo(const Source& row, std::ostream* out) { *out << row.name; }

// Rules kept by the rows: a variable with a value beats the file (1234567 becomes 7654321), an
// empty one leaves the file's value (chime stays), and variable names need the prefix and
// capitals. A line is split at its first "=", so "a?b=c#d" comes through whole, and of two lines
// for one key the later counts.
const Source kSources[] = {
    {"FileValue",
     "backend_url = https://api.lumaspire.example/app/quorvale/\n",
     {},
     &Settings::backendUrl,
     "https://api.lumaspire.example/app/quorvale/"},
    {"LoopbackHttp",
     "backend_url = http://127.4.5.6:81/app/quorvale/\n",
     {},
     &Settings::backendUrl,
     "http://127.4.5.6:81/app/quorvale/"},
    {"LoopbackHttpIpv6",
     "backend_url = http://[::1]:81/app/quorvale/\n",
     {},
     &Settings::backendUrl,
     "http://[::1]:81/app/quorvale/"},
    {"EnvironmentBeatsFile",
     "ad_game_id = 1234567\n",
     {{"LUMASPIRE_AD_GAME_ID", "7654321"}},
     &Settings::adGameId,
     "7654321"},
    {"EnvironmentWithoutFile",
     "",
     {{"LUMASPIRE_SUPPORT_MAIL", "help@lumaspire.example"}},
     &Settings::supportMail,
     "help@lumaspire.example"},
    {"EmptyVariableDoesNotOverride",
     "hourly_sound = chime\n",
     {{"LUMASPIRE_HOURLY_SOUND", ""}},
     &Settings::hourlySound,
     "chime"},
    {"OtherVariablesIgnored",
     "",
     {{"HOURLY_SOUND", "x"}, {"LUMASPIRE_hourly_sound", "y"}},
     &Settings::hourlySound,
     "reminder_hourly"},
    {"SpacesTabsAndCrlf",
     "  \tterms_url\t=   https://lumaspire.example/t  \r\n",
     {},
     &Settings::termsUrl,
     "https://lumaspire.example/t"},
    {"LastLineWins", "daily_sound = a\ndaily_sound = b\n", {}, &Settings::dailySound, "b"},
    {"EqualsAndHashInValue",
     "share_info_page = https://lumaspire.example/a?b=c#d\n",
     {},
     &Settings::shareInfoPage,
     "https://lumaspire.example/a?b=c#d"},
    {"NoNewlineAtEnd", "push_app_id = 0f1e2d3c", {}, &Settings::pushAppId, "0f1e2d3c"},
    {"EmptyValueWhereAllowed", "push_app_id =\n", {{"LUMASPIRE_PUSH_APP_ID", ""}}, &Settings::pushAppId, ""},
};

// Has no state of its own; it only ties the row type to the parameterised test.
class SettingsSource : public testing::TestWithParam<Source> {};

// The row's name becomes part of the test's name, so it must be unique in the table and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Sources, SettingsSource, testing::ValuesIn(kSources),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SettingsSource, GivesTheExpectedValue) {
    SettingsLoad load = eng::parseSettings(GetParam().file, GetParam().env);
    // Member access binds tighter than ".*", so this reads the member that the row's field points
    // to.
    EXPECT_EQ(load.settings.*GetParam().field, GetParam().expected);
    // Accepted input must also be silent, including rows whose variables are ignored or empty.
    EXPECT_TRUE(load.warnings.empty()) << joined(load.warnings);
}

// The warning is searched for as a part of the real one, so a row may give just the words that
// matter to it.
struct BadLine {
    const char* line;
    const char* warning;
};

// Each sits on line 3 between two good lines; it must be skipped with a warning and change nothing.
const BadLine kBadLines[] = {
    {"just some words", "line 3: no \"=\", line ignored"},
    {"backend_pasword = x", "line 3: unknown setting \"backend_pasword\" ignored"},
    {"BACKEND_URL = http://h/app/quorvale/", "unknown setting \"BACKEND_URL\""},
    {"= value", "unknown setting \"\""},
    {"backend_url = https://h/api/",
     "line 3: backend_url refused, must be an https address (http only to 127.x.x.x or [::1]) ending in "
     "/app/quorvale/"},
    // Plain http would carry the password in clear: only to this machine.
    {"backend_url = http://api.lumaspire.example/app/quorvale/", "backend_url refused"},
    {"backend_url = http://10.0.0.1/app/quorvale/", "backend_url refused"},
    {"backend_url = http://127.0.0.1.example/app/quorvale/", "backend_url refused"},
    {"backend_url = http://127.0.0.256/app/quorvale/", "backend_url refused"},
    {"backend_url = http://[::2]/app/quorvale/", "backend_url refused"},
    {"backend_url = ftp://h/app/quorvale/", "backend_url refused"},
    {"backend_url = http:///app/quorvale/", "backend_url refused"},
    {"terms_url = lumaspire.example/terms", "terms_url refused, must be an http or https address"},
    {"ad_game_id = 123456", "ad_game_id refused, must be 7 digits (\"123456\")"},
    {"ad_game_id = 12345a7", "ad_game_id refused"},
    {"hourly_channel_id = 1234", "hourly_channel_id refused, must be 36 characters"},
    {"support_mail = nobody", "support_mail refused, must be a mail address"},
    {"app_id =", "app_id refused, must not be empty"},
};

TEST(Settings, BadLinesAreSkippedWithAWarningNamingTheLine) {
    for (const BadLine& bad : kBadLines) {
        SCOPED_TRACE(bad.line);
        std::string file = std::string("# settings\nhourly_sound = first\n") + bad.line + "\ndaily_sound = last\n";
        SettingsLoad load = eng::parseSettings(file, {});
        ASSERT_EQ(load.warnings.size(), 1u) << joined(load.warnings);
        EXPECT_NE(load.warnings[0].find(bad.warning), std::string::npos) << load.warnings[0];
        // Defaults plus the two good values. Comparing the full dumps also catches a bad line that
        // changed some other setting.
        Settings want;
        want.hourlySound = "first";
        want.dailySound = "last";
        EXPECT_EQ(eng::describeSettings(load.settings), eng::describeSettings(want));
    }
}

TEST(Settings, RefusedVariableKeepsTheFileValueAndNamesTheVariable) {
    // "12" is not 7 digits, so the variable is refused. The setting must then keep the file's
    // value and not fall back to the default.
    SettingsLoad load = eng::parseSettings("ad_game_id = 1234567\n", {{"LUMASPIRE_AD_GAME_ID", "12"}});
    EXPECT_EQ(load.settings.adGameId, "1234567");
    ASSERT_EQ(load.warnings.size(), 1u);
    EXPECT_NE(load.warnings[0].find("LUMASPIRE_AD_GAME_ID: ad_game_id refused"), std::string::npos) << load.warnings[0];
}

TEST(Settings, PasswordIsTakenButNeverShown) {
    SettingsLoad fromFile = eng::parseSettings("backend_password = " + kPassword + "\n", {});
    EXPECT_EQ(fromFile.settings.backendPassword, kPassword);
    std::string dump = eng::describeSettings(fromFile.settings);
    EXPECT_EQ(dump.find(kPassword), std::string::npos);
    EXPECT_NE(dump.find("backend_password = <set, hidden>"), std::string::npos) << dump;

    // One character short in the file and one too many in the variable: 31 and 33 where 32 are
    // needed. Both sources are refused, which gives two warnings and leaves the password empty.
    std::string tooShort = kPassword.substr(1);
    SettingsLoad refused =
        eng::parseSettings("backend_password = " + tooShort + "\n", {{"LUMASPIRE_BACKEND_PASSWORD", kPassword + "!"}});
    EXPECT_EQ(refused.settings.backendPassword, "");
    ASSERT_EQ(refused.warnings.size(), 2u);
    // The shortened text is also contained in the variable's value, so this one search covers both
    // refused passwords.
    EXPECT_EQ(joined(refused.warnings).find(tooShort), std::string::npos) << joined(refused.warnings);
}

TEST(Settings, LoaderReadsTheConfigFolderAndLogsNoSecret) {
    testing_support::TempDir dir{"lumaspire-settings"};
    testing_support::writeFile(dir.file(eng::kSettingsFileName), "backend_password = " + kPassword +
                                                                     "\nsocial_app_id = 42\nbackend_password: typo " +
                                                                     kPassword + "\n");
    // Opened before the load, so that the lines written during it are caught.
    eng::log::Capture capture;
    Settings settings = eng::loadSettings(dir.path());
    EXPECT_EQ(settings.backendPassword, kPassword);
    EXPECT_EQ(settings.socialAppId, "42");
    EXPECT_TRUE(capture.contains("line 3: no \"=\""));
    EXPECT_FALSE(capture.contains(kPassword));
}

TEST(Settings, MissingFileIsFine) {
    testing_support::TempDir dir{"lumaspire-settings"};
    eng::log::Capture capture;
    Settings settings = eng::loadSettings(dir.path());
    // The folder is empty, so a default must come back, and the log says why.
    EXPECT_EQ(settings.internetCheckUrl, Settings{}.internetCheckUrl);
    EXPECT_TRUE(capture.contains("no settings file"));
}

// docs/SETTINGS.md is the operator's list; a setting missing there cannot be found by anyone.
TEST(Settings, DocumentNamesEveryKeyAndVariable) {
    // The path is relative, so the result depends on the folder the tests are started from; the
    // assert's message says so.
    std::string doc = testing_support::readFile("docs/SETTINGS.md");
    ASSERT_FALSE(doc.empty()) << "run from the source folder";
    // Keys come from the code's own list, so a newly added setting is checked without a change
    // here.
    for (const std::string& key : eng::settingKeys()) {
        // The backticks are part of the search. Without them "app_id" would be found inside
        // "push_app_id" or "social_app_id" and its own missing entry would go unnoticed.
        EXPECT_NE(doc.find("`" + key + "`"), std::string::npos) << key;
        EXPECT_NE(doc.find("`" + eng::settingVariable(key) + "`"), std::string::npos) << key;
    }
}

} // namespace
