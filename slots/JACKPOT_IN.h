// `JACKPOT_IN`: the in-machine jackpot display, made twice from the controller's template `PFJACKPOT` on a
// jackpot machine. Once a second it writes the value of the tier of the bet step being played, or
// "BET MIN 1,000,000" on a step without one; with the clock unset it leaves its text as it is. It goes with
// its machine: disabled, or its machine destroyed, it destroys its own object, so every load makes fresh
// copies.
#pragma once
#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/object.h"

struct JACKPOT_IN : eng::Component {
    float FRACCION = 1;
    int RANGO_JACKPOT = -1; // tier of the bet step; -1 for a step without one
    eng::Handle<eng::TextBox> mijack;

    // Follow `machine`: the display is destroyed once the machine is.
    void showOn(eng::Object& machine);

    void start() override;
    void update() override;
    void onDisable() override;
    // Writes the text for the current bet step ("DENOM").
    void SEGUNDERO();

private:
    eng::Handle<eng::Object> machine_;
    bool follows_ = false;
};
