// The slot draw: cumulative weight tables built at machine load, and the draw of one spin's cells (blank mode,
// forced outcome, blank patterns of drums, the one-per-reel limit and its free-spin thinning, the multiplier
// reel, the "INCOGNITA" ladder steering, respins and the held reel). Writes into caller-owned storage; no
// allocation per spin.
#pragma once
#include <array>
#include <cstdint>

#include "engine/random.h"
#include "slots/controller_policy.h"
#include "slots/machine_data.h"
#include "slots/spin_state.h"

namespace slots {

// Reels whose summed weight is at most this also map every number straight to its entry; a heavier reel (a
// machine file may carry large weights) searches its cumulative weights instead.
constexpr int DIRECT_TOTAL = 512;

// One reel's cumulative weights over the symbols on it with a positive weight, in id order: upto[k] is the
// summed weight of entries 0 to k. Unused entries hold INT_MAX, so a search may read all of them.
struct WeightRow {
    std::array<int, MAX_SYMBOLS> upto{};
    std::array<int8_t, MAX_SYMBOLS> symbol{};
    int count = 0;         // entries in use
    int total = 0;         // the reel's summed weight
    uint32_t onceMask = 0; // bit k: entry k's symbol appears at most once on the reel
    // While the total is at most DIRECT_TOTAL: the entry of every number below it.
    std::array<int8_t, DIRECT_TOTAL> entryOf{};
};

// The first entry whose total is above `number`: `count` for a number at or past the total.
inline int searchedEntry(const WeightRow& row, int number) {
    int k = 0;
    for (int i = 0; i < MAX_SYMBOLS; ++i) k += row.upto[i] <= number; // no branch: ids come at random
    return k;
}
// The same entry, looked up where the reel has a direct table (scripted numbers may fall outside it).
inline int weightedEntry(const WeightRow& row, int number) {
    if (row.total <= DIRECT_TOTAL && unsigned(number) < unsigned(row.total)) return row.entryOf[size_t(number)];
    return searchedEntry(row, number);
}
// Its symbol; BLANK for a number at or past the total.
inline int weightedSymbol(const WeightRow& row, int number) {
    const int k = weightedEntry(row, number);
    return k < row.count ? row.symbol[k] : BLANK;
}

// `CARGARSIMBOLOS` tables, one row a reel, built once per machine load.
struct DrawTables {
    std::array<WeightRow, MAX_REELS> reels{};
};

DrawTables CARGARSIMBOLOS(const MachineData& machine);

// Cells a machine shows right after loading: the rest symbols in the middle rows, blanks elsewhere. Every cell
// is in the machine's range, so a forced spin that keeps reels 4 and 5 never carries another machine's ids.
Cells restCells(const MachineData& machine);

// The per-spin choices, kept for the reels and the statistics panel.
struct SpinChoices {
    bool CAEHUECO = false;
    int MODOHUECO = 1;
    bool forced = false;          // the forced outcome was drawn
    bool forcedByJackpot = false; // ... by the 1-in-`jackpotForceOdds` draw of a "JACKPOT" machine
    std::array<int, 2> RANDOM_MOSTRAR{};
    std::array<bool, MAX_REELS> drawnReels{}; // reels whose cells this spin drew; the others kept theirs
};

// Draws one spin (a spin that is not a quick stop) into `cells`. Reads the mode state; on the last
// "INCOGNITA" free spin it resets `MULTIPLICADOR_INCO`. Draws that find nothing drawable give a blank.
SpinChoices drawSpin(const MachineData& machine, const DrawTables& tables, ModeState& state, eng::Random& random,
                     Cells& cells, int jackpotForceOdds = JACKPOT_FORCE_ODDS);

} // namespace slots
