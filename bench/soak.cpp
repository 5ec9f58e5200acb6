// lumaspire-soak: a long autoplay session on machine 9, played through the lobby the way the headless runner
// plays it, watching the two things a long session can break: the log file's size and the resident memory.
//   lumaspire-soak [--frames N] [--every N] [--seed S]
//
// The game runs as the app runs it headless: the real profile file and log in a temporary data folder (removed
// at the end), the real web client pointed at a loopback port that refuses every connection (the back-end
// cannot be reached), the offline social, push and ad services, a fixed frame time. A first run makes the
// profile; a returning player's profile then walks the lobby to machine 9, holds the spin button for autoplay
// and plays N frames (default one million), holding it again whenever autoplay has stopped and the machine is
// idle. Every `--every` frames (default 100,000) and at the end it prints the spins played, the log file's size,
// the resident memory (from /proc/self/statm) and the frames a second. Exit 1 when the run could not sit down,
// the log file passed its cap, or no spin was played.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "bench/returning_player.h"
#include "engine/desktop_services.h"
#include "engine/driver.h"
#include "engine/log.h"
#include "engine/script.h"
#include "engine/settings.h"
#include "engine/sqlite_store.h"
#include "engine/world.h"
#include "scenes/scenes.h"
#include "slots/MECANIC_SLOT.h"
#include "slots/machine_data.h"

namespace {

constexpr double FRAME = 1.0 / 60;
constexpr int MACHINE = 9;
// How long the machine may sit idle without autoplay before the player holds the spin button again, and how
// long a banner or card may hold it before the player presses the back key.
constexpr int IDLE_FRAMES = 600;
constexpr int HELD_FRAMES = 1800;
// The start scene loads the lobby, whose link writes the first-run profile, within these.
constexpr int FIRST_RUN_FRAMES = 30;

// The road of the headless runner's lobby test, to the second room and machine 9, then a hold for autoplay.
constexpr std::string_view ROAD = "wait 4\n"
                                  "swipe 720 1\n"
                                  "wait 2\n"
                                  "tap 09_MAQUINA(Clone)\n"
                                  "wait 5\n"
                                  "hold SLOT_BET_SPIN 1\n";

struct Options {
    int64_t frames = 1'000'000;
    int64_t every = 100'000;
    uint64_t seed = 9;
};

template <class T>
bool wholeNumber(std::string_view text, T& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Returns "" or what is wrong with the arguments.
std::string parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; i += 2) {
        const std::string_view a = argv[i];
        if (i + 1 >= argc) return std::string(a) + " needs a value";
        const std::string_view v = argv[i + 1];
        bool good = false;
        if (a == "--frames")
            good = wholeNumber(v, o.frames) && o.frames > 0 && o.frames <= eng::kMaxRunFrames;
        else if (a == "--every")
            good = wholeNumber(v, o.every) && o.every > 0;
        else if (a == "--seed")
            good = wholeNumber(v, o.seed);
        else
            return "bad argument " + eng::log::quote(a);
        if (!good) return std::string(a) + " " + eng::log::quote(v) + " is not a fitting whole number";
    }
    return "";
}

// A temporary folder with data/ and config/ below it, removed at the end.
struct SoakFolder {
    std::string root;
    SoakFolder() {
        char pattern[] = "/tmp/lumaspire-soak-XXXXXX";
        if (mkdtemp(pattern)) root = pattern;
        std::error_code ignored;
        std::filesystem::create_directories(data(), ignored);
        std::filesystem::create_directories(config(), ignored);
    }
    ~SoakFolder() {
        std::error_code ignored;
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
    }
    std::string data() const { return root + "/data"; }
    std::string config() const { return root + "/config"; }
    std::string log() const { return data() + "/lumaspire.log"; }
};

// A loopback port bound but never listening: every connection to it is refused at once, and no other program
// can take it while the soak runs. Port 0 when no socket could be had.
struct RefusingPort {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    RefusingPort() {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&at), size) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size) == 0)
            port = ntohs(at.sin_port);
    }
    ~RefusingPort() {
        if (fd >= 0) close(fd);
    }
};

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long fileBytes(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec ? 0 : long(size);
}

// A world on the game's services with the start scene built, as the app starts.
void startGame(eng::World& world, eng::DesktopServices& services, eng::Store& store, uint64_t seed) {
    world.random().reseed(seed);
    services.attach(world, store, services.web);
    scenes::registerScenes(world);
    world.build([&] { scenes::buildStartScene(world); });
}

// What the first run leaves, turned into a returning guest's profile who may play machine 9 for a long time,
// with coins for every spin of the run.
void makeMachine9Player(eng::Store& s) {
    makeReturningPlayer(s, 3);
    s.setInt("LEVEL", 40); // machine 9 opens at 40
    s.setInt("DENOM", 3);  // 1,000 coins a spin
    s.setLong("BALANCE", 100'000'000);
}

class Soak {
public:
    Soak(eng::World& world, eng::Driver& driver, const SoakFolder& folder)
        : world_(world), driver_(driver), folder_(folder) {}

    // Plays `frames` frames, printing a line every `every` frames. Returns false when a limit broke.
    bool play(const Options& o);

private:
    void keepAutoplay();
    void report(int64_t frame, double seconds);

    eng::World& world_;
    eng::Driver& driver_;
    const SoakFolder& folder_;
    int held_ = 0, idle_ = 0;
    int holds_ = 0, backs_ = 0;
    long maxLog_ = 0;
};

// What a player does when the machine stops playing by itself: a card left up (the rating card after the first
// mega win waits for an answer) is closed with the back key, and autoplay that ended is held on again.
void Soak::keepAutoplay() {
    const auto* slot = world_.findComponent<MECANIC_SLOT>("MAQ");
    held_ = slot && slot->MOSTRANDO_CARTEL && slot->ESTADO.GIROSFREE == -1 ? held_ + 1 : 0; // a free run holds it too
    idle_ = slot && !slot->AUTOPLAY && !slot->GIRANDO ? idle_ + 1 : 0;
    if (held_ >= HELD_FRAMES) {
        held_ = 0;
        ++backs_;
        driver_.back();
    }
    if (idle_ < IDLE_FRAMES) return;
    idle_ = 0;
    ++holds_;
    std::string error;
    if (!driver_.hold("SLOT_BET_SPIN", 1, &error)) std::printf("autoplay not held again: %s\n", error.c_str());
}

void Soak::report(int64_t frame, double seconds) {
    const eng::Store& s = *world_.services().store;
    const long log = fileBytes(folder_.log());
    maxLog_ = std::max(maxLog_, log);
    std::printf("frame %9lld  spins %7d  level %4d  log %8ld B (previous %8ld B)  rss %7ld kB  %8.0f frames/s\n",
                static_cast<long long>(frame), s.getInt("L_SPIN_9"), s.getInt("LEVEL"), log,
                fileBytes(folder_.log() + ".1"), residentKb(), seconds > 0 ? double(frame) / seconds : 0.0);
    std::fflush(stdout);
}

bool Soak::play(const Options& o) {
    const auto began = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
    const eng::Store& store = *world_.services().store;
    const int spinsBefore = store.getInt("L_SPIN_9");
    const long startRss = residentKb();
    long middleRss = startRss;
    report(0, 0);
    for (int64_t f = 1; f <= o.frames; ++f) {
        driver_.frames(1);
        keepAutoplay();
        if (f == o.frames / 2) middleRss = residentKb();
        if (f % o.every == 0 || f == o.frames) report(f, elapsed());
    }
    const double seconds = elapsed();
    const int spins = store.getInt("L_SPIN_9") - spinsBefore;
    const long endRss = residentKb();
    std::printf("\n%lld frames of autoplay on machine %d in %.1f s: %.0f frames/s, %d spins, back key %d times, "
                "autoplay held again %d times\n",
                static_cast<long long>(o.frames), MACHINE, seconds, double(o.frames) / seconds, spins, backs_, holds_);
    std::printf("rss: start %ld kB, middle %ld kB, end %ld kB (second half %+ld kB)\n", startRss, middleRss, endRss,
                endRss - middleRss);
    std::printf("log file: largest %ld B, end %ld B, previous file %ld B (cap %ld B)\n", maxLog_,
                fileBytes(folder_.log()), fileBytes(folder_.log() + ".1"), eng::log::kMaxFileBytes);
    return maxLog_ <= eng::log::kMaxFileBytes && spins > 0;
}

int run(const Options& o) {
    SoakFolder folder;
    RefusingPort refusing;
    if (folder.root.empty() || refusing.port == 0) return std::fprintf(stderr, "no temporary folder or port\n"), 1;
    eng::log::setQuiet(true);
    if (!eng::log::openFile(folder.log())) return std::fprintf(stderr, "cannot open the log file\n"), 1;
    auto opened = eng::openSqliteStore(folder.data() + "/" + eng::kProfileFileName);
    if (!opened.store) return std::fprintf(stderr, "%s\n", opened.error.c_str()), 1;
    if (auto machines = slots::loadBuiltInMachines(); !machines.ok)
        return std::fprintf(stderr, "%s\n", machines.error.c_str()), 1;
    eng::Settings settings;
    const std::string host = "http://127.0.0.1:" + std::to_string(refusing.port);
    settings.backendUrl = host + "/app/quorvale/";
    settings.internetCheckUrl = host + "/";
    settings.reminderPictureHost = host;
    eng::DesktopServices services(folder.data(), folder.config(), settings);
    {
        eng::World first;
        startGame(first, services, *opened.store, o.seed);
        for (int f = 0; f < FIRST_RUN_FRAMES; ++f) first.step(FRAME);
    }
    if (!opened.store->hasKey("SESION")) return std::fprintf(stderr, "the first run made no profile\n"), 1;
    makeMachine9Player(*opened.store);
    eng::World world;
    startGame(world, services, *opened.store, o.seed);
    eng::Driver driver(world, FRAME);
    if (auto road = eng::runScript(driver, ROAD); !road.ok)
        return std::fprintf(stderr, "the road to machine %d: %s\n", MACHINE, road.error.c_str()), 1;
    if (opened.store->getInt("MAQ") != MACHINE)
        return std::fprintf(stderr, "not seated at machine %d (MAQ %d)\n", MACHINE, opened.store->getInt("MAQ")), 1;
    const bool kept = Soak(world, driver, folder).play(o);
    eng::log::closeFile();
    return kept ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (std::string e = parse(argc, argv, o); !e.empty()) {
        std::fprintf(stderr, "lumaspire-soak: %s\nusage: lumaspire-soak [--frames N] [--every N] [--seed S]\n",
                     e.c_str());
        return 2;
    }
    return run(o);
}
