// The lobby scene's objects, in start-up order: "SERVER" first, since its creation writes or upgrades the
// profile that every other service reads; then the services others call by name.
#include "scenes/scenes.h"

#include "engine/world.h"
#include "scenes/games.h"
#include "scenes/machine_objects.h"
#include "scenes/rooms.h"

namespace scenes {

void buildLobbyScene(eng::World& world) {
    world.build([&] {
        buildServerObjects(world);
        buildEconomyObjects(world);
        buildSoundAndBannerObjects(world);
        buildMachineTemplates(world);
        buildLobbyHudObjects(world);
        buildStageObjects(world);
        buildHubSignObjects(world);
        buildEffectsObjects(world);
        buildLinesObjects(world);
        buildSlotViewObjects(world);
        buildPokerTemplates(world);
        buildKenoObjects(world);
        buildWheelRooms(world);
    });
}

} // namespace scenes
