// One frame of the lobby while the player drags the stage between two machine rooms, on one core. Target:
// under 50 microseconds a frame.
//
// The whole lobby scene runs (economy clock, uploads on a fake web, signs, the lobby controller, the stage); a
// returning player's start room is opened by its jump, then a finger held on the screen turns the stage back
// and forth between 240 and 300 degrees, where the rooms of machines 1-5 and 6-10 both stand, so every timed
// frame clamps, turns, reads the drag and scrolls the floor with two rooms and their cabinets built.
#include <benchmark/benchmark.h>

#include "engine/offline_services.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "lobby/LOBBY_MOVE.h"
#include "scenes/scenes.h"

namespace {

constexpr double FRAME = 1.0 / 60;

struct TurningLobby : eng::OfflineServices<eng::SilentSoundPool> {
    Drag* stage = nullptr;
    float x = 0;

    TurningLobby() : OfflineServices(12345) {
        scenes::buildLobbyScene(world);
        store.setInt("TUTO", 3);
        store.setString("TIME_DIARY", "3/8/2026 4:05:09 PM");
        store.setString("TIME_BONUS", "3/8/2026 4:05:09 PM");
        world.step(FRAME);
        world.findComponent<HUB>("SCRIPT")->abrir_puertas();
        for (int i = 0; i < 180; ++i) world.step(FRAME);
        stage = world.findComponent<Drag>("LOBBY_MOVE");
        x = world.screenSize().x * 0.5f;
        world.input().pushPointer(true, {x, 360});
        world.step(FRAME);
    }
};

void BM_LobbyFrameTurningStage(benchmark::State& state) {
    TurningLobby lobby;
    float dx = 4; // one degree a frame
    for (auto _ : state) {
        const float y = lobby.stage->ANGULO_MIO.y;
        if (y > 300 || y < 240) dx = y > 300 ? -4 : 4;
        if (y < 230) dx = 8; // from the start room into the band
        lobby.x += dx;
        lobby.world.input().movePointer({lobby.x, 360});
        lobby.world.step(FRAME);
    }
    state.counters["angle"] = lobby.stage->ANGULO_MIO.y;
    state.counters["objects"] = double(lobby.world.objectCount());
    state.counters["rooms"] = double((lobby.stage->roomAt(0) != nullptr) + (lobby.stage->roomAt(180) != nullptr));
}
BENCHMARK(BM_LobbyFrameTurningStage)->Unit(benchmark::kMicrosecond);

} // namespace
