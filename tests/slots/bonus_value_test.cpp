// The board games' expected pays, checked against plays of their rules with a seeded random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/random.h"
#include "slots/bonus_value.h"

namespace slots {
namespace {

int uniform(eng::Random& r, int a, int b) { return r.range(a, b + 1); }

// One draw of bills as the board makes it.
int drawBills(eng::Random& r) {
    const int b = uniform(r, 1, 100);
    const int count = b <= 35 ? 2 : b <= 82 ? 3 : 4;
    std::array<bool, 10> chosen{};
    int taken = 0, credits = 0;
    for (int pos = 0; taken < count; pos = (pos + 1) % 10) {
        const int bill = BILL_ORDER[pos];
        if (chosen[bill] || uniform(r, 1, 100) >= BILL_INT_RAND[bill]) continue;
        chosen[bill] = true;
        taken += 1;
        credits += BILL_MULTIPLIER[bill];
    }
    return credits;
}

int hydraGame(eng::Random& r) {
    std::array<int, 14> heads = HYDRA_HEADS;
    for (int i = 0; i < 14; ++i) std::swap(heads[i], heads[uniform(r, i, 13)]);
    int strikes = HYDRA_DOORS[uniform(r, 0, 2)], credits = 0;
    for (int h = 0; strikes > 0; ++h) { // striking heads in board order is one way of choosing
        strikes -= 1;
        if (heads[h] == 0) strikes += 2;
        credits += heads[h];
    }
    return credits;
}

int ladderGame(eng::Random& r) {
    int credits = 0;
    for (std::string_view level : LADDER_LEVELS) {
        const int door = uniform(r, 0, 4); // the rotation is drawn; the door chosen does not matter
        const int prize = level[door] - '0';
        if (prize == 0) break;
        credits += prize;
    }
    return credits;
}

TEST(BonusValue, ExactValuesMatchPlaysOfTheRules) {
    eng::Random r(11);
    const int games = 200000;
    double draws = 0, hydra = 0, ladder = 0;
    int hydraMin = 1000, hydraMax = 0;
    for (int i = 0; i < games; ++i) {
        const int bills = drawBills(r);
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
