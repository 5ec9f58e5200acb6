// Reel cores (see reel_stepper.h).
//
// Drum geometry: a symbol every second face, rows one face apart. A tile recycled on step n reappears four
// faces above the middle row, so it is in the top row at n + 3, the middle at n + 4, the bottom at n + 5.
// Strip geometry: a tile recycled on step n goes above the window and is in the top row at n + 1, the middle
// at n + 2, the bottom at n + 3. Sprite strip: a tile recycled on step n is in the middle row at n + 2.
#include "slots/reel_stepper.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/log.h"

namespace slots {
namespace {

constexpr int ROW_OFFSET[3] = {+1, 0, -1}; // top, middle, bottom, in rows above the middle

// Base stop counts: base + perReel x reel index, by [strip][low frame rate].
struct StopRule {
    int base, perReel;
};
constexpr StopRule STOP_RULES[2][2] = {{{24, 12}, {14, 6}}, {{15, 5}, {25, 7}}};

int64_t hundredths(float v) { return std::max<int64_t>(1, std::llround(double(v) * 100)); }

} // namespace

void ReelWeights::PRELOAD(int NUM) {
    FREC_MAX = 0;
    SYMBOLOS_FREC.assign(std::max(0, NUM), 0);
}

bool ReelWeights::LOAD(int id, int frec, bool view) {
    if (!holds(id)) return false;
    const int w = view ? std::max(0, frec) : 0;
    SYMBOLOS_FREC[id] = FREC_MAX + w;
    FREC_MAX += w;
    return true;
}

int ReelWeights::draw(eng::Random& random, int bound) const {
    if (SYMBOLOS_FREC.empty()) return BLANK;
    if (FREC_MAX <= 0) return std::clamp(random.range(0, symbols()), 0, symbols() - 1);
    if (bound < 0 || bound >= FREC_MAX) bound = 0;
    const int r = std::clamp(random.range(bound, FREC_MAX), 0, FREC_MAX - 1);
    // A linear scan: entries of symbols never loaded stay 0, so the table need not be sorted.
    for (int id = 0; id < symbols(); ++id)
        if (SYMBOLOS_FREC[id] > r) return id;
    assert(false && "an entry equals FREC_MAX");
    return symbols() - 1;
}

ReelWeights weightsOfReel(const MachineData& machine, int reel) {
    ReelWeights w;
    w.PRELOAD(static_cast<int>(machine.SYMBOLOS.size()));
    const bool onMachine = reel >= 0 && reel < MAX_REELS;
    for (const SYMBOL& s : machine.SYMBOLOS)
        w.LOAD(s.ID, onMachine ? s.FRECUENCIA[reel] : 0, onMachine && s.APARECE[reel]);
    return w;
}

int stopCount(ReelKind kind, int reel, float factor) {
    const StopRule rule = STOP_RULES[kind == ReelKind::DRUM ? 0 : 1][factor >= SLOW_FACTOR ? 1 : 0];
    return rule.base + rule.perReel * reel;
}

int pulsesPerTick(float factor) { return factor >= SLOW_FACTOR ? 5 : 2; }

int TileRing::at(int64_t shift, int64_t offset, int64_t tolerance) const {
    for (int k = 0; k < 4; ++k)
        if (std::llabs(place[k] + shift - offset) < tolerance) return k;
    return -1;
}

void ReelFlags::beginSpin(int count) {
    STOP_EN = STOP_EN_FIJO = count;
    PARAR = PARADO = DETENER = PARANDODETENER = NOTENSIONAR = placed = false;
    VUELTAS %= 2;
}

bool ReelFlags::extend(int reel) {
    if (PARADO || PARAR || DETENER || NOTENSIONAR) return false;
    STOP_EN = STOP_EN_FIJO = STOP_EN_STATIC + reel;
    placed = false;
    return true;
}

// ---- drum and strip -------------------------------------------------------------------------------------

void ReelStepper::setUp(ReelKind kind, int reel, float velocidad, float factor) {
    KIND = kind;
    REEL_ID = reel;
    STOP_EN_STATIC = stopCount(kind, reel, factor);
    pulsacion_Static = pulsesPerTick(factor);
    VELOCIDAD = hundredths(velocidad);
    TEMP_X = 12 * FACE;
    resta = 12;
    moved = 0;
    // At rest: drum tiles 3, 2, 1, 0 at 2 faces below the middle row, in it, 2 and 4 faces above it (tile 3 is
    // recycled first, on the second face); strip tiles 0, 1, 2 in the bottom, middle and top rows, 3 above.
    POSICION = kind == ReelKind::DRUM ? 3 : -2;
    for (int k = 0; k < 4; ++k) tiles.place[k] = kind == ReelKind::DRUM ? -(8 + 2 * k) * FACE : (k - 1) * SYMBOL;
}

void ReelStepper::CARGARPREVIASYMBOL(int id, eng::Random& random, const ReelWeights& weights) {
    const int middle = id == BLANK ? -1 : tileInRow(1);
    for (int k = 0; k < 4; ++k) tiles.symbol[k] = k == middle ? id : weights.draw(random);
}

void ReelStepper::GIRAR(const std::array<int, 3>& targets, int bound, bool respin) {
    targetCells = targets;
    RATEINICIAL = bound;
    if (KIND == ReelKind::DRUM) {
        beginSpin(respin ? RESPIN_COUNT : STOP_EN_STATIC);
        bottomPending = topPending = true;
        return;
    }
    if (POSICION < -1) POSICION = 0;
    beginSpin(STOP_EN_STATIC);
    nextTarget = 2;
    pulses = 0;
}

ReelTick ReelStepper::tick(eng::Random& random, const ReelWeights& weights, ReelListener* listener) {
    assert(!PARADO && "tick of a reel at rest");
    return KIND == ReelKind::DRUM ? tickDrum(random, weights, listener) : tickStrip(random, weights, listener);
}

ReelTick ReelStepper::tickDrum(eng::Random& random, const ReelWeights& weights, ReelListener* listener) {
    TEMP_X -= VELOCIDAD;
    if (TEMP_X <= (resta - 1) * FACE) {
        --resta;
        const int old = VUELTAS++;
        if (VUELTAS % 2 == 0) recycle(recycleDrum(old, random, weights));
        if (placed && VUELTAS >= STOP_EN) PARAR = true;
    }
    if (!PARAR) return ReelTick::TURNING;
    if (listener) listener->SONAR_SIMBOLOS_3(REEL_ID);
    // A blank middle stops one face later than a symbol, with the gap in the middle row.
    if (VUELTAS % 2 != parityOfLanding()) return ReelTick::TURNING;
    if (!NOTENSIONAR && listener) listener->TENSIONAR2(REEL_ID);
    PARADO = true;
    return ReelTick::STOPPED;
}

int ReelStepper::recycleDrum(int old, eng::Random& random, const ReelWeights& weights) {
    const bool request = DETENER;
    if (request) {
        DETENER = false;
        NOTENSIONAR = true;
    }
    // Once a blank middle's top target is on its tile the landing is under way: placing again would bring
    // the top symbol to rest in the bottom row, so a request there only cancels the anticipation.
    const bool underWay = placed && targetCells[1] == BLANK && !topPending;
    if (placed ? request && !underWay : request || old + 5 >= STOP_EN_FIJO) return placeDrum(old + 1);
    if (!bottomPending && topPending) {
        topPending = false;
        return targetCells[0];
    }
    return weights.draw(random);
}

int ReelStepper::placeDrum(int step) {
    placed = true;
    if (targetCells[1] != BLANK) {
        STOP_EN = step + 4;
        return targetCells[1];
    }
    if (bottomPending) {
        eng::log::debug("cargar linea 3");
        STOP_EN = step + 4;
        bottomPending = false;
        return targetCells[2];
    }
    eng::log::debug("cargar linea 2");
    STOP_EN = step + 3;
    topPending = false;
    return targetCells[0];
}

ReelTick ReelStepper::tickStrip(eng::Random& random, const ReelWeights& weights, ReelListener* listener) {
    pulses += pulsacion_Static;
    moved += pulsacion_Static;
    if (pulses % SYMBOL == 0) {
        const int old = VUELTAS++;
        if (DETENER) {
            // Restart the three placements here.
            nextTarget = 2;
            STOP_EN_FIJO = old + 4;
            NOTENSIONAR = true;
            DETENER = false;
            recycle(nextStripTarget(random, weights));
        } else {
            recycle(old + 5 > STOP_EN_FIJO ? nextStripTarget(random, weights) : weights.draw(random, RATEINICIAL));
        }
        if (VUELTAS >= STOP_EN_FIJO) PARAR = true;
    }
    if (!PARAR) return ReelTick::TURNING;
    if (listener) listener->SONAR_SIMBOLOS(REEL_ID);
    if (targetCells[1] != BLANK) eng::log::debug("TENSIONAR 1 DIGITAL?");
    PARADO = true;
    return ReelTick::STOPPED;
}

int ReelStepper::nextStripTarget(eng::Random& random, const ReelWeights& weights) {
    if (nextTarget < 0) return weights.draw(random, RATEINICIAL);
    return targetCells[nextTarget--];
}

void ReelStepper::recycle(int symbol) {
    if (KIND == ReelKind::DRUM) {
        if (POSICION < 0) POSICION = 3;
        tiles.place[POSICION] += 8 * FACE; // to the opposite side of the drum
        tiles.symbol[POSICION--] = symbol;
        return;
    }
    if (POSICION > 3) POSICION = 0;
    tiles.place[POSICION] += 4 * SYMBOL; // from below the window to above it
    tiles.symbol[POSICION++] = symbol;
}

void ReelStepper::V_DETENER() {
    if (PARANDODETENER) return;
    DETENER = PARANDODETENER = true;
}

void ReelStepper::TENSION(int reel) {
    if (!extend(reel)) return;
    if (KIND == ReelKind::DRUM) {
        bottomPending = topPending = true;
        return;
    }
    // The strip places on the three steps before its count; a count closer than that would stop it short.
    nextTarget = 2;
    STOP_EN = STOP_EN_FIJO = std::max(STOP_EN_FIJO, VUELTAS + 4);
}

int ReelStepper::tileInRow(int row) const {
    assert(row >= 0 && row < 3);
    const int64_t unit = KIND == ReelKind::DRUM ? FACE : SYMBOL;
    return tiles.at(shift(), ROW_OFFSET[row] * unit, unit / 2);
}

std::array<int, 3> ReelStepper::rows() const {
    std::array<int, 3> out{};
    for (int r = 0; r < 3; ++r) {
        const int t = tileInRow(r);
        out[r] = t < 0 ? BLANK : tiles.symbol[t];
    }
    return out;
}

// ---- sprite strip ---------------------------------------------------------------------------------------

void SpriteStepper::setUp(int reel, float velocidad, float height) {
    REEL_ID = reel;
    STOP_EN_STATIC = spriteStopCount(reel);
    VELOCIDAD = hundredths(velocidad);
    columnHeight = std::llround(double(height) * UNIT);
    resta = 6 * UNIT;
    POSICION = 4;
    // Steps fall at heights -6 - 2k; tile k is recycled on step 2k + 2, twelve units below the middle row.
    for (int k = 0; k < 4; ++k) tiles.place[k] = (4 * k - 2) * UNIT;
}

void SpriteStepper::GIRAR(int target) {
    targetCell = target;
    beginSpin(STOP_EN_STATIC);
}

ReelTick SpriteStepper::tick(eng::Random& random, const ReelWeights& weights) {
    assert(!PARADO && "tick of a reel at rest");
    columnHeight -= VELOCIDAD;
    if (columnHeight + resta < -2 * UNIT) {
        resta += 2 * UNIT;
        const int old = VUELTAS++;
        if (old % 2 == 1) recycle(old, random, weights);
        if (placed && VUELTAS >= STOP_EN) PARAR = true;
    }
    const bool evenHeight = std::llrint(double(columnHeight) / UNIT) % 2 == 0; // halves to even
    return PARAR && evenHeight ? ReelTick::STOPPED : ReelTick::TURNING;
}

void SpriteStepper::recycle(int old, eng::Random& random, const ReelWeights& weights) {
    const bool request = DETENER;
    if (request) {
        NOTENSIONAR = true;
        DETENER = false;
    }
    if (POSICION > 3) POSICION -= 4;
    const int tile = POSICION++;
    tiles.place[tile] += 16 * UNIT;
    if (request || (!placed && old + 3 >= STOP_EN_FIJO)) {
        placed = true;
        if (targetCell != BLANK) {
            STOP_EN = old + 3;
            tiles.symbol[tile] = targetCell;
            eng::log::debug("[" + std::to_string(REEL_ID) + "] POSICION ULTIMA" + std::to_string(POSICION));
            ACABOSE = POSICION;
            return;
        }
        STOP_EN = old + 2;
    }
    tiles.symbol[tile] = weights.draw(random);
}

int SpriteStepper::middle() const {
    const int t = tiles.at(columnHeight, 0, UNIT);
    return t < 0 ? BLANK : tiles.symbol[t];
}

} // namespace slots
