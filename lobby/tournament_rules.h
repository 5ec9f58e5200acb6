// The tournament panel's rules as values: the player-count brackets and the prize table, the pool, the
// prize of a place and the prize list, which place each of the four ranking rows shows, the texts of a
// rival's name and of the countdowns, and the next-tournament entries the back-end sends as "name%seconds".
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lobby {

inline constexpr int TIER_COLUMNS = 11;
// Percent of the pool one player of a place column gets, by bracket row.
extern const std::array<std::array<float, TIER_COLUMNS>, 9> TIER_T;
// Place labels of the prize list; 0 is "NADA".
extern const std::array<std::string_view, 14> RANGO_PREMIADOS;

// The bracket of a player count: its row of TIER_T, the lines of its prize list and the places it pays.
// Fewer than 0 players count as 0.
struct Bracket {
    int row = 0;
    int lines = 3;
    int paid = 3;
};
Bracket PREMIADOS(int players);
// The pool multiplier of a player count: 1 below 10 doubling per bracket to 512 from 1,000.
int MULTI_TORNEO(int players);
// players x MULTI_TORNEO x multi x 1,000 coins, 64-bit and held at its range; a multiplier of 0 or less
// counts as 1 and fewer than 0 players as none.
int64_t prizePool(int players, int multi);
// Coins a player at `place` wins; 0 for a place the bracket does not pay.
int64_t placePrize(int players, int64_t pool, int place);
// The prize list: a line per paid column, with "SUMANDO" and "SUMANDO2" before the long brackets' tails.
std::string ALLPREMIOS(int players, int64_t pool);
// The pool box: the player count, the places paid and the prize list.
std::string poolText(int players, int64_t pool);

// The row (1 to 4) in which the player's own cell stands for `place` among `players`.
int ownRow(int place, int players);
// The place ranking row `cell` (1 to 4) shows while the own cell stands in row `own`; empty when that place
// is outside 1..players (no place yet, or fewer players than rows): the row is left blank.
std::optional<int> cellPlace(int cell, int place, int own, int players);

// A rival's name as markup: upper case, cut to 12 characters and "..." when longer than 15, then escaped.
std::string rivalName(std::string_view name);
// The panel's countdown: "END" below 0, else hours, minutes and seconds with the days dropped.
std::string panelTime(int64_t seconds);

// One next-tournament entry, "name%seconds".
struct NextEntry {
    std::string name;
    int seconds = 0;
};
// Empty when the text has no "%" or its seconds are no whole number in the int range.
std::optional<NextEntry> parseNext(std::string_view text);
// The three entries of a next-tournament reply; the special one's name is the second word of its name part.
// Empty when any of them cannot be read (the caller keeps what it had); `why` says which.
struct NextTournaments {
    NextEntry next1, next2, special;
};
std::optional<NextTournaments> parseNextTournaments(std::string_view next1, std::string_view next2,
                                                    std::string_view special, std::string* why);

} // namespace lobby
