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

void buildValues(eng::World& world) {
    eng::Object& root = world.create("VALUES");
    VALUES& values = root.add<VALUES>();
    values.ANIMADOR_MONEDA = &world.create("MONEDA", &root).add<eng::Animator>();
    values.TX_BALANCE = &textBox(world, "TX_BALANCE", root);
    values.xl_cristal = &world.create("XL_CRISTAL", &root).add<eng::SpriteRenderer>();
    values.cristal_azul = "cristal_azul";
    values.cristal_rojo = "cristal_rojo";
    values.TX_LEVEL = &textBox(world, "TX_LEVEL", root);
    values.TX_LEVEL2 = &textBox(world, "TX_LEVEL2", root);
    eng::Object& xpRed = world.create("GO_XP_RED", &root);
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
