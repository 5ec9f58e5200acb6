// Keno as values: the paytable by hits, the paytable text with one row lit, the prompt texts, and the draws
// of distinct numbers (the quick pick and the twenty balls). A number is an id 1..80; the board prints
// 81 - id on its cell.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Random;
}

namespace games {

inline constexpr int KENO_NUMBERS = 80;
inline constexpr int KENO_PICKS = 10;
inline constexpr int KENO_BALLS = 20;
// Rank of PAYOUT that lights no row.
inline constexpr int NO_ROW = 99;

// Multiplier of the bet by hits 0..10.
inline constexpr std::array<int64_t, KENO_PICKS + 1> PREMIO = {0, 0, 0, 0, 1, 5, 15, 100, 1'000, 10'000, 50'000};

// The paytable rows for 10 down to 4 hits and "3...0 x0", each ending "\n"; the row of `rank` (0..3 the last
// one) in "SCOREBET_AMARILLO"; NO_ROW lights none.
std::string kenoPaytable(int rank);
// "PRESS\nSTART!" with every pick made, else how many are still to pick.
std::string kenoPrompt(int picks);

// `count` distinct ids 1..80 in the order drawn (a repeat is drawn again).
std::vector<int> drawDistinct(eng::Random& random, int count);

} // namespace games
