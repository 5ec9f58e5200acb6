// The lobby's cards ("AVISO_FULL" .. "NEWAPP_FULL") under "CARTELES_FULL", each with its buttons and texts,
// the card blocker and the darkening "FONDO_FULL" behind them, and the pop-up dialog "POP_GO" under
// "CARTELES_POP". Cards slide in from the right and out downwards; the dialog rises from below.
#include "engine/display.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "scenes/lobby_kit.h"
#include "scenes/scene_kit.h"

namespace scenes {
namespace {

// The first value is both the x where a closed card is parked and the start of the slide-in curve,
// so the two stay equal through this one constant. The second is where the slide-out curve ends,
// in y.
constexpr float CARD_OUT_X = 30, CARD_OUT_Y = -20;

// Makes a card that is switched off and parked 30 units right of the centre, and stores it in
// `field`, the controller's handle to it. The position is local to "CARTELES_FULL", so the card
// itself lies at world z -2, level with the card blocker.
eng::Object& card(eng::World& world, eng::Object& parent, const char* name, eng::Handle<eng::Object>& field) {
    eng::Object& c = world.create(name, &parent);
    c.layer = lobby::LAYERS::UI;
    c.transform.position = {CARD_OUT_X, 0, 0};
    c.setActive(false);
    field = &c;
    return c;
}

// A card button, in front of the card blocker.
void cardButton(eng::World& world, eng::Object& c, const char* name, float x) {
    // The z is relative to the card, which already lies at -2: -3 - (-2) = -1, so the button ends
    // up at world z -3, one unit nearer the camera than the blocker and still tappable while that
    // is on.
    uiButton(world, name, c, {x, -4, CARD_BUTTON_Z - CARD_BLOCKER_Z});
}

eng::TextBox& cardText(eng::World& world, eng::Object& c, const char* name, float y) {
    eng::Object& o = child(world, name, c, {0, y, 0});
    o.layer = lobby::LAYERS::UI;
    return o.add<eng::TextBox>();
}

// Child names need not be unique: "EXIT_FULL" exists on five cards, so a search by that name
// cannot tell which card it belongs to. The cards themselves are told apart by the handles in
// `hub`.
void buildCards(eng::World& world, eng::Object& root, HUB& hub) {
    cardButton(world, card(world, root, "AVISO_FULL", hub.AVISO_FULL), "AVISO_ACEPTAR", 0);
    eng::Object& login = card(world, root, "FACEBOOK_FULL", hub.FACEBOOK_FULL);
    cardButton(world, login, "LOGIN_FACEBOOK", -3);
    cardButton(world, login, "LOGIN_INVITADO", 3);
    cardButton(world, card(world, root, "WELCOME_FULL", hub.WELCOME_FULL), "WELCOME_FREE", 0);

    eng::Object& vip = card(world, root, "VIP_FULL", hub.VIP_FULL);
    cardButton(world, vip, "VIP_BENEFITS", -3);
    cardButton(world, vip, "EXIT_FULL", 3);
    hub.TX_VIP_FULL = &cardText(world, vip, "TX_VIP_FULL", 2);
    hub.SR_VIP_FULL = &sprite(child(world, "SR_VIP_FULL", vip), 1);

    eng::Object& rate = card(world, root, "RATE_FULL", hub.RATE_FULL);
    cardButton(world, rate, "RATE_OK", -3);
    cardButton(world, rate, "EXIT_FULL", 3);

    eng::Object& jackpot = card(world, root, "JACKPOT_FULL", hub.JACKPOT_FULL);
    cardButton(world, jackpot, "EXIT_FULL", 0);
    hub.TX_JACKPOT_FECHA_FULL = &cardText(world, jackpot, "TX_JACKPOT_FECHA_FULL", 3);
    hub.TX_JACKPOT_NAME_FULL = &cardText(world, jackpot, "TX_JACKPOT_NAME_FULL", 1.5f);
    hub.TX_JACKPOT_COIN_FULL = &cardText(world, jackpot, "TX_JACKPOT_COIN_FULL", 0);

    eng::Object& torneo = card(world, root, "TORNEO_FULL", hub.TORNEO_FULL);
    cardButton(world, torneo, "CLAIM", 0);
    // The size of `sprite_torneos` decides how many badges are made, and badge 2 asks for the
    // picture "torneo_badge_2", so a longer array needs more pictures. All badges share one spot
    // and overlap when several are active.
    for (int b = 0; b < int(hub.sprite_torneos.size()); ++b) {
        const std::string name = "BADGE_" + std::to_string(b);
        eng::Object& badge = child(world, name.c_str(), torneo, {0, 4, 0});
        sprite(badge, 1).sprite = "torneo_badge_" + std::to_string(b);
        hub.sprite_torneos[std::size_t(b)] = &badge;
    }
    hub.TX_POS_FULL = &cardText(world, torneo, "TX_POS_FULL", 2.5f);
    hub.TX_COIN_FULL = &cardText(world, torneo, "TX_COIN_FULL", 1);
    hub.TX_COIN_FULL2 = &cardText(world, torneo, "TX_COIN_FULL2", -0.5f);

    eng::Object& xl = card(world, root, "XL_FULL", hub.XL_FULL);
    cardButton(world, xl, "FULL_XL", -3);
    cardButton(world, xl, "EXIT_XL", 3);
    eng::Object& out = card(world, root, "OUT_FULL", hub.OUT_FULL);
    cardButton(world, out, "OUTCOIN_ADS", -3);
    cardButton(world, out, "EXIT_FULL", 3);
    eng::Object& newApp = card(world, root, "NEWAPP_FULL", hub.NEWAPP_FULL);
    cardButton(world, newApp, "URLLUMASPIRE", -3);
    cardButton(world, newApp, "EXIT_FULL", 3);
}

void buildPopup(eng::World& world, HUB& hub) {
    // The dialog's shown place (-2.8, -23) lands on the screen's centre.
    eng::Object& holder = world.create("CARTELES_POP");
    // The holder's offset cancels the dialog's shown place: 2.8 - 2.8 = 0 and 23 - 23 = 0. Change
    // one and the other must follow. z is -5, in front of the cards' buttons at -3.
    holder.transform.position = {2.8f, 23, POP_Z};
    eng::Object& pop = world.create("POP_GO", &holder);
    pop.layer = lobby::LAYERS::UI;
    // Parked at world y 23 - 37 = -14, below the centre, ready to rise.
    pop.transform.position = {-2.8f, -37, 0};
    pop.setActive(false);
    hub.POP_GO = &pop;
    hub.POP_TX_TITULO = &cardText(world, pop, "POP_TX_TITULO", 2.5f);
    hub.POP_TX_MSG = &cardText(world, pop, "POP_TX_MSG", 0.5f);
    eng::Object& main = uiButton(world, "CARTEL_POP_BUTTON", pop, {0, -2.5f, 0}, {3, 1});
    // The label is a component of the button object itself, so switching the button off hides its
    // text too.
    hub.POP_TX_BOTON = &main.add<eng::TextBox>();
    hub.POP_GO_BACK = &uiButton(world, "CARTEL_POP_EXIT", pop, {4, 2.5f, 0}, {1, 1});
    hub.POP_GO_SOMBRA = &sprite(child(world, "POP_GO_SOMBRA", pop), -1).object();
}

} // namespace

void buildCardObjects(eng::World& world, HUB& hub) {
    eng::Object& root = world.create("CARTELES_FULL");
    // Must be set before the blocker is made, because `fullScreenBlocker` reads the parent's world
    // z to work out the local one, here -2 - (-2) = 0.
    root.transform.position = {0, 0, CARD_BLOCKER_Z};
    eng::Object& dark = child(world, "FONDO_FULL", root);
    // Starts with alpha 0, so it is active yet darkens nothing until its colour is changed.
    hub.FONDO_FULL = &sprite(dark, 50, {0, 0, 0, 0});
    eng::Object& blocker = fullScreenBlocker(world, "BLOQUEADOR_FULL", &root, CARD_BLOCKER_Z);
    blocker.setActive(false);
    hub.BLOQUEADOR_FULL = &blocker;
    hub.CURVA_FULL = lineCurve(CARD_OUT_X, 0);
    hub.CURVA_FULL2 = lineCurve(0, CARD_OUT_Y);
    buildCards(world, root, hub);
    buildPopup(world, hub);
}

} // namespace scenes
