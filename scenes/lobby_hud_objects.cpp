// The lobby controller "SCRIPT" and the objects it switches: the interface camera "HUB_CAMERA" and the lobby's
// 3D camera rig "GO_3D" ("3D_CAMERA", "C_3D2"), the lobby-only objects "LOBBY_G", the bottom bar "BOTTON" with
// the jackpot ticker "JACKPOT", the in-machine header "LOBBY_HUB" with its lobby button, the slot-only objects
// "MAQ_G", the loading spinner and the full-screen tap blocker "BLOQUEADOR". The controller and the services sit
// at the root: entering a machine switches these groups, and routines under a switched-off group would die with
// it. The cards and the pop-up are built by lobby_cards_objects.cpp, the header and cashier by
// lobby_header_objects.cpp, the tournament panel and the achievements by lobby_tournament_objects.cpp.
// The rewarded-video link "ADS" sits at the root beside "SCRIPT".
#include "engine/display.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "lobby/ADS_MEDIA.h"
#include "lobby/HUB.h"
#include "lobby/JACKPOT.h"
#include "scenes/lobby_kit.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

constexpr float LOBBY_FIELD_OF_VIEW = 30;

void buildCameras(eng::World& world, HUB& hub) {
    hub.C_HUB = &flatCamera(world.create("HUB_CAMERA"), lobby::LAYERS::UI, 8, 1);

    eng::Object& rig = world.create("GO_3D");
    rig.transform.position = {0, 20, -10};
    hub.GO_3D = &rig;
    auto camera = [&](const char* name, int mask) -> eng::Camera& {
        eng::Camera& c = world.create(name, &rig).add<eng::Camera>();
        c.fieldOfView = LOBBY_FIELD_OF_VIEW;
        c.cullingMask = mask;
        return c;
    };
    eng::Camera& lobbyCamera = camera("3D_CAMERA", (1 << lobby::LAYERS::LOBBY_3D) | (1 << lobby::LAYERS::LOCK_SIGN));
    // Level-lock signs over other objects are seen, never tapped.
    lobbyCamera.eventMask = ~(1 << lobby::LAYERS::LOCK_SIGN);
    hub.C_3D = &lobbyCamera;
    lobbyCamera.clear = eng::CameraClear::Color; // the back camera: the lobby's backdrop
    // The second camera draws what the first does not; taps go through the first only.
    hub.C_3D2 = &camera("C_3D2", 0);
}

void buildGroups(eng::World& world, HUB& hub) {
    hub.LOBBY_G = &world.create("LOBBY_G");
    eng::Object& bar = world.create("BOTTON");
    uiButton(world, "FREECOINS", bar, {-10, -7, 0}, {2, 1.2f});
    uiButton(world, "HUB_PRIZE", bar, {10, -7, 0}, {2, 1.2f});
    eng::Object& jackpot = child(world, "JACKPOT", bar, {0, -7, 0});
    jackpot.add<JACKPOT>().numeros.emplace_back(&textBox(world, "TX_JACKPOT", jackpot));
    hub.BOTTON = &bar;
    eng::Object& header = world.create("LOBBY_HUB");
    uiButton(world, "SLOT_LOBBY", header, {-13, 7.2f, 0}, {1.6f, 1.2f});
    header.setActive(false);
    hub.LOBBY_HUB = &header;
    eng::Object& slotOnly = world.create("MAQ_G");
    slotOnly.setActive(false);
    hub.MAQ_G = &slotOnly;
    eng::Object& spinner = world.create("GIRO_LOADING");
    spinner.layer = lobby::LAYERS::UI;
    spinner.add<eng::SpriteRenderer>().sprite = "loading";
    hub.GIRO_LOADING = &spinner;
    // In front of every lobby button, behind the buttons of cards and the pop-up.
    eng::Object& blocker = fullScreenBlocker(world, "BLOQUEADOR", nullptr, BLOCKER_Z);
    blocker.setActive(false);
    hub.BLOQUEADOR = &blocker;
}

} // namespace

void buildLobbyHudObjects(eng::World& world) {
    eng::Object& script = world.create("SCRIPT");
    HUB& hub = script.add<HUB>();
    hub.ADS_MEDIA = &world.create("ADS").add<ADS_MEDIA>();
    buildCameras(world, hub);
    buildGroups(world, hub);
    buildCardObjects(world, hub);
    buildHeaderObjects(world, hub);
    buildDebugShare(world, hub);
    buildTournamentObjects(world, hub);
    for (const char* group : {"BOTTON", "LOBBY_HUB", "GIRO_LOADING", "CARTELES_FULL", "CARTELES_POP", "HUB_TOP",
                              "CAJERO_HOLDER", "TICKET", "VALUES"})
        if (eng::Object* o = world.findAny(group)) onInterfaceLayer(*o);
}

} // namespace scenes
