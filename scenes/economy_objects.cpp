// The economy's shared-service objects of the lobby scene: "TIMESCALE" first, so the later updates of a frame
// see that frame's factors, then the bet ladder "DENOM" and "VALUES" with the header pieces it writes.
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"

#include "economy/DENOM.h"
#include "economy/TIMEAPP.h"
#include "economy/VALUES.h"
#include "engine/display.h"
#include "engine/world.h"

namespace scenes {

namespace {

// Header pieces in the interface camera's top row (the lobby puts the tree on the interface layer): the balance
// right of the header's lines, the level and the experience multiplier under them.
void buildValues(eng::World& world) {
    eng::Object& root = world.create("VALUES");
    VALUES& values = root.add<VALUES>();
    values.ANIMADOR_MONEDA = &world.create("MONEDA", &root).add<eng::Animator>();
    values.TX_BALANCE = &child(world, "TX_BALANCE", root, {3, 7.2f, 0}).add<eng::TextBox>();
    values.xl_cristal = &child(world, "XL_CRISTAL", root, {4.6f, 6.1f, 0}).add<eng::SpriteRenderer>();
    values.xl_cristal->size = {0.6f, 0.6f};
    values.cristal_azul = "cristal_azul";
    values.cristal_rojo = "cristal_rojo";
    values.TX_LEVEL = &child(world, "TX_LEVEL", root, {1.6f, 6.1f, 0}).add<eng::TextBox>();
    values.TX_LEVEL2 = &child(world, "TX_LEVEL2", root, {-0.6f, 6.1f, 0}).add<eng::TextBox>();
    eng::Object& xpRed = child(world, "GO_XP_RED", root, {4.6f, 6.1f, -0.1f});
    values.GO_XP_RED = &xpRed;
    values.TX_XP_RED = &textBox(world, "TX_XP_RED", xpRed);
    values.GO_XP_BARRA = &world.create("GO_XP_BARRA", &root);
}

} // namespace

void buildEconomyObjects(eng::World& world) {
    world.create("TIMESCALE").add<TIMEAPP>();
    // Bet ladder: "DENOM" (found by name by the slot machines, keno and video poker).
    world.create("DENOM").add<DENOM>();
    buildValues(world);
}

} // namespace scenes
