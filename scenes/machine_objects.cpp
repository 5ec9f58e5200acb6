// The machine templates: what the machine's editor template holds for its record.
#include "scenes/machine_objects.h"

#include <cassert>
#include <cstdio>

#include "engine/display.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/enter_create_maq.h"
#include "slots/DATA.h"
#include "slots/REEL_CS.h"

namespace scenes {
namespace {

constexpr const char* BOARD_TEMPLATE = "BONUS_10";

void buildMachine(eng::Object& root, const slots::MachineData& machine) {
    eng::World& w = root.world();
    w.create("REELS", &root);
    w.create("PAYTABLE", &root).add<eng::SpriteRenderer>();
    for (int k = 1; k <= 5; ++k) w.create("MIPAYLINE_" + std::to_string(k), &root);
    for (int k = 1; k <= 4; ++k) {
        w.create("marco" + std::to_string(k), &root).add<eng::SpriteRenderer>();
        w.create("separador" + std::to_string(k), &root).add<eng::SpriteRenderer>();
    }
    DATA& data = root.add<DATA>();
    static_cast<slots::MachineData&>(data) = machine;
    data.PREF_REEL = "REEL_" + machineTemplateName(machine.ID);
    if (machine.BONUS || machine.traits.board == slots::BoardKind::StreakLadder) data.PREF_BONUS = BOARD_TEMPLATE;
}

} // namespace

std::string machineTemplateName(int id) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "MAQ_%02d", id);
    return buf;
}

eng::Object* placeTemplate(eng::World& world, int maq, std::string_view templateName, eng::Object* parent) {
    eng::Store* store = world.services().store;
    assert(store && "the world has no store");
    store->setInt("MAQ", maq);
    // The lobby's own maker where the scene has one, so a machine placed here replaces the last one.
    if (auto* maker = world.findComponent<CREATE_MAQ>("MAQ")) return maker->place(templateName, parent);
    eng::Object* machine = world.instantiate(templateName, parent);
    if (machine) machine->setName("DATA_MACHINE");
    return machine;
}

DATA* placeMachine(eng::World& world, int id, eng::Object* parent) {
    eng::Object* machine = placeTemplate(world, id, machineTemplateName(id), parent);
    return machine ? machine->get<DATA>() : nullptr;
}

void buildMachineTemplates(eng::World& world) {
    if (!world.hasTemplate(BOARD_TEMPLATE)) world.registerTemplate(BOARD_TEMPLATE, [](eng::Object&) {});
    for (const slots::MachineData& machine : slots::builtInMachines()) {
        world.registerTemplate(machineTemplateName(machine.ID),
                               [&machine](eng::Object& root) { buildMachine(root, machine); });
        world.registerTemplate("REEL_" + machineTemplateName(machine.ID), [&machine](eng::Object& root) {
            slots::buildReel(root, machine.reelStyle, machine.TIPO_REEL, machine.N_REELS);
        });
    }
}

} // namespace scenes
