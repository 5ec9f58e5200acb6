// The two bonus wheels as values: the daily prize wheel's tables (prizes by angle, multipliers by level, streak
// and VIP percents), its payment and count-up texts, the test that a turning wheel has reached its stop
// window, and the due-time rules both wheels share (time left, the next due time written after a spin).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "economy/datetime.h"

namespace games {

inline constexpr int PRIZE_SEGMENTS = 24; // 15 degrees each
inline constexpr int MULTI_SEGMENTS = 12; // 30 degrees each

// Coins of the prize segment at `angle` (360 reads as 0); 0 for an angle not on a segment.
int32_t dailyPrizeAt(int angle);
// Multiplier tier of each multiplier segment at `level` (levels above 100 count as 100), 0..15.
std::array<int, MULTI_SEGMENTS> dailyTiers(int level);
float dailyTierMultiplier(int tier);
// Percent the streak "RACHA_DIARY" 0..9 and the VIP level 0..8 add to a prize.
float streakPercent(int racha);
float vipPercent(int vip);
std::string_view vipName(int vip);

// multiplier x prize x (streak + 100 + VIP) / 100 in single precision, to the nearest coin (halves to even).
int64_t dailyPay(int32_t prize, float multiplier, float streakPct, float vipPct);
// The three lines of the result count-up; the last shows `paid`, the amount actually paid.
std::array<std::string, 3> dailyCountUp(int32_t prize, float multiplier, float streakPct, float vipPct, int64_t paid);
// The shortest text of a float: 25, 2.5, 0.1.
std::string shortest(float value);

// The hourly wheel's reels: a position 1..1000 shows symbol (p + 5) div 100, 1..10. Reels 1..3 add coins;
// reel 4 adds coins, doubles or triples the sum, or grants a respin.
inline constexpr int XL_REELS = 4;
int xlSymbolAt(int position);
int32_t xlCoins(int symbol);
struct XlFourth {
    enum class Kind { Respin, Add, Double, Triple };
    Kind kind;
    int32_t coins; // for Add
    std::string_view text;
};
XlFourth xlFourth(int symbol);
// The sum raised by the VIP percent, to the nearest coin (single precision, halves to even).
int64_t xlWithVip(int64_t sum, float vipPct);

// Whether a wheel turning from `from` to `to` degrees (one frame's turn, less than a revolution; angles in
// 0..360) has reached the window of 2 degrees either side of `target`: it started inside it or passed into
// it, across 360/0 too. `downward`: the angle decreases as the wheel turns.
bool reachedWindow(float from, float to, float target, bool downward);

// A wheel's time left: `due` - `now` in whole seconds; 0 (due) when `due` is unset or unreadable.
int64_t timeLeft(std::string_view due, economy::DateTime now);
// The clock the wheels count against: the game clock "HOY_TIME", or the device clock while it is unset.
economy::DateTime wheelNow(std::string_view hoyTime, const economy::CivilTime& device);

} // namespace games
