// One drawn frame of the lobby at 1280 x 720 with no display: the draw list made from the display data, and
// the same frame drawn by the software renderer on a plain surface (what the window does each frame before
// it presents). The whole lobby scene runs; the frame is stepped outside the timer.
#include <benchmark/benchmark.h>

#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

#include "desktop/draw_list.h"
#include "desktop/renderer.h"
#include "engine/log.h"
#include "engine/offline_services.h"
#include "engine/sound.h"
#include "engine/world.h"
#include "scenes/scenes.h"

namespace {

constexpr double FRAME = 1.0 / 60;

struct Lobby : eng::OfflineServices<eng::SilentSoundPool> {
    eng::log::Capture quiet;
    Lobby() : OfflineServices(12345) {
        world.input().setScreenSize({1280, 720});
        scenes::buildLobbyScene(world);
        for (int i = 0; i < 300; ++i) world.step(FRAME); // start-up and the lobby's opening
    }
};

void BM_LobbyDrawList(benchmark::State& state) {
    Lobby lobby;
    for (auto _ : state) {
        state.PauseTiming();
        lobby.world.step(FRAME);
        state.ResumeTiming();
        benchmark::DoNotOptimize(desktop::buildDrawList(lobby.world));
    }
}
BENCHMARK(BM_LobbyDrawList)->Unit(benchmark::kMicrosecond);

void BM_LobbyDrawnFrame(benchmark::State& state) {
    Lobby lobby;
    TTF_Init();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        desktop::Renderer renderer(sdl, "");
        for (auto _ : state) {
            state.PauseTiming();
            lobby.world.step(FRAME);
            state.ResumeTiming();
            renderer.draw(desktop::buildDrawList(lobby.world));
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    TTF_Quit();
}
BENCHMARK(BM_LobbyDrawnFrame)->Unit(benchmark::kMicrosecond);

} // namespace
