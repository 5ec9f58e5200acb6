// The slot draw: cumulative weight tables built at machine load, and the draw of one spin's cells (blank mode,
// forced outcome, blank patterns of drums, the one-per-reel limit and its free-spin thinning, the multiplier
// reel, the "INCOGNITA" ladder steering, respins and the held reel). Writes into caller-owned storage; no
// allocation per spin.
#pragma once
#include <array>
#include <cstdint>

#include "engine/random.h"
#include "slots/machine_data.h"
#include "slots/spin_state.h"

namespace slots {

// `CARGARSIMBOLOS` tables. Reels 1 to 3 have a row indexed by symbol id (0 for a symbol not on the reel);
// reels 4 and 5 a packed row of the present symbols; symbolOf maps a row position to its symbol.
struct DrawTables {
    std::array<int, MAX_REELS> FRECUENCIA{};
    std::array<int, MAX_REELS> N_SYMBOL{};
    std::array<std::array<int, MAX_SYMBOLS>, MAX_REELS> RATE{};
    std::array<std::array<int8_t, MAX_SYMBOLS>, MAX_REELS> symbolOf{};
    int width = 0; // positions scanned per row: the machine's symbol count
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
    bool forcedByJackpot = false; // ... by the one-in-99,999 draw of a "JACKPOT" machine
    std::array<int, 2> RANDOM_MOSTRAR{};
    std::array<bool, MAX_REELS> drawnReels{}; // reels whose cells this spin drew; the others kept theirs
};

// Draws one spin (a spin that is not a quick stop) into `cells`. Reads the mode state; on the last
// "INCOGNITA" free spin it resets `MULTIPLICADOR_INCO`. Draws that find nothing drawable give a blank.
SpinChoices drawSpin(const MachineData& machine, const DrawTables& tables, ModeState& state, eng::Random& random,
                     Cells& cells);

} // namespace slots
