// The 2D point hit test and the 3D ray test against box colliders (slab method).
#include "engine/physics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/world.h"

namespace eng {

// Both tests scan all world objects, skip those off the layer mask or without an enabled collider,
// and keep the best hit so far. Each considers one collider per object, the first that get()
// finds. The point test compares in world space, while the ray test moves the ray into the
// collider's local space and measures the distance back in world space.
Object* hitTest2D(const World& world, Vec2 p, int layerMask) {
    Object* best = nullptr;
    float bestZ = 0;
    int bestOrder = 0;
    for (const auto& o : world.objects()) {
        if (!inLayerMask(o->layer, layerMask)) continue;
        auto* c = o->get<BoxCollider2D>();
        if (!c || !c->isActiveAndEnabled()) continue;
        const Vec3 pos = o->worldPosition(), s = o->worldScale();
        const float cx = pos.x + c->offset.x * s.x, cy = pos.y + c->offset.y * s.y;
        // fabs keeps a mirrored object hittable: size 2 at scale -3 gives a half width of 3.
        // Rotation plays no part here, and a point on the edge counts as inside.
        const float hw = std::fabs(c->size.x * s.x) * 0.5f, hh = std::fabs(c->size.y * s.y) * 0.5f;
        if (std::fabs(p.x - cx) > hw || std::fabs(p.y - cy) > hh) continue;
        // Later objects win ties: >= keeps the last one met.
        if (!best || pos.z < bestZ || (pos.z == bestZ && c->order >= bestOrder)) {
            best = o.get();
            bestZ = pos.z;
            bestOrder = c->order;
        }
    }
    return best;
}

std::optional<RayHit> raycast(const World& world, const Ray& ray, float maxDistance, int layerMask) {
    std::optional<RayHit> best;
    for (const auto& o : world.objects()) {
        if (!inLayerMask(o->layer, layerMask)) continue;
        auto* c = o->get<BoxCollider>();
        if (!c || !c->isActiveAndEnabled()) continue;
        const Mat4 m = o->worldMatrix();
        const Mat4 inv = m.inverseAffine();
        // The direction is not normalised again, so a given t marks the same point on the local
        // and the world ray.
        const Vec3 lo = inv.point(ray.origin), ld = inv.vector(ray.direction);
        const float org[3] = {lo.x - c->center.x, lo.y - c->center.y, lo.z - c->center.z};
        const float dir[3] = {ld.x, ld.y, ld.z};
        const float half[3] = {c->size.x * 0.5f, c->size.y * 0.5f, c->size.z * 0.5f};
        float tmin = -1e30f, tmax = 1e30f;
        bool miss = false;
        for (int a = 0; a < 3 && !miss; ++a) {
            // Parallel to this pair of faces: dividing would blow up, and the ray is either
            // between them all the way or misses.
            if (std::fabs(dir[a]) < 1e-12f) {
                miss = std::fabs(org[a]) > half[a];
                continue;
            }
            // With origin -5, direction 1 and half size 0.5, the ray is between the faces from t
            // 4.5 to 5.5.
            float t1 = (-half[a] - org[a]) / dir[a], t2 = (half[a] - org[a]) / dir[a];
            if (t1 > t2) std::swap(t1, t2);
            tmin = std::max(tmin, t1);
            tmax = std::min(tmax, t2);
            miss = tmin > tmax;
        }
        if (miss || tmax < 0) continue;
        // A ray starting inside the box has a negative tmin and hits at its own origin, distance
        // 0.
        const float tl = tmin >= 0 ? tmin : 0;
        const Vec3 hitLocal{org[0] + dir[0] * tl + c->center.x, org[1] + dir[1] * tl + c->center.y,
                            org[2] + dir[2] * tl + c->center.z};
        const Vec3 hit = m.point(hitLocal);
        const float dist = length(hit - ray.origin);
        if (dist <= maxDistance && (!best || dist < best->distance)) best = RayHit{o.get(), dist, hit};
    }
    return best;
}

} // namespace eng
