// The second slot controller (see MECANIC_SLOT1.h).
#include "slots/MECANIC_SLOT1.h"

#include <string>

#include "engine/log.h"

void MECANIC_SLOT1::TENSIONAR(int reels) {
    eng::log::debug("TENSIONAR reels " + std::to_string(reels));
    sweepAnticipation(reels, true, false);
}
