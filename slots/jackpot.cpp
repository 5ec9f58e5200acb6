// Jackpot value with a clamped clock and saturating 64-bit arithmetic.
#include "slots/jackpot.h"

#include <array>
#include <limits>

namespace slots {

int jackpotTier(int betStep) {
    switch (betStep) {
    case 12: return 0;
    case 15: return 1;
    case 18: return 2;
    case 21: return 3;
    default: return -1;
    }
}

std::optional<int64_t> jackpotValue(int64_t base, int64_t increment, std::optional<int64_t> seconds, int tier) {
    static constexpr std::array<int64_t, 4> FACTOR{1, 10, 100, 1000};
    if (!seconds || tier < 0 || tier > 3) return std::nullopt;
    const int64_t s = *seconds < 0 ? 0 : *seconds;
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    int64_t grown = 0, mini = 0, value = 0;
    if (__builtin_mul_overflow(s, increment, &grown) || __builtin_add_overflow(base, grown, &mini) ||
        __builtin_mul_overflow(mini, FACTOR[tier], &value))
        return MAX;
    return value < 0 ? 0 : value;
}

} // namespace slots
