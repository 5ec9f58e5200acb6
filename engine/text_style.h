// The text styles markup names (colour, letter height, weight) and the icon glyphs of "ICON" runs. A name
// the table lacks draws in the default style, so a new style shows (plainly) before it is designed.
#pragma once
#include <string>
#include <string_view>

#include "engine/math.h"

namespace eng {

struct TextStyle {
    Color color;
    float height = 0.5f; // letter height in world units, before the box's scale and the object's
    bool bold = false;
};

// The style of that name, or the default style.
const TextStyle& textStyle(std::string_view name);

// What one character of an "ICON" run shows: "A" the coin, "D" the VIP point, digits the VIP levels; any
// other character shows as itself in the icon colour.
struct IconGlyph {
    std::string glyph; // UTF-8
    Color color;
};
IconGlyph iconGlyph(char c);

} // namespace eng
