// The lobby controller "SCRIPT" and the objects it switches: the interface camera "C_HUB" and the lobby's 3D
// camera rig "GO_3D" ("C_3D", "C_3D2"), the lobby-only objects "LOBBY_G", the bottom bar "BOTTON", the
// in-machine header "LOBBY_HUB" with its lobby button, the slot-only objects "MAQ_G" and the full-screen tap
// blocker "BLOQUEADOR". The controller and the services sit at the root: entering a machine switches these
// groups, and routines under a switched-off group would die with it.
#include "engine/display.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

constexpr float LOBBY_FIELD_OF_VIEW = 40;

eng::Object& uiButton(eng::World& world, const char* name, eng::Object& parent, eng::Vec3 at, eng::Vec2 size) {
    return button(world, name, parent, lobby::LAYERS::UI, at, size);
}

void buildCameras(eng::World& world, HUB& hub) {
    hub.C_HUB = &flatCamera(world.create("C_HUB"), lobby::LAYERS::UI, 8, 1);

    eng::Object& rig = world.create("GO_3D");
    rig.transform.position = {0, 20, -10};
    hub.GO_3D = &rig;
    auto camera = [&](const char* name, int mask) -> eng::Camera& {
        eng::Camera& c = world.create(name, &rig).add<eng::Camera>();
        c.fieldOfView = LOBBY_FIELD_OF_VIEW;
        c.cullingMask = mask;
        return c;
    };
    hub.C_3D = &camera("C_3D", (1 << lobby::LAYERS::LOBBY_3D) | (1 << lobby::LAYERS::LOCK_SIGN));
    // The second camera draws what the first does not; taps go through C_3D only.
    hub.C_3D2 = &camera("C_3D2", 0);
}

void buildGroups(eng::World& world, HUB& hub) {
    hub.LOBBY_G = &world.create("LOBBY_G");
    hub.BOTTON = &world.create("BOTTON");
    eng::Object& header = world.create("LOBBY_HUB");
    uiButton(world, "SLOT_LOBBY", header, {-13, 7.2f, 0}, {1.6f, 1.2f});
    header.setActive(false);
    hub.LOBBY_HUB = &header;
    eng::Object& slotOnly = world.create("MAQ_G");
    slotOnly.setActive(false);
    hub.MAQ_G = &slotOnly;

    // In front of every lobby button (z -1), behind the buttons of cards and the pop-up (z -2 and nearer).
    eng::Object& blocker = world.create("BLOQUEADOR");
    blocker.layer = lobby::LAYERS::UI;
    blocker.transform.position = {0, 0, -1};
    blocker.add<eng::BoxCollider2D>().size = {64, 32};
    blocker.setActive(false);
    hub.BLOQUEADOR = &blocker;
}

} // namespace

void buildLobbyHudObjects(eng::World& world) {
    eng::Object& script = world.create("SCRIPT");
    HUB& hub = script.add<HUB>();
    buildCameras(world, hub);
    buildGroups(world, hub);
}

} // namespace scenes
