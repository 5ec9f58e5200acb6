// The slot controller's small rules (see mecanic_rules.h).
#include "slots/mecanic_rules.h"

#include <cstdio>

#include "economy/numbers.h"
#include "slots/free_spins.h"

namespace slots {
namespace {

// Added to the held time before both comparisons, so a sum of frame times a hair under a threshold
// still reaches it.
constexpr double TIME_SLACK = 1e-6;

// An overshoot lands on the opposite end itself, not on a remainder: anything above the top step
// becomes 0.
int wrapStep(int s) {
    if (s < 0) return economy::DENOM_TOP;
    if (s > economy::DENOM_TOP) return 0;
    return s;
}

} // namespace

PRESS releaseKind(double held) { return held + TIME_SLACK < LONG_PRESS ? PRESS::SHORT : PRESS::LONG; }

bool isHold(double held) { return held + TIME_SLACK >= HOLD_PRESS; }

int betStepAfter(int step, int change, const economy::DenomFlags& notOffered, int highestAffordable) {
    int s = 0, by = 0;
    if (change == BET_MAX) {
        s = wrapStep(highestAffordable);
        by = 1;
    } else {
        // BET_CHECK leaves s on the current step, so an offered step comes back unchanged. If step
        // 5 is not offered, 4 is tried next, and below 0 the search goes on from the top.
        s = wrapStep(step + change);
        by = change == BET_CHECK ? -1 : (change > 0 ? 1 : -1);
    }
    // One lap at most: a machine that offers no step keeps the bet where it is.
    for (int tries = 0; tries < economy::DENOM_STEPS; ++tries) {
        if (!notOffered[std::size_t(s)]) return s;
        s = wrapStep(s + by);
    }
    return step;
}

WinBanner winBanner(float credits) {
    // The higher threshold goes first, since 15 credits also pass the test for 5.
    if (credits >= 15) return WinBanner::MEGA;
    if (credits >= 5) return WinBanner::BIG;
    return WinBanner::NONE;
}

int64_t coinsTimes(int64_t coins, float factor) {
    // Rounding the factor first keeps the product in whole coins, and the multiplication saturates
    // instead of overflowing.
    return economy::saturatingMultiply(coins, economy::roundToLong(factor));
}

float nextSpinFactor(FeatureMode mode, const ModeState& state) {
    if (mode == FeatureMode::INCREMENTO) return float(state.JUGADOSFREE);
    if (mode != FeatureMode::INCOGNITA) return 1;
    const int step = state.MULTIPLICADOR_INCO;
    return step >= 0 && step < int(ARRAY_INCO.size()) ? float(ARRAY_INCO[std::size_t(step)]) : 0.0f;
}

std::string freeSpinCounter(FeatureMode mode, int played, int total) {
    return std::to_string(played) + "/" + (mode == FeatureMode::INCOGNITA ? std::string("??") : std::to_string(total));
}

std::string freeSpinFactor(float factor) { return "x" + std::to_string(economy::roundToLong(factor)); }

std::string creditsText(float credits) {
    char buf[32];
    // %g drops trailing zeros, so 5 credits read "5", and keeps six significant digits.
    std::snprintf(buf, sizeof buf, "%g", double(credits));
    return buf;
}

} // namespace slots
