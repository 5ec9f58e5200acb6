// The video-poker machine (see POKER_GENERICO.h).
//
// Sections: creation and services; taps; bet and hands; deal; draw and pay; pictures for the card views.
#include "games/POKER_GENERICO.h"

#include <algorithm>
#include <cassert>
#include <charconv>

#include "economy/ANI_MONEDAS.h"
#include "economy/CARTELES_HUB.h"
#include "economy/CARTEL_INGAME.h"
#include "economy/DENOM.h"
#include "economy/SONIDO.h"
#include "economy/VALUES.h"
#include "economy/missions.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/store.h"
#include "engine/world.h"
#include "games/CS_MANO.h"

namespace {

// Both prefixes are followed by a zero-based index. makeExtraHands builds names from the first one
// and release parses names with both, so a changed spelling has to match the template's colliders
// too.
constexpr std::string_view EXTRA_HAND = "HANDSECUNDARIA_", MAIN_CARD = "MAINCARTA_";

struct PressButton {
    std::string_view name;
    int button;
};
// POKER_DEAL is absent here because its picture depends on the round: press chooses B_DEAL or
// B_DRAW from POSICION_MANO.
constexpr PressButton PRESS_LOOKS[] = {{"POKER_INFO", POKER_GENERICO::B_INFO},
                                       {"POKER_HANDMAS", POKER_GENERICO::B_HANDMAS},
                                       {"POKER_HANDMENOS", POKER_GENERICO::B_HANDMENOS},
                                       {"POKER_BETMAX", POKER_GENERICO::B_BETMAX},
                                       {"POKER_BETMENOS", POKER_GENERICO::B_BETMENOS}};

// The number after `prefix` in `name`, or -1.
int indexAfter(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return -1;
    int n = -1;
    const char* end = name.data() + name.size();
    auto [at, ec] = std::from_chars(name.data() + prefix.size(), end, n);
    // The whole rest of the name must be a number: "MAINCARTA_3" gives 3, while "MAINCARTA_" and
    // "MAINCARTA_3b" give -1.
    return ec == std::errc{} && at == end ? n : -1;
}

// Statistics keys by variant.
std::string statKey(std::string_view what, games::PokerVariant v) {
    // The key ends in the enum value plus one, so value 0 gives the suffix "1". Reordering the
    // enum would attach stored statistics to another variant.
    return std::string(what) + std::to_string(int(v) + 1);
}

// An index outside the list gives an empty string, so callers may pass one without checking it
// first.
std::string pictureAt(const std::vector<std::string>& pictures, int index) {
    return index >= 0 && index < int(pictures.size()) ? pictures[std::size_t(index)] : "";
}

} // namespace

// ---- creation and services ------------------------------------------------------------------------------

void POKER_GENERICO::awake() {
    object().setName("DATA_MACHINE");
    // In a build without asserts an unknown MODO goes on, and variant() then plays it as Jack.
    assert(games::pokerVariantOf(MODO) && "the poker template names no variant");
    makeExtraHands();
}

// Created hands are appended to MANOS_SECUNDARIAS, whose size defines maxHands(). This has to
// happen before start(), which sizes the deck rows and picks the opening number of hands from it.
void POKER_GENERICO::makeExtraHands() {
    const int n = games::createdExtraHands(variant());
    for (int i = 0; i < n; ++i) {
        eng::Object* o = world().instantiate(PREF_HAND, &object());
        CS_MANO_SECUNDARIA* hand = o ? o->get<CS_MANO_SECUNDARIA>() : nullptr;
        // The first failure ends the loop. The machine then runs with the hands gathered so far,
        // since maxHands() counts the vector and not the number wanted.
        if (!hand) return eng::log::warn("no component CS_MANO_SECUNDARIA in the hand template \"" + PREF_HAND + "\"");
        const games::HandPlace place = games::extraHandPlace(variant(), i);
        o->setName(std::string(EXTRA_HAND) + std::to_string(i));
        o->transform.position = place.at;
        o->transform.scale = {place.scale, place.scale, place.scale};
        MANOS_SECUNDARIAS.emplace_back(hand);
    }
}

// The machine opens with all its hands in play. A_CARTAS_ALL gets one row per possible hand, so
// later changes of N_HAND need no resizing.
void POKER_GENERICO::start() {
    findServices();
    PULSADO = -1;
    N_HAND = maxHands();
    A_CARTAS_ALL.assign(std::size_t(maxHands()), {});
    MIDENOM = bet();
    for (int b : {B_DRAW, B_HOLD_HINT, B_GLOW}) show(b, false);
    if (BLOCK) BLOCK->setActive(false);
    if (AVISO) AVISO->setActive(false);
    if (PAYTABLE) PAYTABLE->setActive(false);
    // With no change in either argument this keeps the stored bet and the hands, but clears the
    // table and fills the bet and hand labels for the first time.
    CARGAR_NEW_DENOM(0, 0);
}

// Handles that are already set are kept. A service that isn't found stays null, and the code using
// it tests for that and skips its part.
void POKER_GENERICO::findServices() {
    const eng::World& w = world();
    if (!VALUES) VALUES = w.lookup<::VALUES>("VALUES", "VALUES");
    if (!DENOM) DENOM = w.lookup<::DENOM>("DENOM", "DENOM");
    if (!CARTELES_HUB) CARTELES_HUB = w.lookup<::CARTELES_HUB>("CARTELES_HUB", "CARTELES_HUB");
    if (!ANI_MONEDAS) ANI_MONEDAS = w.lookup<::ANI_MONEDAS>("ANIMAR_MONEDAS", "ANI_MONEDAS");
    if (!CARTEL_INGAME) CARTEL_INGAME = w.lookup<::CARTEL_INGAME>("CARTEL_INGAME", "CARTEL_INGAME");
    if (!SONIDO) SONIDO = w.lookup<::SONIDO>("SONIDO", "SONIDO");
    if (!C_SLOT) C_SLOT = w.lookup<eng::Camera>("HUB_CAMERA", "Camera");
}

games::PokerVariant POKER_GENERICO::variant() const {
    return games::pokerVariantOf(MODO).value_or(games::PokerVariant::Jack);
}

void POKER_GENERICO::sonar(int effect) {
    if (SONIDO) SONIDO->SONAR(effect);
}

// The stored step is clamped before it is turned into a bet, so a value outside 0 to DENOM_TOP
// can't reach the conversion.
int32_t POKER_GENERICO::bet() const {
    return economy::DENOM_int_id(std::clamp(store().getInt("DENOM"), 0, economy::DENOM_TOP));
}

void POKER_GENERICO::show(int button, bool on) {
    if (eng::Object* o = BOTONES[std::size_t(button)].get()) o->setActive(on);
}

// ---- taps -----------------------------------------------------------------------------------------------

void POKER_GENERICO::update() {
    const eng::Input& in = world().input();
    if (!in.pointerDown() && !in.pointerUp()) return;
    const eng::Object* hit = hitAt(in.pointerPosition());
    // A miss gives an empty name instead of an early return, because release must still restore a
    // pressed picture when the pointer is lifted over nothing.
    const std::string_view name = hit ? std::string_view(hit->name()) : std::string_view{};
    // Press comes before release, so a tap that starts and ends within one frame still shows and
    // then restores its button.
    if (in.pointerDown()) press(name);
    if (in.pointerUp()) release(name);
}

eng::Object* POKER_GENERICO::hitAt(eng::Vec2 screen) const {
    if (!C_SLOT || !C_SLOT->isActiveAndEnabled()) return nullptr;
    const eng::Vec3 at = C_SLOT->screenToWorldPoint(screen);
    return eng::hitTest2D(world(), {at.x, at.y}, C_SLOT->cullingMask);
}

void POKER_GENERICO::press(std::string_view name) {
    if (name == "BLOCK") return sonar(20);
    if (name == "POKER_DEAL") {
        // While cards are being dealt or paid the tap has no sound and no pressed look. release
        // ignores it as well, as neither of its POKER_DEAL cases matches BUSY.
        if (POSICION_MANO == BUSY) return;
        sonar(9);
        return pressLook(POSICION_MANO == IDLE ? B_DEAL : B_DRAW);
    }
    for (const PressButton& b : PRESS_LOOKS)
        if (name == b.name) pressLook(b.button);
}

// The button's normal picture is hidden while pressed. PULSADO remembers which one it was, so that
// release can show it again.
void POKER_GENERICO::pressLook(int button) {
    PULSADO = button;
    show(button, false);
    sonar(15);
}

void POKER_GENERICO::release(std::string_view name) {
    // The picture comes back before the action runs. The routines switch B_DEAL and B_DRAW
    // themselves, and restoring later could undo their choice.
    if (PULSADO != -1) {
        show(PULSADO, true);
        sonar(16);
        PULSADO = -1;
    }
    // The action follows the object under the pointer at release. The same button deals when idle
    // and draws when cards are waiting for holds.
    if (name == "POKER_DEAL" && POSICION_MANO == IDLE)
        DEAL();
    else if (name == "POKER_DEAL" && POSICION_MANO == HOLDING)
        startRoutine(REPARTE_SEGUNDA_MANO());
    else if (name == "POKER_HANDMAS")
        CARGAR_NEW_DENOM(0, 1);
    else if (name == "POKER_HANDMENOS")
        CARGAR_NEW_DENOM(0, -1);
    else if (name == "POKER_BETMAX")
        CARGAR_NEW_DENOM(1, 0);
    else if (name == "POKER_BETMENOS")
        CARGAR_NEW_DENOM(-1, 0);
    else if (name == "POKER_INFO" && PAYTABLE)
        PAYTABLE->setActive(!PAYTABLE->activeSelf());
    else if (name == "PAYTABLE" && PAYTABLE)
        PAYTABLE->setActive(false);
    else if (name == "CAMBIAR")
        CAMBIAR();
    else if (name == "CONTINUAR" && AVISO)
        AVISO->setActive(false);
    else if (const int card = indexAfter(name, MAIN_CARD); card >= 0 && card < games::HAND_CARDS)
        toggleHold(card);
    else if (const int hand = indexAfter(name, EXTRA_HAND); hand >= 0)
        CARGAR_NEW_HAND(hand + 2);
}

void POKER_GENERICO::toggleHold(int position) {
    if (POSICION_MANO != HOLDING || !MANO_PRINCIPAL) return sonar(20);
    sonar(52);
    // The main hand changes first, and the card value is read afterwards and copied to the extra
    // hands in play. With N_HAND at 3 those are indices 0 and 1.
    MANO_PRINCIPAL->CHECK(position);
    const int card = MANO_PRINCIPAL->CARTA(position);
    for (int k = 0; k < N_HAND - 1; ++k)
        if (CS_MANO_SECUNDARIA* hand = MANOS_SECUNDARIAS[std::size_t(k)].get()) hand->SHOW_CARTA(position, card);
}

// ---- bet and hands --------------------------------------------------------------------------------------

void POKER_GENERICO::CARGAR_NEW_DENOM(int cambio, int hand) {
    if (POSICION_MANO == IDLE) {
        // In Ultimate a bet change is refused while a multiplier is carried, and the warning opens
        // instead. Changing the number of hands passes cambio 0 and is let through.
        if (variant() == games::PokerVariant::Ultimate && cambio != 0 && multipliersCarried()) {
            sonar(20);
            if (AVISO) AVISO->setActive(true);
        } else {
            // The reset has to precede the new N_HAND, since it covers just the hands in play.
            // Going from 5 hands to 4 first would leave extra hand 3 and its deck row uncleared.
            REICINIAR_VALORES();
            if (cambio == -1) sonar(7);
            if (cambio == 1) sonar(6);
            int step = store().getInt("DENOM") + cambio;
            // The bet step wraps at both ends: one below 0 becomes DENOM_TOP, and one above
            // DENOM_TOP becomes 0.
            if (step < 0) step = economy::DENOM_TOP;
            if (step > economy::DENOM_TOP) step = 0;
            store().setInt("DENOM", step);
            N_HAND = wrapHands(N_HAND + hand);
            showHands(N_HAND);
        }
    }
    MIDENOM = bet();
}

void POKER_GENERICO::CARGAR_NEW_HAND(int hand) {
    if (POSICION_MANO != IDLE) return sonar(20);
    sonar(52);
    // As in CARGAR_NEW_DENOM, the old count of hands is cleared before N_HAND is replaced.
    REICINIAR_VALORES();
    N_HAND = wrapHands(hand);
    showHands(N_HAND);
}

// The result lies between 1 and maxHands(), wrapping at the ends. With 5 hands available, 0 gives
// 5 and 6 gives 1.
int POKER_GENERICO::wrapHands(int hands) const {
    if (hands <= 0) return maxHands();
    return hands > maxHands() ? 1 : hands;
}

void POKER_GENERICO::showHands(int hands) {
    const int64_t total = economy::saturatingMultiply(bet(), hands);
    if (TEXT_BET) economy::MI_SetText(*TEXT_BET, "SCOREBET", economy::formatN0(total));
    if (TEXT_HAND) economy::MI_SetText(*TEXT_HAND, "SCOREBET", std::to_string(hands));
    // Extra hand k is hand k + 2 of the round, the main hand being the first. With hands at 3, k =
    // 0 and 1 are shown and the rest hidden.
    for (int k = 0; k < int(MANOS_SECUNDARIAS.size()); ++k)
        if (CS_MANO_SECUNDARIA* h = MANOS_SECUNDARIAS[std::size_t(k)].get()) k < hands - 1 ? h->MOSTRAR() : h->OCULTA();
}

// Every hand of the template carries a multiplier, so the warning covers them all.
bool POKER_GENERICO::multipliersCarried() const {
    if (MANO_PRINCIPAL && MANO_PRINCIPAL->TEMP_MULTI != 1) return true;
    return std::any_of(MANOS_SECUNDARIAS.begin(), MANOS_SECUNDARIAS.end(),
                       [](const auto& h) { return h && h->TEMP_MULTI != 1; });
}

void POKER_GENERICO::CAMBIAR() {
    if (MANO_PRINCIPAL) MANO_PRINCIPAL->TEMP_MULTI = 1;
    // Hands out of play are reset too, because multipliersCarried looks at them as well. One left
    // above 1 would bring the warning back at the next bet change.
    for (auto& h : MANOS_SECUNDARIAS)
        if (h) h->TEMP_MULTI = 1;
    REICINIAR_VALORES();
    if (AVISO) AVISO->setActive(false);
}

void POKER_GENERICO::REICINIAR_VALORES() {
    if (TEXT_WIN) economy::MI_SetText(*TEXT_WIN, "SCOREWIN", "");
    if (MANO_PRINCIPAL) {
        for (int i = 0; i < games::HAND_CARDS; ++i)
            if (MANO_PRINCIPAL->ISCHECK(i)) MANO_PRINCIPAL->CREATE_CARTAS(i, games::FACE_DOWN);
        MANO_PRINCIPAL->REINICIAR();
    }
    for (int k = 0; k < N_HAND - 1; ++k)
        if (CS_MANO_SECUNDARIA* h = MANOS_SECUNDARIAS[std::size_t(k)].get()) h->REINICIAR();
    // The deal relies on this: an empty A_CARTAS makes the full deck available again, and
    // SELECIONADAS at 0 puts the first card in position 0.
    A_CARTAS.reset();
    for (int row = 0; row < N_HAND && row < int(A_CARTAS_ALL.size()); ++row) A_CARTAS_ALL[std::size_t(row)].reset();
    SELECIONADAS = 0;
}

// ---- deal -----------------------------------------------------------------------------------------------

void POKER_GENERICO::DEAL() {
    eng::Store& s = store();
    const int64_t total = economy::saturatingMultiply(bet(), N_HAND);
    eng::log::info("APUESTA " + std::to_string(total));
    // Up to here nothing has been changed, so a balance that is too small leaves the machine idle.
    // release checks for IDLE before calling, which DEAL itself does not do.
    if (s.getLong("BALANCE") < total) return;
    // The block stays up through the deal, the choice of holds and the draw, until PAY_ROUND takes
    // it down.
    if (BLOCK) BLOCK->setActive(true);
    economy::advanceMission(s, economy::MissionPlay::pokerDeal(bet(), N_HAND));
    if (DENOM) {
        const int64_t exp = economy::saturatingMultiply(DENOM->ADDEXP(), games::experienceHands(N_HAND));
        s.setLong("EXP", economy::saturatingAdd(s.getLong("EXP"), exp));
    }
    if (CARTELES_HUB) CARTELES_HUB->UPD_EXP();
    if (DENOM) {
        const int64_t piggy = economy::saturatingMultiply(DENOM->ADDCERDITO(), N_HAND);
        s.setLong("CERDITO", economy::saturatingAdd(s.getLong("CERDITO"), piggy));
    }
    if (ANI_MONEDAS) ANI_MONEDAS->ANIMAR_CERDIDTO();
    if (VALUES) VALUES->CHANGE_BALANCE(-total);
    startRoutine(REPARTE_MANO());
    const std::string spins = statKey("L_SPIN_POKER", variant());
    // The statistic counts hands, not rounds: a deal with 5 hands adds 5. The sum is made in 64
    // bits and clamped, so it stops at the 32-bit limit instead of wrapping.
    s.setInt(spins, economy::clampToInt32(int64_t(s.getInt(spins)) + N_HAND));
}

eng::Routine POKER_GENERICO::REPARTE_MANO() {
    POSICION_MANO = BUSY;
    // GANAS adds to this total hand by hand, so it must start each round at zero.
    GANANDO = 0;
    REICINIAR_VALORES();
    co_await eng::wait(0.3);
    for (int i = 0; i < games::HAND_CARDS; ++i) {
        carta_random = games::drawCard(world().random(), A_CARTAS);
        // Marking the card at once keeps the next draw from giving it again. The finished set also
        // bars these five cards from the draws of all hands later on.
        A_CARTAS.set(std::size_t(carta_random));
        sonar(51);
        // SELECIONADAS is the position to fill, running from 0 to 4, and goes up after the pause
        // that follows each card.
        if (MANO_PRINCIPAL) MANO_PRINCIPAL->CREATE_CARTAS(SELECIONADAS, carta_random);
        co_await eng::wait(0.2);
        ++SELECIONADAS;
    }
    show(B_DEAL, false);
    show(B_DRAW, true);
    show(B_HOLD_HINT, true);
    // Holds and the draw are accepted from here on. Setting this after the loop keeps taps out
    // until all five cards lie on the table.
    POSICION_MANO = HOLDING;
    co_await eng::wait(0.2);
}

// ---- draw and pay ---------------------------------------------------------------------------------------

eng::Routine POKER_GENERICO::REPARTE_SEGUNDA_MANO() {
    POSICION_MANO = BUSY;
    CS_MANO_PRINCIPAL* main = MANO_PRINCIPAL.get();
    if (!main) co_return;
    // A position for which ISCHECK is true is one to be replaced, not kept: it is turned face down
    // here and gets a new card in the loop below.
    for (int i = 0; i < games::HAND_CARDS; ++i)
        main->ISCHECK(i) ? main->CREATE_CARTAS(i, games::FACE_DOWN) : main->SIN_HOLD(i);
    co_await eng::wait(0.3);
    for (int i = 0; i < games::HAND_CARDS; ++i) {
        if (!main->ISCHECK(i)) continue;
        // Both sets are excluded, so a discarded card can't come back. Replacing three cards draws
        // from 47, then 46, then 45.
        carta_random = games::drawCard(world().random(), A_CARTAS | A_CARTAS_ALL[0]);
        A_CARTAS_ALL[0].set(std::size_t(carta_random));
        main->CHECK(i);
        sonar(51);
        main->CREATE_CARTAS(i, carta_random);
        co_await eng::wait(0.2);
    }
    for (int i = 0; i < games::HAND_CARDS; ++i) main->CHECK(i);
    main->WINNER();
    for (int k = 0; k < N_HAND - 1; ++k) {
        co_await eng::wait(0.02);
        if (SONIDO) SONIDO->SONAR_TONO(50, 1, k, 0.01f);
        drawExtraHand(k);
    }
    // Payment comes after the last hand is evaluated, because PAY_ROUND takes its copy of GANANDO
    // as soon as it begins.
    co_await PAY_ROUND();
}

// Each extra hand draws from its own deck: the 47 cards not dealt to the main hand.
void POKER_GENERICO::drawExtraHand(int k) {
    CS_MANO_SECUNDARIA* hand = MANOS_SECUNDARIAS[std::size_t(k)].get();
    if (!hand) return;
    // Row 0 belongs to the main hand, so extra hand k uses row k + 1.
    games::Deck& drawn = A_CARTAS_ALL[std::size_t(k) + 1];
    for (int i = 0; i < games::HAND_CARDS; ++i) {
        if (!hand->MICARTA(i)) continue;
        // The main hand's replacement cards, kept in row 0, are not excluded. The same card can
        // therefore turn up in several hands of one round.
        carta_random = games::drawCard(world().random(), A_CARTAS | drawn);
        drawn.set(std::size_t(carta_random));
        hand->CREATE_CARTAS(i, carta_random);
    }
    hand->WINNER();
}

eng::Routine POKER_GENERICO::PAY_ROUND() {
    // The total and the number of hands are copied before the first wait, so sound, banner,
    // payment and statistics all work from the same figures.
    const float won = GANANDO;
    const int hands = N_HAND;
    if (const int effect = games::roundWinSound(won, hands); effect >= 0) sonar(effect);
    co_await eng::wait(0.5);
    const int64_t coins =
        won > 0 ? economy::DENOM_LONG_CREDIT(std::clamp(store().getInt("DENOM"), 0, economy::DENOM_TOP), won) : 0;
    const games::PokerBanner banner = games::roundBanner(won, hands);
    // A missing banner service does not stop the payment: the win is logged, falls through to the
    // plain win sound and is credited below.
    if (banner != games::PokerBanner::None && !CARTEL_INGAME)
        eng::log::warn("no banner for a poker win of " + std::to_string(coins));
    if (banner == games::PokerBanner::Mega && CARTEL_INGAME)
        co_await CARTEL_INGAME->M_MEGAWIN(coins, false);
    else if (banner == games::PokerBanner::Big && CARTEL_INGAME)
        co_await CARTEL_INGAME->M_BIGWIN(coins, false);
    else if (won > 0)
        sonar(13);
    eng::Store& s = store();
    const std::string wins = statKey("L_WIN_POKER", variant());
    // The statistic adds up credits, not coins, so it does not depend on the bet step. A lost
    // round adds 0.
    s.setFloat(wins, s.getFloat(wins) + won);
    if (won > 0) {
        // The coins are credited after an awaited banner has ended, so the balance does not move
        // while it is on screen.
        if (VALUES) VALUES->CHANGE_BALANCE(coins);
        if (VALUES) VALUES->MAJOR_COIN(coins);
        economy::advanceMission(s, economy::MissionPlay::pokerWin(coins, won, hands));
    }
    show(B_DEAL, true);
    show(B_DRAW, false);
    show(B_HOLD_HINT, false);
    co_await eng::wait(0.2);
    POSICION_MANO = IDLE;
    // The glow runs as a routine of its own, so the block is lifted without waiting for the
    // flashes to end.
    startRoutine(GLOW());
    if (BLOCK) BLOCK->setActive(false);
}

eng::Routine POKER_GENERICO::GLOW() {
    for (int k = 0; k < 3; ++k) {
        show(B_GLOW, true);
        co_await eng::wait(0.1);
        show(B_GLOW, false);
        co_await eng::wait(0.05);
    }
}

void POKER_GENERICO::GANAS(float credits) {
    GANANDO += credits;
    const int step = std::clamp(store().getInt("DENOM"), 0, economy::DENOM_TOP);
    // The running total is converted, not each hand's share, so the display uses the same
    // conversion as the coins paid in PAY_ROUND. The bet step can't be changed by CARGAR_NEW_DENOM
    // during a round.
    if (TEXT_WIN) economy::MI_SetNumber(*TEXT_WIN, "SCOREWIN", economy::DENOM_LONG_CREDIT(step, GANANDO));
}

void POKER_GENERICO::CHECK_WINNER() {
    if (MANO_PRINCIPAL) MANO_PRINCIPAL->WINNER();
    for (int k = 0; k < N_HAND - 1; ++k)
        if (CS_MANO_SECUNDARIA* h = MANOS_SECUNDARIAS[std::size_t(k)].get()) h->WINNER();
}

// ---- pictures for the card views ------------------------------------------------------------------------

std::string POKER_GENERICO::FIGURA(int index) const { return pictureAt(FIGURAS, index); }
std::string POKER_GENERICO::PALO(int index) const { return pictureAt(PALOS, index); }
std::string POKER_GENERICO::NUMERO(int index) const { return pictureAt(NUMEROS, index); }
// The multiplier itself is the index: a value of 2 shows entry 2 of MULTI_ULTIMATE.
std::string POKER_GENERICO::MULTI(int value) const { return pictureAt(MULTI_ULTIMATE, value); }

// The pointer leads into COLOR_WINNER and stays valid as long as that vector is not resized. An
// index outside it gives null.
const eng::Material* POKER_GENERICO::COLOR(int index) const {
    return index >= 0 && index < int(COLOR_WINNER.size()) ? &COLOR_WINNER[std::size_t(index)] : nullptr;
}
