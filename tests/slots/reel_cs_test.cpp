// Reels as components in a running world, read the way a player sees them: the symbols level with each row
// on screen, the order in which the reels come to rest, the controller callbacks, the glow, a zero frame time.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/TIMEAPP.h"
#include "engine/log.h"
#include "engine/object.h"
#include "slots/REEL_CS.h"
#include "slots/machine_data.h"
#include "tests/support/test_world.h"

namespace {

using slots::BLANK;
using slots::ReelKind;
using Cells3 = std::array<int, 3>;
constexpr ReelKind DRUM = ReelKind::DRUM;
constexpr ReelKind STRIP = ReelKind::DIGITAL;

// The controller's side, recording each callback with its frame.
struct FakeMecanic : eng::Component, slots::ReelListener {
    // The frame number lets a test compare a callback with the frame at which runToRest saw the
    // same reel stop.
    struct ReelCall {
        char what; // '3' SONAR_SIMBOLOS_3, 'S' SONAR_SIMBOLOS, 'T' TENSIONAR2
        int reel;
        uint64_t frame;
    };
    std::vector<ReelCall> calls;
    // Runs inside TENSIONAR2, after the call is recorded, so a test can change another reel during
    // the callback itself, before the reel that raised it carries on.
    std::function<void(int)> onTension;
    void SONAR_SIMBOLOS_3(int r) override { calls.push_back({'3', r, time().frameCount}); }
    void SONAR_SIMBOLOS(int r) override { calls.push_back({'S', r, time().frameCount}); }
    void TENSIONAR2(int r) override {
        calls.push_back({'T', r, time().frameCount});
        if (onTension) onTension(r);
    }
    std::vector<ReelCall> of(char what, int reel) const {
        std::vector<ReelCall> out;
        for (const ReelCall& c : calls)
            if (c.what == what && c.reel == reel) out.push_back(c);
        return out;
    }
};

// A blank has the empty name, which is also what screenRows reports for a row with no tile level
// with it. The two cannot be told apart by name.
std::string nameOf(int symbol) { return symbol == BLANK ? "" : "S" + std::to_string(symbol); }

// A bank of reels with its own world, store and recording controller. The order of construction
// matters: the time factors and the stored machine number and reel count are in place before the
// first reel is built. The world owns the objects; the pointers kept here are only valid while
// those objects live.
class Machine {
public:
    Machine(int id, ReelKind kind, int count, double frameTime = 1.0 / 60) : tw(1, frameTime) {
        tw.world.create("TIMESCALE").add<TIMEAPP>();
        mecanic = &tw.world.create("MAQ").add<FakeMecanic>();
        tw.store.setInt("MAQ", id);
        tw.store.setInt("REELS", count);
        tw.frames(1); // the factors of one frame
        parent = &tw.world.create("REELS");
        for (int r = 0; r < count; ++r) {
            eng::Object& o = tw.world.create("REEL_" + std::to_string(r), parent);
            o.transform.position.x = 4.0f * float(r);
            // Machine numbers start at 1 and the table at 0, hence id - 1. The kind is passed
            // separately from the style, so a test can put strips on machine 1.
            REEL_CS& reel = slots::buildReel(o, slots::builtInMachines()[std::size_t(id - 1)].reelStyle, kind, count);
            reel.PRELOAD(6);
            // Symbols 0 to 5 are the only ones loaded, named S0 to S5 so that a material seen on
            // screen can be traced back to its symbol. Any higher target has no picture.
            for (int s = 0; s < 6; ++s) {
                eng::Material m;
                m.name = nameOf(s);
                reel.LOAD(s, m, 10, true);
            }
            reel.CARGARPREVIASYMBOL(BLANK);
            reels.push_back(&reel);
        }
    }

    void spin(const std::vector<Cells3>& cells) {
        for (std::size_t r = 0; r < reels.size(); ++r) reels[r]->GIRAR_MULTI(cells[r], 0);
    }

    // Steps frames until every reel is at rest; the frame at which each came to rest.
    std::vector<uint64_t> runToRest(int maxFrames = 3000) {
        // Zero stands for "not at rest yet". No real stop can be recorded as frame 0, because the
        // constructor has already run one frame.
        std::vector<uint64_t> at(reels.size(), 0);
        for (int f = 0; f < maxFrames; ++f) {
            tw.frames(1);
            bool all = true;
            for (std::size_t r = 0; r < reels.size(); ++r) {
                // Only the first frame at rest is kept. The reels that stop early stay at rest
                // while the loop waits for the others, and must not have their frame overwritten.
                if (reels[r]->B_PARADO() && at[r] == 0) at[r] = tw.world.time().frameCount;
                all = all && reels[r]->B_PARADO();
            }
            if (all) return at;
        }
        ADD_FAILURE() << "the reels never came to rest";
        return at;
    }

    // What each row of a reel shows on screen: the material of the front tile level with the row's light.
    static std::vector<std::string> screenRows(const REEL_CS& reel) {
        std::vector<std::string> rows;
        for (int row = 0; row < 3; ++row) {
            const eng::Vec3 light = reel.SYMBOL_LUZ[row]->worldPosition();
            std::string shown;
            for (int k = 0; k < 4; ++k) {
                const eng::Vec3 tile = reel.SYMBOL[k]->worldPosition();
                // Height alone is not enough, since a tile at the back can be level with the same
                // row; the depth limit of 4 leaves those out. The half-unit tolerance absorbs
                // rounding in the tile's position.
                if (std::abs(tile.y - light.y) < 0.5f && tile.z < 4) shown = reel.SYMBOL_MESH[k]->drawn().name;
            }
            rows.push_back(shown);
        }
        return rows;
    }
    static std::vector<std::string> names(const Cells3& cells) {
        return {nameOf(cells[0]), nameOf(cells[1]), nameOf(cells[2])};
    }

    testing_world::TestWorld tw;
    FakeMecanic* mecanic = nullptr;
    eng::Object* parent = nullptr;
    std::vector<REEL_CS*> reels;
};

TEST(REEL_CS, ReelsStopLeftToRightOnTheDrawnCells) {
    eng::log::Capture quiet;
    // The drum cases alternate symbols and gaps: S has one symbol in the middle row, G has symbols
    // above and below a gap. The strip cases fill all three rows.
    const Cells3 S{BLANK, 3, BLANK}, G{1, BLANK, 2};
    const struct {
        int machine;
        ReelKind kind;
        double frameTime;
        std::vector<int> counts;
        std::vector<Cells3> cells;
    } cases[] = {
        {1, DRUM, 1.0 / 60, {24, 36, 48}, {S, G, {BLANK, 5, BLANK}}},
        {2, DRUM, 1.0 / 30, {14, 20, 26, 32}, {G, S, G, {BLANK, 0, BLANK}}},
        {8, STRIP, 1.0 / 60, {15, 20, 25}, {{0, 1, 2}, {3, 4, 5}, {5, 5, 5}}},
        {5, STRIP, 1.0 / 30, {25, 32, 39, 46, 53}, {{0, 1, 2}, {3, 4, 5}, {5, 0, 5}, {1, 1, 1}, {2, 3, 4}}},
    };
    for (const auto& c : cases) {
        Machine m(c.machine, c.kind, int(c.counts.size()), c.frameTime);
        // The second spin starts from wherever the first one landed. Expecting the same stop
        // counts again shows that the count begins afresh with each spin and does not add up.
        for (int spinNo = 0; spinNo < 2; ++spinNo) {
            m.spin(c.cells);
            const std::vector<uint64_t> at = m.runToRest();
            for (std::size_t r = 0; r < m.reels.size(); ++r) {
                const std::string where = "machine " + std::to_string(c.machine) + " reel " + std::to_string(r);
                EXPECT_EQ(m.reels[r]->reelStepper.STOP_EN_STATIC, c.counts[r]) << where;
                // The comparison is strict: two neighbouring reels stopping on the same frame fail
                // the test.
                if (r > 0) {
                    EXPECT_GT(at[r], at[r - 1]) << where;
                }
                EXPECT_EQ(Machine::screenRows(*m.reels[r]), Machine::names(c.cells[r])) << where;
            }
            m.tw.advance(1.5, c.frameTime); // the bounces end where they began
            for (std::size_t r = 0; r < m.reels.size(); ++r)
                EXPECT_EQ(Machine::screenRows(*m.reels[r]), Machine::names(c.cells[r])) << "after the bounce";
        }
    }
}

TEST(REEL_CS, StopSoundsInReelOrderAndAnticipationOncePerNaturalStop) {
    eng::log::Capture quiet;
    const Cells3 S{BLANK, 3, BLANK}, G{1, BLANK, 2};
    const struct {
        const char* what;
        ReelKind kind;
        std::vector<Cells3> cells;
        bool playerStops;
        bool controllerExtends; // the controller runs reel 3 on by 70 at reel 2's anticipation
        int tensionsPerReel;
        // Steps the third reel has made when it stops, or -1 where the player's stop makes the
        // number irrelevant. The extended case gives 119, which is the natural 48, the 70 added by
        // the controller and one more.
        int lastReelStop;
    } cases[] = {
        {"natural", DRUM, {S, G, S}, false, false, 1, 48},
        {"player stop", DRUM, {G, S, G}, true, false, 0, -1},
        {"extended third reel", DRUM, {S, S, G}, false, true, 1, 119},
        {"strips", STRIP, {{0, 1, 2}, {2, 3, 4}, {4, 5, 0}}, false, false, 0, 25},
    };
    for (const auto& c : cases) {
        Machine m(1, c.kind, 3);
        if (c.controllerExtends)
            m.mecanic->onTension = [&m](int reel) {
                // Reels count from 0 here, so reel 1 is the second one and reels[2] the third. The
                // third is still turning at that moment, which is what lets its run be lengthened.
                if (reel == 1) m.reels[2]->TENSION(70);
            };
        m.spin(c.cells);
        if (c.playerStops) {
            m.tw.frames(5);
            for (REEL_CS* reel : m.reels) reel->V_DETENER();
        }
        const std::vector<uint64_t> at = m.runToRest();
        // Runs on for a second after the last stop, so that a late or repeated callback is
        // recorded and upsets the checks below.
        m.tw.advance(1.0);
        const char sound = c.kind == DRUM ? '3' : 'S';
        uint64_t previous = 0;
        for (int r = 0; r < 3; ++r) {
            const auto sounds = m.mecanic->of(sound, r);
            const auto tensions = m.mecanic->of('T', r);
            ASSERT_FALSE(sounds.empty()) << c.what << " reel " << r;
            if (!c.playerStops) { // stopped by the player, the reels come to rest nearly together
                EXPECT_GT(sounds.front().frame, previous) << c.what << ": the chain runs in reel order";
            }
            // A drum may sound more than once in a spin, so the first call serves for the order
            // between reels and the last must fall on the frame of rest. A strip is held to a
            // single call, which has to meet both.
            EXPECT_EQ(sounds.back().frame, at[r]) << c.what;
            previous = sounds.front().frame;
            if (c.kind == STRIP) {
                EXPECT_EQ(sounds.size(), 1u) << c.what;
            }
            ASSERT_EQ(int(tensions.size()), c.tensionsPerReel) << c.what << " reel " << r;
            if (!tensions.empty()) {
                EXPECT_EQ(tensions.front().frame, at[r]) << c.what;
            }
            EXPECT_EQ(Machine::screenRows(*m.reels[r]), Machine::names(c.cells[r])) << c.what;
        }
        if (c.lastReelStop >= 0) {
            EXPECT_EQ(m.reels[2]->reelStepper.VUELTAS, c.lastReelStop) << c.what;
        }
        // Each empty() counts as 0 or 1, so a sum of 1 means that exactly one of the two callbacks
        // was used: 2 would be silence and 0 would be both.
        EXPECT_EQ(m.mecanic->of('3', 0).empty() + m.mecanic->of('S', 0).empty(), 1) << "one kind of sound";
    }
}

TEST(REEL_CS, GlowPulsesThenRestoresTheBackground) {
    eng::log::Capture quiet;
    const struct {
        int machine;
        bool glows;
    } cases[] = {{1, true}, {5, false}, {9, false}, {12, true}};
    for (const auto& c : cases) {
        Machine m(c.machine, c.machine == 5 || c.machine == 9 ? STRIP : DRUM, 3);
        REEL_CS& reel = *m.reels[1];
        // A strong red makes the pulse differ from the resting background, so a glow that never
        // started could not pass by accident.
        reel.color2 = {1, 0, 0, 1};
        const eng::Color rest = reel.FONDO_REEL->color;
        reel.EMOCIONAR();
        EXPECT_EQ(reel.B_EMOCIONAR, c.glows) << c.machine;
        EXPECT_EQ(reel.GO_CRISTAL_EMOCION->activeSelf(), c.glows) << c.machine;
        for (int f = 0; f < 12; ++f) {
            m.tw.frames(1);
            const double t = m.tw.world.time().time;
            // The expected colour is computed from the world's clock, not from the moment
            // EMOCIONAR was called. On machines that do not glow, the background must keep the
            // colour it had before the call.
            const eng::Color want = c.glows ? slots::glowColour(reel.color1, reel.color2, t) : rest;
            EXPECT_EQ(reel.FONDO_REEL->color, want) << c.machine << " frame " << f;
        }
        reel.NO_EMOCIONAR();
        m.tw.frames(1);
        EXPECT_EQ(reel.FONDO_REEL->color, reel.color_DEFECTO) << c.machine;
        EXPECT_FALSE(reel.GO_CRISTAL_EMOCION->activeSelf()) << c.machine;
        EXPECT_FALSE(reel.B_EMOCIONAR) << c.machine;
    }
}

TEST(REEL_CS, GlowEndsWithItsReel) {
    eng::log::Capture quiet;
    {
        Machine m(1, DRUM, 3);
        // The world may already have routines running, so the test compares against this count
        // instead of zero.
        const std::size_t before = m.tw.world.scheduler().liveCount();
        m.reels[1]->EMOCIONAR();
        m.reels[1]->EMOCIONAR(); // one glow at a time
        EXPECT_EQ(m.tw.world.scheduler().liveCount(), before + 1);
        m.tw.frames(3);
        m.tw.world.destroy(&m.reels[1]->object());
        m.tw.frames(3);
        // Back to the starting count: the glow routine must not go on running, and touching the
        // reel's parts, once the reel is destroyed.
        EXPECT_EQ(m.tw.world.scheduler().liveCount(), before);
    }
    {
        Machine m(1, DRUM, 3);
        REEL_CS& reel = *m.reels[0];
        reel.EMOCIONAR();
        m.tw.frames(3);
        // No frame is run before the checks that follow, so the glow has to be undone during the
        // switch-off itself. A routine that tidied up on its next frame would be too late.
        m.parent->setActive(false); // the machine switched off mid-glow
        EXPECT_FALSE(reel.B_EMOCIONAR);
        EXPECT_EQ(reel.FONDO_REEL->color, reel.color_DEFECTO);
        EXPECT_FALSE(reel.GO_CRISTAL_EMOCION->activeSelf());
    }
}

// The factors of a frame without duration (multidelta 0) must not leave a strip waiting for ever.
TEST(REEL_CS, ZeroFrameTimeDoesNotHaltAStrip) {
    eng::log::Capture quiet;
    Machine m(8, STRIP, 3);
    TIMEAPP* factors = m.tw.world.findComponent<TIMEAPP>("TIMESCALE");
    // With the component disabled, the frames run later do not replace the zero factors that
    // advance(0) sets next.
    factors->setEnabled(false);
    factors->advance(0);
    const std::vector<Cells3> cells{{0, 1, 2}, {3, 4, 5}, {1, 1, 1}};
    m.spin(cells);
    // A strip that stalled would use up the frame limit and be reported as a failure there.
    m.runToRest();
    for (int r = 0; r < 3; ++r) EXPECT_EQ(Machine::screenRows(*m.reels[r]), Machine::names(cells[r]));
}

TEST(REEL_CS, IdleDisplayRowPositionsAndWinFrames) {
    eng::log::Capture cap;
    for (ReelKind kind : {DRUM, STRIP}) {
        Machine m(kind == DRUM ? 1 : 9, kind, kind == DRUM ? 3 : 5);
        // The constructor left a blank preview, so S4 in the middle row shows that a later preview
        // replaces it without any spin.
        m.reels[0]->CARGARPREVIASYMBOL(4);
        EXPECT_EQ(Machine::screenRows(*m.reels[0])[1], "S4");
    }

    Machine five(9, STRIP, 5);
    REEL_CS& reel = *five.reels[2];
    const eng::Vec3 middle = reel.SYMBOL_LUZ[1]->worldPosition();
    const eng::Vec3 p = reel.MARCALINEA("1");
    EXPECT_FLOAT_EQ(p.x, middle.x);
    EXPECT_FLOAT_EQ(p.y, middle.y);
    EXPECT_EQ(p.z, 4);
    // A row name that is not known falls back to the middle row and is logged, so the caller still
    // gets a usable position.
    EXPECT_EQ(reel.MARCALINEA("7").y, middle.y);
    EXPECT_TRUE(cap.contains("MARCALINEA row \"7\" on REEL_2 is not 0, 1 or 2"));
    EXPECT_EQ(Machine(1, DRUM, 3).reels[0]->MARCALINEA("0").z, 9);

    // A win frame on a strip brings the row's tile in front of it, and the next spin takes it back.
    five.spin({{0, 1, 2}, {0, 1, 2}, {3, 4, 5}, {0, 1, 2}, {0, 1, 2}});
    five.runToRest();
    reel.MOSTRARCUADRADO(true, 2);
    EXPECT_TRUE(reel.SYMBOL_LUZ[2]->activeSelf());
    int framed = -1;
    // The framed tile is recognised by its local depth of -2.5. Which of the four tiles that is
    // depends on where the strip stopped, so it has to be searched for.
    for (int k = 0; k < 4; ++k)
        if (reel.SYMBOL[k]->transform.position.z == -2.5f) framed = k;
    ASSERT_GE(framed, 0);
    EXPECT_EQ(reel.SYMBOL_MESH[framed]->drawn().name, "S5");
    // The checks come straight after the call, with no frame between: starting a spin must itself
    // hide the frame and put the tile back at depth 1.
    reel.GIRAR_MULTI({1, 2, 3}, 0);
    EXPECT_FALSE(reel.SYMBOL_LUZ[2]->activeSelf());
    EXPECT_EQ(reel.SYMBOL[framed]->transform.position.z, 1);
}

TEST(REEL_CS, TargetsOutsideTheMachineShowEmptyTiles) {
    eng::log::Capture cap;
    Machine m(1, DRUM, 3);
    m.spin({{BLANK, 17, BLANK}, {BLANK, 2, BLANK}, {BLANK, 2, BLANK}});
    m.runToRest();
    // The outer rows were blank anyway; the middle one is the point. An empty name there could
    // also come from a plain gap, so the log line is checked as well.
    EXPECT_EQ(Machine::screenRows(*m.reels[0]), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(cap.contains("target symbol 17 on drum REEL_0 of machine 1 cannot be shown"));
}

} // namespace
