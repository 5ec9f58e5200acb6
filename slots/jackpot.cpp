// Jackpot value with a clamped clock and saturating 64-bit arithmetic, its inputs from the profile, and the
// display texts.
#include "slots/jackpot.h"

#include <limits>

#include "economy/datetime.h"
#include "economy/numbers.h"
#include "engine/store.h"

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
    static constexpr std::array<int64_t, JACKPOT_TIERS> FACTOR{1, 10, 100, 1000};
    // The tier is tested before it indexes FACTOR, and a clock without seconds ends here, so both
    // display texts also come out empty.
    if (!seconds || tier < 0 || tier >= JACKPOT_TIERS) return std::nullopt;
    const int64_t s = *seconds < 0 ? 0 : *seconds;
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    int64_t grown = 0, mini = 0, value = 0;
    // The steps run left to right and stop at the first overflow: growth, then the sum, then the
    // tier factor. Base 250,000,000 with increment 127, 10 seconds and tier 1 gives 1,270, then
    // 250,001,270, then 2,500,012,700.
    if (__builtin_mul_overflow(s, increment, &grown) || __builtin_add_overflow(base, grown, &mini) ||
        __builtin_mul_overflow(mini, FACTOR[size_t(tier)], &value))
        return MAX;
    return value < 0 ? 0 : value;
}

JackpotClock jackpotClock(const eng::Store& store) {
    JackpotClock clock;
    // Each key is tested by itself, so a missing one leaves the default already in `clock`.
    if (store.hasKey("JACKPOT_1_BASE")) clock.base = store.getLong("JACKPOT_1_BASE");
    if (store.hasKey("JACKPOT_1_INC")) clock.increment = store.getLong("JACKPOT_1_INC");
    clock.seconds = economy::secondsBetween(store.getString("JACKPOT_1_TIME"), store.getString("HOY_TIME"));
    return clock;
}

bool secondTick(float& fraccion, double frameTime) {
    fraccion += float(frameTime);
    if (fraccion < 1) return false;
    fraccion = 0;
    return true;
}

void JackpotRotation::tick() {
    // COUNT rises before the test: tick 4 moves to tier 1, and tick 16 wraps from tier 3 back to
    // 0.
    if (++COUNT % 4 == 0) RANGO_JACKPOT = (RANGO_JACKPOT + 1) % JACKPOT_TIERS;
}

std::optional<std::string> tickerText(const JackpotClock& clock, int tier) {
    const std::optional<int64_t> value = jackpotValue(clock, tier);
    if (!value) return std::nullopt;
    // A value exists only for tiers 0 to 3, so the name lookup stays in range.
    return std::string(JACKPOT_TIER_NAMES[size_t(tier)]) + " " + economy::formatN0(*value);
}

std::optional<std::string> inMachineText(const JackpotClock& clock, int betStep) {
    const int tier = jackpotTier(betStep);
    // Answered before the value is computed, so this text shows even while the clock is unset.
    if (tier < 0) return "BET MIN 1,000,000";
    const std::optional<int64_t> value = jackpotValue(clock, tier);
    if (!value) return std::nullopt;
    return economy::formatN0(*value);
}

} // namespace slots
