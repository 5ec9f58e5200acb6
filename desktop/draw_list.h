// The draw list: what the window draws this frame, made from the world's display data alone (no SDL), so
// the order, culling and clipping are tested without a screen.
//
// One pass per active camera, in camera depth order (creation order among equals). Within a pass items
// are ordered by sorting order, then far to near (view distance of the object), then creation order.
// Skipped: inactive objects, disabled renderers, layers outside the camera's culling mask, alpha 0 (text boxes too), and
// geometry wholly off the screen. Perspective triangles are clipped at the near plane.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/markup.h"
#include "engine/math.h"

namespace eng {
class World;
}

namespace desktop {

class Particles;

// Screen pixels with the origin at the bottom left, as the engine's screen points.
struct ScreenVertex {
    float x = 0, y = 0;
    eng::Color color;
    float u = 0, v = 0;
};

struct TextItem {
    std::vector<eng::MarkupRun> runs;
    eng::Vec2 anchor;        // the box's origin on the screen
    float pixelsPerUnit = 1; // world unit to pixels at the box's depth
    float scale = 1;         // the box's scale and the object's
    eng::TextAlign align = eng::TextAlign::Center;
    float maxWidth = 0; // pixels; 0 = unbounded
    bool shrinkToFit = false;
    eng::Color tint; // the box's colour, over every run's
};

struct DrawItem {
    int sortingOrder = 0;
    float depth = 0;                     // view distance; larger draws first
    uint64_t created = 0;                // creation order
    std::vector<ScreenVertex> triangles; // three vertices each; empty for text
    std::string picture;                 // sprite or texture name ("": plain colour)
    std::string label;                   // shown on the geometry when the picture has no file
    bool isText = false;
    TextItem text;
};

struct DrawPass {
    bool clear = true;
    eng::Color background;
    std::vector<DrawItem> items;
};

// `particles` (may be null) adds the front end's own particles.
std::vector<DrawPass> buildDrawList(const eng::World& world, const Particles* particles = nullptr);

// The label a picture-less quad shows: the last part of its picture name.
std::string labelOf(const std::string& picture);

} // namespace desktop
