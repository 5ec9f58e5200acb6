// Builders of the game's scenes: what an editor would have held (objects, names, references, numbers).
// Each group of objects has its own builder file; the lobby scene calls them in start-up order.
#pragma once

namespace eng {
class World;
}

namespace scenes {

// The lobby scene: the shared-service objects and everything the lobby holds at start.
void buildLobbyScene(eng::World& world);

// "SERVER" with the back-end link and profile.
void buildServerObjects(eng::World& world);
// "VALUES", "DENOM", "TIMESCALE" and the other economy services.
void buildEconomyObjects(eng::World& world);
// "SONIDO" and "CARTEL_INGAME".
void buildSoundAndBannerObjects(eng::World& world);

} // namespace scenes
