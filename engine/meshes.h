// The mesh catalogue: the shapes a MeshRenderer names. Built in: "quad" (a unit square in the xy plane,
// facing -z), "cube" (a unit cube) and "wheel" (a disc of unit diameter in the xy plane, facing -z, its rim
// notched in twelve segments so that its turn shows), all centred on the origin. A scene adds shapes of its
// own with registerMesh. A name the catalogue lacks draws as the quad, logged once per name; "" draws nothing.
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

// Adds `mesh` under `name`, or replaces the one a scene registered before (the built-in ones stay). Main
// thread, between frames.
void registerMesh(std::string_view name, Mesh mesh);

// The unit quad scaled to `width` x `height`.
Mesh quadMesh(float width, float height);

} // namespace eng
