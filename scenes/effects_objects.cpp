// The coin effects' objects of the lobby scene: "ANIMAR_MONEDAS" with the piggy bank (its animator, the coin
// burst and the flight target) and the coin template the flights make. Also the template "WIN_CS", the tiered
// win panel with its pieces, for the scenes that will present wins with it; nothing instantiates it yet.
#include "economy/ANI_MONEDAS.h"
#include "economy/WIN_CS.h"
#include "engine/display.h"
#include "engine/world.h"
#include "scenes/lobby_kit.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"

namespace scenes {

namespace {

void buildCoinEffects(eng::World& world) {
    eng::Object& root = world.create("ANIMAR_MONEDAS");
    ANI_MONEDAS& coins = root.add<ANI_MONEDAS>();
    coins.CURVA_1 = eng::Curve::named("easeOut");
    coins.CURVA_2 = eng::Curve::named("easeIn");
    coins.PR_MONEDA = "PR_MONEDA";
    // The piggy bank sits by the header's piggy counter, top left.
    eng::Object& piggy = child(world, "CERDITO", root, {-3.3f, 4.4f, 0});
    piggy.add<eng::SpriteRenderer>().sprite = "cerdito";
    coins.CERDITO = &piggy.add<eng::Animator>();
    coins.TRAMO_F_CERDITO = &piggy;
    coins.TRAMO_F = &piggy;
    coins.PS_MONEDAS = &child(world, "PS_MONEDAS", piggy).add<eng::ParticleSystem>();
    coins.TRAMO_F_MONEDAS = &child(world, "TRAMO_F_MONEDAS", root, {0, 4.4f, 0});
    onInterfaceLayer(root); // with the header's piggy counter
}

void buildCoin(eng::Object& coin) {
    coin.add<eng::SpriteRenderer>().sprite = "moneda";
    onInterfaceLayer(coin);
}

// The panel and its pieces start hidden at scale 0, below the view, where the presentation takes them from.
void buildWinPanel(eng::Object& root) {
    eng::World& world = root.world();
    WIN_CS& win = root.add<WIN_CS>();
    win.CURVAS = {eng::Curve::linear(), eng::Curve::named("easeOut"), lineCurve(-1.25f, 0.5f), lineCurve(1, 0),
                  lineCurve(0, 90),     lineCurve(0.5f, 1.5f)};
    win.CURVAS_0_1_EX = eng::Curve::easeInOut();
    win.CURVAS_360 = lineCurve(0, 360);
    auto piece = [&](const char* name, const char* sprite, float y) {
        eng::Object& o = child(world, name, root, {0, y, 0});
        o.transform.scale = {0, 0, 0};
        o.add<eng::SpriteRenderer>().sprite = sprite;
        return &o;
    };
    win.PANEL = piece("PANEL", "win_panel", -1.25f);
    win.WIN = piece("WIN", "win_win", 0.5f);
    win.BIG = piece("BIG", "win_big", 0.5f);
    win.MEGA = piece("MEGA", "win_mega", -1.25f);
    eng::TextBox& amount = child(world, "TX_GANANCIAS", *win.PANEL).add<eng::TextBox>();
    amount.style = "neon";
    amount.shrinkToFit = true;
    win.TX_GANANCIAS = &amount;
}

} // namespace

void buildEffectsObjects(eng::World& world) {
    world.registerTemplate("PR_MONEDA", buildCoin);
    world.registerTemplate("WIN_CS", buildWinPanel);
    buildCoinEffects(world);
}

} // namespace scenes
