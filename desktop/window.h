// The game in a window: SDL video with the software renderer, the frame loop paced to the target frame rate,
// the draw list drawn each frame, input, sound and the frame capture.
//
// The loop: events (InputBridge), then, unless paused, one world step and one drawn frame, then the sound
// pool's poll and the platform's keep-awake wish, then a wait for the rest of the frame. A real time step is
// clamped to 1/3 s; a fixed frame time (tests, measurements) steps by exactly that and does not wait.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <SDL.h>

#include "desktop/input_bridge.h"
#include "desktop/mixer_sound.h"
#include "desktop/particles.h"
#include "desktop/renderer.h"
#include "engine/capture.h"

namespace eng {
class World;
}

namespace desktop {

struct WindowOptions {
    int width = 1280, height = 720;
    std::string title = "Lumaspire";
    std::string pictureRoot;   // sprite and texture pictures (picturePath)
    double fixedFrameTime = 0; // 0: real time
    uint64_t seed = 1;         // the front end's own random source (particles)
};

class Window final : public eng::FrameCapture {
public:
    // Opens the window; nullptr with `error` set when no window can be made. Puts the frame capture and, with
    // `sound` (may be null), the sound pool and music sources into the world's services. The sound must
    // outlive the world (its music sources live in the scene); the window must not.
    static std::unique_ptr<Window> open(eng::World& world, const WindowOptions& options, Sound* sound,
                                        std::string* error);
    ~Window() override;

    // Handles the pending events and, unless paused, steps the world by `dt` and draws. False once the window
    // is to close.
    bool frame(double dt);
    // Frames until the window closes, the game asks to quit or `maxFrames` (< 0: no limit) frames were drawn.
    // Returns the frames drawn.
    long run(long maxFrames = -1);

    eng::Texture captureFrame() override { return renderer_->read(); }
    // Writes the frame as a PNG into the data folder; returns its path, "" when it could not (logged).
    std::string screenshot();

    bool paused() const { return input_->paused(); }
    SDL_Window* sdlWindow() const { return window_; }

private:
    Window(eng::World& world, const WindowOptions& options) : world_(world), options_(options) {}
    double realStep();

    eng::World& world_;
    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<InputBridge> input_;
    Sound* sound_ = nullptr;
    Particles particles_{1};
    bool quit_ = false;
    bool screenSaverOff_ = false; // the platform's keep-awake wish, as last applied
    uint64_t lastTicks_ = 0;
    uint64_t deadline_ = 0;
};

// A display to open a window on: DISPLAY or WAYLAND_DISPLAY set.
bool displayAvailable();

// Frame pacing on absolute deadlines, so that the waits' rounding and oversleeping do not add up: the frame
// that ends at `now` (counter ticks) waits until `deadline` + `period`, which becomes the next deadline. A frame
// that ends more than a period late starts the count again from `now` instead of hurrying to catch up.
struct Pace {
    uint64_t wait = 0;     // ticks to wait
    uint64_t deadline = 0; // the end of the next frame
};
Pace nextPace(uint64_t now, uint64_t deadline, uint64_t period);

} // namespace desktop
