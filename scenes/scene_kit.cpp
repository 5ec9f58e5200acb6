/*
 * Creates named objects under a parent and sets up their components for the scene builders. The
 * text box, hidden and button helpers all go through child(), so position and parenting are
 * handled in one place. They return references to objects or components, which callers store in
 * their own fields.
 */
#include "scenes/scene_kit.h"

#include "engine/physics.h"
#include "engine/world.h"

namespace scenes {

eng::Object& child(eng::World& world, const char* name, eng::Object& parent, eng::Vec3 at) {
    eng::Object& o = world.create(name, &parent);
    o.transform.position = at;
    return o;
}

eng::TextBox& textBox(eng::World& world, const char* name, eng::Object& parent) {
    return child(world, name, parent).add<eng::TextBox>();
}

eng::Object& hidden(eng::World& world, const char* name, eng::Object& parent) {
    eng::Object& o = child(world, name, parent);
    o.setActive(false);
    return o;
}

eng::Object& button(eng::World& world, const char* name, eng::Object& parent) {
    eng::Object& o = child(world, name, parent);
    o.add<eng::BoxCollider2D>();
    return o;
}

eng::Object& button(eng::World& world, const char* name, eng::Object& parent, int layer, eng::Vec3 at, eng::Vec2 size) {
    eng::Object& o = button(world, name, parent);
    o.layer = layer;
    o.transform.position = at;
    // The shorter overload has just added this collider, so get() finds it.
    o.get<eng::BoxCollider2D>()->size = size;
    return o;
}

eng::Camera& flatCamera(eng::Object& o, int layer, float size, int depth) {
    o.transform.position = {0, 0, -10};
    eng::Camera& camera = o.add<eng::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = size;
    // One bit per layer: layer 5 gives mask 32.
    camera.cullingMask = 1 << layer;
    camera.depth = depth;
    return camera;
}

// Overwrites layers set earlier in the subtree; children added afterwards are not reached.
void onLayer(eng::Object& root, int layer) {
    root.layer = layer;
    for (eng::Object* child : root.children()) onLayer(*child, layer);
}

eng::SpriteRenderer& sprite(eng::Object& o, int order, eng::Color color) {
    auto& sr = o.add<eng::SpriteRenderer>();
    sr.sortingOrder = order;
    sr.color = color;
    return sr;
}

eng::Curve lineCurve(float from, float to) {
    // Time runs from 0 to 1, so the rise equals the slope: 2 to 5 gives 3 at both keys, which
    // keeps the curve straight.
    const float slope = to - from;
    return {{{0, from, slope, slope}, {1, to, slope, slope}}};
}

} // namespace scenes
