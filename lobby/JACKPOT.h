// `JACKPOT`: the lobby's jackpot ticker. Once a second it writes a tier's name and value to every text box it
// owns, rotating through the four tiers (the first for three ticks, every later one for four); with the
// clock unset it leaves the texts as they are. Starting writes the jackpot's base and growth to the profile.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "slots/jackpot.h"

struct JACKPOT : eng::Component {
    float FRACCION = 1;
    slots::JackpotRotation ticks;                   // `COUNT` and the tier shown, `RANGO_JACKPOT`
    std::vector<eng::Handle<eng::TextBox>> numeros; // set in the scene

    void start() override;
    void update() override;
    // Writes the tier shown to every text box.
    void SEGUNDERO();
};
