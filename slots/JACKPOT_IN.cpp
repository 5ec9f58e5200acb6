// The in-machine jackpot display (see JACKPOT_IN.h).
#include "slots/JACKPOT_IN.h"

#include "economy/text_ops.h"
#include "engine/store.h"
#include "engine/world.h"
#include "slots/jackpot.h"

void JACKPOT_IN::showOn(eng::Object& machine) {
    machine_ = &machine;
    follows_ = true;
}

void JACKPOT_IN::start() { FRACCION = 1; }

void JACKPOT_IN::update() {
    // The displays sit under the payline show, which outlives the machine.
    if (follows_ && !machine_) return world().destroy(&object());
    if (slots::secondTick(FRACCION, time().deltaTime)) SEGUNDERO();
}

void JACKPOT_IN::onDisable() { world().destroy(&object()); }

void JACKPOT_IN::SEGUNDERO() {
    const eng::Store& s = store();
    const int step = s.getInt("DENOM");
    RANGO_JACKPOT = slots::jackpotTier(step);
    const std::optional<std::string> text = slots::inMachineText(slots::jackpotClock(s), step);
    if (text && mijack) economy::MI_SetText(*mijack, "JACKPOT", *text);
}
