// The mesh catalogue: the shapes a MeshRenderer names. Built in: "quad" (a unit square in the xy plane,
// facing -z) and "cube" (a unit cube), both centred on the origin. A name the catalogue lacks draws as the
// quad, logged once per name; "" draws nothing.
#pragma once
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace eng {

struct MeshVertex {
    Vec3 position;
    Vec2 uv; // 0..1, v down
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles; // three indices each, clockwise seen from outside
    bool closed = false;        // a solid whose back faces are never seen
};

// The mesh of that name; nullptr for "".
const Mesh* meshNamed(std::string_view name);

} // namespace eng
