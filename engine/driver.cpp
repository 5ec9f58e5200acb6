// The player-like driver: frame stepping and presses through the real hit test; see driver.h.
#include "engine/driver.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/world.h"

namespace eng {
namespace {

// Plays the game as a finger would: it finds an object's point on the screen, checks that a press
// there reaches that object, pushes pointer events into the world's input and steps frames so the
// game sees them. press() leaves its point in last_ and release() lifts there, so a bare press()
// needs a release() after it; tap(), hold() and swipe() do both. advance() and swipe() log an
// error and step nothing when the length exceeds kMaxRunFrames.
const Camera* cameraFor(const World& world, const Object& target, bool orthographic) {
    const Camera* best = nullptr;
    for (const auto& o : world.objects()) {
        auto* cam = o->get<Camera>();
        if (!cam || !cam->isActiveAndEnabled() || cam->orthographic != orthographic) continue;
        if (!inLayerMask(target.layer, cam->hitMask())) continue;
        // Strictly greater, so of two cameras at equal depth the first in object order stays.
        if (!best || cam->depth > best->depth) best = cam;
    }
    return best;
}

// The 2D collider over screen point `p` that an orthographic camera's point test finds; nullptr if none.
const Object* cover2D(const World& world, Vec2 p) {
    for (const auto& o : world.objects()) {
        auto* cam = o->get<Camera>();
        if (!cam || !cam->isActiveAndEnabled() || !cam->orthographic) continue;
        const Vec3 w = cam->screenToWorldPoint(p);
        // The first camera in object order with a hit decides; depth is not compared here.
        if (const Object* hit = hitTest2D(world, {w.x, w.y}, cam->hitMask())) return hit;
    }
    return nullptr;
}

std::nullopt_t fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return std::nullopt;
}

} // namespace

int64_t framesIn(double seconds, double frameTime) {
    // Written as a negation so that NaN also gives 0.
    if (!(seconds > 0)) return 0;
    const double slack = seconds + 1e-9; // a sum of frame times that lands on `seconds` counts as landed
    const double whole = std::floor(slack / frameTime);
    // Tested before the cast, since converting a double too large for int64_t is undefined. One
    // more than the limit is the value callers read as a refusal.
    if (whole > double(kMaxRunFrames)) return kMaxRunFrames + 1;
    // The division may round across a whole number, so the loops settle n by multiplication. Part
    // frames are dropped, but a positive time gives at least one: at 0.1 a frame, 0.25 s gives 2
    // and 0.01 s gives 1.
    auto n = static_cast<int64_t>(whole);
    while (double(n + 1) * frameTime <= slack) ++n;
    while (n > 0 && double(n) * frameTime > slack) --n;
    return n > 0 ? n : 1;
}

int64_t swipeSteps(double seconds, double frameTime) {
    // Rounds to the nearest frame where framesIn() rounds down: 0.27 s at 0.1 a frame is 3 steps
    // here and 2 there.
    const double steps = std::round(seconds / frameTime);
    if (steps > double(kMaxRunFrames)) return kMaxRunFrames + 1;
    return std::max<int64_t>(1, static_cast<int64_t>(steps));
}

void Driver::frames(int64_t n) {
    for (int64_t i = 0; i < n; ++i) world_.step(dt_);
}

void Driver::advance(double seconds) {
    const int64_t n = std::isfinite(seconds) ? framesIn(seconds, dt_) : kMaxRunFrames + 1;
    if (n > kMaxRunFrames) {
        log::error("advance by " + std::to_string(seconds) + " seconds refused: more than " +
                   std::to_string(kMaxRunFrames) + " frames");
        return;
    }
    frames(n);
}

std::optional<Vec2> Driver::screenPointOf(std::string_view name, std::string* error) const {
    const Object* o = world_.find(name);
    if (!o) return fail(error, "no active object \"" + std::string(name) + "\"");
    const auto* c2 = o->get<BoxCollider2D>();
    const auto* c3 = o->get<BoxCollider>();
    const bool flat = c2 && c2->isActiveAndEnabled();
    if (!flat && !(c3 && c3->isActiveAndEnabled()))
        return fail(error, "\"" + std::string(name) + "\" has no active collider");
    // The camera must match the collider's kind: orthographic for a 2D one, which is preferred
    // when both are active, perspective for a 3D one.
    const Camera* cam = cameraFor(world_, *o, flat);
    if (!cam) return fail(error, "no camera sees \"" + std::string(name) + "\"");
    const Mat4 m = o->worldMatrix();
    const Vec3 centre = flat ? m.point({c2->offset.x, c2->offset.y, 0}) : m.point(c3->center);
    auto screen = cam->worldToScreenPoint(centre);
    if (!screen) return fail(error, "\"" + std::string(name) + "\" is behind the camera");
    const Object* hit = nullptr;
    // A 2D target is tested through its own camera only. For a 3D target, a 2D collider over the
    // point counts as the hit, and the ray is cast only when there is none.
    if (flat) {
        Vec3 w = cam->screenToWorldPoint(*screen);
        hit = hitTest2D(world_, {w.x, w.y}, cam->hitMask());
    } else if (const Object* cover = cover2D(world_, *screen)) {
        hit = cover;
    } else if (auto r = raycast(world_, cam->screenPointToRay(*screen), cam->farPlane, cam->hitMask())) {
        hit = r->object;
    }
    if (hit != o)
        return fail(error, "a press on \"" + std::string(name) + "\" lands on " +
                               (hit ? "\"" + hit->name() + "\"" : std::string("nothing")));
    return screen;
}

bool Driver::press(std::string_view name, std::string* error) {
    auto p = screenPointOf(name, error);
    if (!p) return false;
    last_ = *p;
    world_.input().pushPointer(true, *p);
    frames(1);
    return true;
}

void Driver::release() {
    world_.input().pushPointer(false, last_);
    frames(1);
}

bool Driver::tap(std::string_view name, std::string* error) {
    if (!press(name, error)) return false;
    release();
    return true;
}

bool Driver::hold(std::string_view name, double seconds, std::string* error) {
    if (!press(name, error)) return false;
    // press() has already stepped one frame, so that frame is taken off: 0.5 s at 0.1 a frame is 1
    // + 4 frames down, then the release. A refused advance still reaches release().
    advance(seconds - dt_);
    release();
    return true;
}

void Driver::swipe(float dx, double seconds) {
    const int64_t steps = std::isfinite(seconds) ? swipeSteps(seconds, dt_) : kMaxRunFrames + 1;
    if (!std::isfinite(dx) || steps > kMaxRunFrames) {
        log::error("swipe of " + std::to_string(dx) + " pixels over " + std::to_string(seconds) + " seconds refused");
        return;
    }
    const Vec2 centre{world_.screenSize().x * 0.5f, world_.screenSize().y * 0.5f};
    world_.input().pushPointer(true, centre);
    frames(1);
    // The press has had its own frame at the centre. With dx = 100 and 4 steps the pointer moves
    // 25 pixels a frame and ends on the full distance.
    for (int64_t i = 1; i <= steps; ++i) {
        world_.input().movePointer({centre.x + dx * float(i) / float(steps), centre.y});
        frames(1);
    }
    last_ = {centre.x + dx, centre.y};
    release();
}

void Driver::back() {
    world_.input().pushBack();
    frames(1);
}

// Pausing and resuming step no frame themselves, unlike back().
void Driver::pause() { world_.setPaused(true); }
void Driver::resume() { world_.setPaused(false); }

} // namespace eng
