/*
 * Keeps the card ids of a hand beside their views and turns the ids into a pay. CREATE_CARTAS
 * updates both; WINNER then evaluates the ids, writes the label and hands the pay to the machine.
 * In the Ultimate variant TEMP_MULTI survives from one WINNER to the next, and REINICIAR shows it
 * in between.
 */
#include "games/CS_MANO.h"

#include <cmath>

#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "games/CS_CARTA.h"
#include "games/POKER_GENERICO.h"

namespace {

constexpr float CARD_SCALE = 0.9f;

// A hand's pay in coins as the label shows it.
std::string coinsText(int64_t bet, double credits) {
    return economy::formatN0(economy::roundToLong(double(bet) * credits));
}

} // namespace

void PokerHand::awake() { MAQUINA = world().lookup<POKER_GENERICO>("DATA_MACHINE", "POKER_GENERICO"); }

void PokerHand::CREATE_CARTAS(int id, int carta) {
    const auto i = std::size_t(id);
    // The card object is made once per position and reused while its view handle holds. If the
    // template lacks the component, the call ends here and CARTA_ID keeps its old value.
    if (!CS_ARRAY_CARTA[i]) {
        eng::Object* o = world().instantiate(PF_CARTA, &object());
        CS_CARTA* view = o ? o->get<CS_CARTA>() : nullptr;
        if (!view) return eng::log::warn("no component CS_CARTA in the card template \"" + PF_CARTA + "\"");
        o->setName(cardName(id));
        o->transform.position = cardPlace(id);
        o->transform.scale = {CARD_SCALE, CARD_SCALE, CARD_SCALE};
        GO_ARRAY_CARTA[i] = o;
        CS_ARRAY_CARTA[i] = view;
    }
    CS_ARRAY_CARTA[i]->CARGAR_CARTA(carta);
    CARTA_ID[i] = carta;
}

void PokerHand::DELETE(int id) {
    const auto i = std::size_t(id);
    if (GO_ARRAY_CARTA[i]) world().destroy(GO_ARRAY_CARTA[i].get());
    CARTA_ID[i] = games::FACE_DOWN;
}

void PokerHand::WINNER() {
    // GANAS pays only what exceeds TEMP_WIN, so without this reset a new round could not pay the
    // same category again.
    TEMP_WIN = 0;
    if (!MAQUINA) return;
    const games::PokerVariant variant = MAQUINA->variant();
    const int row = games::evaluateHand(variant, CARTA_ID);
    const auto table = games::pokerPaytable(variant);
    if (variant != games::PokerVariant::Ultimate) {
        if (row >= 0) GANAS(table[std::size_t(row)]);
        return;
    }
    TEMP_GANAR = row >= 0;
    if (row < 0) {
        // A round without a category drops the carried multiplier back to 1.
        TEMP_MULTI = 1;
        return;
    }
    GANAS_ULTIMATE(table[std::size_t(row)]);
}

void PokerHand::GANAS(const games::PokerPayRow& row) {
    if (row.pay <= TEMP_WIN) return;
    TEMP_WIN = row.pay;
    showLabel(row, coinsText(MAQUINA->MIDENOM, row.pay));
    MAQUINA->GANAS(row.pay);
}

void PokerHand::GANAS_ULTIMATE(const games::PokerPayRow& row) {
    TEMP_WIN = row.pay;
    // With MIDENOM 100, a pay of 5 and TEMP_MULTI 3, the label shows 500, x3 and a total of 1500,
    // and the machine is told 15.
    showLabel(row, coinsText(MAQUINA->MIDENOM, row.pay) + "x" + std::to_string(TEMP_MULTI) + " = " +
                       coinsText(MAQUINA->MIDENOM, double(row.pay) * TEMP_MULTI));
    if (TEXT_ULTIMATE_NEXT_MULTI) TEXT_ULTIMATE_NEXT_MULTI->sprite = MAQUINA->MULTI(row.next);
    if (TEXT_ULTIMATE_NEXT) TEXT_ULTIMATE_NEXT->sprite = MAQUINA->MULTI(0);
    MAQUINA->GANAS(float(TEMP_MULTI) * row.pay);
    // Stored last, because the label and the pay above must use the multiplier carried into this
    // round, not the one it earns.
    TEMP_MULTI = row.next;
}

void PokerHand::showLabel(const games::PokerPayRow& row, const std::string& amounts) {
    if (WIN) WIN->setActive(true);
    if (const eng::Material* m = MAQUINA->COLOR(row.colour); m && SR_WIN) SR_WIN->material() = *m;
    if (TEXT_WIN) economy::MI_SetText(*TEXT_WIN, "GENERAL", std::string(row.text) + "\n" + amounts);
}

void PokerHand::REINICIAR() {
    if (WIN) WIN->setActive(false);
    if (!MAQUINA || MAQUINA->variant() != games::PokerVariant::Ultimate) return;
    if (TEXT_ULTIMATE_NEXT) TEXT_ULTIMATE_NEXT->sprite.clear();
    if (TEXT_ULTIMATE_NEXT_MULTI) TEXT_ULTIMATE_NEXT_MULTI->sprite.clear();
    // A blink still running from an earlier call would write its old picture over the sign set
    // below.
    stopRoutine(blink_);
    if (TEMP_MULTI == 1) {
        if (TEXT_ULTIMATE) TEXT_ULTIMATE->sprite.clear();
        return;
    }
    blink_ = startRoutine(BLINK_MULTI());
}

// The carried multiplier blinks four times and stays on.
eng::Routine PokerHand::BLINK_MULTI() {
    const std::string picture = MAQUINA ? MAQUINA->MULTI(TEMP_MULTI) : "";
    for (int k = 0; k < 4; ++k) {
        if (TEXT_ULTIMATE) TEXT_ULTIMATE->sprite = picture;
        co_await eng::wait(0.2);
        if (TEXT_ULTIMATE) TEXT_ULTIMATE->sprite.clear();
        co_await eng::wait(0.1);
    }
    if (TEXT_ULTIMATE) TEXT_ULTIMATE->sprite = picture;
}

void CS_MANO_PRINCIPAL::CHECK(int id) {
    const auto i = std::size_t(id);
    // True means replace, so the first press turns true into false and the view, given the same
    // flag, shows its sign.
    CHECK_CARTA[i] = !CHECK_CARTA[i];
    if (CS_ARRAY_CARTA[i]) CS_ARRAY_CARTA[i]->CHECK(CHECK_CARTA[i]);
}

void CS_MANO_PRINCIPAL::SIN_HOLD(int id) {
    if (CS_CARTA* view = CS_ARRAY_CARTA[std::size_t(id)].get()) view->CHECK(false);
}

void CS_MANO_SECUNDARIA::SHOW_CARTA(int id, int idcarta) {
    // Acts as a toggle: a second call turns the position face down again, so call it once per
    // change of the main hand's hold.
    CREATE_CARTAS(id, MICARTA(id) ? idcarta : games::FACE_DOWN);
}

void CS_MANO_SECUNDARIA::MOSTRAR() {
    if (OCULTO) OCULTO->transform.position = {0, 0, 0};
}

void CS_MANO_SECUNDARIA::OCULTA() {
    if (OCULTO) OCULTO->transform.position = {0, 0, -1};
}

void CS_MANO_SECUNDARIA::REINICIAR() {
    PokerHand::REINICIAR();
    // With every id at FACE_DOWN, MICARTA is true for all positions until a hold is mirrored.
    for (int id = 0; id < games::HAND_CARDS; ++id) CREATE_CARTAS(id, games::FACE_DOWN);
}
