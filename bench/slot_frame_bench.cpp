// One frame of the lobby with a slot machine whose reels are spinning, on one core. Target: under 100
// microseconds a frame, and no allocation in a frame while every reel turns (the reels' steady state).
//
// The whole lobby scene runs (economy clock, uploads on a fake web, signs, the slot view) for a returning
// player, whose start notice and login choice are behind them: a player cannot reach a machine while a card
// of the lobby is up, and a card left up holds the rating card the first mega win asks for, and with it the
// spin. The machine is loaded the way the lobby does it (its template made as "DATA_MACHINE" under "MAQ"
// after "MAQ" is written, then CARGAR_NUEVA_MAQUINA) and spun by the controller's play routine, a real paid
// spin with the real draw; a card that comes up meanwhile is closed by its button before the next spin.
// A frame is timed only while every reel turns: once a reel begins to stop, the timer is paused while the
// spin lands and pays and the next spin starts, so the landing, the payout and the banners stay out.
//
// Allocations are counted by the operator new of this file over the timed frames: "allocs_per_frame" in the
// frames after which every reel still turns (the target is 0), and "alloc_frame_share", the share of those
// frames that allocated at all (anything the rest of the lobby allocates now and then shows there too).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/returning_player.h"
#include "economy/CARTEL_INGAME.h"
#include "engine/driver.h"
#include "engine/log.h"
#include "engine/offline_services.h"
#include "engine/sound.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "scenes/machine_objects.h"
#include "scenes/scenes.h"
#include "slots/DATA.h"
#include "slots/MECANIC_SLOT.h"
#include "slots/REEL_CS.h"

namespace {
std::atomic<uint64_t> allocations{0};

void* counted(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* countedAligned(std::size_t n, std::align_val_t a) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t align = static_cast<std::size_t>(a);
    if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void* operator new(std::size_t n, std::align_val_t a) { return countedAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return countedAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr double FRAME = 1.0 / 60;
constexpr int SETTLE_FRAMES = 100'000; // about half an hour of play: a spin that never comes round is a fault

// The lobby with its services, sat down at one machine. The sound pool is a silent one: a recording pool
// would allocate in the timed frames.
struct SpinningMachine : eng::OfflineServices<eng::SilentSoundPool> {
    MECANIC_SLOT* slot = nullptr;
    CARTEL_INGAME* cartel = nullptr;
    HUB* lobby = nullptr;
    DATA* data = nullptr;
    eng::Driver driver{world, FRAME}; // the player's taps on the cards, through the real hit test

    explicit SpinningMachine(int id) : OfflineServices(12345) {
        makeReturningPlayer(store, 1);
        scenes::buildLobbyScene(world);
        for (int i = 0; i < 120; ++i) world.step(FRAME); // start-up settles
        slot = world.findComponent<MECANIC_SLOT>("MAQ");
        cartel = world.findComponent<CARTEL_INGAME>("CARTEL_INGAME");
        lobby = world.findComponent<HUB>("SCRIPT");
        store.setLong("BALANCE", 4'000'000'000'000'000'000);
        store.setLong("F_EXP", 1'000'000'000'000); // no level-ups on the way
        data = scenes::placeMachine(world, id, &slot->object());
        slot->CARGAR_NUEVA_MAQUINA();
        for (int i = 0; i < 240; ++i) world.step(FRAME); // the load, the light chase, the paytable sign
    }

    // Every reel turns and none has reached its stop count.
    bool allTurning() const {
        if (slot->REELS.empty()) return false;
        for (const auto& reel : slot->REELS)
            if (!reel || reel->reelStepper.PARADO || reel->reelStepper.PARAR) return false;
        return true;
    }
    // Nothing is running that a tap on the spin button would wait for or be refused by, and no card of the
    // lobby is up or on its way.
    bool idle() const {
        return !slot->GIRANDO && !slot->MOSTRANDO_CARTEL && !slot->BLOCK_SPIN && !slot->MODOFREE &&
               slot->ESTADO.GIROSFREE == -1 && !cartel->MOSTRANDO && !lobby->ESTANDO_EN_FULL;
    }
    // A card that has slid in is closed by its button; the tap steps its own two frames.
    bool closeCard() { return lobby->CARTEL_TEMP && !lobby->SACANDO_FULL && driver.tap("EXIT_FULL"); }
    // Plays on (a new paid spin whenever the machine is idle) until every reel turns.
    bool toSpinning() {
        for (int f = 0; f < SETTLE_FRAMES; ++f) {
            if (allTurning()) return true;
            if (closeCard()) continue;
            if (idle()) slot->startRoutine(slot->PLAY_METODO()); // what a short tap on "SLOT_BET_SPIN" starts
            world.step(FRAME);
        }
        return false;
    }
};

void BM_SlotFrameSpinning(benchmark::State& state) {
    eng::log::setQuiet(true);
    SpinningMachine m(int(state.range(0)));
    uint64_t steady = 0;
    int64_t steadyFrames = 0, allocFrames = 0, spins = 0;
    if (!m.toSpinning()) state.SkipWithError("the machine never spun");
    for (auto _ : state) {
        if (!m.allTurning()) {
            state.PauseTiming();
            ++spins;
            const bool spinning = m.toSpinning();
            state.ResumeTiming();
            if (!spinning) {
                state.SkipWithError("the machine stopped spinning");
                break;
            }
        }
        const uint64_t before = allocations.load(std::memory_order_relaxed);
        m.world.step(FRAME);
        const uint64_t made = allocations.load(std::memory_order_relaxed) - before;
        if (!m.allTurning()) continue; // a reel began to stop in this frame
        steady += made;
        ++steadyFrames;
        allocFrames += made > 0;
    }
    eng::log::setQuiet(false);
    const double frames = double(steadyFrames > 0 ? steadyFrames : 1);
    state.counters["allocs_per_frame"] = double(steady) / frames;
    state.counters["alloc_frame_share"] = double(allocFrames) / frames;
    state.counters["spins"] = double(spins);
    state.SetLabel(m.data->NAME + ", " + std::to_string(m.data->N_REELS) +
                   (m.data->isDigital() ? " strips" : " drums"));
}

} // namespace

BENCHMARK(BM_SlotFrameSpinning)->Arg(1)->Arg(2)->Arg(5)->Arg(8)->Arg(9)->Arg(15)->Unit(benchmark::kMicrosecond);
