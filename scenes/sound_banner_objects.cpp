#include "scenes/scenes.h"

#include "engine/world.h"

namespace scenes {

void buildSoundAndBannerObjects(eng::World&) {}

} // namespace scenes
