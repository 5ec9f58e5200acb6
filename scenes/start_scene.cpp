// The start scene: a flat camera and `LOADING_SCENE` with its progress line, loading bar, the "loading" and
// "please wait" signs and the cancel button (hidden until its timer shows it). Also the table of scenes the
// app loads by name.
#include "scenes/scenes.h"

#include "backend/LOADING_SCENE.h"
#include "engine/world.h"
#include "scenes/scene_kit.h"

namespace scenes {

namespace {
constexpr int START_LAYER = 5;
}

void buildStartScene(eng::World& world) {
    flatCamera(world.create("C_LOADING"), START_LAYER, 5, 0);
    eng::Object& root = world.create("LOADING_SCENE");
    LOADING_SCENE& scene = root.add<LOADING_SCENE>();
    eng::TextBox& line = textBox(world, "TX_DOWNLOAD", root);
    line.style = "GENERAL";
    scene.TX_DOWNLOAD = &line;
    eng::Object& bar = child(world, "barra", root, {0, -3, 0});
    bar.transform.scale = {0, 1, 1};
    scene.barra = &bar;
    scene.LOADING = &hidden(world, "LOADING", root);
    scene.PLEASE = &hidden(world, "PLEASE", root);
    eng::Object& cancel = button(world, "CANCEL", root, START_LAYER, {0, -4, 0}, {3, 1});
    cancel.setActive(false);
    scene.CANCEL = &cancel;
}

void registerScenes(eng::World& world) {
    world.registerScene(START_SCENE, buildStartScene);
    world.registerScene(LOBBY_SCENE, buildLobbyScene);
}

} // namespace scenes
