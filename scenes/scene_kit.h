// Small builders the scene files share: named children, text boxes, hidden objects, 2D tap targets, sprites
// and straight-line curves.
#pragma once
#include "engine/display.h"
#include "engine/math.h"

namespace eng {
class Object;
class World;
} // namespace eng

namespace scenes {

// A new object `name` under `parent` at local position `at`.
eng::Object& child(eng::World& world, const char* name, eng::Object& parent, eng::Vec3 at = {});
// A child carrying a text box.
eng::TextBox& textBox(eng::World& world, const char* name, eng::Object& parent);
// A child that starts inactive.
eng::Object& hidden(eng::World& world, const char* name, eng::Object& parent);
// A child with a 2D collider: a tap target named as the tap.
eng::Object& button(eng::World& world, const char* name, eng::Object& parent);
// A tap target on `layer` at `at` whose collider is `size`.
eng::Object& button(eng::World& world, const char* name, eng::Object& parent, int layer, eng::Vec3 at, eng::Vec2 size);
// An orthographic camera at (0, 0, -10) seeing only `layer`, half the view height `size`.
eng::Camera& flatCamera(eng::Object& o, int layer, float size, int depth);
// Puts `root` and everything below it on `layer`, so the camera of that layer draws it.
void onLayer(eng::Object& root, int layer);
// A sprite renderer on `o` drawn at `order`.
eng::SpriteRenderer& sprite(eng::Object& o, int order, eng::Color color = {});
// The straight curve from `from` at 0 to `to` at 1.
eng::Curve lineCurve(float from, float to);

} // namespace scenes
