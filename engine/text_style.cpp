// The style table and the icon glyphs; see text_style.h.
#include "engine/text_style.h"

#include <array>
#include <utility>

namespace eng {
namespace {

// Turns style names and icon characters into colours and shapes through a fixed table and a short
// chain of tests; neither lookup can fail, since each ends in a fallback.
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color GOLD{1, 0.82f, 0.2f, 1};

struct NamedStyle {
    std::string_view name;
    TextStyle style;
};
const std::array<NamedStyle, 10> STYLES = {{
    {"GENERAL", {WHITE, 0.6f, true}},
    {"GENERAL2", {{0.8f, 0.88f, 1, 1}, 0.5f, false}},
    {"GENERAL3", {WHITE, 0.45f, false}},
    {"SCOREBET", {{1, 0.9f, 0.45f, 1}, 0.7f, true}},
    {"SCOREWIN", {{0.45f, 1, 0.5f, 1}, 0.7f, true}},
    {"NEON_AMARILLO", {{1, 0.95f, 0.3f, 1}, 0.8f, true}},
    {"NEON_ROJO", {{1, 0.3f, 0.3f, 1}, 0.8f, true}},
    {"NEON_BLANCO", {WHITE, 0.8f, true}},
    {"ICON", {GOLD, 0.6f, true}},
    {"JACKPOT", {{1, 0.6f, 0.1f, 1}, 0.9f, true}},
}};
// textStyle hands out references, so this fallback needs static storage just as the table does; a
// local would dangle.
const TextStyle DEFAULT_STYLE{WHITE, 0.5f, false};

} // namespace

const TextStyle& textStyle(std::string_view name) {
    for (const NamedStyle& s : STYLES)
        if (s.name == name) return s.style;
    return DEFAULT_STYLE;
}

IconGlyph iconGlyph(char c) {
    if (c == 'A') return {"\u25CF", GOLD};                                              // coin
    if (c == 'D') return {"\u25C6", {0.75f, 0.45f, 1, 1}};                              // VIP point
    // '3' gives a star followed by 3, while '0' is outside the range and ends up as a plain gold
    // 0.
    if (c >= '1' && c <= '9') return {std::string("\u2605") + c, {0.55f, 0.85f, 1, 1}}; // VIP level
    return {std::string(1, c), GOLD};
}

} // namespace eng
