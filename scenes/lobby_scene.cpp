// The lobby scene's objects, in start-up order: the services others call by name exist before the
// components that use them wake.
#include "scenes/scenes.h"

#include "engine/world.h"

namespace scenes {

void buildLobbyScene(eng::World& world) {
    world.build([&] {
        buildEconomyObjects(world);
        buildSoundAndBannerObjects(world);
        buildServerObjects(world);
    });
}

} // namespace scenes
