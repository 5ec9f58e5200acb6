// `CS_CARTA`: the view of one card of a poker hand. It shows a card id (games/poker_hands.h) with the
// machine's suit, rank and figure pictures, or the back cover for a face-down card, and the hold sign.
#pragma once
#include <array>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"

struct POKER_GENERICO;

struct CS_CARTA : eng::Component {
    // Set by the card template.
    bool primary = false; // a main-hand card, with a figure picture
    // 0 the face, 1 and 2 the suit, 3 the rank, 4 the figure, 5 the back.
    std::array<eng::Handle<eng::SpriteRenderer>, 6> SPRITES;
    eng::Handle<eng::Object> HOLD;
    eng::Handle<eng::Object> REVERSO;
    eng::Handle<::POKER_GENERICO> MAQUINA;
    int numero = -1, palo = -1;

    void awake() override;

    // Shows card `carta`, or the back for -1; the hold sign hides.
    void CARGAR_CARTA(int carta);
    // Shows the hold sign when `flag` is false (held).
    void CHECK(bool flag);
    int R_PALO() const { return palo; }
    int R_NUMERO() const { return numero; }
};
