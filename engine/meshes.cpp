// The built-in meshes and the scenes' own; see meshes.h.
#include "engine/meshes.h"

#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/log.h"

namespace eng {
namespace {

// Each face: its centre direction and the two in-face axes (right, up) as seen from outside.
Mesh makeCube() {
    struct Face {
        Vec3 normal, right, up;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    Mesh m;
    m.closed = true;
    for (const Face& f : faces) {
        const int base = int(m.vertices.size());
        const Vec3 c = f.normal * 0.5f, r = f.right * 0.5f, u = f.up * 0.5f;
        m.vertices.push_back({c - r + u, {0, 0}});
        m.vertices.push_back({c + r + u, {1, 0}});
        m.vertices.push_back({c + r - u, {1, 1}});
        m.vertices.push_back({c - r - u, {0, 1}});
        for (int i : {0, 1, 2, 0, 2, 3}) m.triangles.push_back(base + i);
    }
    return m;
}

// A fan round the centre; every other segment's rim drawn in, so a plain-coloured wheel shows its turn.
Mesh makeWheel() {
    constexpr int SEGMENTS = 12, STEPS = 4; // rim points per segment
    constexpr float OUTER = 0.5f, INNER = 0.42f;
    Mesh m;
    m.vertices.push_back({{0, 0, 0}, {0.5f, 0.5f}});
    const int rim = SEGMENTS * STEPS;
    for (int i = 0; i <= rim; ++i) {
        const float a = 2 * 3.14159265f * float(i) / float(rim);
        const bool notched = (i / STEPS) % 2 == 1 && i % STEPS != 0;
        const float r = notched ? INNER : OUTER;
        const float x = r * std::cos(a), y = r * std::sin(a);
        m.vertices.push_back({{x, y, 0}, {0.5f + x, 0.5f - y}});
    }
    // Clockwise seen from -z (the side facing the camera): from a rim point to the one before it.
    for (int i = 1; i <= rim; ++i) m.triangles.insert(m.triangles.end(), {0, i + 1, i});
    return m;
}

struct Catalogue {
    std::mutex guard;
    std::map<std::string, Mesh, std::less<>> registered;
    std::set<std::string, std::less<>> warned;
};

Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

} // namespace

Mesh quadMesh(float width, float height) {
    const float x = width / 2, y = height / 2;
    Mesh m;
    m.vertices = {{{-x, y, 0}, {0, 0}}, {{x, y, 0}, {1, 0}}, {{x, -y, 0}, {1, 1}}, {{-x, -y, 0}, {0, 1}}};
    m.triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

const Mesh* meshNamed(std::string_view name) {
    static const Mesh QUAD = quadMesh(1, 1), CUBE = makeCube(), WHEEL = makeWheel();
    if (name.empty()) return nullptr;
    if (name == "quad") return &QUAD;
    if (name == "cube") return &CUBE;
    if (name == "wheel") return &WHEEL;
    Catalogue& c = catalogue();
    std::lock_guard lock(c.guard);
    if (auto it = c.registered.find(name); it != c.registered.end()) return &it->second;
    if (c.warned.insert(std::string(name)).second) log::warn("no mesh \"" + std::string(name) + "\": drawn as a quad");
    return &QUAD;
}

void registerMesh(std::string_view name, Mesh mesh) {
    Catalogue& c = catalogue();
    std::lock_guard lock(c.guard);
    if (auto it = c.registered.find(name); it != c.registered.end())
        it->second = std::move(mesh); // the node stays, so pointers handed out stay good
    else
        c.registered.emplace(std::string(name), std::move(mesh));
}

} // namespace eng
