// The window loop; see window.h.
#include "desktop/window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <SDL_ttf.h>

#include "desktop/draw_list.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/world.h"

namespace desktop {
namespace {

constexpr double MAX_STEP = 1.0 / 3;

eng::Vec2 outputSize(SDL_Renderer* r) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    return {float(w), float(h)};
}

// Vsync only where a real display offers a refresh rate (Xvfb reports none).
bool displayOffersVsync() {
    SDL_DisplayMode mode;
    return SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 &&
           std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") != "offscreen";
}

} // namespace

bool displayAvailable() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as not set.
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::unique_ptr<Window> Window::open(eng::World& world, const WindowOptions& options, Sound* sound,
                                     std::string* error) {
    // Presenting through the GPU path costs ~13 ms of CPU a frame under a virtual display.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL turns the screen saver off by default when video starts. Allowing it here makes the real
    // state agree with screenSaverOff_ starting as false.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    auto fail = [&](const std::string& why) {
        // The SDL error is copied into the text before the half-made window is destroyed on
        // return, as the clean-up calls could change it.
        if (error) *error = why + ": " + SDL_GetError();
        return nullptr;
    };
    // The window is owned from the first step, so each failing return below runs the destructor,
    // which skips the handles still null.
    std::unique_ptr<Window> w(new Window(world, options));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
    if (TTF_Init() != 0) return fail("no font renderer");
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) return fail("no window");
    // With a fixed frame time the loop must run as fast as it can, so presenting may not wait for
    // the display.
    const bool vsync = options.fixedFrameTime <= 0 && displayOffersVsync();
    w->sdl_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    // A refused vsync request is not fatal: the renderer is tried once more without it, and run
    // paces the frames by itself.
    if (!w->sdl_ && vsync) w->sdl_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->sdl_) return fail("no renderer");
    w->renderer_ = std::make_unique<Renderer>(w->sdl_, options.pictureRoot);
    SDL_Renderer* r = w->sdl_;
    // The pointer is captured by value, since the local w is gone after the return. The size is
    // asked for on each call, so resizing is picked up.
    w->input_ = std::make_unique<InputBridge>(world, [r] { return outputSize(r); });
    w->sound_ = sound;
    w->particles_ = Particles(options.seed);

    auto& services = world.services();
    if (sound) {
        services.sound = &sound->pool();
        services.newMusicSource = [sound] { return sound->newMusicSource(); };
    }
    // The services are touched only after the last step that can fail, so a failed open leaves the
    // world as it was.
    services.capture = w.get();
    w->lastTicks_ = SDL_GetPerformanceCounter();
    return w;
}

Window::~Window() {
    // Another capture may have been installed since; only this window's own entry is removed.
    if (world_.services().capture == this) world_.services().capture = nullptr;
    // The order matters: Renderer frees its textures and fonts while the SDL renderer and TTF
    // still exist, then the SDL renderer goes before its window.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::screenshot() {
    const eng::CivilTime t = world_.services().deviceClock();
    char name[64];
    std::snprintf(name, sizeof name, "screenshot-%04d-%02d-%02d-%02d%02d%02d.png", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    const std::string folder = world_.services().dataFolder.empty() ? "." : world_.services().dataFolder;
    const std::string path = folder + "/" + name;
    if (std::string e = eng::writePng(path, captureFrame()); !e.empty()) {
        eng::log::warn("screenshot not written: " + e);
        return "";
    }
    eng::log::info("screenshot written to " + path);
    return path;
}

bool Window::frame(double dt) {
    SDL_Event e;
    bool capture = false;
    while (SDL_PollEvent(&e)) {
        switch (input_->handle(e)) {
        case InputBridge::Command::Quit: quit_ = true; break;
        // Only noted here; the picture is taken after drawing, so it shows this frame's state and
        // several requests in one frame give one file.
        case InputBridge::Command::Screenshot: capture = true; break;
        case InputBridge::Command::None: break;
        }
    }
    if (quit_) return false;
    if (!input_->paused()) {
        world_.step(dt);
        // Runs after the step, so particles asked for in this step appear in the very frame drawn
        // next.
        particles_.update(world_, dt);
        renderer_->draw(buildDrawList(world_, &particles_));
        SDL_RenderPresent(sdl_);
    }
    // Also polled while paused, so streams that come to their end are still noticed.
    if (sound_) sound_->poll();
    if (capture) screenshot();
    const eng::Platform* platform = world_.services().platform;
    // SDL is called only when the wish differs from the one last applied.
    if (platform && platform->keepAwake() != screenSaverOff_) {
        screenSaverOff_ = platform->keepAwake();
        screenSaverOff_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    return !(platform && platform->quitRequested());
}

Pace nextPace(uint64_t now, uint64_t deadline, uint64_t period) {
    uint64_t next = deadline + period;
    // With a period of 100 and a deadline of 1000, now = 1040 waits 60 until 1100. At 1150 there
    // is no wait but the deadline is still 1100, so the next frame makes up the 50. At 1250 the
    // count restarts with 1350. The second test catches a clock that went back, here below 900; it
    // adds instead of subtracting because unsigned values would wrap.
    if (now > next + period || now + 2 * period < next) next = now + period; // far behind, or a clock jump
    return {next > now ? next - now : 0, next};
}

double Window::realStep() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double dt = double(now - lastTicks_) / double(SDL_GetPerformanceFrequency());
    lastTicks_ = now;
    return std::clamp(dt, 0.0, MAX_STEP);
}

long Window::run(long maxFrames) {
    long drawn = 0;
    // Time spent between opening the window and this call must not enter the first step or count
    // as lateness.
    lastTicks_ = deadline_ = SDL_GetPerformanceCounter();
    while (maxFrames < 0 || drawn < maxFrames) {
        const bool fixed = options_.fixedFrameTime > 0;
        const bool wasPaused = input_->paused();
        if (!frame(fixed ? options_.fixedFrameTime : realStep())) break;
        if (!wasPaused && !input_->paused()) ++drawn;
        if (input_->paused()) {
            // A null event pointer leaves the event in the queue for the next frame to handle. The
            // 100 ms limit keeps frame, and with it the sound poll, running while paused.
            SDL_WaitEventTimeout(nullptr, 100); // minimised: nothing to draw until an event
            // The time spent paused is dropped, so the world does not jump ahead on return.
            lastTicks_ = deadline_ = SDL_GetPerformanceCounter();
            continue;
        }
        // Paced even with vsync asked for: a software present may not wait for it.
        if (fixed) continue;
        const uint64_t frequency = SDL_GetPerformanceFrequency();
        // The lower bound of 1 prevents a division by zero when the target rate is zero or
        // negative.
        const uint64_t period = frequency / uint64_t(std::max(1, world_.time().targetFrameRate));
        const Pace pace = nextPace(SDL_GetPerformanceCounter(), deadline_, period);
        deadline_ = pace.deadline;
        // Rounded down to whole milliseconds: a wait of 16.67 ms sleeps 16. The deadline keeps the
        // exact ticks, so the lost fraction does not build up.
        const uint64_t ms = pace.wait * 1000 / frequency;
        if (ms > 0) SDL_Delay(Uint32(ms));
    }
    return drawn;
}

} // namespace desktop
