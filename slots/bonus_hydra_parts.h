// The hydra stage's own motion on the doors-and-hydra board: the body (CUERPO_HYDRA) grows in and shakes
// while it is shown, and every head (ANIMA_CABEZA) nods through the body's head frames, down and up between
// turning frames drawn anew at every turn. Both start over each time their object is enabled: a struck head is
// hidden, and the next game's hydra stage shows every head again. Their draws come from the body's own random
// source: how long the player takes over the heads must not move the draws of the game's later spins.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/random.h"
#include "engine/routine.h"

namespace eng {
class Object;
}

struct CUERPO_HYDRA : eng::Component {
    eng::Curve curva = eng::Curve::linear();       // scale while growing in
    eng::Curve curva2 = eng::Curve::constant(0);   // sideways shake
    std::vector<std::string> CABEZA;               // a head's frames (sprite names), at least 10
    std::vector<eng::Handle<eng::Object>> CABEZA2; // the heads
    eng::Random random{13};                        // the shake's and the heads' draws

    void onEnable() override;

private:
    eng::Routine shake();
};

struct ANIMA_CABEZA : eng::Component {
    eng::Handle<::CUERPO_HYDRA> CUERPO_HYDRA;
    eng::Handle<eng::SpriteRenderer> head;
    int POS = 0, INI = 0, FIN = 0; // the frame shown, the lower and the upper turning frames
    bool INC = false;              // moving up

    void onEnable() override;

private:
    eng::Routine nod();
    void showFrame();
};
