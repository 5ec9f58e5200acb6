// SDL events into the world; see input_bridge.h.
#include "desktop/input_bridge.h"

#include "engine/world.h"

namespace desktop {

InputBridge::InputBridge(eng::World& world, std::function<eng::Vec2()> outputSize)
    : world_(world), outputSize_(std::move(outputSize)) {
    // Calls `outputSize` at once, so it must be usable before the bridge is built; the world then
    // has a screen size before the first event.
    refreshScreenSize();
}

void InputBridge::refreshScreenSize() {
    // Kept here as well because toScreen flips y with this height; a stale value would shift the
    // pointer up or down.
    screen_ = outputSize_();
    world_.input().setScreenSize(screen_);
}

void InputBridge::setPaused(bool paused) {
    // Only a change goes through, so a maximise without an earlier minimise, or a close followed
    // by SDL_QUIT, does not reach the world twice.
    if (paused_ == paused) return;
    paused_ = paused;
    world_.setPaused(paused);
}

InputBridge::Command InputBridge::windowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: refreshScreenSize(); break;
    case SDL_WINDOWEVENT_MINIMIZED: setPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (held_) {
            // Without this release the world would go on seeing a held pointer if the button came
            // up outside the window.
            held_ = false;
            world_.input().pushPointer(false, last_);
        }
        break;
    case SDL_WINDOWEVENT_CLOSE: setPaused(true); return Command::Quit;
    default: break; // shown, hidden, exposed, focus gained: nothing for the game
    }
    return Command::None;
}

InputBridge::Command InputBridge::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: setPaused(true); return Command::Quit;
    case SDL_WINDOWEVENT: return windowEvent(event.window);
    case SDL_MOUSEMOTION:
        // With a height of 720, SDL's y of 100 becomes 620. The position is kept for a release on
        // lost focus.
        last_ = toScreen(event.motion.x, event.motion.y);
        world_.input().movePointer(last_);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        last_ = toScreen(event.button.x, event.button.y);
        held_ = event.type == SDL_MOUSEBUTTONDOWN;
        world_.input().pushPointer(held_, last_);
        break;
    case SDL_KEYDOWN:
        // A held key repeats its down event; dropping repeats makes one press one back step or one
        // screenshot.
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_ESCAPE) world_.input().pushBack();
        if (event.key.keysym.sym == SDLK_F12) return Command::Screenshot;
        break;
    default: break;
    }
    return Command::None;
}

} // namespace desktop
