// Camera projections, curve evaluation and the sprite-sheet catalogue; see display.h.
#include "engine/display.h"

#include <cmath>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace eng {
namespace {
// Converts points between the world, a camera's frame and screen pixels, evaluates curves, and
// turns names into picture paths and sprite lists. World points go through toView() and then
// projectView(), which keeps the view distance in z. screenToWorldPoint() runs the other way with
// the same aspect and half height, so a change to one direction must be matched in the other or
// presses and drawing drift apart.
constexpr float kDeg = 3.14159265358979f / 180.0f;

float aspectOf(Vec2 screen) { return screen.y > 0 ? screen.x / screen.y : 1; }
// Half the view height on the plane `distance` in front of a perspective camera.
float halfHeight(float fieldOfView, float distance) { return std::tan(fieldOfView * 0.5f * kDeg) * distance; }
} // namespace

Vec3 Camera::screenToWorldPoint(Vec2 p, float distance) const {
    const Mat4 m = object().worldMatrix();
    const Vec2 screen = world().screenSize();
    const float aspect = aspectOf(screen);
    // Maps pixels to -1..1 about the screen centre: on a screen 800 wide, x = 600 gives 600 / 800
    // * 2 - 1 = 0.5. A screen without size counts as its centre.
    const float nx = screen.x > 0 ? p.x / screen.x * 2 - 1 : 0, ny = screen.y > 0 ? p.y / screen.y * 2 - 1 : 0;
    if (orthographic) return m.point({nx * orthographicSize * aspect, ny * orthographicSize, distance});
    const float h = halfHeight(fieldOfView, distance);
    return m.point({nx * h * aspect, ny * h, distance});
}

Vec3 Camera::toView(Vec3 world) const { return object().worldMatrix().inverseAffine().point(world); }

std::optional<Vec3> Camera::projectView(Vec3 l) const {
    const Vec2 screen = world().screenSize();
    const float aspect = aspectOf(screen);
    float nx, ny;
    if (orthographic) {
        nx = l.x / (orthographicSize * aspect);
        ny = l.y / orthographicSize;
    } else {
        // At z = 0 the half height is zero and the divisions below fail; behind the camera it is
        // negative and would mirror the point.
        if (l.z <= 0) return std::nullopt;
        const float h = halfHeight(fieldOfView, l.z);
        nx = l.x / (h * aspect);
        ny = l.y / h;
    }
    return Vec3{(nx + 1) * 0.5f * screen.x, (ny + 1) * 0.5f * screen.y, l.z};
}

std::optional<Vec3> Camera::project(Vec3 world) const { return projectView(toView(world)); }

std::optional<Vec2> Camera::worldToScreenPoint(Vec3 world) const {
    auto p = project(world);
    if (!p) return std::nullopt;
    return Vec2{p->x, p->y};
}

Ray Camera::screenPointToRay(Vec2 p) const {
    const Mat4 m = object().worldMatrix();
    // Orthographic rays are parallel and start under the screen point; perspective rays all start
    // at the camera and differ in direction.
    if (orthographic) return {screenToWorldPoint(p, 0), normalized(m.vector({0, 0, 1}))};
    const Vec3 origin = m.point({0, 0, 0});
    return {origin, normalized(screenToWorldPoint(p, 1) - origin)};
}

float Curve::evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    std::size_t i = 1;
    while (keys[i].time < t) ++i;
    const Keyframe &a = keys[i - 1], &b = keys[i];
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // s runs from 0 to 1 between the two keys, so the tangents, which are slopes over time, are
    // scaled by dt. easeInOut at t = 0.25 has zero tangents and gives 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625.
    const float s = (t - a.time) / dt, s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * a.outTangent * dt + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * b.inTangent * dt;
}

Curve Curve::linear() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }
Curve Curve::easeInOut() { return {{{0, 0, 0, 0}, {1, 1, 0, 0}}}; }
Curve Curve::constant(float v) { return {{{0, v, 0, 0}, {1, v, 0, 0}}}; }

Curve Curve::named(const std::string& name) {
    static const std::map<std::string, Curve, std::less<>> kNamed = {
        {"easeInOut", easeInOut()},
        {"one", constant(1)},
        {"zero", constant(0)},
        {"bounce", {{{0, 0, 0, 4}, {0.6f, 1.1f, 0, 0}, {0.8f, 0.95f, 0, 0}, {1, 1, 0, 0}}}},
        {"easeOut", {{{0, 0, 2, 2}, {1, 1, 0, 0}}}},
        {"easeIn", {{{0, 0, 0, 0}, {1, 1, 2, 2}}}},
    };
    auto it = kNamed.find(name);
    // "linear" has no entry in the table and is served by this fallback too.
    return it == kNamed.end() ? linear() : it->second;
}

std::string picturePath(std::string_view root, std::string_view name) {
    if (name.empty() || name.front() == '/') return {};
    std::size_t at = 0;
    // `<=` lets a trailing slash be seen: for "a/" the second pass starts at 2, finds an empty
    // part and refuses the name.
    while (at <= name.size()) {
        std::size_t slash = name.find('/', at);
        if (slash == std::string_view::npos) slash = name.size();
        const std::string_view part = name.substr(at, slash - at);
        if (part.empty() || part == "." || part == "..") return {};
        at = slash + 1;
    }
    // Unsigned, so that UTF-8 bytes above 0x7f are not taken for negative values below 0x20.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '\\') return {};
    return std::string(root) + "/" + std::string(name) + ".png";
}

const std::vector<std::string>* SpriteSheets::load(const std::string& path) const {
    auto it = sheets_.find(path);
    if (it != sheets_.end()) return &it->second;
    if (warned_.insert(path).second) log::warn("no sprite sheet \"" + path + "\"");
    return nullptr;
}

} // namespace eng
