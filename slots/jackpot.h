// The progressive jackpot's value: one function for the evaluation's award, the displays and the win report.
#pragma once
#include <cstdint>
#include <optional>

namespace slots {

// Bet steps that carry a tier: "MINI" 12, "MINOR" 15, "MAJOR" 18, "GRAND" 21.
// Returns the tier 0 to 3, or -1 for a step without one.
int jackpotTier(int betStep);

// Tier value in coins: (base + whole seconds since the last win x increment) x 10^tier. Seconds below 0 (a
// last win stamped after the clock) count as 0; the result saturates instead of overflowing. An unset clock
// (no seconds) or a tier outside 0..3 gives no value.
std::optional<int64_t> jackpotValue(int64_t base, int64_t increment, std::optional<int64_t> seconds, int tier);

} // namespace slots
