// What the draw and the evaluation share with the slot controller: the drawn cells and the controller's mode
// state that carries from spin to spin (free spins, respins, the ladder, the streak).
#pragma once
#include <array>

namespace slots {

constexpr int BLANK = -1;

// `RELS_1`..`RELS_5`: top, middle, bottom cell of each reel; BLANK = the gap between two symbols.
struct Cells {
    std::array<std::array<int, 3>, 5> reels{{{BLANK, BLANK, BLANK},
                                             {BLANK, BLANK, BLANK},
                                             {BLANK, BLANK, BLANK},
                                             {BLANK, BLANK, BLANK},
                                             {BLANK, BLANK, BLANK}}};
};

struct ModeState {
    int GIROSFREE = -1;             // free spins left, -1 outside a run
    int JUGADOSFREE = 0;            // spins of the run counted so far
    int MULTIPLICADOR_INCO = 0;     // "INCOGNITA" ladder step
    std::array<bool, 3> RESPIN{};   // reels 1 to 3 a pending respin spins again
    bool RESPIN_BOOL = false;       // a respin is pending
    int C_RESPIN = 1;               // 0 right after a respin was granted
    int COMBINACIONES_SEGUIDAS = 0; // "PROGRES" win streak

    bool operator==(const ModeState&) const = default;
};

} // namespace slots
