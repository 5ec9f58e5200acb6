/*
 * Places the lobby's tap buttons and screen-wide colliders on the interface layer, and moves whole
 * object trees to the interface or slot layer.
 */
#include "scenes/lobby_kit.h"

#include "engine/object.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "scenes/scene_kit.h"

namespace scenes {

eng::Object& uiButton(eng::World& world, const char* name, eng::Object& parent, eng::Vec3 at, eng::Vec2 size) {
    return button(world, name, parent, lobby::LAYERS::UI, at, size);
}

eng::Object& fullScreenBlocker(eng::World& world, const char* name, eng::Object* parent, float z) {
    eng::Object& o = world.create(name, parent);
    o.layer = lobby::LAYERS::UI;
    const float parentZ = parent ? parent->worldPosition().z : 0;
    // Turns the wanted world z into a local one, assuming an unscaled, unrotated parent: -2 under
    // a parent at -2 gives 0.
    o.transform.position = {0, 0, z - parentZ};
    o.add<eng::BoxCollider2D>().size = {64, 32};
    return o;
}

void onInterfaceLayer(eng::Object& root) { onLayer(root, lobby::LAYERS::UI); }

void onMachineLayer(eng::Object& root) { onLayer(root, lobby::LAYERS::SLOT); }

} // namespace scenes
