// The slot view: "MAQ" with the slot controller (the machine "DATA_MACHINE" goes under it, and the info view
// moves it down to bring the paytable and a bonus board into view) and the tension sweep "EFFECTOS"; the
// machine camera "C_SLOT" and, on its layer, the five buttons with their released pictures and lights, the
// info exit on the paytable, the statistics taps, the normal and free-spin panels with their texts, the
// paytable sign and the tournament tint; the template of the in-machine jackpot display.
#include <string>

#include "economy/text_ops.h"
#include "engine/display.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "lobby/enter_create_maq.h"
#include "scenes/games.h"
#include "scenes/lobby_kit.h"
#include "scenes/machine_objects.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"
#include "slots/JACKPOT_IN.h"
#include "slots/MECANIC_SLOT.h"
#include "slots/MECANIC_SLOT1.h"
#include "slots/REEL_EFECT.h"

namespace scenes {
namespace {

constexpr int SLOT_LAYER = lobby::LAYERS::SLOT; // the layer C_SLOT sees and casts taps on

// By MECANIC_SLOT::BOTON: spin, max, plus, minus, info.
constexpr float BUTTON_X[MECANIC_SLOT::BOTONES] = {9.5f, 5.5f, 2.5f, -0.5f, -9.5f};
constexpr float BUTTON_Y = -6.6f;
constexpr int SILHOUETTES = 14; // winning-cell pictures by symbol `SILUETA`

eng::Object& tapTarget(eng::World& world, const char* name, eng::Object& parent, eng::Vec3 at, eng::Vec2 size) {
    return button(world, name, parent, SLOT_LAYER, at, size);
}

void buildCamera(eng::World& world, MECANIC_SLOT& slot) {
    eng::Camera& camera = flatCamera(world.create("C_SLOT"), SLOT_LAYER, 8, 2);
    slot.C_SLOT = &camera;
}

void buildButtons(eng::World& world, eng::Object& hud, MECANIC_SLOT& slot) {
    eng::Object& panel = child(world, "BOTONERA", hud);
    for (int b = 0; b < MECANIC_SLOT::BOTONES; ++b) {
        eng::Object& o = tapTarget(world, MECANIC_SLOT::BUTTON_NAMES[std::size_t(b)], panel, {BUTTON_X[b], BUTTON_Y, 0},
                                   {2.6f, 1.4f});
        slot.BOTONES_PRES[std::size_t(b)] = &sprite(child(world, "PRES", o), 5);
        slot.BOTONES_LUZ[std::size_t(b)] = &sprite(child(world, "LUZ", o), 6, {1, 1, 1, 0});
    }
    // Down the left edge, clear of the header's lobby button: a tap there would reach both.
    tapTarget(world, "DEBUG_PLAY", hud, {-13.2f, 4.6f, 0}, {1.2f, 0.8f});
    tapTarget(world, "DEBUG_STOP", hud, {-13.2f, 3.6f, 0}, {1.2f, 0.8f});
}

void buildPanels(eng::World& world, eng::Object& hud, MECANIC_SLOT& slot) {
    eng::Object& normal = child(world, "HUB_NORMAL", hud, {0, BUTTON_Y + 1.6f, 0});
    slot.HUB_NORMAL = &normal;
    child(world, "TX_BET", normal, {-3, 0, 0}).add<eng::TextBox>();
    economy::MI_SetText(child(world, "TX_WIN", normal, {3, 0, 0}).add<eng::TextBox>(), "SCOREWIN", "0");

    eng::Object& free = hidden(world, "HUB_FREE", hud);
    free.transform.position = {0, BUTTON_Y + 1.6f, 0};
    slot.HUB_FREE = &free;
    for (int t = 0; t < int(slot.CARTEL_HUB_CARTEL.size()); ++t) {
        const std::string name = "TX_FREE_" + std::to_string(t);
        slot.CARTEL_HUB_CARTEL[std::size_t(t)] =
            &child(world, name.c_str(), free, {-6.0f + 3 * t, 0, 0}).add<eng::TextBox>();
    }
    slot.CARTEL_TX = &child(world, "CARTEL_TX", hud, {0, 2, 0}).add<eng::TextBox>();
}

void buildSignsAndTint(eng::World& world, eng::Object& hud, MECANIC_SLOT& slot) {
    eng::Object& paytableSign = child(world, "INFO_PAYTABLE", hud, {-8.22f, -4.87f, -2.46f});
    sprite(paytableSign, 4);
    slot.INFO_PAYTABLE = &paytableSign;
    slot.TINTE_TORNEO = &child(world, "TINTE_TORNEO", hud).add<eng::MeshRenderer>();
    for (int n = 0; n < SILHOUETTES; ++n) slot.SILUETAS_LUZ.push_back("ATLAS/comun-03/silueta" + std::to_string(n));
    slot.curva_luz = {{{0, 0}, {0.5f, 1}, {1, 0}}};
    slot.curva_luz_2 = {{{0, 0.6f}, {0.5f, 1}, {1, 0.6f}}};
    slot.CURVA_CARTEL = eng::Curve::easeInOut();
}

// "EFFECTOS" under the machine, with the emitter it sweeps over the reels.
void buildEffects(eng::World& world, eng::Object& maq) {
    eng::Object& effects = child(world, "EFFECTOS", maq, {0, 0, -1});
    eng::Object& emitter = child(world, "PARTICULAS", effects);
    emitter.add<eng::ParticleSystem>();
    effects.add<REEL_EFECT>().g_particulas = &emitter;
}

// The in-machine jackpot display the controller makes twice on a jackpot machine: its one text box.
void buildJackpotDisplay(eng::World& world, MECANIC_SLOT& slot) {
    constexpr const char* TEMPLATE = "JACKPOT_IN";
    world.registerTemplate(TEMPLATE, [](eng::Object& root) {
        auto& display = root.add<JACKPOT_IN>();
        display.mijack = &root.world().create("TX_JACKPOT_IN", &root).add<eng::TextBox>();
        onMachineLayer(root);
    });
    slot.PFJACKPOT = TEMPLATE;
}

} // namespace

void buildSlotViewObjects(eng::World& world, bool second) {
    eng::Object& maq = world.create("MAQ");
    maq.transform.position = {0, 0, 15};
    MECANIC_SLOT& slot = second ? maq.add<MECANIC_SLOT1>() : maq.add<MECANIC_SLOT>();
    buildEffects(world, maq);
    buildJackpotDisplay(world, slot);
    // On the paytable above the machine: in view only while the info view is open.
    tapTarget(world, "SLOT_INFO_EXIT", maq, {9.5f, MECANIC_SLOT::INFO_DROP + 5.5f, 0}, {2.6f, 1.4f});

    CREATE_MAQ& maker = maq.add<CREATE_MAQ>();
    for (int id = 1; id <= 15; ++id) maker.PREFABS_MAQ.push_back(machineTemplateName(id));
    for (int id = 0; id < 3; ++id) maker.PREFABS_POKER.push_back(pokerTemplateName(id));

    // Shown only inside a slot machine, where the lobby has that group.
    eng::Object& hud = world.create("SLOT_HUD", world.findAny("MAQ_G"));
    buildCamera(world, slot);
    buildButtons(world, hud, slot);
    buildPanels(world, hud, slot);
    buildSignsAndTint(world, hud, slot);
    // The machine view is the machine camera's: the lobby's 3D camera is off while seated.
    onMachineLayer(maq);
    onMachineLayer(hud);
}

} // namespace scenes
