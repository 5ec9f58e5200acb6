// The tournament panel's rules as values (see tournament_rules.h).
#include "lobby/tournament_rules.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "economy/datetime.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"

namespace lobby {

// Works out what the tournament panel shows from plain values, without keeping state between
// calls. The player count leads: PREMIADOS turns it into a bracket, whose row picks the
// percentages here, and both a single prize and the printed list take their share of the pool
// through percentOf, so the two agree. Separately, ownRow fixes the player's own row and cellPlace
// counts the other rows from it. The parsers reject a malformed reply as a whole instead of
// returning part of it.
const std::array<std::array<float, TIER_COLUMNS>, 9> TIER_T{{
    {50, 25, 20, 0, 0, 0, 0, 0, 0, 0, 0},
    {45, 22, 12, 10, 6, 1.5f, 0, 0, 0, 0, 0},
    {42, 21, 10, 8, 5, 1.5f, 1, 0, 0, 0, 0},
    {37, 18, 9, 8, 5, 1.5f, 1, 0, 0, 0, 0},
    {33, 15, 8, 6, 4, 1.5f, 1, 0.3f, 0, 0, 0},
    {33, 15, 8, 6, 4, 1.5f, 1, 0.3f, 0.2f, 0, 0},
    {33, 15, 8, 6, 4, 1.5f, 0.8f, 0.3f, 0.2f, 0, 0},
    {33, 15, 8, 6, 4, 1.5f, 0.7f, 0.3f, 0.2f, 0.1f, 0},
    {33, 15, 8, 6, 4, 1.5f, 0.7f, 0.3f, 0.1f, 0.04f, 0.01f},
}};

// Two labels serve only as the last line of a shorter bracket: "#51-75" when 75 places are paid
// and "#101-125" when 125 are. ALLPREMIOS steps over them in longer brackets.
const std::array<std::string_view, 14> RANGO_PREMIADOS{"NADA",    "#1",       "#2",       "#3",      "#4",
                                                       "#5",      "#6-10",    "#11-25",   "#26-50",  "#51-75",
                                                       "#51-100", "#101-125", "#101-200", "#201-250"};

namespace {

struct BracketRow {
    int below; // players below this count fall in the row
    Bracket bracket;
};
// Each bracket is row, lines, paid. The limits must rise, since the first one above the count
// wins: 60 players pass 10, 25 and 50 and stop at 100, giving row 3, 7 lines and 25 paid places.
constexpr std::array<BracketRow, 9> BRACKETS{{
    {10, {0, 3, 3}},
    {25, {1, 5, 5}},
    {50, {2, 6, 10}},
    {100, {3, 7, 25}},
    {200, {4, 8, 50}},
    {300, {5, 9, 75}},
    {400, {6, 10, 100}},
    {500, {7, 11, 125}},
    {std::numeric_limits<int>::max(), {8, 13, 250}},
}};

// The last place of each column of TIER_T.
constexpr std::array<int, TIER_COLUMNS> COLUMN_LAST{1, 2, 3, 4, 5, 10, 25, 50, 100, 200, 250};

int64_t percentOf(float percent, int64_t pool) {
    return economy::roundToLong(static_cast<double>(percent) * static_cast<double>(pool) / 100);
}

// Places that share a range share a column: 6 to 10 all give column 5. A place past 250 would get
// the last column, but placePrize turns unpaid places away first.
int columnOf(int place) {
    for (int c = 0; c < TIER_COLUMNS; ++c)
        if (place <= COLUMN_LAST[static_cast<std::size_t>(c)]) return c;
    return TIER_COLUMNS - 1;
}

} // namespace

Bracket PREMIADOS(int players) {
    for (const BracketRow& row : BRACKETS)
        if (players < row.below) return row.bracket;
    return BRACKETS.back().bracket;
}

// Doubles once for each limit reached: 60 players reach 10, 25 and 50, so the result is 8.
int MULTI_TORNEO(int players) {
    constexpr std::array<int, 9> BELOW{10, 25, 50, 100, 200, 300, 400, 500, 1000};
    int multi = 1;
    for (int limit : BELOW) {
        if (players < limit) return multi;
        multi *= 2;
    }
    return multi;
}

int64_t prizePool(int players, int multi) {
    const int64_t count = std::max(players, 0);
    const int64_t times = multi <= 0 ? 1 : multi;
    // 60 players at a multiplier of 1 give 60 x 8 x 1 x 1,000 = 480,000. Each product saturates,
    // so a huge count cannot wrap round to a small or negative pool.
    return economy::saturatingMultiply(
        economy::saturatingMultiply(economy::saturatingMultiply(count, MULTI_TORNEO(players)), times), 1000);
}

int64_t placePrize(int players, int64_t pool, int place) {
    const Bracket b = PREMIADOS(players);
    if (place < 1 || place > b.paid) return 0;
    // Place 7 among 60 players reads row 3, column 5: 1.5 percent of 480,000 is 7,200.
    return percentOf(TIER_T[static_cast<std::size_t>(b.row)][static_cast<std::size_t>(columnOf(place))], pool);
}

std::string ALLPREMIOS(int players, int64_t pool) {
    const Bracket b = PREMIADOS(players);
    const auto& tier = TIER_T[static_cast<std::size_t>(b.row)];
    std::string list;
    int skip = 0;
    for (int line = 0; line < b.lines; ++line) {
        if (line == 8 && b.lines > 9) {
            list += "SUMANDO\n";
            skip = 1;
            line = 9;
        } else if (line == 10 && b.lines > 11) {
            list += "SUMANDO2\n";
            skip = 2;
            line = 11;
        }
        list += std::string(RANGO_PREMIADOS[static_cast<std::size_t>(line + 1)]) + " " +
                economy::formatN0(percentOf(tier[static_cast<std::size_t>(line - skip)], pool)) + "\n";
    }
    return list;
}

std::string poolText(int players, int64_t pool) {
    return "PLAYERS\nONLINE: " + std::to_string(players) + "\n\nAWARDED: " + std::to_string(PREMIADOS(players).paid) +
           "\n" + ALLPREMIOS(players, pool);
}

int ownRow(int place, int players) {
    if (place == 1 || place == 2) return place;
    return place == players ? 4 : 3;
}

std::optional<int> cellPlace(int cell, int place, int own, int players) {
    // At place 7 of 20 the own row is 3, so rows 1 to 4 show places 5 to 8. The sum is 64-bit so
    // that an extreme place cannot overflow.
    const int64_t shown = int64_t{cell} + place - own;
    if (shown < 1 || shown > players) return std::nullopt;
    return static_cast<int>(shown);
}

std::string rivalName(std::string_view name) {
    std::string upper(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Escaping comes last: done earlier, the added characters would count toward the length and
    // the cut could split an escape.
    return economy::escapeMarkup(economy::shortened(upper, 15, 12));
}

std::string panelTime(int64_t seconds) { return seconds < 0 ? "END" : economy::countdownText(seconds); }

std::optional<NextEntry> parseNext(std::string_view text) {
    const std::size_t cut = text.find('%');
    if (cut == std::string_view::npos) return std::nullopt;
    const std::string_view digits = text.substr(cut + 1);
    int seconds = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    // The number must fill all the text after the first "%": "90" passes, while "90s", " 90" and
    // nothing at all fail. A minus sign is accepted.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return NextEntry{std::string(text.substr(0, cut)), seconds};
}

std::optional<NextTournaments> parseNextTournaments(std::string_view next1, std::string_view next2,
                                                    std::string_view special, std::string* why) {
    auto fail = [&](std::string_view which) -> std::optional<NextTournaments> {
        if (why) *why = std::string(which) + " is not \"name%seconds\"";
        return std::nullopt;
    };
    auto a = parseNext(next1), b = parseNext(next2), s = parseNext(special);
    if (!a) return fail("TORNEO_NEXT1");
    if (!b) return fail("TORNEO_NEXT2");
    if (!s) return fail("TORNEO_SPECIAL");
    const std::size_t space = s->name.find(' ');
    if (space == std::string::npos) {
        if (why) *why = "TORNEO_SPECIAL has no second word";
        return std::nullopt;
    }
    const std::size_t end = s->name.find(' ', space + 1);
    // "GRAN TORNEO VIP" becomes "TORNEO"; with no second space the rest of the name is kept.
    s->name = s->name.substr(space + 1, end == std::string::npos ? std::string::npos : end - space - 1);
    return NextTournaments{std::move(*a), std::move(*b), std::move(*s)};
}

} // namespace lobby
