// The rule tables of the three board games (the offer game of machine 10, the door ladder of machine 11, the
// doors and hydra of machine 13) and each game's exact expected pay in credits, which the simulator credits
// for a bonus start instead of playing the board.
//
// Ways of choosing: on the door ladder and in the hydra game every door and head hides a uniformly dealt
// prize, so every way of choosing has the same expected pay; the offer game is taken at its best: an offer
// is taken when it is at least the expected pay of trying again.
#pragma once
#include <array>
#include <string_view>

#include "slots/bills.h"
#include "slots/machine_data.h"

namespace slots {

// Offer game: the game's own bill table OFFER_BILLS (bills.h) and its OFFER_DRAWS draws.

// Door ladder: five doors per level, in credits; 0 ends the game; the last level ends the ladder.
inline constexpr std::array<std::string_view, 7> LADDER_LEVELS{"11223", "12233", "22350", "34600",
                                                               "46000", "80000", "00000"};

// Hydra: strikes behind the three doors; credits of the fourteen heads, 0 = two more strikes.
inline constexpr std::array<int, 3> HYDRA_DOORS{3, 4, 5};
inline constexpr std::array<int, 14> HYDRA_HEADS{10, 8, 6, 6, 4, 4, 4, 3, 3, 3, 2, 2, 0, 0};

double offerGameDrawMean(); // expected credits of one draw of bills
double offerGameValue();    // expected pay of the offer game played at its best
double doorLadderValue();   // expected pay of the door ladder
double hydraValue();        // expected pay of the doors and hydra game

// Expected pay of the game of a board; 0 for a board without a game.
double bonusGameValue(BoardKind board);

} // namespace slots
