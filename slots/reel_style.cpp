// Reel styles by machine (see reel_style.h).
#include "slots/reel_style.h"

#include <array>

namespace slots {
namespace {

constexpr eng::Color WHITE {1, 1, 1, 1};
constexpr eng::Color DIM {0.55f, 0.55f, 0.6f, 1}; // the glow pulses from this to the machine's colour

// Machines 5 and 9 (five digital reels) have no glow; 3, 7, 8, 11 to 14 the taller glass.
constexpr std::array<REEL_STYLE, 15> STYLES {{
    //  id  speed  color1 default glow   tall glass
    {1, 0.5f, DIM, WHITE, true, false},
    {2, 0.5f, DIM, WHITE, true, false},
    {3, 0.5f, DIM, WHITE, true, true},
    {4, 0.5f, DIM, WHITE, true, false},
    {5, 0.5f, DIM, WHITE, false, false},
    {6, 0.5f, DIM, WHITE, true, false},
    {7, 0.5f, DIM, WHITE, true, true},
    {8, 0.5f, DIM, WHITE, true, true},
    {9, 0.5f, DIM, WHITE, false, false},
    {10, 0.5f, DIM, WHITE, true, false},
    {11, 0.5f, DIM, WHITE, true, true},
    {12, 0.5f, DIM, WHITE, true, true},
    {13, 0.5f, DIM, WHITE, true, true},
    {14, 0.5f, DIM, WHITE, true, true},
    {15, 0.5f, DIM, WHITE, true, false},
}};

} // namespace

REEL_STYLE reelStyle(int id) {
    if (id >= 1 && id <= static_cast<int>(STYLES.size())) return STYLES[id - 1];
    REEL_STYLE plain;
    plain.ID = id;
    plain.color1 = DIM;
    plain.color_DEFECTO = WHITE;
    return plain;
}

eng::Curve CURVE_VIBREO() {
    return {{{0, 0, 0, 0}, {0.25f, 1, 0, 0}, {0.5f, 0, 0, 0}, {0.75f, -1, 0, 0}, {1, 0, 0, 0}}};
}

// About 3 degrees forward and back at the usual frame rate.
eng::Curve CURVE_REBOTE_DRUM() {
    return {{{0, 0, 0, 0}, {0.25f, 0.1f, 0, 0}, {0.5f, 0, 0, 0}, {0.75f, -0.1f, 0, 0}, {1, 0, 0, 0}}};
}

eng::Curve CURVE_REBOTE_STRIP() { return {{{0, 0, 0, 0}, {0.3f, -0.3f, 0, 0}, {0.7f, 0.08f, 0, 0}, {1, 0, 0, 0}}}; }

eng::Curve CURVE_REBOTE_INICIO() { return {{{0, 0, 0, 0}, {0.5f, 0.5f, 0, 0}, {1, 0, 0, 0}}}; }

} // namespace slots
