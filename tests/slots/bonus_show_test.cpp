// What the bonus boards show besides their rules, on the virtual clock at 0.01 s a frame: the doors not chosen
// at half opacity, the sword coming to the swaying head and bleeding it the moment it falls, and the hydra
// growing in with its heads without drawing from the game's random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "slots/bonus_10.h"
#include "slots/bonus_hydra_parts.h"
#include "tests/slots/slot_parts_world.h"

namespace {

using slots::test::PartsWorld;

// One machine's board in its own world. The board pointer is borrowed from that world, so it must
// not be used after the Board is gone.
struct Board {
    PartsWorld w;
    bonus_10* board = nullptr;
    explicit Board(int machine) { board = w.load(machine).CS_BONUS_10->get<bonus_10>(); }

    // Frames until `done`, at most `seconds`; false when it never came.
    bool runUntil(const std::function<bool()>& done, double seconds = 30) {
        // At 0.01 s a frame, 30 seconds are 3000 frames. The condition is tested before each
        // frame, so one that already holds costs no time, and once more after the last frame.
        for (int f = 0; f < int(seconds * 100); ++f) {
            if (done()) return true;
            w.tw.frames(1);
        }
        return done();
    }
    // Calls the board's TAP directly, with no frame passing in between. The name must exist in the
    // world, because the found object is dereferenced.
    void tap(const char* name) { board->TAP(*w.tw.world.findAny(name)); }
    // Machine 13's game up to its hydra stage, through door 1.
    void toTheHeads() {
        // ASSERT_TRUE returns from the enclosing function, which therefore has to be void. A
        // failure here ends this helper, not the test that called it.
        board->EMPEZAR_12(100);
        ASSERT_TRUE(runUntil([&] { return board->waitsForDoor(); }));
        tap("PUERTA_1");
        ASSERT_TRUE(runUntil([&] { return board->waitsForStrike(); }));
    }
};

TEST(BoardShow, TheDoorsNotChosenShowTheirPrizesAtHalfOpacityUntilCleared) {
    const struct {
        int machine;
        const char* door;
        int doors;
    } cases[] = {{11, "PUERTA_3", 5}, {13, "PUERTA_2", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE("machine " + std::to_string(c.machine));
        eng::log::Capture quiet;
        Board b(c.machine);
        bonus_10& board = *b.board;
        // Each variant has its own start: machine 11 uses EMPEZAR_11, while machine 13 carries
        // variant 12 and uses EMPEZAR_12.
        c.machine == 11 ? board.EMPEZAR_11(100) : board.EMPEZAR_12(100);
        ASSERT_TRUE(b.runUntil([&] { return board.waitsForDoor(); }));
        b.tap(c.door);
        // Character 7 is the digit after "PUERTA_", turned into an index from 0: "PUERTA_3" gives
        // 2.
        const int chosen = c.door[7] - '1';
        auto othersAt = [&](float alpha) {
            for (int d = 0; d < c.doors; ++d) {
                const eng::TextBox& text = *board.TX_PUERTAS[size_t(d)];
                // A door with the right opacity but no text yet also counts as not ready, so the
                // wait ends only when the prizes can be read. Comparing floats exactly works here
                // because 0.5 has an exact binary form.
                if (d != chosen && (text.color.a != alpha || text.text.empty())) return false;
            }
            return true;
        };
        ASSERT_TRUE(b.runUntil([&] { return othersAt(0.5f); }, 5)) << "the other doors' prizes at half opacity";
        EXPECT_EQ(board.TX_PUERTAS[size_t(chosen)]->color.a, 1) << "the chosen door's in full";
        // One door that was not chosen stands for the clearing: the next one, wrapping round. For
        // machine 11 that is (2 + 1) % 5 = 3, the fourth door.
        ASSERT_TRUE(b.runUntil([&] { return board.TX_PUERTAS[size_t((chosen + 1) % c.doors)]->text.empty(); }, 5));
        for (const auto& text : board.TX_PUERTAS) {
            EXPECT_EQ(text->color.a, 1) << "back to full opacity";
            EXPECT_EQ(text->text, "");
        }
    }
}

TEST(BoardShow, TheSwordComesToTheSwayingHeadAndBleedsItTheMomentItFalls) {
    eng::log::Capture quiet;
    Board b(13);
    bonus_10& board = *b.board;
    b.toTheHeads();
    b.w.tw.frames(150); // grown in, and swaying
    // Looks for a head that hides credits, so the blow tested is a paying one and not the empty
    // head's.
    const auto paid =
        std::find_if(board.bonus_premio.begin(), board.bonus_premio.end(), [](int64_t c) { return c > 0; });
    const int head = int(paid - board.bonus_premio.begin());
    eng::Object& struck = *board.heads[size_t(head)];
    board.TAP(struck);
    ASSERT_TRUE(board.GO_ESPADA->activeSelf());
    // No frame has run since the tap, so sword and head are compared at the same moment of the
    // sway. World positions are needed because the two may hang under different parents.
    EXPECT_LT(eng::length(board.GO_TODO_ESPADA->worldPosition() - struck.worldPosition()), 1e-4f)
        << "the sword comes to the head where the body has swayed it";
    float rotation = board.GO_ESPADA->transform.rotation.z;
    EXPECT_EQ(rotation, -172);
    int steps = 0;
    bool bled = false;
    while (board.GO_ESPADA->activeSelf()) {
        b.w.tw.frames(1);
        ++steps;
        ASSERT_LE(steps, 40) << "the swing never ended";
        // The swing turns from -172 degrees up to 0, and t is the part already covered: -172 gives
        // 0 and -86 gives 0.5.
        const float now = board.GO_ESPADA->transform.rotation.z, t = (now + 172) / 172;
        EXPECT_GE(now, rotation) << "step " << steps;
        rotation = now;
        if (!bled && !struck.activeSelf()) {
            bled = true;
            // With steps of 0.03, t is 0.48 after 16 steps and 0.51 after 17, the first value
            // beyond half. The blood must be out in that same frame. The 34th step brings t to
            // 1.02, after 0.99 on the 33rd.
            EXPECT_NEAR(t, 0.51f, 1e-3) << "the head falls the first time the swing passes half way";
            EXPECT_EQ(board.SANGRE->emitted, 20);
        }
        if (!bled) {
            EXPECT_EQ(board.SANGRE->emitted, 0) << "no blood before the blow, step " << steps;
        }
    }
    EXPECT_TRUE(bled);
    EXPECT_EQ(steps, 34) << "t passes 1 on its 34th step of 0.03";
}

TEST(BoardShow, TheHydraGrowsInWithItsHeadsAndLeavesTheGamesDrawsAlone) {
    eng::log::Capture quiet;
    Board b(13);
    bonus_10& board = *b.board;
    b.toTheHeads();
    const eng::Object& head = *board.heads[3];
    const CUERPO_HYDRA& body = *head.parent()->get<CUERPO_HYDRA>();
    // The head's scale within the hydra stage: the body's.
    auto grown = [&] { return head.worldScale().x / head.parent()->parent()->worldScale().x; };
    EXPECT_LT(grown(), 0.5f) << "the heads come up small with the body";
    // Draws from a copy of the world's source, so looking at the next number does not use it up.
    // The same look after the show gives the same number only if nothing was drawn in between.
    const uint32_t gameDraw = eng::Random(b.w.tw.world.random()).next32();
    std::vector<std::string> seen;
    for (int f = 0; f < 300; ++f) {
        b.w.tw.frames(1);
        const std::string& frame = head.get<eng::SpriteRenderer>()->sprite;
        ASSERT_NE(std::find(body.CABEZA.begin(), body.CABEZA.end(), frame), body.CABEZA.end()) << frame;
        // Only changes are recorded, so a picture held over many frames counts once. Three seconds
        // at one change every 0.15 s allow about 20, well above the 10 asked for.
        if (seen.empty() || seen.back() != frame) seen.push_back(frame);
    }
    EXPECT_NEAR(grown(), 1, 1e-5f) << "grown in";
    EXPECT_GE(seen.size(), 10u) << "a frame every 0.15 s";
    EXPECT_EQ(eng::Random(b.w.tw.world.random()).next32(), gameDraw) << "the show drew from the game's source";
}

} // namespace
