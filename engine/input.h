// Polled input state: the pointer (touch 0 or the mouse) and the back key. Several components read the same
// pointer in one frame, so nothing is consumed. The platform pushes raw events between frames; each frame
// takes at most one pointer transition, so a press and a release that arrive together still show as a press
// in one frame and a release in the next.
#pragma once
#include <deque>

#include "engine/math.h"

namespace eng {

class Input {
public:
    // Platform side (screen pixels, origin bottom-left).
    void pushPointer(bool down, Vec2 screen) { events_.push_back({down, screen}); }
    void movePointer(Vec2 screen) { position_ = screen; }
    void pushBack() { backQueued_ = true; }
    // Screen size in pixels, for cameras.
    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 size) { screen_ = size; }

    // Called by the world at the start of every frame.
    void beginFrame();

    bool pointerDown() const { return down_; } // went down this frame
    bool pointerHeld() const { return held_; } // is down
    bool pointerUp() const { return up_; }     // went up this frame
    Vec2 pointerPosition() const { return position_; }
    bool backPressed() const { return back_; }

private:
    struct Event {
        bool down;
        Vec2 position;
    };
    std::deque<Event> events_;
    Vec2 position_;
    Vec2 screen_{1280, 720};
    bool held_ = false, down_ = false, up_ = false, back_ = false, backQueued_ = false;
};

inline void Input::beginFrame() {
    down_ = up_ = false;
    back_ = backQueued_;
    backQueued_ = false;
    while (!events_.empty()) {
        Event e = events_.front();
        events_.pop_front();
        position_ = e.position;
        if (e.down == held_) continue; // no transition
        held_ = e.down;
        (e.down ? down_ : up_) = true;
        break;
    }
}

} // namespace eng
