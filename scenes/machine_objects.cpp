// The machine templates: what the machine's editor template holds for its record.
#include "scenes/machine_objects.h"

#include <cassert>
#include <cstdio>

#include "engine/display.h"
#include "engine/meshes.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/enter_create_maq.h"
#include "scenes/lobby_kit.h"
#include "slots/DATA.h"
#include "slots/MAQ_RULES.h"
#include "slots/REEL_CS.h"
#include "slots/reel_style.h"

namespace scenes {
namespace {

constexpr const char* BOARD_TEMPLATE = "BONUS_10";
constexpr const char* SIMPLE_ROW_TEMPLATE = "PAY_SIMPLE";
constexpr const char* SPECIAL_ROW_TEMPLATE = "PAY_ESPECIAL";

eng::SpriteRenderer& picture(eng::Object& parent, const char* name, eng::Vec3 at, float size) {
    eng::Object& o = parent.world().create(name, &parent);
    o.transform.position = at;
    eng::SpriteRenderer& sprite = o.add<eng::SpriteRenderer>();
    sprite.size = {size, size};
    return sprite;
}

// The object's name is "texto" in both row kinds, so a row reaches its text through the pointer it
// stores, not by a name of its own.
eng::TextBox& text(eng::Object& parent, eng::Vec3 at, eng::TextAlign align) {
    eng::Object& o = parent.world().create("texto", &parent);
    o.transform.position = at;
    eng::TextBox& box = o.add<eng::TextBox>();
    box.align = align;
    box.scale = 0.12f;
    return box;
}

// The symbol three times, the pay on the right.
void buildSimpleRow(eng::Object& root) {
    PAY_SIMPLE& row = root.add<PAY_SIMPLE>();
    // Puts symbol1 to symbol3 at x -0.9, -0.68 and -0.46; a step of 0.22 against a width of 0.2
    // leaves a gap of 0.02.
    for (int k = 0; k < 3; ++k)
        row.symbols[size_t(k)] =
            &picture(root, ("symbol" + std::to_string(k + 1)).c_str(), {-0.9f + 0.22f * k, 0, 0}, 0.2f);
    row.texto = &text(root, {-0.1f, 0, 0}, eng::TextAlign::Left);
    onMachineLayer(root);
}

// The picture above its description.
void buildSpecialRow(eng::Object& root) {
    PAY_ESPECIAL& row = root.add<PAY_ESPECIAL>();
    // Spans y 0.075 to 0.425 (0.25 plus and minus half of 0.35), which leaves the text at -0.1
    // below it.
    row.symbols = &picture(root, "symbol", {0, 0.25f, 0}, 0.35f);
    row.texto = &text(root, {0, -0.1f, 0}, eng::TextAlign::Center);
    onMachineLayer(root);
}

void buildMachine(eng::Object& root, const slots::MachineData& machine) {
    eng::World& w = root.world();
    w.create("REELS", &root);
    eng::Object& paytable = w.create("PAYTABLE", &root);
    paytable.add<eng::SpriteRenderer>();
    MAQ_RULES& rules = w.create("RULES", &paytable).add<MAQ_RULES>();
    // The rules page holds its rows by template name, so these must be the names
    // buildMachineTemplates registers.
    rules.PREFAB_SIMPLE = SIMPLE_ROW_TEMPLATE;
    rules.PREFAB_ESPECIAL = SPECIAL_ROW_TEMPLATE;
    for (int k = 1; k <= 5; ++k) w.create("MIPAYLINE_" + std::to_string(k), &root);
    for (int k = 1; k <= 4; ++k) {
        w.create("marco" + std::to_string(k), &root).add<eng::SpriteRenderer>();
        w.create("separador" + std::to_string(k), &root).add<eng::SpriteRenderer>();
    }
    DATA& data = root.add<DATA>();
    // Assigns only the MachineData part of the record. The template names follow it, so the copy
    // cannot overwrite them.
    static_cast<slots::MachineData&>(data) = machine;
    // Must match the reel name registered in buildMachineTemplates: ID 7 gives "REEL_MAQ_07" in
    // both places.
    data.PREF_REEL = "REEL_" + machineTemplateName(machine.ID);
    // A streak ladder needs the board even when BONUS is unset; for the other machines PREF_BONUS
    // keeps its default.
    if (machine.BONUS || machine.traits.board == slots::BoardKind::StreakLadder) data.PREF_BONUS = BOARD_TEMPLATE;
    onMachineLayer(root);
}

// A reel's own pictures at a reel's size: the symbol tiles fill a cell, the background the three rows.
void sizeReel(eng::Object& reel) {
    // A reel with no such child, or a child with no sprite, is left as it is.
    if (eng::Object* back = reel.child("FONDO_REEL"))
        if (auto* sprite = back->get<eng::SpriteRenderer>()) sprite->size = {slots::ROW_PITCH, 3 * slots::ROW_PITCH};
}

} // namespace

std::string machineTemplateName(int id) {
    char buf[16];
    // Pads to two digits, so 7 gives "MAQ_07", and a longer id is not cut. The longest int,
    // -2147483648, fills the 16 bytes exactly with the terminator.
    std::snprintf(buf, sizeof buf, "MAQ_%02d", id);
    return buf;
}

eng::Object* placeTemplate(eng::World& world, int maq, std::string_view templateName, eng::Object* parent) {
    eng::Store* store = world.services().store;
    assert(store && "the world has no store");
    // Written before the machine is made, so code that runs during its creation already reads the
    // new id. It stays written when no machine results.
    store->setInt("MAQ", maq);
    // The lobby's own maker where the scene has one, so a machine placed here replaces the last one.
    if (auto* maker = world.findComponent<CREATE_MAQ>("MAQ")) return maker->place(templateName, parent);
    eng::Object* machine = world.instantiate(templateName, parent);
    if (machine) machine->setName("DATA_MACHINE");
    return machine;
}

DATA* placeMachine(eng::World& world, int id, eng::Object* parent) {
    eng::Object* machine = placeTemplate(world, id, machineTemplateName(id), parent);
    // Also nullptr when the object made carries no DATA.
    return machine ? machine->get<DATA>() : nullptr;
}

void buildMachineTemplates(eng::World& world) {
    eng::registerMesh("symbol", eng::quadMesh(slots::ROW_PITCH, slots::ROW_PITCH));
    // Registered only while the name is free, so a board builder that ran earlier keeps its
    // template.
    if (!world.hasTemplate(BOARD_TEMPLATE)) world.registerTemplate(BOARD_TEMPLATE, [](eng::Object&) {});
    world.registerTemplate(SIMPLE_ROW_TEMPLATE, buildSimpleRow);
    world.registerTemplate(SPECIAL_ROW_TEMPLATE, buildSpecialRow);
    for (const slots::MachineData& machine : slots::builtInMachines()) {
        // The builder runs when the template is instantiated, after this loop has ended, and holds
        // the record by reference. The table from builtInMachines() must therefore outlive the
        // templates.
        world.registerTemplate(machineTemplateName(machine.ID),
                               [&machine](eng::Object& root) { buildMachine(root, machine); });
        world.registerTemplate("REEL_" + machineTemplateName(machine.ID), [&machine](eng::Object& root) {
            slots::buildReel(root, machine.reelStyle, machine.TIPO_REEL, machine.N_REELS);
            // Follows buildReel because it looks the background up among the reel's children.
            sizeReel(root);
            onMachineLayer(root);
        });
    }
}

} // namespace scenes
