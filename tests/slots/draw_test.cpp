// The draw: blank patterns, weights, the one-per-reel limit, the forced outcome, free-spin ranges, the
// multiplier reel, the "INCOGNITA" ladder, held and respun reels. Scripted values replace the random source
// in the order the draw asks: blank roll, blank pattern mode (when drawn), forced roll, the two exempt reels,
// then the cells reel by reel, top to bottom.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "slot_fixtures.h"
#include "slots/draw.h"

namespace slots {
namespace {

using test::machine;
using test::symbol;

MachineData drumMachine(int lines, int hueco, int symbols = 3, FeatureMode mode = FeatureMode::PLAIN) {
    std::vector<SYMBOL> list;
    for (int i = 0; i < symbols; ++i) list.push_back(symbol("S" + std::to_string(i), KIND::NORMAL, {0, 0, 1}));
    MachineData m = machine(1, 3, lines, mode, list);
    m.HUECO = hueco;
    return m;
}

std::string shape(const Cells& cells, int reels = 3) {
    std::string out;
    for (int r = 0; r < reels; ++r) {
        if (r) out += ' ';
        for (int row = 0; row < 3; ++row) out += cells.reels[r][row] == BLANK ? '-' : 'S';
    }
    return out;
}

struct Spin {
    MachineData m;
    DrawTables t;
    ModeState st;
    Cells cells;
    eng::Random random{7};
    explicit Spin(MachineData machine) : m(std::move(machine)), t(CARGARSIMBOLOS(m)), cells(restCells(m)) {}
    SpinChoices draw() { return drawSpin(m, t, st, random, cells); }
};

TEST(Draw, BlankPatternsOfDrumReels) {
    struct Case {
        int mode;
        bool blankMode;
        const char* shape;
    } cases[] = {
        {1, true, "S-S S-S -S-"},  {1, false, "-S- -S- -S-"}, {2, true, "-S- S-S S-S"},
        {2, false, "S-S S-S S-S"}, {3, true, "-S- -S- S-S"},  {3, false, "-S- S-S -S-"},
    };
    for (const Case& c : cases) {
        Spin s(drumMachine(3, 20));
        s.random.scriptInts({c.blankMode ? 0 : 99, c.mode, 999, 0, 2, 0, 0, 0, 0, 0, 0});
        const SpinChoices ch = s.draw();
        EXPECT_EQ(ch.CAEHUECO, c.blankMode);
        EXPECT_EQ(shape(s.cells), c.shape) << "mode " << c.mode << " blank " << c.blankMode;
    }
    Spin five(drumMachine(5, 20)); // five lines: each reel its own coin, 0 = symbol, blank, symbol
    five.random.scriptInts({0, 1, 999, 0, 2, 0, 0, 0, 1, 0, 0, 0});
    five.draw();
    EXPECT_EQ(shape(five.cells), "S-S -S- S-S");
}

// One-line machines: without blank mode every reel shows a symbol on the payline; blank mode comes with a
// chance of (HUECO + 1) in 100 and then leaves a blank on it.
TEST(Draw, OneLineBlankRateFollowsTheBlankPercentage) {
    for (int hueco : {0, 28}) {
        Spin s(drumMachine(1, hueco));
        int blankOnLine = 0;
        const int spins = 200000;
        for (int i = 0; i < spins; ++i) {
            const SpinChoices ch = s.draw();
            bool blank = false;
            for (int r = 0; r < 3; ++r) blank = blank || s.cells.reels[r][1] == BLANK;
            EXPECT_EQ(blank, ch.CAEHUECO);
            blankOnLine += blank;
        }
        EXPECT_NEAR(double(blankOnLine) / spins, (hueco + 1) / 100.0, 0.004) << "HUECO " << hueco;
    }
}

TEST(Draw, ZeroWeightsAndAbsentSymbolsAreNeverDrawn) {
    MachineData m = drumMachine(1, 0, 4);
    m.TIPO_REEL = ReelKind::DIGITAL;
    m.SYMBOLOS[2].FRECUENCIA = {0, 10, 0, 0, 0}; // only reel 2 can show it
    m.SYMBOLOS[3].APARECE = {true, false, true, false, false};
    Spin s(m);
    std::array<std::array<int, 4>, 3> seen{};
    for (int i = 0; i < 20000; ++i) {
        s.draw();
        for (int r = 0; r < 3; ++r)
            for (int id : s.cells.reels[r]) seen[r][id] += 1;
    }
    EXPECT_EQ(seen[0][2], 0);
    EXPECT_EQ(seen[2][2], 0);
    EXPECT_GT(seen[1][2], 0);
    EXPECT_EQ(seen[1][3], 0);
    EXPECT_GT(seen[0][3], 0);
}

TEST(Draw, OnePerReelSymbolAppearsAtMostOncePerReel) {
    MachineData m = drumMachine(1, 0, 2);
    m.TIPO_REEL = ReelKind::DIGITAL;
    m.SYMBOLOS[0].APARECE_ONE_FOR_REEL = true;
    m.SYMBOLOS[0].FRECUENCIA.fill(1000);
    Spin s(m);
    int shown = 0;
    for (int i = 0; i < 2000; ++i) {
        s.draw();
        for (int r = 0; r < 3; ++r) {
            const int n = int(std::count(s.cells.reels[r].begin(), s.cells.reels[r].end(), 0));
            ASSERT_LE(n, 1);
            shown += n;
        }
    }
    EXPECT_GT(shown, 5900) << "the first draw on a reel keeps it";

    // Nothing else can be drawn: the redraw ends with a blank instead of looping.
    s.m.SYMBOLOS[1].FRECUENCIA.fill(0);
    s.t = CARGARSIMBOLOS(s.m);
    eng::log::Capture log;
    s.draw();
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(std::count(s.cells.reels[r].begin(), s.cells.reels[r].end(), 0), 1);
        EXPECT_EQ(std::count(s.cells.reels[r].begin(), s.cells.reels[r].end(), BLANK), 2);
    }
    EXPECT_TRUE(log.contains("ERROR IMPONER"));
}

// Long free-spin runs take the one-per-reel allowance away from every reel but the two exempt ones.
TEST(Draw, FreeSpinThinningSparesTheExemptReels) {
    MachineData m = drumMachine(1, 0, 2);
    m.TIPO_REEL = ReelKind::DIGITAL;
    m.LIMITFREESPIN = 1;
    m.SYMBOLOS[1].APARECE_ONE_FOR_REEL = true;
    Spin s(m);
    s.st.GIROSFREE = 2;
    std::array<int, 3> shown{};
    for (int i = 0; i < 4000; ++i) {
        const SpinChoices ch = s.draw();
        for (int n = 1; n <= 3; ++n) {
            const bool exempt = n == ch.RANDOM_MOSTRAR[0] || n == ch.RANDOM_MOSTRAR[1];
            const bool has = std::count(s.cells.reels[n - 1].begin(), s.cells.reels[n - 1].end(), 1) > 0;
            ASSERT_TRUE(exempt || !has) << "reel " << n;
            shown[n - 1] += has;
        }
    }
    for (int n = 0; n < 3; ++n) EXPECT_GT(shown[n], 0) << "reel " << n + 1 << " is exempt some of the time";
}

TEST(Draw, ForcedOutcomeShowsTheLastSymbolAndKeepsReelsFourAndFive) {
    std::vector<SYMBOL> list;
    for (int i = 0; i < 6; ++i) list.push_back(symbol("S", KIND::NORMAL, {0, 0, 1}));
    MachineData m = machine(5, 5, 20, FeatureMode::PLAIN, list);
    m.TIPO_REEL = ReelKind::DIGITAL;
    m.BONUS_PORCENTAJE = 100;
    m.HUECO = 100;
    Spin s(m);
    s.cells.reels[3] = {1, 2, 3};
    s.cells.reels[4] = {4, 0, 4};
    const SpinChoices ch = s.draw();
    EXPECT_TRUE(ch.forced);
    EXPECT_FALSE(ch.CAEHUECO);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(s.cells.reels[r], (std::array<int, 3>{BLANK, 5, BLANK}));
    EXPECT_EQ(s.cells.reels[3], (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(s.cells.reels[4], (std::array<int, 3>{4, 0, 4}));

    // The jackpot machine's one in 99,999 (uniform 1..99,999 equal to 1) forces it as well.
    MachineData j = drumMachine(1, 0, 3, FeatureMode::JACKPOT);
    Spin jackpot(j);
    jackpot.random.scriptInts({99, 1, 999, 0, 2});
    EXPECT_TRUE(jackpot.draw().forcedByJackpot);
    EXPECT_EQ(jackpot.cells.reels[1], (std::array<int, 3>{BLANK, 2, BLANK}));
}

// Forced spins included: a digital strip never shows a gap, a drum shows a symbol in every second row.
TEST(Draw, BuiltInMachinesShowGapsOnlyOnDrums) {
    for (const MachineData& m : builtInMachines()) {
        Spin s(m);
        for (int spin = 0; spin < 20000; ++spin) {
            s.draw();
            for (int r = 0; r < m.N_REELS; ++r) {
                const std::string reel = shape(s.cells, r + 1).substr(size_t(r) * 4);
                if (m.isDigital())
                    ASSERT_EQ(reel, "SSS") << "machine " << m.ID << " reel " << r + 1;
                else
                    ASSERT_TRUE(reel == "S-S" || reel == "-S-")
                        << "machine " << m.ID << " reel " << r + 1 << " " << reel;
            }
        }
    }
}

TEST(Draw, HiddenSymbolsAreSkippedInFreeSpins) {
    MachineData m = drumMachine(1, 0, 3);
    m.TIPO_REEL = ReelKind::DIGITAL;
    m.SYMBOLOS[0].OCULTO_IN_BONUS = true;
    m.SYMBOLOS[0].FRECUENCIA.fill(500);
    computeRATE_FREE(m);
    Spin s(m);
    auto countHidden = [&](int giros) {
        s.st.GIROSFREE = giros;
        int n = 0;
        for (int i = 0; i < 3000; ++i) {
            s.draw();
            for (int r = 0; r < 3; ++r) n += int(std::count(s.cells.reels[r].begin(), s.cells.reels[r].end(), 0));
        }
        return n;
    };
    EXPECT_EQ(countHidden(3), 0);
    EXPECT_GT(countHidden(-1), 0);
}

TEST(Draw, MultiplierReelShowsItsFactorInTheMiddle) {
    std::vector<SYMBOL> list;
    for (int i = 0; i < 8; ++i) {
        SYMBOL s = symbol("S", KIND::NORMAL, {0, 0, 1});
        s.APARECE = {i < 6, i < 6, i < 6, i >= 6, false};
        s.MULTIPLICADOR = i >= 6 ? i - 4 : 0;
        list.push_back(s);
    }
    Spin s(machine(2, 4, 1, FeatureMode::PLAIN, list));
    s.m.HUECO = 0;
    s.random.scriptInts({99, 999, 0, 2, 0, 0, 0, 15}); // no blank mode; one cell per reel; b = 15 on reel 4
    s.draw();
    EXPECT_EQ(s.cells.reels[3], (std::array<int, 3>{BLANK, 7, BLANK}));
    for (int i = 0; i < 500; ++i) {
        s.draw();
        EXPECT_TRUE(s.cells.reels[3][1] == 6 || s.cells.reels[3][1] == 7);
        EXPECT_EQ(s.cells.reels[3][0], BLANK);
    }
}

TEST(Draw, IncognitaLadderSteersReelThreesMiddle) {
    struct Case {
        int giros, step;
        std::initializer_list<int> reel3; // middle draw, then the ladder's roll and redraw when asked
        int middle, stepAfter;
    } cases[] = {
        {1, 3, {0}, 7, 0},        // last free spin: the end symbol, ladder back to 0
        {2, 0, {0}, 6, 0},        // step 0: always the ladder symbol
        {3, 1, {0, 1}, 6, 1},     // roll 1 of 1..2
        {3, 1, {0, 2, 15}, 1, 1}, // roll 2: drawn again
        {4, 2, {0, 25}, 2, 2},    // four or more left: drawn again
        {5, 5, {65}, 0, 5},       // top of the ladder: never the ladder symbol
        {2, 5, {65}, 0, 5},
    };
    for (const Case& c : cases) {
        Spin s(drumMachine(1, 0, 8, FeatureMode::INCOGNITA));
        s.st.GIROSFREE = c.giros;
        s.st.MULTIPLICADOR_INCO = c.step;
        std::vector<int> script{99, 999, 0, 2, 0, 0};
        script.insert(script.end(), c.reel3.begin(), c.reel3.end());
        for (int v : script) s.random.scriptInts({v});
        s.draw();
        EXPECT_EQ(s.cells.reels[2][1], c.middle) << "giros " << c.giros << " step " << c.step;
        EXPECT_EQ(s.st.MULTIPLICADOR_INCO, c.stepAfter);
        EXPECT_EQ(s.cells.reels[2][0], BLANK) << "a drum shows the middle with gaps around it";
        EXPECT_FALSE(s.random.hasScripted()) << "giros " << c.giros << " step " << c.step;
    }
}

TEST(Draw, HeldAndRespunReelsKeepTheirCells) {
    Spin held(drumMachine(1, 0, 3, FeatureMode::MANTENER));
    held.cells.reels[1] = {1, 2, 1};
    held.st.GIROSFREE = 3;
    const SpinChoices ch = held.draw();
    EXPECT_FALSE(ch.drawnReels[1]);
    EXPECT_EQ(held.cells.reels[1], (std::array<int, 3>{1, 2, 1}));
    held.st.GIROSFREE = -1;
    EXPECT_TRUE(held.draw().drawnReels[1]) << "outside free spins reel 2 turns";

    MachineData m = drumMachine(1, 0, 3, FeatureMode::RESPIN);
    m.BONUS_PORCENTAJE = 100; // a pending respin is not forced
    Spin respin(m);
    respin.st.RESPIN_BOOL = true;
    respin.st.RESPIN = {false, true, false};
    const SpinChoices r = respin.draw();
    EXPECT_EQ(r.drawnReels, (std::array<bool, 5>{false, true, false, false, false}));
    EXPECT_EQ(respin.cells.reels[0][1], 0) << "reel 1 keeps its rest symbol";
}

} // namespace
} // namespace slots
