// The video-poker templates: the machine of each variant with its buttons, texts, blocker, paytable and
// warning; the hand template (an extra hand, a tap target that puts that many hands in play); the two card
// templates (a main-hand card is a tap target, an extra hand's card is not).
#include <array>
#include <cassert>
#include <string>

#include "economy/text_ops.h"
#include "engine/display.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "games/CS_CARTA.h"
#include "games/CS_MANO.h"
#include "games/POKER_GENERICO.h"
#include "lobby/HUB.h"
#include "scenes/games.h"
#include "scenes/machine_objects.h"
#include "scenes/scene_kit.h"

namespace scenes {
namespace {

// Turns a poker id into a complete machine in two stages: buildPokerTemplates registers builders
// under names, and placePoker later has one of them run by name. Machine, hand and card refer to
// each other's templates by name, so all six must be registered before a machine is placed.
// buildMachine adds the component first, then passes it through the helpers, which create the
// child objects and store pointers to them in its fields. The index into this array is the poker
// id throughout.
constexpr const char* MODES[] = {"JACK", "WILD", "ULTIMATE"};
constexpr const char* HAND_TEMPLATE = "POKER_MANO";
constexpr const char* MAIN_CARD = "POKER_CARTA_MAIN";
constexpr const char* CARD = "POKER_CARTA";
// Shared by the three variants; the template name and MODO tell them apart.
constexpr int POKER_MAQ = 99;
// The tap targets are on the 2D interface's layer: the lobby's 2D camera casts the machine's taps.
constexpr int POKER_LAYER = lobby::LAYERS::UI;
constexpr float BUTTON_Y = -7.2f, MAIN_HAND_Y = -4.4f;

// Only a primary card gets a layer and collider. An extra hand's card has none, so the collider
// there is the one on the hand itself.
void buildCard(eng::Object& root, bool primary) {
    eng::World& w = root.world();
    CS_CARTA& card = root.add<CS_CARTA>();
    card.primary = primary;
    if (primary) {
        root.layer = POKER_LAYER;
        root.add<eng::BoxCollider2D>().size = {2, 3};
    }
    // Order matters: the position here is the index in SPRITES, so that array must have exactly
    // six entries. Entry 0 receives the card picture and entry 5, DORSO, becomes REVERSO.
    const char* parts[] = {"CARA", "PALO_1", "PALO_2", "NUMERO", "FIGURA", "DORSO"};
    for (std::size_t i = 0; i < card.SPRITES.size(); ++i) card.SPRITES[i] = &sprite(child(w, parts[i], root), int(i));
    card.SPRITES[0]->sprite = "POKER/carta";
    card.HOLD = &hidden(w, "HOLD", root);
    sprite(*card.HOLD, 7).sprite = "POKER/hold";
    card.REVERSO = &card.SPRITES[5]->object();
}

// Shared by the main and extra hands. The win material's renderer sits on the WIN object and the
// text below it, so showing or hiding WIN affects both.
void buildHandParts(eng::World& w, eng::Object& root, PokerHand& hand) {
    eng::Object& label = hidden(w, "WIN", root);
    label.transform.position = {0, 0, -0.6f};
    hand.WIN = &label;
    hand.SR_WIN = &label.add<eng::MeshRenderer>();
    hand.TEXT_WIN = &textBox(w, "TEXT_WIN", label);
    hand.TEXT_ULTIMATE = &sprite(child(w, "ULTIMATE", root, {-3.4f, 0, -0.6f}), 8);
    hand.TEXT_ULTIMATE_NEXT = &sprite(child(w, "ULTIMATE_NEXT", root, {3.4f, 0.5f, -0.6f}), 8);
    hand.TEXT_ULTIMATE_NEXT_MULTI = &sprite(child(w, "ULTIMATE_NEXT_MULTI", root, {3.4f, -0.5f, -0.6f}), 8);
}

// An extra hand: its own collider picks the number of hands in play.
void buildExtraHand(eng::Object& root) {
    eng::World& w = root.world();
    root.layer = POKER_LAYER;
    root.tag = "split";
    root.add<eng::BoxCollider2D>().size = {5.5f, 1.6f};
    CS_MANO_SECUNDARIA& hand = root.add<CS_MANO_SECUNDARIA>();
    hand.PF_CARTA = CARD;
    buildHandParts(w, root, hand);
    eng::Object& cover = child(w, "OCULTO", root);
    sprite(cover, 9, {0, 0, 0, 0.6f});
    hand.OCULTO = &cover;
}

// Fills BOTONES with the picture objects, not the tap targets, so changing an entry leaves the
// button's collider alone.
void buildButtons(eng::World& w, eng::Object& root, POKER_GENERICO& m) {
    struct Button {
        const char* name;
        float x;
        int picture;
    };
    // Rows may be reordered freely, since each stores its picture by enumerator. Names serve
    // twice: as the object's name and as the sprite's, "POKER/POKER_INFO" for the first.
    const Button buttons[] = {
        {"POKER_INFO", -11, POKER_GENERICO::B_INFO},          {"POKER_HANDMAS", -5, POKER_GENERICO::B_HANDMAS},
        {"POKER_HANDMENOS", -8, POKER_GENERICO::B_HANDMENOS}, {"POKER_BETMAX", 1, POKER_GENERICO::B_BETMAX},
        {"POKER_BETMENOS", -2, POKER_GENERICO::B_BETMENOS},   {"POKER_DEAL", 10, POKER_GENERICO::B_DEAL}};
    for (const Button& b : buttons) {
        eng::Object& o = button(w, b.name, root, POKER_LAYER, {b.x, BUTTON_Y, 0}, {2.6f, 1.2f});
        eng::Object& picture = child(w, "PICTURE", o);
        sprite(picture, 5).sprite = std::string("POKER/") + b.name;
        m.BOTONES[std::size_t(b.picture)] = &picture;
    }
    // Needs the loop above to have made POKER_DEAL, as the result is dereferenced at once. DRAW
    // hangs under it and so shares its place and tap target.
    eng::Object& deal = *w.find("POKER_DEAL");
    m.BOTONES[POKER_GENERICO::B_DRAW] = &hidden(w, "DRAW", deal);
    sprite(*m.BOTONES[POKER_GENERICO::B_DRAW], 5).sprite = "POKER/POKER_DRAW";
    m.BOTONES[POKER_GENERICO::B_HOLD_HINT] = &hidden(w, "HOLD_HINT", root);
    m.BOTONES[POKER_GENERICO::B_HOLD_HINT]->transform.position = {0, MAIN_HAND_Y + 2, -0.2f};
    m.BOTONES[POKER_GENERICO::B_GLOW] = &hidden(w, "GLOW", root);
    // In front of the bet and hand buttons, not of the deal button.
    eng::Object& block = button(w, "BLOCK", root, POKER_LAYER, {-5, BUTTON_Y, -0.5f}, {14, 1.6f});
    // Starts inactive so the buttons take taps. When active it spans x -12 to 2, while the deal
    // button begins at 10 - 1.3 = 8.7.
    block.setActive(false);
    m.BLOCK = &block;
}

void buildPanels(eng::World& w, eng::Object& root, POKER_GENERICO& m) {
    m.TEXT_WIN = &child(w, "TEXT_WIN", root, {5.5f, BUTTON_Y, 0}).add<eng::TextBox>();
    m.TEXT_BET = &child(w, "TEXT_BET", root, {-3.5f, BUTTON_Y + 1, 0}).add<eng::TextBox>();
    m.TEXT_HAND = &child(w, "TEXT_HAND", root, {-6.5f, BUTTON_Y + 1, 0}).add<eng::TextBox>();
    // Covers y -6 to 6, leaving the button row free: its top edge is at -7.2 + 0.6 = -6.6.
    eng::Object& paytable = button(w, "PAYTABLE", root, POKER_LAYER, {0, 0, -2}, {24, 12});
    // Reads MODO, which must be set before this runs; "WILD" gives "POKER/paytable_WILD".
    sprite(paytable, 20).sprite = "POKER/paytable_" + m.MODO;
    paytable.setActive(false);
    m.PAYTABLE = &paytable;
    eng::Object& aviso = hidden(w, "AVISO", root);
    aviso.transform.position = {0, 0, -3};
    button(w, "CAMBIAR", aviso, POKER_LAYER, {-3, -1.5f, 0}, {4, 1.4f});
    button(w, "CONTINUAR", aviso, POKER_LAYER, {3, -1.5f, 0}, {4, 1.4f});
    m.AVISO = &aviso;
}

// Appends to the machine's lists, so it must run once per machine; a second call would double
// them.
void buildPictures(POKER_GENERICO& m) {
    m.REVERSO = "POKER/reverso";
    for (const char* f : {"as", "jota", "reina", "rey", "comodin"})
        m.FIGURAS.push_back(std::string("POKER/figura_") + f);
    for (int s = 0; s < 4; ++s) m.PALOS.push_back("POKER/palo_" + std::to_string(s));
    for (int r = 0; r < 13; ++r) m.NUMEROS.push_back("POKER/numero_" + std::to_string(r));
    // Runs to 12 inclusive, 13 pictures, so that index x holds "multi_x" with no offset.
    for (int x = 0; x <= 12; ++x) m.MULTI_ULTIMATE.push_back("POKER/multi_" + std::to_string(x));
    const std::array<eng::Color, 10> colours = {{{0.2f, 0.4f, 1, 1},
                                                 {0.2f, 0.8f, 1, 1},
                                                 {0.2f, 1, 0.4f, 1},
                                                 {0.6f, 1, 0.2f, 1},
                                                 {1, 1, 0.2f, 1},
                                                 {1, 0.7f, 0.2f, 1},
                                                 {1, 0.4f, 0.2f, 1},
                                                 {1, 0.2f, 0.4f, 1},
                                                 {0.9f, 0.2f, 1, 1},
                                                 {1, 1, 1, 1}}};
    for (std::size_t c = 0; c < colours.size(); ++c) {
        eng::Material material;
        material.name = "POKER_WIN_" + std::to_string(c);
        material.colors["_Color"] = colours[c];
        m.COLOR_WINNER.push_back(material);
    }
}

// `idpoker` indexes MODES unchecked and must be 0 to 2.
void buildMachine(eng::Object& root, int idpoker) {
    eng::World& w = root.world();
    // The machine first: the hands and cards find it when they wake.
    POKER_GENERICO& m = root.add<POKER_GENERICO>();
    m.MODO = MODES[idpoker];
    m.PREF_HAND = HAND_TEMPLATE;
    buildPictures(m);
    eng::Object& main = child(w, "MANO_PRINCIPAL", root, {0, MAIN_HAND_Y, -0.2f});
    CS_MANO_PRINCIPAL& hand = main.add<CS_MANO_PRINCIPAL>();
    // The main hand takes the tappable card template; extra hands take CARD.
    hand.PF_CARTA = MAIN_CARD;
    buildHandParts(w, main, hand);
    m.MANO_PRINCIPAL = &hand;
    buildButtons(w, root, m);
    buildPanels(w, root, m);
    // The other variants stop here with no extra hands placed, though PREF_HAND is set for them
    // too.
    if (m.MODO != std::string("ULTIMATE")) return;
    // Needs one place per hand: raising ULTIMATE_EXTRA_HANDS without adding entries leaves the new
    // hands at the default position.
    const eng::Vec3 places[ULTIMATE_EXTRA_HANDS] = {{-6, -1, -0.1f}, {6, -1, -0.1f}, {-6, 3, -0.1f}, {6, 3, -0.1f}};
    for (int i = 0; i < ULTIMATE_EXTRA_HANDS; ++i) {
        eng::Object* o = w.instantiate(HAND_TEMPLATE, &root);
        // The hand is tagged "split", so its name is cut at "_"; the number after it, 0 to 3,
        // identifies the hand.
        o->setName("HANDSECUNDARIA_" + std::to_string(i));
        o->transform.position = places[i];
        o->transform.scale = {0.6f, 0.6f, 0.6f};
        m.MANOS_SECUNDARIAS.emplace_back(o->get<CS_MANO_SECUNDARIA>());
    }
    assert(m.MANOS_SECUNDARIAS.size() == ULTIMATE_EXTRA_HANDS);
}

} // namespace

// No range check here; placePoker tests the id before calling.
std::string pokerTemplateName(int idpoker) { return std::string("POKER_") + MODES[idpoker]; }

void buildPokerTemplates(eng::World& world) {
    world.registerTemplate(MAIN_CARD, [](eng::Object& root) { buildCard(root, true); });
    world.registerTemplate(CARD, [](eng::Object& root) { buildCard(root, false); });
    world.registerTemplate(HAND_TEMPLATE, buildExtraHand);
    // `id` is captured by value because the builder runs after this loop has ended, when a
    // reference would dangle.
    for (int id = 0; id < 3; ++id)
        world.registerTemplate(pokerTemplateName(id), [id](eng::Object& root) { buildMachine(root, id); });
}

// Ids such as -1 or 3 return before MODES is indexed. A null result from placeTemplate is passed
// on as nullptr, so callers must check.
POKER_GENERICO* placePoker(eng::World& world, int idpoker, eng::Object* parent) {
    if (idpoker < 0 || idpoker > 2) return nullptr;
    eng::Object* machine = placeTemplate(world, POKER_MAQ, pokerTemplateName(idpoker), parent);
    return machine ? machine->get<POKER_GENERICO>() : nullptr;
}

} // namespace scenes
