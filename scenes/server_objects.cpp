#include "scenes/scenes.h"

#include "engine/world.h"

namespace scenes {

void buildServerObjects(eng::World&) {}

} // namespace scenes
