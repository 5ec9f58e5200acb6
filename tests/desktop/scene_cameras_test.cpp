// What the lobby scene draws, through its own cameras and with no display: in the lobby and seated at
// machines, every active renderer is on a layer that an active camera draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "tests/lobby/lobby_world.h"

namespace {

// The path of `o` from the root, for the failure message.
std::string pathOf(const eng::Object& o) { return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name(); }

bool drawsSomething(const eng::Object& o) {
    auto on = [](const auto* c) { return c && c->enabled(); };
    return on(o.get<eng::SpriteRenderer>()) || on(o.get<eng::MeshRenderer>()) || on(o.get<eng::TextBox>()) ||
           on(o.get<eng::LineRenderer>());
}

// Active renderers no active camera draws.
std::vector<std::string> unseen(const eng::World& world) {
    int seen = 0;
    for (const auto& o : world.objects())
        if (auto* cam = o->get<eng::Camera>(); cam && cam->isActiveAndEnabled()) seen |= cam->cullingMask;
    std::vector<std::string> out;
    for (const auto& o : world.objects())
        if (o->alive() && o->activeInHierarchy() && drawsSomething(*o) && !eng::inLayerMask(o->layer, seen))
            out.push_back(pathOf(*o) + " on layer " + std::to_string(o->layer));
    return out;
}

} // namespace

TEST(SceneCameras, EveryActiveRendererIsOnALayerAnActiveCameraDraws) {
    lobby_world::LobbyWorld lobby(3, 0);
    lobby.open();
    EXPECT_EQ(unseen(lobby.tw.world), std::vector<std::string>{}) << "in the lobby";

    // Machines of each kind of reel, layout and bonus board, seated through the lobby's own entry.
    for (int id : {1, 2, 5, 10, 11, 13, 15}) {
        lobby_world::LobbyWorld w(3, 100);
        w.open();
        w.hub().entraramaq(id, w.tw.world.find("01_MAQUINA(Clone)"));
        for (int i = 0; i < 20 * 60 && !(w.hub().MAQ && !w.tw.world.find("BLOQUEADOR")); ++i) w.tw.frames(1);
        w.tw.advance(3);
        ASSERT_EQ(w.tw.store.getInt("MAQ"), id);
        ASSERT_TRUE(w.tw.world.find("DATA_MACHINE"));
        EXPECT_EQ(unseen(w.tw.world), std::vector<std::string>{}) << "seated at machine " << id;
    }
}
