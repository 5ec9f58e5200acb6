// The lobby scene's objects. Each subsystem adds its shared-service objects here, in start-up order.
#include "scenes/scenes.h"

#include "engine/world.h"

namespace scenes {

void buildLobbyScene(eng::World& world) {
    world.build([&] {});
}

} // namespace scenes
