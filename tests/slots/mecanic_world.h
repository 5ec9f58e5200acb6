// A lobby holding what a slot machine needs, built by the scene's own builders (economy, sound and banners,
// signs, coin effects, payline show, statistics panel, machine templates, slot view), on a first-run profile
// with every sound present and the mission tick off (no mission reward moves a balance under test); machines
// are loaded the way the lobby loads them, and the draw can be scripted.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/profile_catalogue.h"
#include "economy/CARTEL_INGAME.h"
#include "economy/SONIDO.h"
#include "economy/levels.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "scenes/machine_objects.h"
#include "scenes/scenes.h"
#include "slots/DATA.h"
#include "slots/DEBUG_SLOT.h"
#include "slots/MECANIC_SLOT.h"
#include "slots/REEL_CS.h"
#include "slots/bonus_10.h"
#include "tests/support/test_world.h"

namespace mecanic {

// A component to start routines on, as a bonus board starts the controller's payout.
struct Caller : eng::Component {};

// Cells written top row first: rows[row][reel].
inline slots::Cells rows(const std::vector<std::vector<int>>& r) {
    slots::Cells cells;
    for (size_t row = 0; row < r.size(); ++row)
        for (size_t reel = 0; reel < r[row].size(); ++reel) cells.reels[reel][row] = r[row][reel];
    return cells;
}
// A drum spin with symbols in the middle row only.
inline slots::Cells middle(int a, int b, int c) { return rows({{-1, -1, -1}, {a, b, c}, {-1, -1, -1}}); }

class SlotWorld {
public:
    static constexpr double DT = 0.01;

    eng::log::Capture log; // first: the lines of the whole world's life are kept, not printed
    testing_world::TestWorld tw;

    // `second`: the second controller on "MAQ" in place of the first.
    explicit SlotWorld(uint64_t seed = 3, bool second = false) : tw(seed, DT) {
        eng::Random profileRandom(seed);
        backend::CREAR_PREFPLAYER(tw.store, profileRandom, {"TEST-DEVICE", "English"});
        tw.store.setBool("MENU_EFECTOS", true);
        for (int id = 0; id < economy::kEffectCount; ++id) tw.sound.files().declarePresent(economy::effectPath(id));
        for (int id = 0; id < economy::kLoopCount; ++id) tw.sound.files().declarePresent(economy::loopPath(id));
        for (const char* clip : {"MUSICA/slots.ogg", "MUSICA/bonus_1.ogg", "MUSICA/poker.ogg", "MUSICA/bonus_3.ogg",
                                 "MUSICA/bonus_4.ogg", "MUSICA/ambiente.ogg"})
            tw.sound.files().declarePresent(clip);
        tw.world.build([&] {
            scenes::buildEconomyObjects(tw.world);
            scenes::buildSoundAndBannerObjects(tw.world);
            scenes::buildMachineTemplates(tw.world);
            scenes::buildHubSignObjects(tw.world);
            scenes::buildEffectsObjects(tw.world);
            scenes::buildLinesObjects(tw.world);
            scenes::buildSlotViewObjects(tw.world, second);
        });
        // The level's need, as the lobby's start sets it; the mission tick stays off, so no mission reward
        // lands in a balance a test checks.
        tw.store.setLong("F_EXP", economy::levelNeed(tw.store.getInt("LEVEL")));
        tw.frames(2);
    }

    MECANIC_SLOT& slot() { return *tw.world.findComponent<MECANIC_SLOT>("MAQ"); }
    DEBUG_SLOT& debug() { return *tw.world.findAny("DEBUG_SLOT")->get<DEBUG_SLOT>(); }
    CARTEL_INGAME& cartel() { return *tw.world.findComponent<CARTEL_INGAME>("CARTEL_INGAME"); }
    eng::Store& store() { return tw.store; }
    int64_t balance() { return tw.store.getLong("BALANCE"); }

    // As the lobby does: "MAQ", the machine object "DATA_MACHINE" under the controller, then the load.
    DATA& load(int id, const std::function<void(DATA&)>& edit = {}) {
        DATA* placed = scenes::placeMachine(tw.world, id, &slot().object());
        EXPECT_NE(placed, nullptr) << "machine " << id;
        DATA& data = *placed;
        if (edit) edit(data);
        slot().CARGAR_NUEVA_MAQUINA();
        tw.advance(3); // the load, the light chase and the paytable sign
        return data;
    }

    // The draw as usual (its choices and state changes), with the cells of the reels it drew taken from
    // `script` in order; once the script is used up every drawn reel shows `rest`.
    void script(std::vector<slots::Cells> script, slots::Cells rest) {
        auto queue = std::make_shared<std::deque<slots::Cells>>(script.begin(), script.end());
        slot().spinDrawer = [queue, rest](const slots::MachineData& m, const slots::DrawTables& t, slots::ModeState& s,
                                          eng::Random& r, slots::Cells& cells) {
            const slots::SpinChoices choices = slots::drawSpin(m, t, s, r, cells);
            const slots::Cells next = queue->empty() ? rest : queue->front();
            if (!queue->empty()) queue->pop_front();
            for (int reel = 0; reel < slots::MAX_REELS; ++reel)
                if (choices.drawnReels[std::size_t(reel)])
                    cells.reels[std::size_t(reel)] = next.reels[std::size_t(reel)];
            return choices;
        };
    }

    // Steps frames until `done` holds or `seconds` have passed; false on the time-out.
    template <class Pred>
    bool runUntil(Pred done, double seconds = 120) {
        for (double t = 0; t < seconds; t += DT) {
            if (done()) return true;
            tw.frames(1);
        }
        return done();
    }
    // Until the machine is idle again: no spin, no banner, no run, no bonus.
    bool settle(double seconds = 120) {
        return runUntil(
            [this] {
                const MECANIC_SLOT& s = slot();
                return !s.GIRANDO && !s.MOSTRANDO_CARTEL && !s.BLOCK_SPIN && !s.BLOCK_MAQ && !s.MODOFREE &&
                       s.ESTADO.GIROSFREE == -1 && !cartel().MOSTRANDO && !s.SUBIENDO;
            },
            seconds);
    }
    // A tap on the spin button, until the spin has started.
    void tapSpin() {
        tw.tap("SLOT_BET_SPIN");
        EXPECT_TRUE(runUntil([this] { return slot().GIRANDO; }, 1)) << "the tap started no spin";
    }
    // The same, and the whole spin with what it leads to.
    void spinAndSettle() {
        tapSpin();
        EXPECT_TRUE(settle()) << "the machine did not come to rest";
    }

    // Plays a bonus board's game out the way a player does, once the machine is handed over: the first door,
    // the heads in order, the first offer.
    void playBonus(const bonus_10& board, double seconds = 60) {
        int head = 0;
        if (!runUntil([this] { return slot().BLOCK_SPIN; }, 10)) return;
        runUntil(
            [&] {
                if (board.waitsForDoor()) tw.tap("PUERTA_1");
                // The hydra grows in: a head is struck once a press can land on it.
                if (board.waitsForStrike() && tw.driver.tap("HYDRACABEZA_" + std::to_string(head))) ++head;
                if (board.ESPERANDO) tw.tap("TAKE_OFFER");
                return !board.ENBONUS && !slot().BLOCK_SPIN;
            },
            seconds);
    }

    // Effect ids played through the pool so far, oldest first.
    std::vector<int> effects() {
        const SONIDO& sound = *tw.world.findComponent<SONIDO>("SONIDO");
        std::vector<int> out;
        for (const eng::Call& c : tw.sound.calls().named("play"))
            for (int id = 0; id < int(sound.FileID_SONIDOS.size()); ++id)
                if (std::to_string(sound.FileID_SONIDOS[std::size_t(id)]) == c.args[0]) out.push_back(id);
        return out;
    }
    int plays(int effect) {
        int n = 0;
        for (int e : effects()) n += e == effect;
        return n;
    }

    // Starts a routine on a component of its own, as a bonus board starts the controller's payout.
    eng::RoutineHandle startOnCaller(eng::Routine routine) {
        if (!caller_) caller_ = &tw.world.create("CALLER").add<Caller>();
        return caller_->startRoutine(std::move(routine));
    }

    std::string text(const char* object) { return tw.world.findAny(object)->get<eng::TextBox>()->text; }
    bool pressedLook(int button) { return !slot().BOTONES_PRES[std::size_t(button)]->object().activeSelf(); }

private:
    Caller* caller_ = nullptr;
};

} // namespace mecanic
