// Per-machine reel values that come with a machine's reel template: drum speed, glow colours, which cabinets
// take the taller glass, which machines have no glow, and the curves and sizes the reel templates share. The
// reel kind itself is machine data (`MACHINE_DATA::TIPO_REEL`), not repeated here.
#pragma once
#include "engine/display.h"
#include "engine/math.h"

namespace slots {

struct REEL_STYLE {
    int ID = 0;
    float VELOCIDAD_STATIC = 0.5f; // drum faces per tick; a divisor of one face, so a drum stops square on it
    eng::Color color1;             // the glow's own end (the other is the machine's COLOR_REEL_EMOCION)
    eng::Color color_DEFECTO;      // background without glow
    bool EMOCION = true;           // EMOCIONAR lights the background
    bool CRISTAL_ALTO = false;     // glass and frame of the taller three-reel cabinets
};

// The style of machine `id` (1 to 15); any other id gets a plain style with that id.
REEL_STYLE reelStyle(int id);

// Curves of the reel templates.
eng::Curve CURVE_VIBREO();        // sideways shake over a phase 0..1, about 0
eng::Curve CURVE_REBOTE_DRUM();   // degrees per bounce step / 5; its samples cancel, so the drum comes back
eng::Curve CURVE_REBOTE_STRIP();  // a strip's landing dip, back to 0 at 1
eng::Curve CURVE_REBOTE_INICIO(); // a strip's start kick, back to 0 at 1

// Background sprite by reel index: "reel02", "reel01", then "reel02" mirrored left to right (a sheet's names).
struct REEL_BACKGROUND {
    const char* sprite;
    bool mirrored;
};
inline constexpr REEL_BACKGROUND REEL_BACKGROUNDS[4] = {
    {"reel02", false}, {"reel01", false}, {"reel02", true}, {"reel02", true}};

// Sizes: rows are ROW_PITCH apart on both kinds (a strip symbol is 10 pulses of 0.3); the drum's radius puts
// the faces 22.5 degrees apart at that pitch.
constexpr float ROW_PITCH = 3.0f;
constexpr float DRUM_RADIUS = 7.8394f; // ROW_PITCH / sin(22.5 degrees)

// The sprite strip's template: speed in units per tick, tick, and a start height that puts tile 2 in the
// middle row.
struct SPRITE_REEL_STYLE {
    float VELOCIDAD_STATIC = 0.25f;
    float LAPSUS_STATIC = 0.01f;
    float ALTURA = -6.0f;
};
inline constexpr SPRITE_REEL_STYLE SPRITE_STYLE {};

} // namespace slots
