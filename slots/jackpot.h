// The progressive jackpot: one value for the evaluation's award, the displays and the win report, read from
// the profile the same way for all of them; and what the lobby ticker and the in-machine display write.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Store;
}

namespace slots {

// What the lobby ticker writes as "JACKPOT_1_BASE" and "JACKPOT_1_INC" whenever it starts.
inline constexpr int64_t JACKPOT_BASE_COINS = 250'000'000;
inline constexpr int64_t JACKPOT_GROWTH_COINS = 127;

// The tiers by number: "MINI", "MINOR", "MAJOR", "GRAND".
inline constexpr int JACKPOT_TIERS = 4;
inline constexpr std::array<std::string_view, JACKPOT_TIERS> JACKPOT_TIER_NAMES{"MINI", "MINOR", "MAJOR", "GRAND"};

// Bet steps that carry a tier: "MINI" 12, "MINOR" 15, "MAJOR" 18, "GRAND" 21.
// Returns the tier 0 to 3, or -1 for a step without one.
int jackpotTier(int betStep);

// Tier value in coins: (base + whole seconds since the last win x increment) x 10^tier. Seconds below 0 (a
// last win stamped after the clock) count as 0; the result saturates instead of overflowing. An unset clock
// (no seconds) or a tier outside 0..3 gives no value.
std::optional<int64_t> jackpotValue(int64_t base, int64_t increment, std::optional<int64_t> seconds, int tier);

// The value's inputs as the profile holds them: "JACKPOT_1_BASE" and "JACKPOT_1_INC" (the ticker's values
// while neither is stored), and the whole seconds from "JACKPOT_1_TIME" to "HOY_TIME", none while either
// is unset or unreadable.
struct JackpotClock {
    int64_t base = JACKPOT_BASE_COINS;
    int64_t increment = JACKPOT_GROWTH_COINS;
    std::optional<int64_t> seconds;
};
JackpotClock jackpotClock(const eng::Store& store);
inline std::optional<int64_t> jackpotValue(const JackpotClock& clock, int tier) {
    return jackpotValue(clock.base, clock.increment, clock.seconds, tier);
}

// One-second tick: adds the frame time; true once `fraccion` reaches 1, which then drops to 0 (the excess is
// lost, so a long frame gives one tick).
bool secondTick(float& fraccion, double frameTime);

// The lobby ticker's tier rotation: tier 0 for ticks 1 to 3, then each tier for four ticks, round again.
struct JackpotRotation {
    int COUNT = 0;         // ticks so far
    int RANGO_JACKPOT = 0; // tier shown
    void tick();
};

// The lobby ticker's text: the tier's name, a blank and its value ("MINI 250,000,000"); none without a value.
std::optional<std::string> tickerText(const JackpotClock& clock, int tier);
// The in-machine display's text at a bet step: its tier's value, or "BET MIN 1,000,000" for a step with no
// tier; none when the value cannot be computed.
std::optional<std::string> inMachineText(const JackpotClock& clock, int betStep);

} // namespace slots
