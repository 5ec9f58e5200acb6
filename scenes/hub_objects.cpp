// "CARTELES_HUB" and its signs: the level bar and level-up pop-up, the mission panel with its bar and coin
// particles, the free-play counter, the achievement toast with its claim button, and the jackpot-win and
// next-tournament banners (both hidden until first shown). The level number is the header's own text box
// under "VALUES" when that is built first, so both writers share it. Its buttons are on the interface layer.
#include "economy/CARTELES_HUB.h"
#include "engine/display.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "scenes/lobby_kit.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"

namespace scenes {

namespace {

void buildLevel(eng::World& world, eng::Object& root, CARTELES_HUB& hub) {
    eng::Object* header = world.findAny("VALUES/TX_LEVEL");
    hub.TX_LEVEL = header ? header->get<eng::TextBox>() : &textBox(world, "TX_LEVEL", root);
    hub.LEVEL_BARRA = &child(world, "LEVEL_BARRA", root, {-4.2f, -0.019f, -0.1f});
    eng::Object& popup = child(world, "GO_LEVEL", root, {0, 0, 1});
    hub.GO_LEVEL = &popup;
    hub.TX_LEVEL_TITULO = &textBox(world, "TX_LEVEL_TITULO", popup);
    hub.TX_LEVEL_WIN = &textBox(world, "TX_LEVEL_WIN", popup);
}

void buildMissions(eng::World& world, eng::Object& root, CARTELES_HUB& hub) {
    eng::Object& panel = child(world, "GO_EVENTOS", root, {7, -2, 1});
    hub.GO_EVENTOS = &panel;
    button(world, "EVENTOS_SHOW", panel, lobby::LAYERS::UI, {}, {1, 1});
    // The panel's lines one under another: the mission, its reward, then progress and time left side by side.
    auto line = [&](const char* name, eng::Vec3 at) -> eng::TextBox& {
        eng::TextBox& box = child(world, name, panel, at).add<eng::TextBox>();
        box.width = 6;
        box.shrinkToFit = true;
        return box;
    };
    hub.TX_EVENT_MSG = &line("TX_EVENT_MSG", {0, 1.1f, 0});
    hub.TX_EVENT_WIN_CR = &line("TX_EVENT_WIN_CR", {0, 0.5f, 0});
    hub.TX_EVENT_MINI_POR = &line("TX_EVENT_MINI_POR", {-1.5f, -0.1f, 0});
    hub.TX_EVENT_MINI_TIME = &line("TX_EVENT_MINI_TIME", {1.5f, -0.1f, 0});
    eng::Object& bar = child(world, "EVENT_BARRA", panel);
    bar.transform.scale = {0, 1, 1};
    hub.EVENT_BARRA = &bar;
    hub.MONEDAS_EVENTO = &child(world, "MONEDAS_EVENTO", panel).add<eng::ParticleSystem>();
}

void buildSigns(eng::World& world, eng::Object& root, CARTELES_HUB& hub) {
    eng::Object& freePlay = child(world, "GO_FREEPLAY2", root, {-4.2f, 0, 0});
    hub.GO_FREEPLAY2 = &freePlay;
    hub.TX_FREEPLAY = &textBox(world, "TX_FREEPLAY", freePlay);

    eng::Object& toast = child(world, "GO_LOGROS", root, {-7.05f, 0, 1});
    hub.GO_LOGROS = &toast;
    hub.TX_LOGROS_TITULO = &textBox(world, "TX_LOGROS_TITULO", toast);
    hub.TX_LOGROS_SUB = &textBox(world, "TX_LOGROS_SUB", toast);
    eng::Object& claim = button(world, "CLAIMLOGRO", toast, lobby::LAYERS::UI, {}, {1, 1});
    claim.setActive(false);
    hub.CLAIM_LOGRO = &claim;

    eng::Object& jackpot = child(world, "GO_JACKPOT", root, {15.4f, -4.45f, 0});
    hub.GO_JACKPOT = &jackpot;
    hub.TX_JACKPOT_NAME = &textBox(world, "TX_JACKPOT_NAME", jackpot);
    hub.TX_JACKPOT_COIN = &textBox(world, "TX_JACKPOT_COIN", jackpot);
    hub.SR_JACKPOT = &child(world, "SR_JACKPOT", jackpot).add<eng::SpriteRenderer>();
    jackpot.setActive(false);

    eng::Object& next = child(world, "GO_NEXT", root, {14.34f, 1.5f, 0});
    hub.GO_NEXT = &next;
    button(world, "NEXT_SHOW", next, lobby::LAYERS::UI, {}, {1, 1});
    hub.TX_NEXT_NAME = &textBox(world, "TX_NEXT_NAME", next);
    hub.TX_TIME_COIN = &textBox(world, "TX_TIME_COIN", next);
    next.setActive(false);
}

} // namespace

void buildHubSignObjects(eng::World& world) {
    eng::Object& root = world.create("CARTELES_HUB");
    // Right of the screen's centre, so the mission panel's slide takes it to the right edge.
    root.transform.position = {3, 0, 0};
    CARTELES_HUB& hub = root.add<CARTELES_HUB>();
    hub.CURVA_EVENTOS = eng::Curve::easeInOut();
    buildLevel(world, root, hub);
    buildMissions(world, root, hub);
    buildSigns(world, root, hub);
    onInterfaceLayer(root); // heads-up signs: the interface camera draws them over the lobby and the machine
}

} // namespace scenes
