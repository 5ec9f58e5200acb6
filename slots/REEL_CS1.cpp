// The sprite-strip reel (see REEL_CS1.h).
#include "slots/REEL_CS1.h"

#include <cmath>
#include <utility>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "slots/reel_style.h"

namespace {

constexpr const char* HUB_SHEET = "HUB/comun-03";
constexpr int64_t UNIT = slots::SpriteStepper::UNIT;
// One unit of height is UNIT steps, so a lap is a height of 16 and neighbouring symbols are 4
// apart.
constexpr int64_t LAP = 16 * UNIT; // four symbols: every tile recycled once

// Rounds towards minus infinity, where plain division rounds towards zero: floorDiv(-2, 16) is -1,
// not 0. The divisor must be positive.
int64_t floorDiv(int64_t v, int64_t m) { return v / m - ((v % m != 0) && (v < 0)); }

} // namespace

void REEL_CS1::start() { setUp(); }

// Runs once, from whichever of start, PRELOAD, GIRAR or TENSION comes first. The flag keeps a
// later start() from setting the stepper up again over a spin already under way.
void REEL_CS1::setUp() {
    if (setUp_) return;
    setUp_ = true;
    MECANIC.find(world(), "MECANIC_SLOT");
    REEL_ID = slots::reelIndexOf(object().name());
    if (FONDO_REEL && REEL_ID < 3) { // whatever the reel count
        FONDO_REEL->sprite = std::string(HUB_SHEET) + "/" + slots::REEL_BACKGROUNDS[REEL_ID].sprite;
        FONDO_REEL->flipX = slots::REEL_BACKGROUNDS[REEL_ID].mirrored;
    }
    reelStepper.setUp(REEL_ID, VELOCIDAD_STATIC, startHeight);
    showCells();
}

// Must come before the LOAD calls. The sprite list takes its size from the weight table, so an id
// that table accepts is also a valid index here. Filling shown_ with -2 makes the next showCells
// write every tile's sprite again.
void REEL_CS1::PRELOAD(int NUM) {
    setUp();
    reelWeights.PRELOAD(NUM);
    SYMBOLOS_SPRITE.assign(std::size_t(reelWeights.symbols()), std::string{});
    shown_.fill(-2);
}

void REEL_CS1::LOAD(int id, std::string sprite, int FREC, bool VIEW) {
    if (!reelWeights.LOAD(id, FREC, VIEW)) {
        eng::log::warn("LOAD of symbol " + std::to_string(id) + " on " + object().name() + " refused: the reel has " +
                       std::to_string(reelWeights.symbols()) + " symbols");
        return;
    }
    SYMBOLOS_SPRITE[std::size_t(id)] = std::move(sprite);
    // A tile may already show this id with its former sprite, and showCells skips tiles whose
    // symbol has not changed.
    shown_.fill(-2);
}

void REEL_CS1::GIRAR(int ID_SYMBOL, int SONIDO) {
    setUp();
    if (ID_SYMBOL != slots::BLANK && !reelWeights.holds(ID_SYMBOL))
        eng::log::warn("target symbol " + std::to_string(ID_SYMBOL) + " on " + object().name() +
                       " cannot be shown: an empty tile");
    // Both must end before the stepper is given a new target: an old spin would tick it a second
    // time per step, and an old bounce would go on moving the column and then call landed() during
    // the new spin.
    stopRoutine(spin_);
    stopRoutine(bounce_);
    // ACABOSE is the landed tile's index plus one, so 3 means tile 2, and -1 means none. That tile
    // goes back to the normal colour before it is recycled.
    if (reelStepper.ACABOSE != -1) {
        eng::log::debug("APAGAR " + std::to_string(reelStepper.ACABOSE - 1));
        light(reelStepper.ACABOSE - 1, false);
        reelStepper.ACABOSE = -1;
    }
    // The bounce leaves its last offset in the column, and the next spin starts from there.
    reelStepper.columnHeight += std::llround(double(bounceOffset_) * UNIT);
    // Cleared because the height now includes it. showCells adds the two, so the column does not
    // jump.
    bounceOffset_ = 0;
    VELOCIDAD = VELOCIDAD_STATIC;
    LAPSUS = LAPSUS_STATIC;
    // The target has to be set before RODAR starts, since the routine ticks the stepper before its
    // first wait.
    reelStepper.GIRAR(ID_SYMBOL);
    spin_ = startRoutine(RODAR(SONIDO));
}

void REEL_CS1::TENSION(int reel) {
    setUp();
    reelStepper.TENSION(reel);
}

void REEL_CS1::ENCENDER() {
    const int tile = reelStepper.ACABOSE - 1;
    eng::log::debug("ENCENDER " + std::to_string(tile));
    if (tile >= 0) light(tile, true);
}

// Draws after each tick and waits LAPSUS between ticks. The tick that ends the spin is drawn after
// the loop, without a wait, and the bounce then runs as a routine of its own that GIRAR can stop
// through bounce_.
eng::Routine REEL_CS1::RODAR(int SONIDO) {
    while (reelStepper.tick(world().random(), reelWeights) == slots::ReelTick::TURNING) {
        showCells();
        co_await eng::wait(LAPSUS);
    }
    showCells();
    if (SONIDO != -1) eng::log::debug("SONAR EL SONIDO " + std::to_string(SONIDO));
    eng::log::debug("REBOTE");
    // No frame-time scaling here; PARADO comes at the end of the bounce.
    bounce_ = startRoutine(slots::curveSteps(
        0.05f, 0.001, [] { return 1.0f; },
        [this](float a) {
            bounceOffset_ = CURVE_REBOTE.evaluate(a);
            showCells();
        },
        [this] { reelStepper.landed(); }));
}

void REEL_CS1::light(int tile, bool lit) {
    if (tile < 0 || tile > 3 || !SYMBOL_SR[tile]) return;
    SYMBOL_SR[tile]->color = SYMBOLOS_MATERIAL[lit ? 1 : 0].color();
}

void REEL_CS1::showCells() {
    for (std::size_t k = 0; k < 4; ++k) {
        const int symbol = reelStepper.tiles.symbol[k];
        // Sprites are written only on a change, while the positions below are written on every
        // call.
        if (symbol == shown_[k] || !SYMBOL_SR[k]) continue;
        SYMBOL_SR[k]->sprite = reelWeights.holds(symbol) ? SYMBOLOS_SPRITE[std::size_t(symbol)] : std::string{};
        shown_[k] = symbol;
    }
    // Column and tiles are both taken over whole laps, so neither grows however far the strip runs.
    const int64_t laps = floorDiv(-reelStepper.columnHeight, LAP);
    if (REELS)
        REELS->transform.position.y = float(double(reelStepper.columnHeight + laps * LAP) / UNIT) + bounceOffset_;
    for (std::size_t k = 0; k < 4; ++k)
        if (SYMBOL[k]) SYMBOL[k]->transform.position.y = float(double(reelStepper.tiles.place[k] - laps * LAP) / UNIT);
}

namespace slots {

REEL_CS1& buildSpriteReel(eng::Object& root) {
    eng::World& world = root.world();
    REEL_CS1& reel = root.add<REEL_CS1>();
    reel.CURVE_REBOTE = stripBounceCurve();
    reel.VELOCIDAD_STATIC = SPRITE_STYLE.VELOCIDAD_STATIC;
    reel.LAPSUS_STATIC = SPRITE_STYLE.LAPSUS_STATIC;
    reel.startHeight = SPRITE_STYLE.startHeight;
    reel.SYMBOLOS_MATERIAL[0].colors["_Color"] = eng::Color{1, 1, 1, 1};
    reel.SYMBOLOS_MATERIAL[1].colors["_Color"] = eng::Color{1, 0.95f, 0.55f, 1};
    eng::Object& back = world.create("FONDO_REEL", &root);
    back.transform.position.z = 2;
    reel.FONDO_REEL = &back.add<eng::SpriteRenderer>();
    eng::Object& column = world.create("COLUMNA1", &root);
    reel.REELS = &column;
    for (int k = 0; k < 4; ++k) {
        // The tiles are children of the column, so moving the column carries all four, and
        // showCells sets their heights relative to it.
        eng::Object& tile = world.create("SYMBOL_" + std::to_string(k), &column);
        tile.transform.position.z = 1;
        reel.SYMBOL[k] = &tile;
        reel.SYMBOL_SR[k] = &tile.add<eng::SpriteRenderer>();
    }
    return reel;
}

} // namespace slots
