/*
 * Computes the two bonus wheels' results from constant tables and holds no state. For the daily
 * wheel, an angle gives the prize and a level the tiers, dailyPay combines them with the percents,
 * and dailyCountUp prints the amount it is handed. For the reels, a position becomes a symbol,
 * then coins or an effect of the fourth reel. The stop test and the time functions work only on
 * their arguments.
 */
#include "games/wheels.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "economy/numbers.h"

namespace games {
namespace {

constexpr std::array<int32_t, PRIZE_SEGMENTS> PRIZES = {1000, 3000, 1500, 600,  850,  1000, 2000, 500,
                                                        750,  1500, 850,  1250, 5000, 750,  2500, 1500,
                                                        2000, 750,  500,  1250, 600,  1000, 1250, 500};
constexpr std::array<float, 16> TIER_MULTI_RULETA = {1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 35, 40, 45};
constexpr std::array<int, MULTI_SEGMENTS> BASE_TIER = {6, 0, 2, 0, 3, 1, 4, 2, 0, 1, 4, 1};
constexpr std::array<float, 10> MULTI_RACHA = {0, 25, 50, 100, 150, 200, 250, 300, 400, 500};
constexpr std::array<float, 9> MULTI_VIP = {0, 10, 25, 50, 100, 200, 300, 400, 500};
constexpr std::array<std::string_view, 9> MULTI_NAME = {
    "BRONZE", "SILVER", "GOLD", "SAPPHIRE", "EMERALD", "RUBY", "DIAMOND", "BLACK DIAMOND", "MYSTIC DIAMOND"};

float mod360(float a) {
    // fmod keeps the sign of its dividend, so -10 stays -10 and needs the 360 added to read 350.
    const float m = std::fmod(a, 360.0f);
    return m < 0 ? m + 360 : m;
}

template <class T, std::size_t N>
T at(const std::array<T, N>& table, int index) {
    // An index out of range takes the nearest end: a streak of 12 reads as 9, a VIP level of -1 as
    // 0.
    return table[std::size_t(std::clamp(index, 0, int(N) - 1))];
}

} // namespace

int32_t dailyPrizeAt(int angle) {
    if (angle == 360) angle = 0;
    if (angle < 0 || angle >= 360 || angle % 15 != 0) return 0;
    return PRIZES[std::size_t(angle / 15)];
}

std::array<int, MULTI_SEGMENTS> dailyTiers(int level) {
    const int l = std::min(level, 100);
    std::array<int, MULTI_SEGMENTS> tiers{};
    for (int k = 0; k < MULTI_SEGMENTS; ++k)
        tiers[std::size_t(k)] = BASE_TIER[std::size_t(k)] + (k <= l ? (l - k) / 12 + 1 : 0);
    return tiers;
}

float dailyTierMultiplier(int tier) { return at(TIER_MULTI_RULETA, tier); }
float streakPercent(int racha) { return at(MULTI_RACHA, racha); }
float vipPercent(int vip) { return at(MULTI_VIP, vip); }
std::string_view vipName(int vip) { return at(MULTI_NAME, vip); }

int64_t dailyPay(int32_t prize, float multiplier, float streakPct, float vipPct) {
    // The percents add up instead of compounding: 1000 x 2 with 25 and 10 gives 2000 x 1.35 =
    // 2700.
    const float c = (streakPct + 100 + vipPct) / 100;
    return economy::roundToLong(multiplier * float(prize) * c);
}

std::string shortest(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : "0";
}

std::array<std::string, 3> dailyCountUp(int32_t prize, float multiplier, float streakPct, float vipPct, int64_t paid) {
    const std::string first =
        std::to_string(prize) + " x " + shortest(multiplier) + " = " + shortest(multiplier * float(prize));
    const std::string bonus = "\n" + shortest(streakPct) + "% +<ICON_2>2 3</ICON_2> " + shortest(vipPct);
    return {first, first + bonus + "%", first + bonus + "%\n" + economy::formatN0(paid)};
}

// Position 194 gives 1 and 195 gives 2; positions under 95 come to 0 and are raised to 1.
int xlSymbolAt(int position) { return std::clamp((position + 5) / 100, 1, 10); }

int32_t xlCoins(int symbol) {
    static constexpr std::array<int32_t, 10> COINS = {150, 100, 75, 50, 25, 500, 400, 300, 250, 200};
    return at(COINS, symbol - 1);
}

XlFourth xlFourth(int symbol) {
    using K = XlFourth::Kind;
    // In symbol order like COINS: an Add row's coins equal that symbol's entry there (symbol 6:
    // 500), and its text repeats the amount, so all three change together.
    static constexpr std::array<XlFourth, 10> FOURTH = {{{K::Respin, 0, " <ICON_2>4</ICON_2>"},
                                                         {K::Add, 100, " + 100"},
                                                         {K::Add, 75, " + 75"},
                                                         {K::Add, 50, " + 50"},
                                                         {K::Double, 0, " <ICON_2>0</ICON_2>"},
                                                         {K::Add, 500, " + 500"},
                                                         {K::Add, 400, " + 400"},
                                                         {K::Add, 300, " + 300"},
                                                         {K::Triple, 0, " <ICON_2>1</ICON_2>"},
                                                         {K::Add, 200, " + 200"}}};
    return at(FOURTH, symbol - 1);
}

int64_t xlWithVip(int64_t sum, float vipPct) { return economy::roundToLong((vipPct + 100) * float(sum) / 100); }

bool reachedWindow(float from, float to, float target, bool downward) {
    from = mod360(from);
    to = mod360(to);
    // Needed first: from inside the window, the distance to its near edge could come out as almost
    // a full turn.
    if (mod360(from - (target - 2)) <= 4) return true;
    const float turned = downward ? mod360(from - to) : mod360(to - from);
    const float toWindow = downward ? mod360(from - (target + 2)) : mod360((target - 2) - from);
    // Comparing distances catches a frame that jumps the whole window: upward from 350 to 10 with
    // target 5 turns 20, and the edge at 3 is 13 away.
    return toWindow <= turned;
}

int64_t timeLeft(std::string_view due, economy::DateTime now) {
    const auto at = economy::parseDateTime(due);
    return at ? economy::secondsBetween(now, *at) : 0;
}

economy::DateTime wheelNow(std::string_view hoyTime, const economy::CivilTime& device) {
    // Unreadable text counts as unset. If the device time makes no date either, a default DateTime
    // is returned, so callers get a value in every case.
    if (const auto hoy = economy::parseDateTime(hoyTime)) return *hoy;
    return economy::makeDateTime(device).value_or(economy::DateTime{});
}

} // namespace games
