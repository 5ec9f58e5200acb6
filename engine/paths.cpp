// Resolving and creating the data and config folders.
#include "engine/paths.h"

#include "engine/log.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace eng {
namespace {

// Normal form without a trailing separator, so callers can append "/name".
std::string clean(const fs::path& path) {
    fs::path normal = path.lexically_normal();
    if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
    return normal.string();
}

// The variable's value when it is an absolute path; an empty or relative one does not count (as the XDG
// rules ask), a relative one is logged.
std::string absoluteVariable(const Environment& env, const std::string& name) {
    auto it = env.find(name);
    if (it == env.end() || it->second.empty()) return "";
    if (fs::path(it->second).is_absolute()) return it->second;
    log::warn(name + " \"" + it->second + "\" is not an absolute path: ignored");
    return "";
}

// $<xdgVariable>/lumaspire, else $HOME/<homeFallback>/lumaspire, created.
PathResult xdgFolder(const Environment& env, const std::string& xdgVariable, const char* homeFallback) {
    std::string base = absoluteVariable(env, xdgVariable);
    if (base.empty()) {
        std::string home = absoluteVariable(env, "HOME");
        if (home.empty()) return {"", "no folder: neither " + xdgVariable + " nor HOME is an absolute path"};
        base = (fs::path(home) / homeFallback).string();
    }
    return ensureFolder(clean(fs::path(base) / kAppFolderName));
}

} // namespace

PathResult ensureFolder(const std::string& path) {
    std::error_code error;
    bool created = fs::create_directories(path, error);
    if (error) return {"", "cannot create folder \"" + path + "\": " + error.message()};
    if (!fs::is_directory(path, error)) return {"", "\"" + path + "\" is not a folder"};
    if (created) fs::permissions(path, fs::perms::owner_all, error);
    return {path, ""};
}

PathResult dataFolder(const Environment& env, std::string_view override) {
    if (override.empty()) return xdgFolder(env, "XDG_DATA_HOME", ".local/share");
    std::error_code error;
    fs::path absolute = fs::absolute(fs::path(override), error);
    if (error) return {"", "data folder \"" + std::string(override) + "\": " + error.message()};
    return ensureFolder(clean(absolute));
}

PathResult configFolder(const Environment& env) { return xdgFolder(env, "XDG_CONFIG_HOME", ".config"); }

} // namespace eng
