// The built-in meshes; see meshes.h.
#include "engine/meshes.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/log.h"

namespace eng {
namespace {

Mesh makeQuad() {
    Mesh m;
    m.vertices = {
        {{-0.5f, 0.5f, 0}, {0, 0}}, {{0.5f, 0.5f, 0}, {1, 0}}, {{0.5f, -0.5f, 0}, {1, 1}}, {{-0.5f, -0.5f, 0}, {0, 1}}};
    m.triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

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

} // namespace

const Mesh* meshNamed(std::string_view name) {
    static const Mesh QUAD = makeQuad(), CUBE = makeCube();
    if (name.empty()) return nullptr;
    if (name == "quad") return &QUAD;
    if (name == "cube") return &CUBE;
    static std::mutex guard;
    static std::set<std::string, std::less<>> warned;
    std::lock_guard lock(guard);
    if (warned.insert(std::string(name)).second) log::warn("no mesh \"" + std::string(name) + "\": drawn as a quad");
    return &QUAD;
}

} // namespace eng
