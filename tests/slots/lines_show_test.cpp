// The payline objects and the win show, read the way a player sees them: which payline objects, frames and
// lit cells are up at each moment of the show's cycle, and that a second show or a new spin never leaves
// the first one's lights behind.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "slots/CREATE_LINESPAY.h"
#include "tests/slots/slot_fixtures.h"
#include "tests/slots/slot_parts_world.h"

namespace {

using slots::BLANK;
using slots::KIND;
using slots::test::FakeSlot;
using slots::test::PartsWorld;
using LitFocus = FakeSlot::LitFocus;

// Symbols 0..3 normal, 4 wild, 5 free-spin wild; silhouette 20 + id so it never reads as an id.
slots::MachineData lightMachine(int reels) {
    using slots::test::symbol;
    std::vector<slots::SYMBOL> symbols;
    for (int i = 0; i < 6; ++i) {
        const KIND kind = i == 4 ? KIND::WILD : i == 5 ? KIND::FREESPIN_WILD : KIND::NORMAL;
        symbols.push_back(symbol("S" + std::to_string(i), kind, {0, 0, 5}));
        // Symbol 1 gets 21, symbol 4 gets 24, so a lit cell that carried the id in place of the
        // silhouette would fail the comparison.
        symbols.back().SILUETA = 20 + i;
    }
    return slots::test::machine(1, reels, 1, slots::FeatureMode::PLAIN, std::move(symbols));
}

// Copies the first lit.count entries into a vector, so that a whole set of lit cells can be
// compared with ==. The comparison is by order too: cells are expected from the leftmost reel on.
std::vector<LitFocus> focos(const slots::LitCells& lit) {
    std::vector<LitFocus> out;
    for (int k = 0; k < lit.count; ++k) out.push_back({lit.cell[k].reel, lit.cell[k].row, lit.cell[k].silueta});
    return out;
}

TEST(LINESPAY_CELLS, ThreeAndFourReelLinesLightTheCellsThatCount) {
    // One row digit per reel, so this is the middle row on all three reels. The same line serves
    // the four-reel case, whose last reel is expected lit with a silhouette of its own and has no
    // entry in the row column.
    const slots::LineRows middle = slots::decodeLine("1-1-1");
    const struct {
        int reels;
        std::array<int, 3> row; // middle row of reels 1 to 3
        // On these machines the run is the id of the winning symbol, not a length. Run 1 over 1 2
        // 1 lights reels 1 and 3 and skips the 2, while EVERY_CELL lights each cell that is not
        // blank.
        int run;
        std::vector<LitFocus> lit;
    } cases[] = {
        {3, {1, BLANK, 1}, 1, {{0, 1, 21}, {2, 1, 21}}},         // a blank on reel 2 lights reels 1 and 3
        {3, {1, 2, 1}, 1, {{0, 1, 21}, {2, 1, 21}}},             // only the run's symbol
        {3, {1, 4, 1}, 1, {{0, 1, 21}, {1, 1, 24}, {2, 1, 21}}}, // a wild counts
        {3, {5, 1, 1}, 1, {{0, 1, 25}, {1, 1, 21}, {2, 1, 21}}}, // so does a free-spin wild
        {3, {1, 2, 3}, slots::EVERY_CELL, {{0, 1, 21}, {1, 1, 22}, {2, 1, 23}}},
        {3, {BLANK, 17, 3}, slots::EVERY_CELL, {{2, 1, 23}}}, // an id the machine lacks is a blank
        {4, {1, 1, 1}, 1, {{0, 1, 21}, {1, 1, 21}, {2, 1, 21}, {3, 1, slots::FOURTH_REEL_SILUETA}}},
    };
    for (const auto& c : cases) {
        const slots::MachineData m = lightMachine(c.reels);
        const slots::Cells cells = slots::test::middleRow(c.row[0], c.row[1], c.row[2]);
        EXPECT_EQ(focos(slots::lineCells(m, cells, middle, c.run)), c.lit)
            << c.reels << " reels, " << c.row[0] << " " << c.row[1] << " " << c.row[2] << " run " << c.run;
    }
}

// Flags go reel by reel, three rows to a reel, so flag i stands for reel i / 3 and row i % 3. The
// wild on the second reel's middle row is 1*3 + 1 = flag 4, and symbol 2 at the bottom of the
// third reel is 2*3 + 2 = flag 8.
TEST(LINESPAY_CELLS, WaysFlagsMarkTheSymbolAndWildsUpToTheReach) {
    const slots::MachineData m = lightMachine(5);
    // Top row first: symbol 2 on reel 1 top, a wild on reel 2 middle, 2 on reel 3 bottom and again on reel 4.
    const slots::Cells cells = slots::test::grid({{2, 0, 0, 0, 0}, {0, 4, 0, 0, 0}, {0, 0, 2, 2, 0}});
    EXPECT_EQ(slots::waysCellFlags(m, cells, 2, 3), "1_0_0_0_1_0_0_0_1_0_0_0_0_0_0");
    // A reach of 4 takes in the fourth reel as well, which adds flag 3*3 + 2 = 11. With a reach of
    // 3 the same symbol stays unmarked.
    EXPECT_EQ(slots::waysCellFlags(m, cells, 2, 4), "1_0_0_0_1_0_0_0_1_0_0_1_0_0_0");
    EXPECT_EQ(focos(slots::waysCells("1_0_0_0_1_0_0_0_1_0_0_0_0_0_0")),
              (std::vector<LitFocus>{{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}));
    // The five fields are 1, x, 1, empty and 1. Fields 0, 2 and 4 light, and field 4 is reel 1,
    // row 1 counting from zero.
    EXPECT_EQ(focos(slots::waysCells("1_x_1__1")), (std::vector<LitFocus>{{0, 0, 0}, {0, 2, 0}, {1, 1, 0}}))
        << "only \"1\" lights; an empty flag still takes its place";
    EXPECT_EQ(focos(slots::waysCells("")).size(), 0u);
}

TEST(CREATE_LINESPAY, LoadBuildsOneHiddenLineObjectPerPayline) {
    eng::log::Capture quiet;
    const struct {
        int machine;
        int objects;
        size_t points; // 7 across five reels, 5 across three, the template's 2 otherwise
        float z;
    } cases[] = {
        {5, 20, 7, 3}, {8, 5, 5, -3}, {11, 3, 5, -3}, {2, 1, 2, -3}, {9, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // A new world for each machine, so no line objects carry over from the case before.
        PartsWorld w;
        DATA& data = w.load(c.machine);
        w.lines->CREATELINES(data.N_LINES, w.reels);
        const std::string where = "machine " + std::to_string(c.machine);
        // Stops here on a wrong count, because the loop below indexes GO_LINE and LINE up to
        // c.objects.
        ASSERT_EQ(int(w.lines->GO_LINE.size()), c.objects) << where;
        for (int n = 1; n <= c.objects; ++n) {
            const eng::Object& o = *w.lines->GO_LINE[size_t(n - 1)];
            const eng::LineRenderer& line = *w.lines->LINE[size_t(n - 1)];
            EXPECT_EQ(o.name(), "LINE" + std::to_string(n)) << where;
            EXPECT_FALSE(o.activeSelf()) << where;
            EXPECT_EQ(o.parent(), &w.lines->object()) << where;
            EXPECT_EQ(o.transform.position, w.lines->V_LINES[size_t(n - 1)]) << where;
            EXPECT_FLOAT_EQ(o.transform.position.z, c.z) << where;
            EXPECT_EQ(line.startColor, w.lines->colors[size_t(n - 1)]) << where;
            ASSERT_EQ(line.points.size(), c.points) << where << " line " << n;
            // Two points means the line still has the template's shape, so there is no path over
            // the reels to check.
            if (c.points == 2) continue;
            const std::string code = w.lines->LINES_CODE[size_t(n)];
            const eng::Vec3 first = w.reels.front()->MARCALINEA(code.substr(0, 1));
            const eng::Vec3 last = w.reels.back()->MARCALINEA(code.substr(code.size() - 1));
            // The path has one point per reel plus one at each end, 2 units outside the outer
            // reels. Five reels give 7 points and three give 5, so point 0 is the left end and
            // point 1 the first reel.
            EXPECT_EQ(line.points[1], first) << where;
            EXPECT_FLOAT_EQ(line.points[0].x, first.x - 2) << where;
            EXPECT_FLOAT_EQ(line.points[c.points - 1].x, last.x + 2) << where;
        }
    }
}

TEST(CREATE_LINESPAY, LoadingAnotherMachineReplacesTheLines) {
    eng::log::Capture quiet;
    PartsWorld w;
    w.lines->CREATELINES(w.load(5).N_LINES, w.reels);
    // A handle tests false once its object is destroyed, which lets the test ask about the old
    // line after GO_LINE has been refilled.
    eng::Handle<eng::Object> old = w.lines->GO_LINE.front();
    w.tw.world.destroy(w.tw.world.find("DATA_MACHINE"));
    w.tw.frames(1);
    w.lines->CREATELINES(w.load(9).N_LINES, w.reels);
    EXPECT_TRUE(w.lines->GO_LINE.empty());
    // The list is empty as soon as CREATELINES returns; the old object is looked at only after a
    // further frame.
    w.tw.frames(1);
    EXPECT_FALSE(old) << "the previous set is destroyed";
    w.lines->OCULTARLINES(243); // closing works on the empty set
    EXPECT_TRUE(w.lines->CERRAR_VISIONADO);
}

// Machine 5: five strips, twenty lines. Line 3 is the bottom row; line 7 is "2-2-1-0-0".
class FiveReelShow : public ::testing::Test {
protected:
    void SetUp() override { w.lines->CREATELINES(w.load(5).N_LINES, w.reels); }
    // Starts a show of the given lines, each with the same credit; all other lines keep a credit
    // of 0. On five reels the run is the index of the last reel counted from 0, so run 4 frames
    // five reels and run 2 frames three.
    eng::RoutineHandle show(std::vector<std::pair<int, int>> linesAndRuns) {
        slots::LineCredits credits{};
        slots::LineRuns runs{};
        for (auto [n, run] : linesAndRuns) credits[size_t(n)] = 2.5f, runs[size_t(n)] = run;
        return w.lines->MOSTRARLINES(credits, w.reels, runs);
    }
    // Which of the payline objects 3, 7 and 12 are up.
    std::string up() {
        std::string out;
        for (int n : {3, 7, 12}) {
            if (!w.lineUp(n)) continue;
            // Two lines up together would read "3 7 ", so a match with "3 " also proves that 7 and
            // 12 are down.
            out += std::to_string(n) + " ";
        }
        return out;
    }
    int framesLit() {
        int lit = 0;
        for (int r = 0; r < 5; ++r)
            for (int row = 0; row < 3; ++row) lit += w.lightOn(r, row);
        return lit;
    }
    // Declared before w, so it is built first and destroyed last, and covers the world's setup and
    // teardown too.
    eng::log::Capture quiet;
    PartsWorld w;
};

TEST_F(FiveReelShow, WinningLinesTakeTurnsAndTheCycleStartsAgain) {
    show({{3, 4}, {7, 2}});
    EXPECT_EQ(up(), "3 ");
    for (int r = 0; r < 5; ++r) EXPECT_TRUE(w.lightOn(r, 2)) << "line 3's frames on every reel of its run";
    // Line n is drawn in colors[n - 1], here on the shared frame material and on the light of the
    // cell alike.
    EXPECT_EQ(w.lines->MATERIAL_CUADRADO.color(), w.lines->colors[2]);
    EXPECT_EQ(w.reels[0]->SYMBOL_LUZ_SR[2]->color, w.lines->colors[2]);
    const struct {
        double at;
        std::string up;
        int frames;
    } timeline[] = {
        {1.4, "3 ", 5},                 // held 1.5 s
        {1.6, "7 ", 3},                 // reels 1 to 3 of run 2
        {2.9, "7 ", 3}, {3.2, "3 ", 5}, // and round again
        {4.6, "7 ", 3},
    };
    double now = 0;
    for (const auto& t : timeline) {
        // The table holds times since the start of the show, so only the difference is advanced.
        // Samples lie just before or after the changes at 1.5, 3.0 and 4.5 seconds.
        w.tw.advance(t.at - now, 0.01);
        now = t.at;
        EXPECT_EQ(up(), t.up) << "at " << t.at;
        EXPECT_EQ(framesLit(), t.frames) << "at " << t.at;
    }
    EXPECT_TRUE(w.lightOn(0, 2) && w.lightOn(1, 2) && w.lightOn(2, 1)) << "line 7 runs 2-2-1";
    EXPECT_EQ(w.lines->MATERIAL_CUADRADO.color(), w.lines->colors[6]);
}

TEST_F(FiveReelShow, ASingleLineStaysUpThroughEveryCycle) {
    show({{7, 4}});
    // 40 steps of 0.1 s make 4 seconds, past the changes at 1.5 and 3.0. Checking at each step
    // would catch a line that goes dark between cycles.
    for (int step = 0; step < 40; ++step) {
        w.tw.advance(0.1, 0.01);
        ASSERT_EQ(up(), "7 ") << "at " << (step + 1) * 0.1;
        ASSERT_EQ(framesLit(), 5);
    }
}

TEST_F(FiveReelShow, ASecondShowEndsTheFirstAndTakesItsLinesDown) {
    const eng::RoutineHandle first = show({{3, 4}, {7, 2}});
    w.tw.advance(0.7, 0.01);
    const eng::RoutineHandle second = show({{12, 4}});
    EXPECT_TRUE(first.done());
    EXPECT_FALSE(second.done());
    EXPECT_EQ(up(), "12 ");
    EXPECT_EQ(framesLit(), 5) << "line 12's frames only";
    // Five more seconds cover several moments at which the first show would have changed lines,
    // had it still been running.
    for (int step = 0; step < 50; ++step) {
        w.tw.advance(0.1, 0.01);
        ASSERT_EQ(up(), "12 ") << "the first show never comes back, at " << 0.7 + (step + 1) * 0.1;
    }
}

TEST_F(FiveReelShow, ANewSpinClosesTheShowAtOnce) {
    const eng::RoutineHandle running = show({{3, 4}, {7, 2}});
    w.tw.advance(0.7, 0.01); // line 3 up, framed on all five reels
    // No frame is run between this call and the checks, so the lines, frames and tiles must be
    // down when it returns.
    w.lines->OCULTARLINES(20);
    EXPECT_TRUE(running.done());
    EXPECT_EQ(up(), "");
    EXPECT_EQ(framesLit(), 0);
    for (const auto& tile : w.reels[3]->SYMBOL) EXPECT_FLOAT_EQ(tile->transform.position.z, 1) << "tiles back behind";
    w.tw.advance(3.0, 0.01);
    EXPECT_EQ(up(), "");
}

TEST(CREATE_LINESPAY, ThreeReelShowLightsCellsThroughTheController) {
    eng::log::Capture quiet;
    PartsWorld w;
    w.lines->CREATELINES(w.load(11).N_LINES, w.reels);
    // Machine 11, lines 1 (middle) and 2 (top): 1 1 1 in the middle row, 2 blank 2 on top.
    w.slot->cells = slots::test::grid({{2, BLANK, 2}, {1, 1, 1}, {0, 0, 0}});
    slots::LineCredits credits{};
    slots::LineRuns runs{};
    credits[1] = 10, runs[1] = 1;
    credits[2] = 2, runs[2] = 2;
    w.lines->MOSTRARLINES(credits, w.reels, runs);
    EXPECT_EQ(w.slot->focos, (std::vector<LitFocus>{{0, 1, 1}, {1, 1, 1}, {2, 1, 1}}));
    w.reels[0]->SYMBOL_LUZ[1]->setActive(true); // as the controller's light does
    w.slot->focos.clear();
    w.tw.advance(1.6, 0.01);
    EXPECT_FALSE(w.lightOn(0, 1)) << "line 1 taken down";
    EXPECT_EQ(w.slot->focos, (std::vector<LitFocus>{{0, 0, 2}, {2, 0, 2}})) << "the blank on reel 2 is not lit";
    EXPECT_TRUE(w.lines->GO_LINE[0] && !w.lines->GO_LINE[0]->activeSelf()) << "three-reel lines light cells only";
}

TEST(CREATE_LINESPAY, WaysShowFramesEachWinningSymbolInTurn) {
    eng::log::Capture quiet;
    PartsWorld w;
    w.lines->CREATELINES(w.load(9).N_LINES, w.reels);
    slots::SymbolWins wins{};
    slots::SymbolCells cells{};
    // Both arrays are indexed by symbol id. The flags are reel 0 top, reel 1 middle and reel 2
    // bottom, which are the three lights checked after the call.
    wins[2] = 1, cells[2] = "1_0_0_0_1_0_0_0_1_0_0_0_0_0_0";
    wins[6] = 1, cells[6] = "0_1_0_0_1_0_0_1_0_0_1_0_1_0_0";
    w.lines->MOSTRARLINES243(wins, w.reels, cells);
    EXPECT_TRUE(w.lightOn(0, 0) && w.lightOn(1, 1) && w.lightOn(2, 2));
    EXPECT_FALSE(w.lightOn(3, 1));
    // In a ways show the colour is picked by symbol id with no offset, so symbol 2 uses colors[2],
    // the same entry as payline 3.
    EXPECT_EQ(w.lines->MATERIAL_CUADRADO.color(), w.lines->colors[2]);
    w.tw.advance(1.6, 0.01);
    // The top of the first reel is in symbol 2's set only. The middle of the second reel is in
    // both, so it would prove nothing about the change.
    EXPECT_FALSE(w.lightOn(0, 0)) << "symbol 2's frames down";
    EXPECT_TRUE(w.lightOn(0, 1) && w.lightOn(1, 1) && w.lightOn(2, 1) && w.lightOn(3, 1) && w.lightOn(4, 0));
    EXPECT_EQ(w.lines->MATERIAL_CUADRADO.color(), w.lines->colors[6]);
}

} // namespace
