// Colliders and hit tests. 2D: a point test against box colliders in the world's xy plane. 3D: a ray against
// oriented box colliders. Both report the object hit.
//
// 2D order, front to back: the collider nearest the camera (smallest world z) first; at equal z the higher
// `order`; then the one created last.
#pragma once
#include <optional>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

class World;
class Object;

struct BoxCollider2D : Component {
    Vec2 offset;
    Vec2 size{1, 1}; // local units, scaled by the object's world scale
    int order = 0;
};

struct BoxCollider : Component {
    Vec3 center;
    Vec3 size{1, 1, 1}; // local units
};

// Whether `layer` is one of the layers in `mask` (bit n for layer n).
inline bool inLayerMask(int layer, int mask) { return (mask >> (layer & 31)) & 1; }

// The front-most active 2D collider containing `point` on a layer in `layerMask`; nullptr if none.
Object* hitTest2D(const World& world, Vec2 point, int layerMask = ~0);

struct RayHit {
    Object* object = nullptr;
    float distance = 0;
    Vec3 point;
};
// The nearest active box collider the ray enters within `maxDistance`; empty if none.
std::optional<RayHit> raycast(const World& world, const Ray& ray, float maxDistance = 1e9f, int layerMask = ~0);

} // namespace eng
