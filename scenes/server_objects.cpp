// "SERVER": the back-end link with the social and push component, and its two connection banners (hidden until
// a state shows them). Its creation sequence writes the first-run profile, so components that read the store
// when they wake must be built after it.
#include "scenes/scenes.h"

#include "backend/CONECT_BD.h"
#include "backend/Facebook_mio.h"
#include "engine/world.h"
#include "scenes/scene_kit.h"

namespace scenes {

void buildServerObjects(eng::World& world) {
    eng::Object& server = world.create("SERVER");
    Facebook_mio& face = server.add<Facebook_mio>();
    CONECT_BD& link = server.add<CONECT_BD>();
    link.FACE = &face;
    face.CONECT_BD = &link;
    link.internet_out = &hidden(world, "internet_out", server);
    link.internet_servidor = &hidden(world, "internet_servidor", server);
}

} // namespace scenes
