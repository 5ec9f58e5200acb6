/*
 * Turns a card id into pictures and colours on the card's renderers, taking the pictures from the
 * machine that awake looks up. CARGAR_CARTA fills in the whole face before it lifts the cover, and
 * numero and palo keep what is showing, with -1 in both for a face-down card.
 */
#include "games/CS_CARTA.h"

#include "engine/object.h"
#include "engine/world.h"
#include "games/POKER_GENERICO.h"
#include "games/poker_hands.h"

namespace {

constexpr eng::Color RED{1, 0, 0, 1}, BLACK{0, 0, 0, 1}, WILD_GREEN{0, 0.72f, 0, 1};
constexpr int ACE = 0, TWO = 1, JACK = 10;

void setActive(const eng::Handle<eng::Object>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

void CS_CARTA::awake() {
    MAQUINA = world().lookup<POKER_GENERICO>("DATA_MACHINE", "POKER_GENERICO");
    if (MAQUINA && SPRITES[5]) SPRITES[5]->sprite = MAQUINA->REVERSO;
}

void CS_CARTA::CARGAR_CARTA(int carta) {
    setActive(HOLD, false);
    if (carta == games::FACE_DOWN) {
        numero = palo = -1;
        return setActive(REVERSO, true);
    }
    numero = games::rankOf(carta);
    palo = games::suitOf(carta);
    const bool wild = MAQUINA && MAQUINA->variant() == games::PokerVariant::Wild && numero == TWO;
    int figure = -1;
    if (primary && numero == ACE) figure = 0;
    // With JACK at 10, ranks 10, 11 and 12 give figures 1, 2 and 3; rank 9 stays at -1, which
    // clears the figure picture.
    if (primary && numero >= JACK) figure = numero - JACK + 1;
    if (primary && wild) figure = 4;
    if (SPRITES[4]) SPRITES[4]->sprite = figure < 0 || !MAQUINA ? "" : MAQUINA->FIGURA(figure);
    for (int s : {1, 2})
        if (SPRITES[std::size_t(s)]) SPRITES[std::size_t(s)]->sprite = MAQUINA ? MAQUINA->PALO(palo) : "";
    if (SPRITES[3]) {
        SPRITES[3]->sprite = MAQUINA ? MAQUINA->NUMERO(numero) : "";
        SPRITES[3]->color = wild ? WILD_GREEN : games::isRed(carta) ? RED : BLACK;
    }
    setActive(REVERSO, false);
}

void CS_CARTA::CHECK(bool flag) { setActive(HOLD, !flag); }
