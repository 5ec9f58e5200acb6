// Drives a world the way a player does: presses and releases on named objects through the real hit test,
// the back key, pause and resume, and frames at a fixed frame time. Used by the test world and by the
// headless runner's scripts.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace eng {

class World;
class Object;

// The most frames one driven run steps (about 19 days of play at 60 frames a second); a longer run is refused.
inline constexpr int64_t kMaxRunFrames = 100'000'000;
// The whole frames of `frameTime` in `seconds` (at least one for seconds > 0, none for less); a count beyond
// kMaxRunFrames reads kMaxRunFrames + 1. `seconds` must be finite.
int64_t framesIn(double seconds, double frameTime);
// The pointer moves of a swipe over `seconds`, one a frame (at least one); beyond kMaxRunFrames it reads
// kMaxRunFrames + 1. `seconds` must be finite.
int64_t swipeSteps(double seconds, double frameTime);

class Driver {
public:
    explicit Driver(World& world, double frameTime = 1.0 / 60) : world_(world), dt_(frameTime) {}
    double frameTime() const { return dt_; }
    void setFrameTime(double dt) { dt_ = dt; }

    void frames(int64_t n);
    // Steps framesIn(seconds) frames. Seconds that are not finite or take more than kMaxRunFrames: logged,
    // nothing stepped.
    void advance(double seconds);

    // The screen point at which a press lands on the named object's collider, through the camera that sees
    // its layer (orthographic for 2D colliders, perspective for 3D ones). Empty, with `error` set, when the
    // object is missing, has no active collider, or another collider is in front of it there. A 3D press
    // also fails where a 2D collider seen by an orthographic camera covers the point: 2D is tested first.
    std::optional<Vec2> screenPointOf(std::string_view name, std::string* error = nullptr) const;

    // Pointer down on the object (one frame is stepped); false with `error` set when it cannot be reached.
    bool press(std::string_view name, std::string* error = nullptr);
    // Pointer up where it went down (one frame is stepped).
    void release();
    // Press, one frame, release, one frame.
    bool tap(std::string_view name, std::string* error = nullptr);
    // Press, hold for `seconds`, release.
    bool hold(std::string_view name, double seconds, std::string* error = nullptr);
    // A drag of `dx` pixels from the screen centre over `seconds` (at least one frame of movement): press, the
    // pointer moving evenly every frame, release at the end point.
    void swipe(float dx, double seconds);
    void back();
    void pause();
    void resume();

private:
    World& world_;
    double dt_;
    Vec2 last_;
};

} // namespace eng
