// The testers' screenshot share: `DEBUG_BETA` beside the lobby controller on "SCRIPT" and its tap "DEBUG", a
// small button in the lobby's bottom left corner (under "BOTTON", so it hides inside a machine).
#include "engine/object.h"
#include "engine/world.h"
#include "lobby/DEBUG_BETA.h"
#include "lobby/HUB.h"
#include "scenes/lobby_kit.h"

namespace scenes {

void buildDebugShare(eng::World& world, HUB& hub) {
    hub.object().add<DEBUG_BETA>();
    if (eng::Object* buttons = hub.BOTTON.get()) uiButton(world, "DEBUG", *buttons, {-13, -7.2f, 0}, {1, 1});
}

} // namespace scenes
