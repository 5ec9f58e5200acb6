// The board games' expected pays, checked against many seeded plays of the games the boards play.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/random.h"
#include "slots/bonus_games.h"
#include "slots/bonus_value.h"

namespace slots {
namespace {

// The board's own rules played with one way of choosing: doors and heads in board order (every door and head
// hides a uniformly dealt prize, so the way of choosing does not change the expected pay).
int ladderGame(eng::Random& r) {
    DoorLadder game;
    game.deal(r);
    while (!game.GAMEOVER) game.open(1, r);
    return game.CREDITOS;
}

int hydraGame(eng::Random& r) {
    HydraGame game;
    game.start(r);
    game.chooseDoor(1);
    for (int h = 0; !game.over(); ++h) EXPECT_TRUE(game.strike(h));
    return game.CREDITOS;
}

int drawCredits(eng::Random& r) {
    OfferGame game;
    game.next(OFFER_BILLS, r);
    return int(game.draw.credits);
}

TEST(BonusValue, ExactValuesMatchPlaysOfTheRules) {
    eng::Random r(11);
    const int games = 200000;
    double draws = 0, hydra = 0, ladder = 0;
    int hydraMin = 1000, hydraMax = 0;
    for (int i = 0; i < games; ++i) {
        const int bills = drawCredits(r);
        ASSERT_TRUE(bills >= 4 && bills <= 245);
        draws += bills;
        const int h = hydraGame(r);
        hydraMin = std::min(hydraMin, h);
        hydraMax = std::max(hydraMax, h);
        hydra += h;
        ladder += ladderGame(r);
    }
    EXPECT_NEAR(draws / games, offerGameDrawMean(), 0.3);
    EXPECT_NEAR(hydra / games, hydraValue(), 0.05);
    EXPECT_NEAR(ladder / games, doorLadderValue(), 0.05);
    EXPECT_GE(hydraMin, 7);
    EXPECT_LE(hydraMax, 42);
    EXPECT_DOUBLE_EQ(doorLadderValue(), 9.7472);
}

TEST(BonusValue, TakingOffersAtTheirBestBeatsTakingTheFirst) {
    EXPECT_GT(offerGameValue(), offerGameDrawMean());
    auto boardOf = [](int machine) { return builtInMachines()[machine - 1].traits.board; };
    EXPECT_EQ(bonusGameValue(boardOf(10)), offerGameValue());
    EXPECT_EQ(bonusGameValue(boardOf(11)), doorLadderValue());
    EXPECT_EQ(bonusGameValue(boardOf(13)), hydraValue());
    EXPECT_EQ(bonusGameValue(boardOf(5)), 0);
    EXPECT_EQ(bonusGameValue(boardOf(15)), 0) << "the streak ladder is no game";
}

} // namespace
} // namespace slots
