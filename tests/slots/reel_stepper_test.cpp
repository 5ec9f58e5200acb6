// The headless reels tick by tick: where drums and strips stop by reel index and frame-time factor, that the
// rows then show the drawn cells, stop requests and extensions at every point of a landing, the respin's
// count, the callbacks, the filler draw and the sprite strip.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "slots/reel_stepper.h"

namespace {

using slots::BLANK;
using slots::ReelKind;
using slots::ReelStepper;
using slots::ReelTick;

constexpr ReelKind DRUM = ReelKind::DRUM;
constexpr ReelKind STRIP = ReelKind::DIGITAL;
using Cells3 = std::array<int, 3>;

slots::ReelWeights evenWeights(int symbols) {
    slots::ReelWeights w;
    w.PRELOAD(symbols);
    for (int id = 0; id < symbols; ++id) w.LOAD(id, 10, true);
    return w;
}

struct Calls : slots::ReelListener {
    int sounds3 = 0, sounds = 0, tensions = 0;
    bool tensionAfterSound = true;
    void SONAR_SIMBOLOS_3(int) override { ++sounds3; }
    void SONAR_SIMBOLOS(int) override { ++sounds; }
    void TENSIONAR2(int) override {
        tensionAfterSound = tensionAfterSound && sounds3 > 0;
        ++tensions;
    }
};

// Something done to the reel right after the first tick on which VUELTAS reaches `at`.
struct Action {
    int at;
    std::function<void(ReelStepper&)> act;
};

struct SpinRun {
    int stopVueltas = -1;
    Cells3 rows{};
    Calls calls;
};

// Ticks a spin to rest, failing the test if it never stops.
SpinRun spin(ReelStepper& reel, Cells3 targets, std::vector<Action> actions = {}, bool respin = false, int bound = 0) {
    static eng::Random random(7);
    static const slots::ReelWeights weights = evenWeights(8);
    SpinRun run;
    reel.GIRAR(targets, bound, respin);
    for (int tick = 0; tick < 100000; ++tick) {
        if (reel.tick(random, weights, &run.calls) == ReelTick::STOPPED) {
            run.stopVueltas = reel.VUELTAS;
            run.rows = reel.rows();
            return run;
        }
        for (auto& a : actions)
            if (a.act && reel.VUELTAS >= a.at) std::exchange(a.act, nullptr)(reel);
    }
    ADD_FAILURE() << "the reel never stopped";
    return run;
}

ReelStepper reelOf(ReelKind kind, int index, float factor = 1) {
    ReelStepper r;
    r.setUp(kind, index, 0.5f, factor);
    return r;
}

const auto STOP = [](ReelStepper& r) { r.V_DETENER(); };
auto extendBy(int steps) {
    return [steps](ReelStepper& r) { r.TENSION(steps); };
}

TEST(ReelStepper, NaturalStopsByReelIndexAndFrameFactor) {
    eng::log::Capture quiet;
    const struct {
        ReelKind kind;
        int reel;
        float factor;
        Cells3 targets;
        int stop;
    } cases[] = {
        {DRUM, 0, 1.0f, {BLANK, 3, BLANK}, 24}, {DRUM, 2, 1.0f, {BLANK, 3, BLANK}, 48},
        {DRUM, 0, 1.0f, {2, BLANK, 4}, 25}, // a blank middle stops one face later, on an odd step
        {DRUM, 4, 1.49f, {2, BLANK, 4}, 73},    {DRUM, 1, 1.5f, {BLANK, 5, BLANK}, 20},
        {DRUM, 3, 2.0f, {1, BLANK, 6}, 33},     {STRIP, 0, 1.0f, {1, 2, 3}, 15},
        {STRIP, 2, 1.0f, {4, 4, 0}, 25},        {STRIP, 1, 1.5f, {7, 1, 2}, 32},
        {STRIP, 4, 3.0f, {0, 1, 2}, 53},
    };
    for (const auto& c : cases) {
        ReelStepper reel = reelOf(c.kind, c.reel, c.factor);
        const SpinRun run = spin(reel, c.targets);
        const std::string at = "kind " + std::to_string(int(c.kind)) + " reel " + std::to_string(c.reel);
        EXPECT_EQ(run.stopVueltas, c.stop) << at;
        EXPECT_EQ(run.rows, c.targets) << at;
        EXPECT_TRUE(reel.PARADO) << at;
        if (c.kind == STRIP) {
            EXPECT_EQ(reel.pulsacion_Static, c.factor >= 1.5f ? 5 : 2) << at;
        }
    }
}

// Many spins in a row: the parity carried over, the angle and the tiles running on must keep every landing
// exact.
TEST(ReelStepper, EverySpinOfALongRunShowsItsCells) {
    eng::log::Capture quiet;
    eng::Random draw(11);
    for (ReelKind kind : {DRUM, STRIP}) {
        for (int index = 0; index < 5; ++index) {
            ReelStepper reel = reelOf(kind, index);
            for (int n = 0; n < 120; ++n) {
                const int a = draw.range(0, 8), b = draw.range(0, 8), c = draw.range(0, 8);
                const bool blankMiddle = draw.range(0, 2) == 1;
                const Cells3 cells = kind == STRIP ? Cells3{a, b, c}
                                     : blankMiddle ? Cells3{a, BLANK, c}
                                                   : Cells3{BLANK, b, BLANK};
                ASSERT_EQ(spin(reel, cells, {}, n % 7 == 3).rows, cells) << "spin " << n << " reel " << index;
            }
        }
    }
}

TEST(ReelStepper, StopRequestsAndExtensionsLandOnTheDrawnCells) {
    eng::log::Capture quiet;
    const Cells3 middle{BLANK, 3, BLANK}, blankMiddle{2, BLANK, 4}, strip{1, 2, 3};
    // Reel 0 at the usual frame rate: a drum places at step 20 (a blank middle's top at 22) and stops at 24
    // or 25; a strip places at 12, 13, 14 and stops at 15.
    const struct {
        const char* what;
        ReelKind kind;
        int reel;
        Cells3 targets;
        std::vector<Action> actions;
        int stop;
        int tensions;
    } cases[] = {
        {"request before placement", DRUM, 0, middle, {{5, STOP}}, 10, 0},
        {"request before placement, blank middle", DRUM, 0, blankMiddle, {{5, STOP}}, 11, 0},
        {"second request changes nothing", DRUM, 0, middle, {{5, STOP}, {7, STOP}}, 10, 0},
        {"request after the middle is placed", DRUM, 0, middle, {{21, STOP}}, 26, 0},
        {"request between bottom and top", DRUM, 0, blankMiddle, {{20, STOP}}, 25, 0},
        {"request once the top is placed", DRUM, 0, blankMiddle, {{22, STOP}}, 25, 0},
        {"request on the last step of the window", DRUM, 0, blankMiddle, {{23, STOP}}, 25, 0},
        {"request while stopping: never handled", DRUM, 0, blankMiddle, {{24, STOP}}, 25, 1},
        {"strip request before placement", STRIP, 0, strip, {{5, STOP}}, 9, 0},
        {"strip request mid-placement", STRIP, 0, strip, {{13, STOP}}, 17, 0},
        {"extension", DRUM, 2, middle, {{10, extendBy(70)}}, 118, 1},
        {"extension after a request", DRUM, 2, middle, {{5, STOP}, {7, extendBy(70)}}, 10, 0},
        {"extension after the middle is placed", DRUM, 2, middle, {{45, extendBy(70)}}, 118, 1},
        {"extension once the top is placed", DRUM, 2, blankMiddle, {{47, extendBy(70)}}, 119, 1},
        {"extension while stopping", DRUM, 2, blankMiddle, {{48, extendBy(70)}}, 49, 1},
        {"strip extension", STRIP, 0, strip, {{5, extendBy(20)}}, 35, 0},
        {"strip extension mid-placement", STRIP, 0, strip, {{13, extendBy(20)}}, 35, 0},
        {"strip extension shorter than a landing", STRIP, 0, strip, {{13, extendBy(1)}}, 17, 0},
    };
    for (const auto& c : cases) {
        ReelStepper reel = reelOf(c.kind, c.reel);
        const SpinRun run = spin(reel, c.targets, c.actions);
        EXPECT_EQ(run.stopVueltas, c.stop) << c.what;
        EXPECT_EQ(run.rows, c.targets) << c.what;
        EXPECT_EQ(run.calls.tensions, c.tensions) << c.what;
    }
}

TEST(ReelStepper, RespinTurnsThirtyFacesWhateverTheReel) {
    eng::log::Capture quiet;
    for (int index : {0, 2, 4}) {
        ReelStepper reel = reelOf(DRUM, index);
        EXPECT_EQ(spin(reel, {BLANK, 1, BLANK}, {}, true).stopVueltas, 30) << index;
        EXPECT_EQ(spin(reel, {1, BLANK, 2}, {}, true).stopVueltas, 31) << index;
    }
}

TEST(ReelStepper, CallbacksOnlyAtTheStop) {
    eng::log::Capture quiet;
    // A blank middle turns one face with PARAR set, calling the stop sound on each of its ticks.
    const struct {
        ReelKind kind;
        Cells3 targets;
        bool request;
        int minSounds3, maxSounds3, sounds, tensions;
    } cases[] = {
        {DRUM, {BLANK, 3, BLANK}, false, 1, 1, 0, 1}, {DRUM, {2, BLANK, 4}, false, 2, 3, 0, 1},
        {DRUM, {BLANK, 3, BLANK}, true, 1, 1, 0, 0},  {STRIP, {1, 2, 3}, false, 0, 0, 1, 0},
        {STRIP, {1, 2, 3}, true, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        ReelStepper reel = reelOf(c.kind, 1);
        std::vector<Action> actions;
        if (c.request) actions.push_back({3, STOP});
        const SpinRun run = spin(reel, c.targets, actions);
        EXPECT_GE(run.calls.sounds3, c.minSounds3);
        EXPECT_LE(run.calls.sounds3, c.maxSounds3);
        EXPECT_EQ(run.calls.sounds, c.sounds);
        EXPECT_EQ(run.calls.tensions, c.tensions);
        EXPECT_TRUE(run.calls.tensionAfterSound);
    }
}

TEST(ReelStepper, IdleDisplayPutsThePresetInTheMiddleRow) {
    eng::Random random(3);
    const slots::ReelWeights weights = evenWeights(6);
    for (ReelKind kind : {DRUM, STRIP}) {
        ReelStepper reel = reelOf(kind, 0);
        reel.CARGARPREVIASYMBOL(5, random, weights);
        EXPECT_EQ(reel.rows()[1], 5);
        reel.CARGARPREVIASYMBOL(BLANK, random, weights);
        for (int s : reel.tiles.symbol) EXPECT_TRUE(weights.holds(s));
    }
    // At rest a drum shows a symbol in the middle and gaps above and below.
    ReelStepper drum = reelOf(DRUM, 0);
    drum.CARGARPREVIASYMBOL(2, random, weights);
    EXPECT_EQ(drum.rows(), (Cells3{BLANK, 2, BLANK}));
}

TEST(ReelWeights, FillerDrawsNeverFail) {
    // Weights 10, 0, 5: cumulative 10, 10, 15; symbol 1 has no width.
    slots::ReelWeights w;
    w.PRELOAD(3);
    w.LOAD(0, 10, true);
    w.LOAD(1, 7, false);
    w.LOAD(2, 5, true);
    EXPECT_FALSE(w.LOAD(3, 5, true));
    EXPECT_FALSE(w.LOAD(-1, 5, true));
    EXPECT_EQ(w.FREC_MAX, 15);

    slots::ReelWeights noWeight;
    noWeight.PRELOAD(3);
    for (int id = 0; id < 3; ++id) noWeight.LOAD(id, 0, true);
    const slots::ReelWeights empty;

    const struct {
        const slots::ReelWeights* table;
        int bound;
        int scripted;
        int expected;
    } cases[] = {
        {&w, 0, 9, 0},         {&w, 0, 10, 2},                 // the zero-width symbol is skipped
        {&w, 12, 14, 2},       {&w, 15, 3, 0},                 // a bound at the total takes the whole table
        {&w, 40, 3, 0},        {&w, -4, 3, 0}, {&w, 0, 99, 2}, // a draw outside the range is held to it
        {&noWeight, 0, 2, 2},                                  // no weight at all: evenly among the symbols
        {&empty, 0, 0, BLANK},
    };
    for (const auto& c : cases) {
        eng::Random random(1);
        random.scriptInts({c.scripted});
        EXPECT_EQ(c.table->draw(random, c.bound), c.expected) << c.bound << " " << c.scripted;
    }
}

TEST(ReelWeights, FromTheMachineRecord) {
    slots::MachineData m;
    m.SYMBOLOS.resize(3);
    for (int id = 0; id < 3; ++id) {
        m.SYMBOLOS[id].ID = id;
        m.SYMBOLOS[id].FRECUENCIA = {5, 6, 7, 0, 0};
        m.SYMBOLOS[id].APARECE = {true, id != 1, true, false, false};
    }
    EXPECT_EQ(slots::weightsOfReel(m, 1).SYMBOLOS_FREC, (std::vector<int>{6, 6, 12}));
    EXPECT_EQ(slots::weightsOfReel(m, 4).FREC_MAX, 0);
}

// The sprite strip lands one target in its middle row; a blank stops between two tiles.
TEST(SpriteStepper, LandsItsTargetInTheMiddleRow) {
    eng::log::Capture quiet;
    eng::Random random(5);
    const slots::ReelWeights weights = evenWeights(6);
    const struct {
        int reel;
        int target;
        int requestAt; // -1 none
        int stop;
    } cases[] = {
        {0, 4, -1, 20}, {1, 4, -1, 30}, {0, BLANK, -1, 19}, {0, 2, 4, 8}, {0, 2, 18, 22}, {2, BLANK, 6, 9},
    };
    for (const auto& c : cases) {
        slots::SpriteStepper reel;
        reel.setUp(c.reel, 0.25f, -6);
        for (int spinNo = 0; spinNo < 3; ++spinNo) { // parity and height carry over
            reel.GIRAR(c.target);
            int ticks = 0;
            while (reel.tick(random, weights) == ReelTick::TURNING && ++ticks < 100000)
                if (reel.VUELTAS == c.requestAt && !reel.NOTENSIONAR) reel.V_DETENER();
            if (spinNo == 0) {
                EXPECT_EQ(reel.VUELTAS, c.stop) << c.reel << " " << c.target;
            }
            EXPECT_EQ(reel.middle(), c.target) << c.reel << " " << c.target << " spin " << spinNo;
            EXPECT_FALSE(reel.PARADO); // until the bounce ends
            reel.landed();
        }
    }
}

} // namespace
