// The shared reel look: the curves, background sprites and sizes every reel template uses, and the sprite
// strip's template values. What differs by machine (speed, glow colours, glow, taller glass) is machine data,
// `MachineData::reelStyle`, as is the reel kind (`MachineData::TIPO_REEL`).
#pragma once
#include "engine/display.h"
#include "engine/math.h"

namespace slots {

// Curves of the reel templates.
eng::Curve CURVE_VIBREO();        // sideways shake over a phase 0..1, about 0
eng::Curve drumBounceCurve();     // degrees per bounce step / 5; its samples cancel, so the drum comes back
eng::Curve stripBounceCurve();    // a strip's landing dip, back to 0 at 1
eng::Curve CURVE_REBOTE_INICIO(); // a strip's start kick, back to 0 at 1

// Background sprite by reel index: "reel02", "reel01", then "reel02" mirrored left to right (a sheet's names).
struct ReelBackground {
    const char* sprite;
    bool mirrored;
};
inline constexpr ReelBackground REEL_BACKGROUNDS[4] = {
    {"reel02", false}, {"reel01", false}, {"reel02", true}, {"reel02", true}};

// Sizes: rows are ROW_PITCH apart on both kinds (a strip symbol is 10 pulses of 0.3); the drum's radius puts
// the faces 22.5 degrees apart at that pitch.
constexpr float ROW_PITCH = 3.0f;
constexpr float DRUM_RADIUS = 7.8394f; // ROW_PITCH / sin(22.5 degrees)

// The sprite strip's template: speed in units per tick, tick, and a start height that puts tile 2 in the
// middle row.
struct SpriteReelStyle {
    float VELOCIDAD_STATIC = 0.25f;
    float LAPSUS_STATIC = 0.01f;
    float startHeight = -6.0f;
};
inline constexpr SpriteReelStyle SPRITE_STYLE{};

} // namespace slots
