// Headless cores of the reels: the cumulative weight table with its filler draw, the ring of four recycled
// tiles, the per-spin counts and flags, and the steppers of the drum, the digital strip and the sprite strip.
// A stepper advances one tick per call, decides which symbol each recycled tile takes and when the reel
// stops, and calls the controller back; it knows nothing of objects, time or drawing, so tests drive it tick
// by tick. Positions are exact whole numbers (hundredths of a face, pulses, hundredths of a unit) that never
// drift however many spins a reel turns; the display turns them into transforms.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/random.h"
#include "slots/machine_data.h"
#include "slots/spin_state.h"

namespace slots {

// What a reel calls back on the slot controller.
struct ReelListener {
    virtual ~ReelListener() = default;
    // A drum coming to rest; called on every tick of its last face, so it must tolerate repeats.
    virtual void SONAR_SIMBOLOS_3(int REEL) = 0;
    // A strip coming to rest, once.
    virtual void SONAR_SIMBOLOS(int REEL) = 0;
    // A drum at rest after a stop that no stop request cut short, once.
    virtual void TENSIONAR2(int REEL) = 0;
};

// `SYMBOLOS_FREC` / `FREC_MAX`: entry i is the summed weight of symbols 0..i on this reel.
struct ReelWeights {
    std::vector<int> SYMBOLOS_FREC;
    int FREC_MAX = 0;

    void PRELOAD(int NUM);
    // Adds symbol `id` with weight `frec` when `view` (else 0). False, and nothing changed, for an id
    // outside the table.
    bool LOAD(int id, int frec, bool view);
    int symbols() const { return static_cast<int>(SYMBOLOS_FREC.size()); }
    bool holds(int id) const { return id >= 0 && id < symbols(); }
    // A filler drawn by weight from r in bound..FREC_MAX-1. Never fails: a bound outside the weights takes the
    // whole table, a table without weight draws evenly among its symbols, an empty table gives BLANK.
    int draw(eng::Random& random, int bound = 0) const;
};

// The weight table of reel `reel` of a machine record, as the controller's loads build it.
ReelWeights weightsOfReel(const MachineData& machine, int reel);

// Frame-time factor from which the reels count as running at a low frame rate (a frame of 0.03 s or more).
constexpr float SLOW_FACTOR = 1.5f;
constexpr int RESPIN_COUNT = 30;
// `STOP_EN_STATIC` of a drum or strip reel by reel index and the factor at set-up.
int stopCount(ReelKind kind, int reel, float factor);
// `pulsacion_Static`: pulses a strip moves per tick (a symbol is 10 pulses).
int pulsesPerTick(float factor);
// `STOP_EN_STATIC` of a sprite-strip reel.
inline int spriteStopCount(int reel) { return 20 + 10 * reel; }

// Four tiles stand for the whole reel. `place` is where a tile sits on the drum or column, in the stepper's
// own unit; its offset from the middle row is place + shift, the shift being how far the drum or column has
// moved. Recycling moves a tile a whole period on.
struct TileRing {
    std::array<int, 4> symbol{BLANK, BLANK, BLANK, BLANK};
    std::array<int64_t, 4> place{};

    // The tile whose offset is within `tolerance` of `offset`, -1 when none (a gap).
    int at(int64_t shift, int64_t offset, int64_t tolerance) const;
};

// Counts and flags of one spin, shared by every kind of reel.
struct ReelFlags {
    int REEL_ID = 0;
    int STOP_EN_STATIC = 0;
    int STOP_EN = 0;      // drum and sprite strip: the step at which the stop begins
    int STOP_EN_FIJO = 0; // the placement count
    int VUELTAS = 0;      // steps turned; keeps only its parity from spin to spin
    bool PARAR = false;   // the stop count has been reached
    bool PARADO = true;   // at rest; a reel that never turned is at rest
    bool DETENER = false; // a stop request not yet handled
    bool PARANDODETENER = false;
    bool NOTENSIONAR = false; // a stop request was handled in this spin
    bool placed = false;      // this landing's targets are on their tiles

    void beginSpin(int count);
    // `TENSION`: a new landing count of STOP_EN_STATIC + `reel` while the reel turns freely. Refused once a
    // stop was requested in this spin or the stop has begun. The caller re-places its targets (placed is
    // cleared), so a late extension never leaves a drawn symbol in another row. Returns whether taken.
    bool extend(int reel);
};

enum class ReelTick { TURNING, STOPPED };

// The drum (kind 1) and the digital strip (kind 2) of `REEL_CS`.
class ReelStepper : public ReelFlags {
public:
    static constexpr int64_t FACE = DRUM_FACE; // drum positions are hundredths of a face
    static constexpr int64_t SYMBOL = 10;      // strip positions are pulses; a symbol is 10

    // Set-up for reel `reel`; `velocidad` is the drum's faces per tick (rounded to hundredths, at least one).
    void setUp(ReelKind kind, int reel, float velocidad, float factor);
    // Four fillers from the whole table; the tile in the middle row shows `id` unless it is BLANK.
    void CARGARPREVIASYMBOL(int id, eng::Random& random, const ReelWeights& weights);
    // Starts a spin that lands on `targets` (top, middle, bottom). `bound` is the strip's filler bound;
    // `respin` gives a drum the respin count.
    void GIRAR(const std::array<int, 3>& targets, int bound, bool respin);
    ReelTick tick(eng::Random& random, const ReelWeights& weights, ReelListener* listener);
    // Once per spin; a request between spins is cleared by the next start.
    void V_DETENER();
    void TENSION(int reel);

    // What each row shows now (top, middle, bottom): a tile's symbol, or BLANK for a drum's gap.
    std::array<int, 3> rows() const;
    // The tile in `row` (0 top), -1 for a gap.
    int tileInRow(int row) const;

    ReelKind KIND = ReelKind::DRUM;
    std::array<int, 3> targetCells{BLANK, BLANK, BLANK};
    int RATEINICIAL = 0;
    int POSICION = 3; // next tile to recycle: drum 3, 2, 1, 0, ...; strip 0, 1, 2, 3, ...
    int pulsacion_Static = 2;
    int64_t VELOCIDAD = 50;     // drum: hundredths of a face per tick
    int64_t TEMP_X = 12 * FACE; // drum angle in hundredths of a face (x rotation = TEMP_X / 100 x 22.5 degrees)
    int64_t resta = 12;         // drum: the next face boundary, in faces
    int pulses = 0;             // strip: pulses of this spin
    int64_t moved = 0;          // strip: pulses moved since set-up
    TileRing tiles;             // drum: places in hundredths of a face; strip: in pulses

    // How far the tiles are shifted from their places (see TileRing).
    int64_t shift() const { return KIND == ReelKind::DRUM ? TEMP_X : -moved; }

private:
    ReelTick tickDrum(eng::Random& random, const ReelWeights& weights, ReelListener* listener);
    ReelTick tickStrip(eng::Random& random, const ReelWeights& weights, ReelListener* listener);
    int recycleDrum(int old, eng::Random& random, const ReelWeights& weights);
    int placeDrum(int step);
    int nextStripTarget(eng::Random& random, const ReelWeights& weights);
    void recycle(int symbol);
    int parityOfLanding() const { return targetCells[1] == BLANK ? 1 : 0; }

    bool bottomPending = true, topPending = true; // drum, blank middle
    int nextTarget = 2;                           // strip: 2 bottom, 1 middle, 0 top, -1 done
};

// The sprite strip of `REEL_CS1`: one target in the middle row, steps of half a symbol (2 units), a stop at
// an even rounded height. Heights are hundredths of a unit.
class SpriteStepper : public ReelFlags {
public:
    static constexpr int64_t UNIT = 100;

    // `velocidad` units per tick (rounded to hundredths, at least one); `height` the column's start height.
    void setUp(int reel, float velocidad, float height);
    void GIRAR(int target);
    // STOPPED when the landing height is reached; PARADO follows at the end of the bounce (landed).
    ReelTick tick(eng::Random& random, const ReelWeights& weights);
    void V_DETENER() { DETENER = true; }
    void TENSION(int reel) { extend(reel); }
    void landed() { PARADO = true; }
    // The symbol in the middle row, BLANK for the gap between two tiles.
    int middle() const;
    // Column height in units.
    float height() const { return static_cast<float>(columnHeight) / UNIT; }

    int targetCell = BLANK;
    int POSICION = 4;
    int ACABOSE = -1; // 1 + the tile that took the target, -1 when none
    int64_t VELOCIDAD = 25;
    int64_t columnHeight = 0; // the column; the middle row is at height 0 of the reel
    int64_t resta = 6 * UNIT; // the next step boundary
    TileRing tiles;           // places on the column, hundredths of a unit

private:
    void recycle(int old, eng::Random& random, const ReelWeights& weights);
};

} // namespace slots
