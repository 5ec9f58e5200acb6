// lumaspire: the game. Opens the profile and settings, builds the lobby scene and runs the frame loop in a
// window; with --headless or a script, and whenever there is no display, it runs headless.
//   lumaspire [--headless] [--seed S] [--data-dir D] [--frames N | --seconds S] [--frame-time T] [--script F]
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "backend/CONECT_BD.h"
#include "desktop/window.h"
#include "engine/desktop_services.h"
#include "engine/driver.h"
#include "engine/environment.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/script.h"
#include "engine/settings.h"
#include "engine/sqlite_store.h"
#include "engine/web_curl.h"
#include "engine/world.h"
#include "scenes/scenes.h"
#include "slots/machine_data.h"

namespace {

// A frame time outside these is a mistake (a typo, a unit slip), not a run anyone means.
constexpr double MIN_FRAME_TIME = 0.001;
constexpr double MAX_FRAME_TIME = 1.0;

struct Options {
    bool headless = false;
    uint64_t seed = 0;
    bool seeded = false;
    std::string dataDir;
    int64_t frames = -1;
    double seconds = -1;
    std::string secondsText;
    double frameTime = 1.0 / 60;
    bool frameTimeGiven = false;
    std::string script;
};

template <class T>
bool number(std::string_view text, T& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

// Parses argv; returns an error text, empty on success. Every number is bounded so the run it asks for fits.
std::string parse(int argc, char** argv, Options& o) {
    const std::string most = std::to_string(eng::kMaxRunFrames);
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--headless") {
            o.headless = true;
            continue;
        }
        if (a != "--seed" && a != "--data-dir" && a != "--frames" && a != "--seconds" && a != "--frame-time" &&
            a != "--script")
            return "bad argument " + eng::log::quote(a);
        if (i + 1 >= argc) return std::string(a) + " needs a value";
        std::string_view v = argv[++i];
        const std::string bad = std::string(a) + " " + eng::log::quote(v);
        if (a == "--seed") {
            if (!number(v, o.seed)) return bad + " is not a whole number";
            o.seeded = true;
        } else if (a == "--frames") {
            if (!number(v, o.frames) || o.frames < 0 || o.frames > eng::kMaxRunFrames)
                return bad + " is not a whole number from 0 to " + most;
        } else if (a == "--seconds") {
            if (!number(v, o.seconds) || o.seconds < 0) return bad + " is not a number of seconds";
            o.secondsText = bad;
        } else if (a == "--frame-time") {
            if (!number(v, o.frameTime) || o.frameTime < MIN_FRAME_TIME || o.frameTime > MAX_FRAME_TIME)
                return bad + " is not from 0.001 to 1 seconds";
            o.frameTimeGiven = true;
        } else if (a == "--data-dir") {
            o.dataDir = v;
        } else {
            o.script = v;
        }
    }
    if (o.frames < 0 && o.seconds >= 0 && eng::framesIn(o.seconds, o.frameTime) > eng::kMaxRunFrames)
        return o.secondsText + " is more than " + most + " frames";
    return "";
}

// The frames the run steps after its script; -1 when it runs until the game asks to quit.
int64_t runFrames(const Options& o) {
    if (o.frames >= 0) return o.frames;
    if (o.seconds >= 0) return eng::framesIn(o.seconds, o.frameTime);
    return -1;
}

// Reads and checks the whole script before anything opens; the script is empty when none is given.
std::string readScript(const Options& o, eng::ParsedScript& out) {
    if (o.script.empty()) return "";
    const std::string name = eng::log::quote(o.script);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(o.script, ec)) return "the script " + name + " is not a file";
    std::ifstream in(o.script, std::ios::binary);
    std::ostringstream text;
    if (!(in && text << in.rdbuf())) return "cannot read the script " + name;
    out = eng::parseScript(text.str(), o.frameTime, eng::kMaxRunFrames);
    if (!out.ok()) return "script " + name + ": " + out.error;
    if (out.frames + std::max<int64_t>(runFrames(o), 0) > eng::kMaxRunFrames)
        return "script " + name + " and the frames after it: more than " + std::to_string(eng::kMaxRunFrames) +
               " frames";
    return "";
}

// Headless frames follow one another as fast as they can: while transfers run, each frame's pump waits up to
// 1 ms for the network, so a back-end's replies arrive within the frames a script gives them.
class PacedWeb final : public eng::WebClient {
public:
    explicit PacedWeb(eng::CurlWeb& web) : web_(web) {}
    std::shared_ptr<eng::WebRequest> postForm(const std::string& url, const eng::FormFields& fields) override {
        return web_.postForm(url, fields);
    }
    std::shared_ptr<eng::WebRequest> getText(const std::string& url) override { return web_.getText(url); }
    std::shared_ptr<eng::WebRequest> getBytes(const std::string& url) override { return web_.getBytes(url); }
    void pump() override { web_.pump(std::chrono::milliseconds(1)); }

private:
    eng::CurlWeb& web_;
};

int fail(const std::string& text) {
    eng::log::error(text);
    return 1;
}

desktop::WindowOptions windowOptions(const Options& opt) {
    desktop::WindowOptions w;
    w.pictureRoot = std::string(LUMASPIRE_ASSETS) + "/pictures";
    if (opt.frameTimeGiven) w.fixedFrameTime = opt.frameTime;
    if (opt.seeded) w.seed = opt.seed;
    return w;
}

// The window loop until it closes or the game quits; with --frames or --seconds it stops there and says what
// a frame cost (process CPU and wall time).
int runWindow(desktop::Window& window, const Options& opt) {
    const std::clock_t cpu0 = std::clock();
    const auto wall0 = std::chrono::steady_clock::now();
    const int64_t limit = runFrames(opt);
    const long frames = window.run(limit);
    if (limit >= 0 && frames > 0) {
        const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        eng::log::info(std::to_string(frames) + " frames: " + std::to_string(cpu * 1000 / double(frames)) +
                       " ms CPU and " + std::to_string(wall * 1000 / double(frames)) + " ms wall a frame");
    }
    return 0;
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
    eng::ParsedScript script;
    if (std::string e = readScript(opt, script); !e.empty()) return fail(e);
    auto data = eng::dataFolder(env, opt.dataDir);
    if (!data.ok()) return fail(data.error);
    auto config = eng::configFolder(env);
    if (!config.ok()) return fail(config.error);
    if (!eng::log::openFile(data.path + "/lumaspire.log")) eng::log::warn("cannot open the log file in " + data.path);

    auto opened = eng::openSqliteStore(data.path + "/" + eng::kProfileFileName);
    if (!opened.store) return fail(opened.error);
    const eng::Settings settings = eng::loadSettings(config.path);
    eng::log::setDebug(settings.debugLog == "on");
    eng::DesktopServices desktopServices(data.path, config.path, settings);
    PacedWeb web(desktopServices.web);

    const bool windowed = !opt.headless && opt.script.empty() && desktop::displayAvailable();
    if (!opt.headless && !windowed) {
        eng::log::info(opt.script.empty() ? "no display: running headless" : "a script runs headless");
        if (opt.frames < 0 && opt.seconds < 0 && opt.script.empty()) opt.seconds = 10;
    }

    // Machine records are checked before anything can play them.
    if (auto machines = slots::loadBuiltInMachines(); !machines.ok) return fail(machines.error);

    // Before the world: the scene's music sources play on it.
    std::unique_ptr<desktop::Sound> desktopSound;
    if (windowed) desktopSound = std::make_unique<desktop::Sound>(LUMASPIRE_ASSETS);

    eng::World world;
    if (opt.seeded) world.random().reseed(opt.seed);
    desktopServices.attach(world, *opened.store, web);

    std::unique_ptr<desktop::Window> window;
    if (windowed) {
        std::string error;
        window = desktop::Window::open(world, windowOptions(opt), desktopSound.get(), &error);
        if (!window) return fail("cannot open the window (" + error + "); --headless runs without one");
    }

    // The game opens on the start scene, which loads the lobby; the profile starts with the lobby's "SERVER".
    scenes::registerScenes(world);
    world.build([&] { scenes::buildStartScene(world); });
    // A profile that cannot be trusted stops the game (the link has logged why) and asks it to quit.
    auto stopped = [&] {
        auto* link = world.findComponent<CONECT_BD>("SERVER");
        return link && link->startupFailed();
    };

    if (window) return runWindow(*window, opt);

    eng::Driver driver(world, opt.frameTime);
    if (!opt.script.empty()) {
        auto r = eng::runScript(driver, script);
        if (!r.ok) return fail("script " + eng::log::quote(opt.script) + ": " + r.error);
    }
    if (const int64_t n = runFrames(opt); n >= 0) {
        for (int64_t i = 0; i < n && !desktopServices.platform.quitRequested(); ++i) driver.frames(1);
    } else if (opt.script.empty()) {
        // Headless without a limit: run until the game asks to quit.
        while (!desktopServices.platform.quitRequested()) driver.frames(1);
    }
    return stopped() ? 1 : 0;
}
