#include "scenes/scenes.h"

#include "engine/world.h"

namespace scenes {

void buildEconomyObjects(eng::World&) {}

} // namespace scenes
