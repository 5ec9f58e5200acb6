// `BONUS_9`: the older, self-contained form of the machine-10 offer game, played by the one offer engine
// (slots/offer_board.h) in its older style: the same draws, offers and animations, but the visiting order
// wraps after its ninth entry (bill 0 is never chosen), the offer buttons are "BOTON_OK" (take) and
// "BOTON_NEXT" (try again), it plays its loop clips while "V0021" holds 1, and it is tied to no slot
// controller: it sets no `ENBONUS`, changes no music and pays nothing. Nothing in the game starts it and no
// scene places it; its template is "BONUS_9".
#pragma once
#include <array>
#include <string>

#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "slots/offer_board.h"

struct BONUS_9 : slots::OfferBoard {
    std::array<std::string, 2> sonidos_loop;    // the loop clips: while drawing, while an offer waits
    int sonido_b = -1;                          // the stream the loop clip plays on; -1 for none
    eng::Handle<eng::MeshRenderer> MAT_dolares; // carries the dollar material
    bool DOLARES = true;                        // true from creation; nothing changes it
    eng::Handle<eng::Object> PANTALLA_LED_GO;   // the LED screen's object
    eng::Handle<eng::Camera> camera;            // the camera its taps are read through (scene data)

    BONUS_9() : OfferBoard(slots::OLDER_OFFER_GAME) {}

    // The tables, the idle picture, the dollar material opaque white.
    void start() override;
    // A new press on "BOTON_OK" or "BOTON_NEXT" while an offer waits.
    void update() override;
    // A looping clip does not outlive the game.
    void onDisable() override { playLoop(-1); }

    // The game with the bet in coins.
    eng::RoutineHandle ANIMAR_BONUS_PASO_1(int bet) { return startRoutine(offerGame(bet)); }

private:
    void playLoop(int clip) override;
};
