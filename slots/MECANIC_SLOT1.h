// `MECANIC_SLOT1`: the second slot controller, the one controller under slots::SECOND_CONTROLLER (a particle
// sweep for anticipation, no reel glow, no tournament points, no quick stop on respin machines, forced
// outcomes far more often on "JACKPOT" machines), plus TENSIONAR. It stands in place of `MECANIC_SLOT` on
// "MAQ", never beside it: both read the same buttons. No shipped scene selects it.
#pragma once
#include "slots/MECANIC_SLOT.h"

struct MECANIC_SLOT1 : MECANIC_SLOT {
    MECANIC_SLOT1() { policy = slots::SECOND_CONTROLLER; }

    // The sweep anticipation of TENSIONAR2 over all three rows, reusing the last sweep path at the first reel.
    void TENSIONAR(int reels);
};
