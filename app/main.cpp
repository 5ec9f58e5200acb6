// lumaspire: the game. Opens the profile and settings, builds the lobby scene and runs the frame loop.
// Until the desktop front end exists, and whenever there is no display, it runs headless.
//   lumaspire [--headless] [--seed S] [--data-dir D] [--frames N | --seconds S] [--frame-time T] [--script F]
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "backend/CONECT_BD.h"
#include "engine/driver.h"
#include "engine/environment.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/platform.h"
#include "engine/script.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "engine/sqlite_store.h"
#include "engine/web_curl.h"
#include "engine/world.h"
#include "scenes/scenes.h"
#include "slots/machine_data.h"

namespace {

struct Options {
    bool headless = false;
    uint64_t seed = 0;
    bool seeded = false;
    std::string dataDir;
    long frames = -1;
    double seconds = -1;
    double frameTime = 1.0 / 60;
    std::string script;
};

template <class T>
bool number(std::string_view text, T& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Parses argv; returns an error text, empty on success.
std::string parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--seed" && value(v) && number(v, o.seed))
            o.seeded = true;
        else if (a == "--data-dir" && value(v))
            o.dataDir = v;
        else if (a == "--frames" && value(v) && number(v, o.frames) && o.frames >= 0) {
        } else if (a == "--seconds" && value(v) && number(v, o.seconds) && o.seconds >= 0) {
        } else if (a == "--frame-time" && value(v) && number(v, o.frameTime) && o.frameTime > 0) {
        } else if (a == "--script" && value(v))
            o.script = v;
        else
            return "bad argument \"" + std::string(a) + "\"";
    }
    return "";
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

int fail(const std::string& text) {
    eng::log::error(text);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    Options opt;
    if (std::string e = parse(argc, argv, opt); !e.empty()) {
        std::fprintf(stderr,
                     "lumaspire: %s\nusage: lumaspire [--headless] [--seed S] [--data-dir D] "
                     "[--frames N | --seconds S] [--frame-time T] [--script FILE]\n",
                     e.c_str());
        return 2;
    }
    const eng::Environment env = eng::currentEnvironment();
    auto data = eng::dataFolder(env, opt.dataDir);
    if (!data.ok()) return fail(data.error);
    auto config = eng::configFolder(env);
    if (!config.ok()) return fail(config.error);
    if (!eng::log::openFile(data.path + "/lumaspire.log")) eng::log::warn("cannot open the log file in " + data.path);

    auto opened = eng::openSqliteStore(data.path + "/" + eng::kProfileFileName);
    if (!opened.store) return fail(opened.error);
    const eng::Settings settings = eng::loadSettings(config.path);
    eng::DesktopPlatform platform(data.path, config.path, settings.appId);
    eng::SilentSoundPool sound;
    eng::CurlWeb web({}, data.path); // "file:///" reads stay inside the data folder

    if (!opt.headless) {
        const bool display = env.count("DISPLAY") || env.count("WAYLAND_DISPLAY");
        eng::log::info(display ? "the desktop front end is not built yet: running headless"
                               : "no display: running headless");
        if (opt.frames < 0 && opt.seconds < 0) opt.seconds = 10;
    }

    // Machine records are checked before anything can play them.
    if (auto machines = slots::loadBuiltInMachines(); !machines.ok) return fail(machines.error);

    eng::World world;
    if (opt.seeded) world.random().reseed(opt.seed);
    auto& services = world.services();
    services.store = opened.store.get();
    services.sound = &sound;
    services.platform = &platform;
    services.web = &web;
    services.settings = &settings;
    services.dataFolder = data.path;
    services.newMusicSource = [&] { return std::make_unique<eng::SilentMusicSource>(sound.files()); };

    scenes::buildLobbyScene(world);
    // The profile could not be trusted: the link has logged why; nothing may run on it.
    if (auto* link = world.findComponent<CONECT_BD>("SERVER"); link && link->startupFailed()) return 1;

    eng::Driver driver(world, opt.frameTime);
    if (!opt.script.empty()) {
        std::string text;
        if (!readFile(opt.script, text)) return fail("cannot read the script " + opt.script);
        auto r = eng::runScript(driver, text);
        if (!r.ok) return fail("script " + opt.script + ": " + r.error);
    }
    if (opt.frames >= 0)
        driver.frames(int(opt.frames));
    else if (opt.seconds >= 0)
        driver.advance(opt.seconds);
    else if (opt.script.empty()) {
        // Headless without a limit: run until the game asks to quit.
        while (!platform.quitRequested()) driver.frames(1);
    }
    return 0;
}
