// The lobby's jackpot ticker (see JACKPOT.h).
#include "lobby/JACKPOT.h"

#include "economy/text_ops.h"
#include "engine/store.h"
#include "engine/world.h"

void JACKPOT::start() {
    store().setLong("JACKPOT_1_BASE", slots::JACKPOT_BASE_COINS);
    store().setLong("JACKPOT_1_INC", slots::JACKPOT_GROWTH_COINS);
    FRACCION = 1; // the first frame ticks
}

void JACKPOT::update() {
    if (!slots::secondTick(FRACCION, time().deltaTime)) return;
    // The rotation advances before the text is written, and it advances even when SEGUNDERO then
    // finds no text to show.
    ticks.tick();
    SEGUNDERO();
}

void JACKPOT::SEGUNDERO() {
    // The text is built once, before the loop, so the boxes all show the same tier and value.
    const std::optional<std::string> text = slots::tickerText(slots::jackpotClock(store()), ticks.RANGO_JACKPOT);
    if (!text) return;
    for (const eng::Handle<eng::TextBox>& box : numeros)
        if (box) economy::MI_SetText(*box, "JACKPOT", *text);
}
