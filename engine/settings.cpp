// The settings table (key, field, check) and the settings.ini reader built on it.
#include "engine/settings.h"

#include "engine/log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {
namespace {

// ---- Checks: each returns nullptr for a good value, else what a good one looks like ----------------------

bool isWebAddress(std::string_view v) {
    for (std::string_view scheme : {"http://", "https://"})
        if (v.starts_with(scheme) && v.size() > scheme.size() && v[scheme.size()] != '/') return true;
    return false;
}

const char* webAddress(std::string_view v) { return isWebAddress(v) ? nullptr : "must be an http or https address"; }

bool isByte(std::string_view part) {
    // The order of the tests matters: std::stoi throws on an empty or non-numeric string, and
    // three digits at most keep it in range. Leading zeros pass, so "007" counts as 7.
    return !part.empty() && part.size() <= 3 &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           std::stoi(std::string(part)) <= 255;
}

// 127.0.0.0/8 or [::1]: the only hosts a password may travel to over plain http.
bool isLoopbackHost(std::string_view hostAndRest) {
    if (hostAndRest.starts_with("[::1]"))
        return hostAndRest.size() == 5 || hostAndRest[5] == ':' || hostAndRest[5] == '/';
    std::string_view host = hostAndRest.substr(0, hostAndRest.find_first_of(":/"));
    int parts = 0;
    for (size_t start = 0; start <= host.size(); ++parts) {
        size_t dot = std::min(host.find('.', start), host.size());
        if (!isByte(host.substr(start, dot - start))) return false;
        if (parts == 0 && host.substr(start, dot - start) != "127") return false;
        start = dot + 1;
    }
    return parts == 4;
}

const char* backendAddress(std::string_view v) {
    const bool secure = v.starts_with("https://") && isWebAddress(v);
    const bool loopback = v.starts_with("http://") && isWebAddress(v) && isLoopbackHost(v.substr(7));
    // The closing slash is required because the endpoint name is appended directly to this
    // address.
    return (secure || loopback) && v.ends_with("/app/quorvale/")
               ? nullptr
               : "must be an https address (http only to 127.x.x.x or [::1]) ending in /app/quorvale/";
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetterOrDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool allOf(std::string_view v, bool (*test)(char)) { return std::all_of(v.begin(), v.end(), test); }

const char* password(std::string_view v) {
    // Empty must pass because it is the default and means that no password is set.
    return v.empty() || (v.size() == 32 && allOf(v, isLetterOrDigit)) ? nullptr : "must be 32 letters and digits";
}

const char* mailAddress(std::string_view v) {
    std::size_t at = v.find('@');
    // Asks only for text on both sides of the first '@' and no space or tab: "a@b" passes, "@b"
    // and "a@" do not.
    bool ok = at != std::string_view::npos && at > 0 && at + 1 < v.size() && v.find_first_of(" \t") == v.npos;
    return ok ? nullptr : "must be a mail address";
}

// Only the length is checked, not the form of the id; empty stands for no channel set.
const char* channelId(std::string_view v) { return v.empty() || v.size() == 36 ? nullptr : "must be 36 characters"; }

const char* adGameId(std::string_view v) {
    return v.empty() || (v.size() == 7 && allOf(v, isDigit)) ? nullptr : "must be 7 digits";
}

const char* notEmpty(std::string_view v) { return v.empty() ? "must not be empty" : nullptr; }

const char* anyText(std::string_view) { return nullptr; }

const char* onOrOff(std::string_view v) { return v == "on" || v == "off" ? nullptr : "must be on or off"; }

// ---- The table --------------------------------------------------------------------------------------------

struct SettingInfo {
    const char* key;
    // A pointer to member, so one row serves whichever Settings object it is applied to, as in
    // `settings.*info.field`.
    std::string Settings::*field;
    const char* (*check)(std::string_view value);
    // Keeps the value out of the warnings made by apply and out of the text of describeSettings.
    // Set it on each row whose value must not be shown.
    bool secret = false;
};

// A new field of Settings needs a row here; without one its key is reported as unknown, its
// environment variable is not read and describeSettings leaves it out. The row order is also the
// order of settingKeys and describeSettings.
const SettingInfo kSettings[] = {
    {"backend_url", &Settings::backendUrl, backendAddress},
    {"backend_password", &Settings::backendPassword, password, true},
    {"internet_check_url", &Settings::internetCheckUrl, webAddress},
    {"app_id", &Settings::appId, notEmpty},
    {"store_page_prefix", &Settings::storePagePrefix, webAddress},
    {"product_store_page", &Settings::productStorePage, webAddress},
    {"social_page", &Settings::socialPage, webAddress},
    {"support_mail", &Settings::supportMail, mailAddress},
    {"share_info_page", &Settings::shareInfoPage, webAddress},
    {"terms_url", &Settings::termsUrl, webAddress},
    {"privacy_url", &Settings::privacyUrl, webAddress},
    {"push_app_id", &Settings::pushAppId, anyText},
    {"reminder_picture_host", &Settings::reminderPictureHost, webAddress},
    {"hourly_channel_id", &Settings::hourlyChannelId, channelId},
    {"daily_channel_id", &Settings::dailyChannelId, channelId},
    {"hourly_sound", &Settings::hourlySound, notEmpty},
    {"daily_sound", &Settings::dailySound, notEmpty},
    {"ad_game_id", &Settings::adGameId, adGameId},
    {"social_app_id", &Settings::socialAppId, anyText},
    {"social_picture_host", &Settings::socialPictureHost, webAddress},
    {"debug_log", &Settings::debugLog, onOrOff},
};

// Keys match exactly, including case. The pointer goes into the static table, so it stays valid;
// null means an unknown key.
const SettingInfo* findSetting(std::string_view key) {
    for (const SettingInfo& info : kSettings)
        if (key == info.key) return &info;
    return nullptr;
}

// ---- Reading ------------------------------------------------------------------------------------------

std::string_view trim(std::string_view text) {
    // '\r' is in the set because lines are split at '\n' alone, which leaves it at the end of each
    // line of a CRLF file.
    std::size_t first = text.find_first_not_of(" \t\r");
    if (first == text.npos) return {};
    // The result is a view into `text` and must not outlive it. The second search cannot fail,
    // since a character to keep was already found.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Stores `value` in its field when its check passes; otherwise a warning from `where`.
void apply(SettingsLoad& load, const SettingInfo& info, std::string_view value, const std::string& where) {
    // A refused value changes nothing in the settings, so a bad environment variable leaves the
    // file's value, or the default, in place.
    if (const char* why = info.check(value)) {
        std::string line = where + ": " + info.key + " refused, " + why;
        if (!info.secret) line += " (\"" + std::string(value) + "\")";
        load.warnings.push_back(line + "; kept " +
                                (info.secret ? "the earlier value" : "\"" + load.settings.*info.field + "\""));
        return;
    }
    // Each accepted value overwrites the one before, so when a key appears twice in the file the
    // last good value wins.
    load.settings.*info.field = std::string(value);
}

void readLine(SettingsLoad& load, std::string_view line, int number) {
    std::string where = std::string(kSettingsFileName) + " line " + std::to_string(number);
    line = trim(line);
    // Only a whole line can be a comment: in "debug_log = on # note" the value is "on # note",
    // which is refused.
    if (line.empty() || line.front() == '#') return;
    // Splitting at the first "=" lets the value hold more of them: "app_id = a=b" stores "a=b".
    std::size_t eq = line.find('=');
    if (eq == line.npos) return load.warnings.push_back(where + ": no \"=\", line ignored");
    std::string_view key = trim(line.substr(0, eq));
    const SettingInfo* info = findSetting(key);
    // The warning gives the key but not the value, so a password under a mistyped key does not
    // show up in it.
    if (!info) return load.warnings.push_back(where + ": unknown setting \"" + std::string(key) + "\" ignored");
    // With nothing after the "=", substr gives an empty view. "ad_game_id =" therefore clears that
    // setting, while "app_id =" is refused.
    apply(load, *info, trim(line.substr(eq + 1)), where);
}

void readLines(SettingsLoad& load, std::string_view text) {
    int number = 0;
    while (!text.empty()) {
        std::size_t end = std::min(text.find('\n'), text.size());
        readLine(load, text.substr(0, end), ++number);
        // Without a final newline, end + 1 would pass the end of the text, and remove_prefix is
        // undefined beyond the size; hence the clamp.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

void readEnvironment(SettingsLoad& load, const Environment& env) {
    // Walks the table and not the environment, so a variable with the right prefix but an unknown
    // key passes without a warning.
    for (const SettingInfo& info : kSettings) {
        std::string name = settingVariable(info.key);
        auto it = env.find(name);
        // An empty variable counts as unset, so it cannot clear a value from the file. Unlike file
        // values, these are not trimmed: " on" is refused for debug_log.
        if (it != env.end() && !it->second.empty()) apply(load, info, it->second, name);
    }
}

// The whole file, or empty when it is missing or unreadable (a warning then).
std::string fileText(const std::string& path) {
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined counts as missing.
    if (!std::filesystem::exists(path, error)) {
        log::info("no settings file \"" + path + "\": defaults used");
        return "";
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::warn("settings file \"" + path + "\" cannot be read: defaults used");
        return "";
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

SettingsLoad parseSettings(std::string_view fileText, const Environment& env) {
    SettingsLoad load;
    // The file must be read first, as the later value wins. Both steps start from the defaults in
    // the initialisers of Settings.
    readLines(load, fileText);
    readEnvironment(load, env);
    return load;
}

std::vector<std::string> settingKeys() {
    std::vector<std::string> keys;
    for (const SettingInfo& info : kSettings) keys.emplace_back(info.key);
    return keys;
}

std::string settingVariable(std::string_view key) {
    std::string name = "LUMASPIRE_";
    // Converts a to z only and independently of the locale; other characters stay, so "ad_game_id"
    // becomes "LUMASPIRE_AD_GAME_ID".
    for (char c : key) name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return name;
}

std::string describeSettings(const Settings& settings) {
    std::string out;
    for (const SettingInfo& info : kSettings) {
        const std::string& value = settings.*info.field;
        out += std::string(info.key) + " = ";
        out += info.secret ? (value.empty() ? "<empty>" : "<set, hidden>") : value;
        out += "\n";
    }
    return out;
}

Settings loadSettings(const std::string& configFolder) {
    std::string path = configFolder + "/" + kSettingsFileName;
    SettingsLoad load = parseSettings(fileText(path), currentEnvironment());
    for (const std::string& warning : load.warnings) log::warn("settings: " + warning);
    return load.settings;
}

} // namespace eng
