// "SERVER": the back-end link. Its creation sequence writes the first-run profile, so components that read
// the store when they wake must be built after it.
#include "scenes/scenes.h"

#include "backend/CONECT_BD.h"
#include "engine/world.h"

namespace scenes {

void buildServerObjects(eng::World& world) { world.create("SERVER").add<CONECT_BD>(); }

} // namespace scenes
