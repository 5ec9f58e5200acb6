// The room table's templates and the stage's objects (see rooms.h).
#include "scenes/rooms.h"

#include <cstdio>
#include <string>

#include "economy/text_ops.h"
#include "engine/display.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "lobby/LOBBY_MOVE.h"
#include "lobby/cabinets.h"
#include "lobby/screen_fit.h"
#include "scenes/scene_kit.h"

namespace scenes {
namespace {

constexpr const char* LOCK_SIGN = "BLOQUEADOR_MAQ";
constexpr int UI = lobby::LAYERS::UI;
// Finger travel to degrees: the drag point is the interface camera's world point of (0, x * VELOCIDAD), so a
// pixel turns the stage by 2 * VELOCIDAD * (half view height 8) / screen height: 4 pixels a degree at 720.
constexpr float DRAG_SCALE = 11.25f;

constexpr eng::Vec3 CABINET_SIZE{3, 5, 1}, POKER_CABINET_SIZE{2.2f, 5, 1};

// The drawn box of a cabinet, the size of its tap collider.
void body(eng::World& world, eng::Object& cabinet, eng::Vec3 size) {
    eng::Object& model = child(world, "MODELO", cabinet);
    model.transform.scale = size;
    model.add<eng::MeshRenderer>().mesh = "cube";
}

std::string cabinetName(int id) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d_MAQUINA", id);
    return name;
}

void registerCabinets(eng::World& world) {
    for (int id = 1; id <= 15; ++id)
        world.registerTemplate(cabinetName(id), [&world](eng::Object& cabinet) {
            // Its own tap collider carries the instance name, the cabinet's tap.
            cabinet.add<eng::BoxCollider>().size = CABINET_SIZE;
            body(world, cabinet, CABINET_SIZE);
        });
    world.registerTemplate(LOCK_SIGN, [&world](eng::Object& sign) {
        // In front of the cabinet and larger, so the tap lands on the sign.
        auto& box = sign.add<eng::BoxCollider>();
        box.center = {0, 0, 0.7f};
        box.size = {3.4f, 5.4f, 0.2f};
        sign.add<BOQUEADOR>().text = &child(world, "TX_NIVEL", sign, {0, 0, 0.8f}).add<eng::TextBox>();
    });
}

void registerMachineRoom(eng::World& world, const RoomSpec& row) {
    world.registerTemplate(row.name, [&world, row](eng::Object& room) {
        auto& cabinets = room.add<CARGAR_SALA_MAQ>();
        for (int i = 0; i < 5; ++i) cabinets.MAQUINAS_PREFABS[std::size_t(i)] = cabinetName(row.firstMachine + i);
        cabinets.BLOQUEADOR_PREFABS = LOCK_SIGN;
        cabinets.PARENT = &child(world, "MAQUINAS", room);
    });
}

void registerPokerRoom(eng::World& world) {
    struct Cabinet {
        const char* name;
        float x;
        int level;
    };
    // Side by side as the poker entry's camera moves expect them (x 2.5 to the camera's left for the first).
    static constexpr Cabinet CABINETS[] = {
        {"MAQUINA_POKERJACK", 2.5f, 0}, {"MAQUINA_POKERWILD", 0, 50}, {"MAQUINA_POKERULTIMATI", -2.5f, 100}};
    world.registerTemplate("ROOM_POKER", [&world](eng::Object& room) {
        eng::Object& centre = roomCentre(world, room);
        for (const Cabinet& c : CABINETS) {
            eng::Object& cabinet = child(world, c.name, centre, {c.x, 0, 0});
            cabinet.add<eng::BoxCollider>().size = POKER_CABINET_SIZE;
            body(world, cabinet, POKER_CABINET_SIZE);
            if (c.level > 0) {
                auto& lock = cabinet.add<BLOQUEO_NIVEL>();
                lock.NIVEL = c.level;
                lock.PF_BLOQUEO = LOCK_SIGN;
            }
        }
    });
}

void registerRooms(eng::World& world) {
    registerCabinets(world);
    for (const RoomSpec& row : ROOMS) {
        if (row.firstMachine > 0) {
            registerMachineRoom(world, row);
        } else if (std::string_view(row.name) == "ROOM_POKER") {
            registerPokerRoom(world);
        } else if (!world.hasTemplate(row.name)) {
            // A game's own registration replaces this one, before or after.
            world.registerTemplate(row.name, [&world, name = std::string(row.name)](eng::Object& room) {
                eng::log::warn("room \"" + name + "\" has no builder yet: built empty");
                roomCentre(world, room);
            });
        }
    }
}

void buildElevator(eng::World& world, eng::Object& lobby, Drag& stage) {
    eng::Object& buttons = child(world, "BOTONERA_ASCENSOR", lobby, {-8.45f, 1.45f, 0});
    buttons.layer = UI;
    buttons.transform.scale = {0.5f, 0.5f, 1};
    for (int k = 0; k < int(ROOMS.size()); ++k) {
        const std::string name = "FOCUS_SALA_" + std::to_string(k);
        eng::Object& b = world.create(name, &buttons);
        b.layer = UI;
        b.tag = "split";
        b.transform.position = {0, 2.0f * k, 0};
        b.add<eng::BoxCollider2D>().size = {1.8f, 1.8f};
    }
    eng::Object& marker = child(world, "USTED_ESTA", buttons);
    marker.layer = UI;
    sprite(marker, 3);
    stage.USTED_ESTA = &marker;
    button(world, "ASCENSOR", buttons, UI, {0, -2, 0}, {1.8f, 1.8f});
    buttons.setActive(false); // shown by the lobby controller once the tour is over
    if (auto* hub = world.findComponent<HUB>("SCRIPT")) hub->BOTONERA_ASCENSOR = &buttons;
}

void buildDoors(eng::World& world, eng::Object& lobby, Drag& stage) {
    eng::Object& doors = child(world, "PUERTAS", lobby, {0, 0, -0.5f});
    doors.layer = UI;
    eng::Object& fade = child(world, "FADE_PUERTA", doors);
    fade.layer = UI;
    fade.transform.scale = {40, 20, 1};
    // Shown closed at start: the start room's jump only opens them.
    stage.FADE_PUERTA = &sprite(fade, 20, {0, 0, 0, 0.8f});
    const float closed[2] = {5, -5};
    for (int i = 0; i < 2; ++i) {
        eng::Object& door = world.create("PUERTA_" + std::to_string(i), &doors);
        door.layer = UI;
        door.transform.position = {closed[i], 0, 0};
        door.transform.scale = {10, 16, 1};
        sprite(door, 21);
        stage.GO_PUERTA[std::size_t(i)] = &door;
    }
}

void buildHint(eng::World& world, eng::Object& lobby, Drag& stage) {
    eng::Object& hint = child(world, "CONO_GO", lobby, {0, 0, -0.2f});
    hint.layer = UI;
    stage.CONO_GO = &hint;
    stage.CONO_MAT = &sprite(hint, 15, {0, 0, 0, 0});
    for (int i = 0; i < 2; ++i) {
        eng::Object& shape = world.create("CONO_TIPO_" + std::to_string(i), &hint);
        shape.layer = UI;
        sprite(shape, 16);
        stage.CONO_GO_TIPO[std::size_t(i)] = &shape;
    }
    eng::Object& texts = child(world, "TX_CONO_GO", hint, {-10, 0, -1});
    texts.layer = UI;
    stage.TX_CONO_GO = &texts;
    static constexpr const char* WORDS[4] = {"PLAY YOUR FIRST MACHINE!", "NEW MACHINE UNLOCKED!",
                                             "SPIN THE DAILY WHEEL!", "SPIN THE BONUS WHEEL!"};
    for (int i = 0; i < 4; ++i) {
        eng::Object& t = world.create("TX_CONO_" + std::to_string(i), &texts);
        t.layer = UI;
        economy::MI_SetText(t.add<eng::TextBox>(), "TITULO", WORDS[i]);
        t.setActive(false);
        stage.TX_CONO[std::size_t(i)] = &t;
    }
    // Away from the middle of the screen, where the hinted cabinet shows.
    button(world, "CONO", texts, UI, {0, -4, 0}, {4, 1.2f});
    hint.setActive(false);
}

} // namespace

eng::Object& roomCentre(eng::World& world, eng::Object& room) {
    return child(world, "CENTRO", room, lobby::cabinetPose(0).position);
}

void buildStageObjects(eng::World& world) {
    registerRooms(world);
    eng::Object* lobby = world.findAny("LOBBY_G");
    if (!lobby) lobby = &world.create("LOBBY_G");

    // The stage component sits at the root: its routines must outlive the lobby objects' switches.
    Drag& stage = world.create("LOBBY_MOVE").add<Drag>();
    for (const RoomSpec& row : ROOMS) stage.MODULOS.emplace_back(row.name);
    eng::Object& escenario = child(world, "ESCENARIO", *lobby);
    stage.ESCENARIO = &escenario;
    stage.PARENT_MODULOS = &child(world, "PARENT_MODULOS", escenario);
    eng::Object& floor = child(world, "PISO", *lobby, {0, 0, 0});
    stage.FONDO_PISO = &floor.add<eng::MeshRenderer>();
    stage.VELOCIDAD = DRAG_SCALE;
    stage.INERCIA_CURVA = eng::Curve::named("easeOut");
    if (auto* ui = world.findComponent<eng::Camera>("HUB_CAMERA")) stage.mainCamera = ui;
    if (eng::Object* blocker = world.findAny("BLOQUEADOR")) stage.BLOQUEADOR = blocker;

    // Screen fit at the root; the objects it scales are found by name when the interface has built them.
    auto& fit = world.create("RESOLUTION").add<RESOLUTION_C>();
    fit.HUB_TOP = world.findAny("HUB_TOP");
    fit.HUB_BOTTON = world.findAny("HUB_BOTTON");
    fit.CARTELES_FULL = world.findAny("CARTELES_FULL");
    fit.CARTELES_POP = world.findAny("CARTELES_POP");
    fit.MAQUINITA = world.findAny("MAQUINITA");

    buildElevator(world, *lobby, stage);
    buildDoors(world, *lobby, stage);
    buildHint(world, *lobby, stage);
}

} // namespace scenes
