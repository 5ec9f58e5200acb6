// What the lobby's cards and pop-up show and pay, as values: the VIP table, the tournament result with its VIP
// bonus, the badge of a place, and the names written on the header and the jackpot card.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lobby {

// A VIP level's name and benefit percentages (credits, wheel bonus, tournament prizes).
struct VipRow {
    std::string_view name;
    int creditos, bonus, torneos;
};
inline constexpr std::array<VipRow, 9> VIP_ROWS{{
    {"BRONZE", 0, 0, 0},
    {"SILVER", 5, 10, 25},
    {"GOLD", 10, 25, 50},
    {"SAPPHIRE", 30, 50, 75},
    {"EMERALD", 50, 100, 100},
    {"RUBY", 60, 200, 125},
    {"DIAMOND", 75, 300, 150},
    {"BLACK DIAMOND", 100, 400, 175},
    {"MYSTIC DIAMOND", 150, 500, 250},
}};

// One tournament result as it was announced: each queued card keeps its own.
struct TournamentResult {
    int id = 0;
    int place = 0;
    int64_t prize = 0;
};

// A card asked for by mode, with the result it shows when it is the tournament card.
struct CardRequest {
    std::string mode;
    TournamentResult result;
};

// The prize raised by the tournament percent, rounded half up, exact in 64 bits; a prize below 0 counts as 0.
int64_t prizeWithVip(int64_t prize, int percent);
// The badge of a place: 1, 2 or 3 for the podium, 0 for any other place.
int placeBadge(int place);

// ASCII letters upper-cased; every other byte kept.
std::string upperAscii(std::string_view text);
// The jackpot card's name: upper case, cut to its first 15 characters when longer than 18, escaped.
std::string jackpotName(std::string_view firstName);
// The header's first line: "NAME - Level L]", or the first 15 characters and "... - Level L" for a name
// longer than 18; the name escaped.
std::string headerLine(std::string_view firstName, int level);

} // namespace lobby
