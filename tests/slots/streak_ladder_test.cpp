// The win-streak ladder of machine 15: the rungs a run of scripted spins lights, the tones on the way up and
// the loss; one move at a time with the latest request played; a move waits for the marker's shown half.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/SONIDO.h"
#include "slots/bonus_10.h"
#include "tests/slots/mecanic_world.h"

namespace {

using mecanic::SlotWorld;

constexpr int RUNG_TONE = 76, LOST = 77;

struct Ladder {
    SlotWorld& w;
    bonus_10& board;
    size_t seen = 0; // pool plays already looked at

    explicit Ladder(SlotWorld& world) : w(world), board(*world.slot().DATOS_MAQ->CS_BONUS_10->get<bonus_10>()) {}

    int lit() const {
        int n = 0;
        for (int k = 1; k <= 5; ++k) n += board.billetes_GO[size_t(k)]->activeSelf();
        return n;
    }
    // Markers shown; the one of the rung reached counts as shown in its blink's hidden half.
    std::vector<int> markers() const {
        std::vector<int> out;
        for (int k = 0; k <= 5; ++k)
            if (board.botones_GO[size_t(k)]->activeSelf() || (k == board.TIRADA && board.CAMBIANDO)) out.push_back(k);
        return out;
    }
    // Rates of the rung tones and the count of loss sounds since the last call.
    std::vector<float> tones(int* losses = nullptr) {
        const SONIDO& sound = *w.tw.world.findComponent<SONIDO>("SONIDO");
        const std::vector<eng::Call> plays = w.tw.sound.calls().named("play");
        std::vector<float> rates;
        if (losses) *losses = 0;
        for (size_t i = seen; i < plays.size(); ++i) {
            if (plays[i].args[0] == std::to_string(sound.FileID_SONIDOS[RUNG_TONE]))
                rates.push_back(std::stof(plays[i].args[3]));
            if (losses && plays[i].args[0] == std::to_string(sound.FileID_SONIDOS[LOST])) ++*losses;
        }
        seen = plays.size();
        return rates;
    }
};

std::vector<float> climb(int rungs) {
    std::vector<float> rates;
    for (int k = 1; k <= rungs; ++k) rates.push_back(0.9f + 0.1f * float(k));
    return rates;
}

void expectRates(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << "tone " << i;
}

TEST(StreakLadder, ClimbsWithTheStreakOfScriptedSpins) {
    SlotWorld w;
    w.store().setLong("BALANCE", 1'000'000'000);
    w.store().setInt("DENOM", 5);
    w.load(15);
    Ladder ladder(w);
    const slots::Cells win = mecanic::middle(1, 1, 1), lose = mecanic::middle(0, 1, 2);
    const struct {
        bool won;
        int rung;
        bool lost; // the loss sounds
    } spins[] = {
        {false, 0, false},                                                       // a loss at rung 0 is silent
        {true, 1, false},  {true, 2, false}, {true, 3, false}, {false, 0, true}, // lost from rung 3
        {true, 1, false},  {true, 2, false}, {true, 3, false}, {true, 4, false},
        {true, 5, false},  {true, 5, false}, {true, 5, false}, // a streak of 7 shows five rungs
        {false, 0, true},
    };
    std::vector<slots::Cells> script;
    for (const auto& s : spins) script.push_back(s.won ? win : lose);
    w.script(script, lose);
    ladder.tones();
    for (size_t i = 0; i < std::size(spins); ++i) {
        SCOPED_TRACE("spin " + std::to_string(i + 1));
        w.spinAndSettle();
        w.tw.advance(1); // the ladder's move ends
        int losses = 0;
        const std::vector<float> rates = ladder.tones(&losses);
        EXPECT_EQ(ladder.board.TIRADA, spins[i].rung);
        EXPECT_EQ(ladder.lit(), spins[i].rung);
        EXPECT_EQ(ladder.markers(), std::vector<int>{spins[i].rung}) << "only the marker of the rung reached";
        EXPECT_EQ(losses, spins[i].lost ? 1 : 0);
        expectRates(rates, climb(spins[i].rung));
    }
}

// Requests made while the ladder climbs are not played beside it: the climb ends, then only the latest
// request is played. Overlapping moves would leave rungs lit above the rung reached.
TEST(StreakLadder, OneMoveAtATimeAndTheLatestRequestWins) {
    SlotWorld w;
    w.load(15);
    Ladder ladder(w);
    ladder.tones();
    ladder.board.MOSTRAR15(5);
    w.tw.advance(0.3); // climbing
    ASSERT_TRUE(ladder.board.STOP);
    ladder.board.MOSTRAR15(2);
    ladder.board.MOSTRAR15(0);
    w.tw.advance(2);
    int losses = 0;
    expectRates(ladder.tones(&losses), climb(5)); // the climb to 5 whole, then no climb to 2
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(ladder.board.TIRADA, 0);
    EXPECT_EQ(ladder.lit(), 0);
    EXPECT_EQ(ladder.markers(), std::vector<int>{0});
    EXPECT_FALSE(ladder.board.STOP) << "the marker blinks again";

    ladder.board.MOSTRAR15(3);
    w.tw.advance(1);
    EXPECT_EQ(ladder.board.TIRADA, 3) << "a later request is played as usual";
    EXPECT_EQ(ladder.lit(), 3);
}

TEST(StreakLadder, AMoveWaitsForTheMarkerToShow) {
    SlotWorld w;
    w.load(15);
    Ladder ladder(w);
    ASSERT_TRUE(w.runUntil([&] { return ladder.board.CAMBIANDO; }, 1)) << "the marker blinks";
    ladder.board.MOSTRAR15(2);
    while (ladder.board.CAMBIANDO) {
        EXPECT_FALSE(ladder.board.STOP);
        EXPECT_EQ(ladder.board.TIRADA, 0);
        w.tw.frames(1);
    }
    EXPECT_TRUE(w.runUntil([&] { return ladder.board.STOP; }, 0.2)) << "the move starts once the marker shows";
    w.tw.advance(1);
    EXPECT_EQ(ladder.board.TIRADA, 2);
    EXPECT_EQ(ladder.lit(), 2);
}

} // namespace
