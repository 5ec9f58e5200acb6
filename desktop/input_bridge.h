// SDL events into the world: the mouse as the pointer (touch 0), Escape as the back key, F12 as a screenshot
// request, the renderer's output size as the screen size, and the window's life as pause, resume and quit.
//
// SDL's y grows downwards from the top, the engine's upwards from the bottom: y is flipped here. Minimising
// pauses and restoring resumes, each edge sent once; the hidden, shown and focus events of start-up send
// nothing. Losing focus with the button held releases it where it was. Closing the window pauses and quits.
#pragma once
#include <functional>

#include <SDL.h>

#include "engine/math.h"

namespace eng {
class World;
}

namespace desktop {

class InputBridge {
public:
    // `outputSize` reads the renderer's output size in pixels (it differs from the window size on dense screens).
    InputBridge(eng::World& world, std::function<eng::Vec2()> outputSize);

    enum class Command { None, Screenshot, Quit };
    Command handle(const SDL_Event& event);

    // Frames stop while paused.
    bool paused() const { return paused_; }
    // Reads the output size again (at start and on every size change).
    void refreshScreenSize();

private:
    eng::Vec2 toScreen(int x, int y) const { return {float(x), screen_.y - float(y)}; }
    void setPaused(bool paused);
    Command windowEvent(const SDL_WindowEvent& e);

    eng::World& world_;
    std::function<eng::Vec2()> outputSize_;
    eng::Vec2 screen_;
    eng::Vec2 last_;
    bool held_ = false;
    bool paused_ = false;
};

} // namespace desktop
