// Builders of the game's scenes: what an editor would have held (objects, names, references, numbers).
#pragma once

namespace eng {
class World;
}

namespace scenes {

// The lobby scene: the shared-service objects and everything the lobby holds at start.
void buildLobbyScene(eng::World& world);

} // namespace scenes
