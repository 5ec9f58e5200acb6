// Settings of the installation: addresses and account ids of the back-end and the outside services, read
// from "settings.ini" in the config folder and then from LUMASPIRE_<KEY> environment variables. Every
// default lets the game start offline against a local back-end; docs/SETTINGS.md lists them all.
// No secret is built in: the back-end password defaults to empty and is masked wherever settings are shown.
#pragma once
#include "engine/environment.h"
#include "engine/platform.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr const char* kSettingsFileName = "settings.ini";

struct Settings {
    // Back-end: forms go to backendUrl + endpoint name, first field "PASW" = backendPassword.
    std::string backendUrl = "http://127.0.0.1:8765/app/quorvale/";
    std::string backendPassword; // secret: 32 letters and digits, never logged
    std::string internetCheckUrl = "http://127.0.0.1:8765/";

    // Store pages, maker's pages and support.
    std::string appId = kDefaultAppId;
    std::string storePagePrefix = "https://store.lumaspire.example/app/";
    std::string productStorePage = "https://store.lumaspire.example/app/com.lumaspire.game";
    std::string socialPage = "https://social.lumaspire.example/lumaspire";
    std::string supportMail = "support@lumaspire.example";
    std::string shareInfoPage = "https://lumaspire.example/";
    std::string termsUrl = "https://lumaspire.example/terms";
    std::string privacyUrl = "https://lumaspire.example/privacy";

    // Push service and the reminders to the player's own device.
    std::string pushAppId;
    std::string reminderPictureHost = "http://127.0.0.1:8765";
    std::string hourlyChannelId;
    std::string dailyChannelId;
    std::string hourlySound = "reminder_hourly";
    std::string dailySound = "reminder_daily";

    // Rewarded-video ads and the social network.
    std::string adGameId;
    std::string socialAppId;
    std::string socialPictureHost = "https://graph.social.example";

    // "on": the per-spin and per-frame diagnostic lines also go to the log file and standard error.
    std::string debugLog = "off";
};

struct SettingsLoad {
    Settings settings;
    std::vector<std::string> warnings; // lines ignored or values refused, each naming the line or variable
};

// The settings from the text of settings.ini, then from `env` (a non-empty LUMASPIRE_<KEY> wins over the
// file). Unknown keys, lines without "=" and refused values are skipped with a warning; a refused value keeps
// the earlier one. Warnings never hold a secret's value.
SettingsLoad parseSettings(std::string_view fileText, const Environment& env);

// The keys of settings.ini, in the order of the struct.
std::vector<std::string> settingKeys();
// "LUMASPIRE_" and the key in upper case.
std::string settingVariable(std::string_view key);
// One "key = value" line per setting; a secret shows only "<set, hidden>" or "<empty>".
std::string describeSettings(const Settings& settings);

// Reads <configFolder>/settings.ini (a missing file gives the defaults) and this process's environment, and
// logs every warning. Never fails: what cannot be read keeps its default.
Settings loadSettings(const std::string& configFolder);

} // namespace eng
