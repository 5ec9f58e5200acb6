// Where the game keeps its files: the data folder (profile, downloaded pictures, shared files) and the config
// folder (settings.ini, the device id), after the XDG base-directory rules, created on demand.
#pragma once
#include "engine/environment.h"

#include <string>
#include <string_view>

namespace eng {

inline constexpr const char* kAppFolderName = "lumaspire";

struct PathResult {
    std::string path;  // the folder; empty on failure
    std::string error; // why, naming the folder or the variables; empty on success
    bool ok() const { return error.empty(); }
};

// The data folder: `override` when not empty (the app's --data-dir; relative to the working folder), else
// $XDG_DATA_HOME/lumaspire, else $HOME/.local/share/lumaspire; created with its parents when missing. Fails
// when no variable gives an absolute path or the folder cannot be created.
PathResult dataFolder(const Environment& env, std::string_view override = {});
// The config folder: $XDG_CONFIG_HOME/lumaspire, else $HOME/.config/lumaspire; created as dataFolder.
PathResult configFolder(const Environment& env);
// Creates `path` and its parents when missing (the last one for the owner only). Fails when it cannot, or
// when `path` exists and is not a folder.
PathResult ensureFolder(const std::string& path);

} // namespace eng
