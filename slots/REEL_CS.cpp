// The reel component (see REEL_CS.h).
//
// Sections: shared pieces; the template builder; set-up; loads and idle display; spins; routines; glow; rows,
// lights and frames; display.
#include "slots/REEL_CS.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world.h"

namespace slots {
namespace {

constexpr const char* COMMON_SHEET = "ATLAS/comun-03";
constexpr float PI = 3.14159265358979f;
// The one empty material stands for every tile without a symbol. materialOf hands out a reference
// to it, so it has to be an object that outlives the call and not a temporary.
const auto NO_SYMBOL = std::make_shared<const eng::Material>();

// The C++ remainder takes the sign of the dividend, so a negative result is lifted by one period:
// -1 over 16 gives 15. The period m must be positive.
int64_t floorMod(int64_t v, int64_t m) {
    const int64_t r = v % m;
    return r < 0 ? r + m : r;
}

// The reel style of built-in machine `id`, the plain style outside 1 to 15. The set-up and the glow ask by
// the machine played ("MAQ").
const MachineReelStyle& reelStyleOf(int id) {
    static const MachineReelStyle PLAIN{};
    return id >= 1 && id <= MACHINE_COUNT ? builtInMachines()[std::size_t(id - 1)].reelStyle : PLAIN;
}

// Degrees of a drum position given in hundredths of a face (16 faces a turn).
float faceAngle(int64_t hundredths) {
    constexpr int64_t TURN = 16 * ReelStepper::FACE;
    // The turn is taken off in integers before the conversion to float, so the angle stays exact
    // enough after a long run. 250 hundredths are 2.5 faces, which gives 56.25 degrees.
    return float(floorMod(hundredths, TURN)) * 22.5f / float(ReelStepper::FACE);
}

} // namespace

// ---- shared pieces --------------------------------------------------------------------------------------

int reelIndexOf(std::string_view name) {
    // The digits must run from the first underscore to the end of the name. "REEL_2" gives 2,
    // while "REEL_", "REEL_2b" and "REEL_1_2" all fall through to the warning and reel 0.
    if (const auto cut = name.find('_'); cut != std::string_view::npos) {
        const char* last = name.data() + name.size();
        int index = -1;
        const auto [end, error] = std::from_chars(name.data() + cut + 1, last, index);
        if (error == std::errc{} && end == last && index >= 0) return index;
    }
    eng::log::warn("reel \"" + std::string(name) + "\" has no index after \"_\": taken as reel 0");
    return 0;
}

// The weight is a triangle wave with three full swings a second: at time 0 it is 0 (from), at 1/6
// s it is 1 (to), and at 1/3 s it is back at 0.
eng::Color glowColour(eng::Color from, eng::Color to, double time) {
    const float w = float(1 - std::fabs(std::fmod(6 * time, 2.0) - 1));
    auto mix = [w](float a, float b) { return a + (b - a) * w; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// The step and the wait grow by the same factor, which is read anew each time round. The value
// that passes 1 is still applied before the loop ends: steps of 0.4 apply 0.4, 0.8 and 1.2. So
// apply must accept an argument a little above 1, and finish runs only after the last wait. The
// functions are taken by value because the coroutine outlives the call that passed them.
eng::Routine curveSteps(float step, double lapsus, std::function<float()> factor, std::function<void(float)> apply,
                        std::function<void()> finish) {
    float a = 0;
    for (;;) {
        const float f = factor();
        a += step * f;
        apply(a);
        co_await eng::wait(lapsus * f);
        if (a > 1) break;
    }
    if (finish) finish();
}

// ---- template builder -----------------------------------------------------------------------------------

REEL_CS& buildReel(eng::Object& root, const MachineReelStyle& style, ReelKind kind, int reels) {
    eng::World& world = root.world();
    const bool drum = kind == ReelKind::DRUM;
    REEL_CS& reel = root.add<REEL_CS>();
    reel.TIPO_REEL = int(kind);
    reel.VELOCIDAD_STATIC = style.VELOCIDAD_STATIC;
    reel.CURVE_VIBREO = CURVE_VIBREO();
    reel.CURVE_REBOTE = drum ? drumBounceCurve() : stripBounceCurve();
    reel.CURVE_REBOTE_INICIO = CURVE_REBOTE_INICIO();
    reel.color1 = reel.color2 = style.color1;
    reel.color_DEFECTO = style.color_DEFECTO;

    eng::Object& back = world.create("FONDO_REEL", &root);
    back.transform.position = {0, 0, 2};
    auto& backSprite = back.add<eng::SpriteRenderer>();
    backSprite.color = reel.color_DEFECTO;
    reel.FONDO_REEL = &backSprite;
    eng::Object& frame = world.create("FONDO", &root);
    frame.transform.position = {0, 0, 1};
    reel.GO_FONDO = &frame;
    for (const char* name : {"CRISTAL", "CRISTAL_EMOCION"}) {
        eng::Object& glass = world.create(name, &root);
        glass.transform.position = {0, 0, -3};
        glass.add<eng::SpriteRenderer>();
        (glass.name() == "CRISTAL" ? reel.GO_CRISTAL : reel.GO_CRISTAL_EMOCION) = &glass;
    }
    reel.GO_CRISTAL_EMOCION->setActive(false);

    eng::Object* parent = &root;
    // The extra node sits between the root and the column, so the shake moves the tiles but leaves
    // the glass, background and lights still. With five reels REELS_move stays unset, and
    // RODAR_MULTI then starts no shake.
    if (reels != 5) {
        parent = &world.create("REEL_MOVE", &root);
        reel.REELS_move = parent;
    }
    eng::Object& column = world.create("COLUMNA1", parent);
    if (drum) column.transform.position.z = DRUM_RADIUS; // the drum's front face at the reel's plane
    reel.REELS = &column;
    for (int k = 0; k < 4; ++k) {
        eng::Object& tile = world.create("SYMBOL_" + std::to_string(k), &column);
        tile.transform.position.z = drum ? 0 : 1;
        auto& mesh = tile.add<eng::MeshRenderer>();
        mesh.mesh = "symbol";
        reel.SYMBOL[k] = &tile;
        reel.SYMBOL_MESH[k] = &mesh;
    }
    for (int row = 0; row < 3; ++row) {
        eng::Object& light = world.create("LUZ_" + std::to_string(row), &root);
        // Row 0 is the top one, at +ROW_PITCH; row 1 is at the centre and row 2 at -ROW_PITCH. The
        // lights hang from the root, so they keep their place while the column moves.
        light.transform.position = {0, ROW_PITCH * float(1 - row), drum ? -0.1f : 0};
        reel.SYMBOL_LUZ[row] = &light;
        reel.SYMBOL_LUZ_SR[row] = &light.add<eng::SpriteRenderer>();
        light.setActive(false);
    }
    return reel;
}

} // namespace slots

using slots::BLANK;

// ---- set-up ---------------------------------------------------------------------------------------------

void REEL_CS::start() { setUp(); }

// Runs before the first frame or the first call, whichever comes first: the machine record names the reel
// after building it, so the name is read only then.
void REEL_CS::setUp() {
    if (setUp_) return;
    // The guard also protects the light shift below, which is added to the current position and
    // would pile up if it ran twice.
    setUp_ = true;
    LAPSUS_STATIC = 0.005f;
    MECANIC.find(world(), "MECANIC_SLOT");
    TIMEAPP = world().lookup<::TIMEAPP>("TIMESCALE", "TIMEAPP");
    REEL_ID = slots::reelIndexOf(object().name());
    // ID has to be read before the style is looked up by it, just as TIMEAPP has to be found
    // before factor() is passed to the stepper.
    ID = store().getInt("MAQ");
    const int reels = store().getInt("REELS");
    if (slots::reelStyleOf(ID).tallGlass) placeTallGlass();
    const auto kind = TIPO_REEL == 1 ? slots::ReelKind::DRUM : slots::ReelKind::DIGITAL;
    reelStepper.setUp(kind, REEL_ID, VELOCIDAD_STATIC, factor());
    if (isDrum()) setBackground(reels);
    // This is the rest position of the shake: VIBREO adds its offset to it on each step and puts
    // the node back on it at the end.
    if (reels != 5 && REELS_move) POSICION_STATIC = REELS_move->transform.position;
    constexpr float LIGHT_SHIFT[3] = {0.05f, 0, -0.02f};
    // The test keeps the index inside LIGHT_SHIFT; reels from 3 upwards keep their lights where
    // the builder put them.
    if (REEL_ID < 3)
        for (auto& light : SYMBOL_LUZ)
            if (light) light->transform.position.x += LIGHT_SHIFT[REEL_ID];
    showCells();
}

void REEL_CS::placeTallGlass() {
    for (eng::Object* glass : {GO_CRISTAL.get(), GO_CRISTAL_EMOCION.get()}) {
        if (!glass) continue;
        glass->transform.position = {0, -0.097f, -3};
        glass->transform.scale = {1.354f, 1.175f, 1.354f};
    }
    if (GO_FONDO) {
        GO_FONDO->transform.position = {0, -0.064f, 1};
        GO_FONDO->transform.scale = {1, 0.87f, 1};
    }
}

void REEL_CS::setBackground(int reels) {
    // Only machines of three or four reels get a shared background, and the reel must be one of
    // them. Otherwise the sprite is left as it was.
    if ((reels != 3 && reels != 4) || REEL_ID >= reels || !FONDO_REEL) return;
    FONDO_REEL->sprite = std::string(slots::COMMON_SHEET) + "/" + slots::REEL_BACKGROUNDS[REEL_ID].sprite;
    FONDO_REEL->flipX = slots::REEL_BACKGROUNDS[REEL_ID].mirrored;
}

float REEL_CS::factor() const { return TIMEAPP ? TIMEAPP->multiplicadorrell : 1.0f; }

// A strip tick waits LAPSUS / multidelta: far less than a frame, so one tick a frame. Without a frame time
// (multidelta 0) it waits for the next frame instead of for ever.
double REEL_CS::stripWait() const {
    const float multidelta = TIMEAPP ? TIMEAPP->multidelta : 0;
    return multidelta > 0 ? LAPSUS / multidelta : 0;
}

// ---- loads and idle display -----------------------------------------------------------------------------

void REEL_CS::PRELOAD(int NUM) {
    setUp();
    reelWeights.PRELOAD(NUM);
    // The table takes its size from the weights, so they are loaded first. Every symbol shows as
    // empty until LOAD gives it a material.
    SYMBOLOS_MESH.assign(std::size_t(reelWeights.symbols()), slots::NO_SYMBOL);
    // -2 is a mark for "nothing shown yet": it makes the next showCells assign the materials
    // again, even where a tile keeps its symbol number.
    shown_.fill(-2);
}

// PRELOAD must come first, as it sizes the material table. The weights decide whether the id is
// accepted, and a refused id changes no material.
void REEL_CS::LOAD(int id, const eng::Material& material, int FREC, bool VIEW) {
    if (!reelWeights.LOAD(id, FREC, VIEW)) {
        eng::log::warn("LOAD of symbol " + std::to_string(id) + " on " + object().name() + " refused: the reel has " +
                       std::to_string(reelWeights.symbols()) + " symbols");
        return;
    }
    SYMBOLOS_MESH[std::size_t(id)] = std::make_shared<const eng::Material>(material);
    // A new material can arrive under an id that a tile already shows. Without this reset
    // showCells would see the same number and keep the old material.
    shown_.fill(-2);
}

void REEL_CS::CARGARPREVIASYMBOL(int id) {
    setUp();
    if (reelWeights.FREC_MAX <= 0)
        eng::log::warn("no weight on " + object().name() + " of machine " + std::to_string(ID) +
                       ": fillers drawn evenly");
    if (id != BLANK && !reelWeights.holds(id)) {
        eng::log::warn("idle symbol " + std::to_string(id) + " of " + object().name() + " is no symbol of machine " +
                       std::to_string(ID) + ": a filler instead");
        id = BLANK;
    }
    // The weights go in with the call because the stepper draws fillers from them, so the symbols
    // should be loaded before the idle display is asked for.
    reelStepper.CARGARPREVIASYMBOL(id, world().random(), reelWeights);
    showCells();
}

// ---- spins ----------------------------------------------------------------------------------------------

void REEL_CS::GIRAR_MULTI(std::array<int, 3> ID_SYMBOL, int RATEINICIAL) { GIRAR(ID_SYMBOL, RATEINICIAL, false); }

void REEL_CS::GIRAR_MULTI_RESPIN(std::array<int, 3> ID_SYMBOL, int RATEINICIAL) { GIRAR(ID_SYMBOL, RATEINICIAL, true); }

void REEL_CS::GIRAR(const std::array<int, 3>& ids, int bound, bool respin) {
    setUp();
    checkTargets(ids);
    // Only strips are checked, and a bound of 0 passes without a warning. With a total weight of
    // 100, bounds 0 to 99 are accepted, while -1 and 100 are reported, once per reel. The bound
    // itself is passed on unchanged.
    if (!isDrum() && bound != 0 && (bound < 0 || bound >= reelWeights.FREC_MAX) && !warnedBound_) {
        warnedBound_ = true;
        eng::log::warn("filler bound " + std::to_string(bound) + " of " + object().name() +
                       " is outside its total weight " + std::to_string(reelWeights.FREC_MAX) +
                       ": fillers from the whole table");
    }
    // One landing at a time; a spin restarted mid-way starts from where the reel stands.
    stopRoutine(spin_);
    // The bounce is a routine of its own, so stopping the spin does not stop it. Left running, it
    // would go on writing the offsets that are cleared next.
    stopRoutine(bounce_);
    bounceAngle_ = columnOffset_ = 0;
    if (!isDrum()) { // take back the win frames
        for (auto& light : SYMBOL_LUZ)
            if (light) light->setActive(false);
        for (auto& tile : SYMBOL)
            if (tile) tile->transform.position.z = 1;
    }
    // The stepper gets its targets and LAPSUS gets its value before the routine starts, since the
    // routine works from both.
    reelStepper.GIRAR(ids, bound, respin);
    LAPSUS = isDrum() ? LAPSUS_STATIC : 0.001f;
    spin_ = startRoutine(isDrum() ? RODAR_MULTI() : DIGITAL_MULTI());
}

// What cannot be shown is shown as an empty tile, so the rows still stand where the controller drew them.
void REEL_CS::checkTargets(const std::array<int, 3>& ids) {
    for (int id : ids) {
        // A blank is a fault only on a drum, and any other id only if the weights do not hold it.
        // This merely warns: the ids go on to the stepper as they came.
        if (id == BLANK ? isDrum() : reelWeights.holds(id)) continue;
        const std::string what = id == BLANK ? "a blank" : "symbol " + std::to_string(id);
        eng::log::warn("target " + what + " on " + (isDrum() ? "drum " : "strip ") + object().name() + " of machine " +
                       std::to_string(ID) + " cannot be shown: an empty tile");
    }
}

void REEL_CS::TENSION(int reel) {
    setUp();
    reelStepper.TENSION(reel);
}

void REEL_CS::V_DETENER() { reelStepper.V_DETENER(); }

// ---- routines -------------------------------------------------------------------------------------------

eng::Routine REEL_CS::RODAR_MULTI() {
    VIBRAR = true;
    // GIRAR does not stop the shake, so a spin restarted mid-way finds it still running and keeps
    // it. A second one would write the same position.
    if (REELS_move && shake_.done()) shake_ = startRoutine(VIBREO());
    co_await eng::wait(LAPSUS);
    while (reelStepper.tick(world().random(), reelWeights, listener()) == slots::ReelTick::TURNING) {
        showCells();
        co_await eng::wait(LAPSUS);
    }
    showCells();
    // The shake sees this at its next wake, puts the node back at rest and ends. The bounce then
    // runs on by itself after this routine has finished.
    VIBRAR = false;
    bounce_ = startRoutine(REBOTE());
}

eng::Routine REEL_CS::DIGITAL_MULTI() {
    bounce_ = startRoutine(REBOTE_DIGITAL_INICIO());
    // The wind-up has to finish before the first tick, because it works from the column height it
    // read at its start.
    co_await bounce_;
    for (;;) {
        const bool stopped = reelStepper.tick(world().random(), reelWeights, listener()) == slots::ReelTick::STOPPED;
        showCells();
        if (stopped) break;
        co_await eng::wait(stripWait());
    }
    bounce_ = startRoutine(REBOTE_DIGITAL());
    co_await bounce_;
}

eng::Routine REEL_CS::VIBREO() {
    // The random start point keeps reels that start together from shaking in step.
    float t = world().random().range(0.01f, 0.99f);
    while (VIBRAR) {
        const float f = factor();
        t += 0.037f * f;
        if (t > 1) t -= 1;
        if (REELS_move)
            REELS_move->transform.position = POSICION_STATIC + eng::Vec3{CURVE_VIBREO.evaluate(t) / 25, 0, 0};
        co_await eng::wait(0.01 * f);
    }
    if (REELS_move) REELS_move->transform.position = POSICION_STATIC;
}

// The drum turns by 5 x curve degrees per step, relative to where it stopped.
eng::Routine REEL_CS::REBOTE() {
    return slots::curveSteps(
        0.05f, 0.01, [this] { return factor(); },
        [this](float a) {
            // The angle is a running sum of the curve values, not the curve itself, so its end
            // value depends on the whole curve. It stays in bounceAngle_ until the next GIRAR
            // clears it.
            bounceAngle_ += 5 * CURVE_REBOTE.evaluate(a);
            showDrum();
        });
}

eng::Routine REEL_CS::REBOTE_DIGITAL() {
    eng::log::debug("rebote digital");
    const double height = columnHeight();
    // The distance to the nearest whole height, so the bounce ends on the grid. With moved at 4
    // the height is -1.2, the nearest whole number is -1 and toBase is 0.2.
    const float toBase = float(std::nearbyint(height) - height);
    return slots::curveSteps(
        0.05f, 0.01, [this] { return factor(); },
        [this, toBase](float a) {
            columnOffset_ = toBase + 2 * CURVE_REBOTE.evaluate(a);
            showStrip();
        },
        [this, toBase] {
            // The last curve step lies past 1 and need not be zero there, so the offset is set to
            // its exact end value.
            columnOffset_ = toBase;
            showStrip();
        });
}

eng::Routine REEL_CS::REBOTE_DIGITAL_INICIO() {
    const double height = columnHeight();
    const float toBase = float(std::nearbyint(height) - height);
    return slots::curveSteps(
        0.1f, 0.01, [this] { return factor(); },
        [this, toBase](float a) {
            columnOffset_ = toBase + CURVE_REBOTE_INICIO.evaluate(a);
            showStrip();
        },
        [this, toBase] {
            // This offset stays in force while the strip runs. columnHeight leaves it out, so the
            // landing bounce measures afresh.
            columnOffset_ = toBase;
            showStrip();
        });
}

// ---- glow -----------------------------------------------------------------------------------------------

void REEL_CS::EMOCIONAR() {
    setUp();
    if (!slots::reelStyleOf(ID).glowLightsBackground) return;
    // Set before the start, because the routine tests it in its loop. If a glow is still running,
    // setting the flag is enough to keep it going.
    B_EMOCIONAR = true;
    if (glow_.done()) glow_ = startRoutine(glowRoutine());
}

eng::Routine REEL_CS::glowRoutine() {
    // However the glow ends (NO_EMOCIONAR, the reel switched off or destroyed) the background goes back.
    struct EndGlow {
        // A handle and not a plain pointer: when the routine is torn down with the reel, get() can
        // give null and the clean-up is skipped.
        eng::Handle<REEL_CS> reel;
        ~EndGlow() {
            if (REEL_CS* r = reel.get()) r->endGlow();
        }
    } guard{eng::Handle<REEL_CS>(this)};
    if (GO_CRISTAL_EMOCION) GO_CRISTAL_EMOCION->setActive(true);
    while (B_EMOCIONAR) {
        if (FONDO_REEL) FONDO_REEL->color = slots::glowColour(color1, color2, time().time);
        co_await eng::wait(0.001);
    }
}

void REEL_CS::endGlow() {
    B_EMOCIONAR = false;
    if (FONDO_REEL) FONDO_REEL->color = color_DEFECTO;
    if (GO_CRISTAL_EMOCION) GO_CRISTAL_EMOCION->setActive(false);
}

// ---- rows, lights and frames ----------------------------------------------------------------------------

int REEL_CS::rowOf(std::string_view code, const char* operation) const {
    int row = -1;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), row);
    // The whole text must be one number from 0 to 2. "1" passes; an empty text, "3", "+1" and "1 "
    // give the warning and -1.
    if (error == std::errc{} && end == code.data() + code.size() && row >= 0 && row < 3) return row;
    eng::log::warn(std::string(operation) + " row \"" + std::string(code) + "\" on " + object().name() +
                   " is not 0, 1 or 2");
    return -1;
}

eng::Vec3 REEL_CS::MARCALINEA(std::string_view code) {
    setUp();
    const int row = rowOf(code, "MARCALINEA");
    // A bad code falls back to the middle row, so the caller still gets a usable point; the
    // negative row must not reach the index.
    const eng::Object* light = SYMBOL_LUZ[std::size_t(row < 0 ? 1 : row)].get();
    const eng::Vec3 p = light ? light->worldPosition() : object().worldPosition();
    return {p.x, p.y, store().getInt("REELS") == 5 ? 4.0f : 9.0f};
}

void REEL_CS::MOSTRARCUADRADO(bool modo, int pos) {
    setUp();
    if (pos < 0 || pos > 2) {
        eng::log::warn("MOSTRARCUADRADO row " + std::to_string(pos) + " on " + object().name() + " is not 0, 1 or 2");
        return;
    }
    if (SYMBOL_LUZ[pos]) SYMBOL_LUZ[pos]->setActive(modo);
    if (isDrum()) return; // drum tiles sit on the cylinder; only the frame shows
    // The tiles change rows as the strip runs, so the stepper is asked which one stands in this
    // row now. A negative answer means there is none to move.
    const int tile = reelStepper.tileInRow(pos);
    // Smaller z is nearer the viewer: -2.5 brings the tile in front of its light at 0 but keeps it
    // behind the glass at -3.
    if (tile >= 0 && SYMBOL[tile]) SYMBOL[tile]->transform.position.z = modo ? -2.5f : 1.0f;
}

// Unlike MOSTRARCUADRADO this switches only the light and leaves the tile at its depth.
void REEL_CS::ENCENDER(std::string_view code) {
    const int row = rowOf(code, "ENCENDER");
    if (row >= 0 && SYMBOL_LUZ[row]) SYMBOL_LUZ[row]->setActive(true);
}

void REEL_CS::APAGAR(std::string_view code) {
    const int row = rowOf(code, "APAGAR");
    if (row >= 0 && SYMBOL_LUZ[row]) SYMBOL_LUZ[row]->setActive(false);
}

// ---- display --------------------------------------------------------------------------------------------

const std::shared_ptr<const eng::Material>& REEL_CS::materialOf(int id) const {
    // A blank, an id beyond the table and any id before PRELOAD all give the empty material. The
    // reference is good only until the table is filled again.
    return id >= 0 && std::size_t(id) < SYMBOLOS_MESH.size() ? SYMBOLOS_MESH[std::size_t(id)] : slots::NO_SYMBOL;
}

// The strip's column height without the bounce, in units; whole at every symbol step. Taken over a lap of
// four symbols so that it stays small however far the strip has run.
double REEL_CS::columnHeight() const { return -double(reelStepper.moved % (4 * slots::ReelStepper::SYMBOL)) * 3 / 10; }

void REEL_CS::showCells() {
    for (std::size_t k = 0; k < 4; ++k) {
        const int symbol = reelStepper.tiles.symbol[k];
        // A tile without a mesh is skipped before shown_ is updated, so the record holds only what
        // was really assigned.
        if (symbol == shown_[k] || !SYMBOL_MESH[k]) continue;
        SYMBOL_MESH[k]->shared = materialOf(symbol);
        shown_[k] = symbol;
    }
    if (isDrum())
        showDrum();
    else
        showStrip();
}

void REEL_CS::showDrum() {
    if (REELS) REELS->transform.rotation.x = slots::faceAngle(reelStepper.TEMP_X) + bounceAngle_;
    for (std::size_t k = 0; k < 4; ++k) {
        eng::Object* tile = SYMBOL[k].get();
        if (!tile) continue;
        const float degrees = slots::faceAngle(reelStepper.tiles.place[k]);
        const float radians = degrees * slots::PI / 180;
        // Angle 0 is the front of the drum, at z = -drumRadius, and 90 degrees is its top. Turning
        // the tile by the same angle keeps it facing outwards.
        tile->transform.position = {0, drumRadius * std::sin(radians), -drumRadius * std::cos(radians)};
        tile->transform.rotation = {degrees, 0, 0};
    }
}

void REEL_CS::showStrip() {
    constexpr int64_t LAP = 4 * slots::ReelStepper::SYMBOL;
    // The column wraps after each lap, so the tiles must drop by the same whole laps or they would
    // jump. With moved at LAP + 5 the column is at -1.5; a tile placed at LAP + 15 is at 4.5, so
    // it shows at 3, which is (place - moved) x 3 / 10.
    const int64_t laps = reelStepper.moved / LAP;
    if (REELS) REELS->transform.position.y = float(columnHeight()) + columnOffset_;
    for (std::size_t k = 0; k < 4; ++k)
        if (SYMBOL[k])
            SYMBOL[k]->transform.position.y = float(double(reelStepper.tiles.place[k] - laps * LAP) * 3 / 10);
}
