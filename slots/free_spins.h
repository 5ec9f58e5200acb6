// Free-spin run bookkeeping, the pure part of the free-spin routine: the factor a spin's win counts with,
// the run's start and length, retriggers by mode ("INCREMENTO", "INCOGNITA", "MANTENER") and the run's end.
// The slot controller adds banners and pauses around it; the simulator calls it as it is.
#pragma once
#include <array>

#include "engine/random.h"
#include "slots/machine_data.h"
#include "slots/spin_state.h"

namespace slots {

// `ARRAY_INCO`: the "INCOGNITA" ladder's multipliers by step.
inline constexpr std::array<int, 6> ARRAY_INCO{1, 2, 4, 8, 12, 20};

struct FreeStep {
    float factor = 1;     // the spin's credits count this many times in the run
    bool started = false; // this spin started the run
    bool retriggered = false;
    bool over = false; // the run has ended: pay its total (GIROSFREE is -1 again)
};

// One pass of the free-spin routine for a spin that won `spins` free spins (0 for none) during a run or that
// starts one. Not for "RESPIN" machines, whose respin is a single spin. A ladder step past the table
// counts a spin's win 0 times.
FreeStep freeSpinStep(const MachineData& machine, ModeState& state, int spins, eng::Random& random);

// The next free spin is drawn with GIROSFREE = the spins left including itself, then one is used up.
inline void useFreeSpin(ModeState& state) { state.GIROSFREE -= 1; }

} // namespace slots
