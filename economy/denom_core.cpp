// Bet ladder conversions and balance tests (see denom_core.h).
#include "economy/denom_core.h"

#include "economy/numbers.h"

#include <cassert>

namespace economy {

namespace {

// Converts bets and wins into coins and finds the highest bet a balance covers, keeping no state
// between calls. DENOM_LONG_CREDIT rebuilds the bet from a mantissa and a power of ten, while the
// other functions read the tables directly; a compile-time check stops the build if the two
// disagree.
constexpr int64_t TOP_BALANCE = 1'000'000'000;

[[maybe_unused]] bool validStep(int step) { return step >= 0 && step < DENOM_STEPS; }

// Step s has the amount mantissa x 10^power, mantissa 10, 25, 5 for s mod 3 = 0, 1, 2.
struct Ladder {
    int mantissa;
    int power;
};

constexpr Ladder ladderOf(int step) {
    constexpr int MANTISSA[3] = {10, 25, 5};
    // Step 4 has mantissa 25 and power 8 / 3 = 2, which gives 2,500.
    return {MANTISSA[step % 3], (step + 2 + 2) / 3}; // ceil((s + 2) / 3)
}

constexpr int64_t pow10(int p) {
    int64_t v = 1;
    while (p-- > 0) v *= 10;
    return v;
}

constexpr bool ladderMatchesTable() {
    for (int s = 0; s < DENOM_STEPS; ++s)
        if (ladderOf(s).mantissa * pow10(ladderOf(s).power) != TRAMO_DENOM[s]) return false;
    return true;
}
static_assert(ladderMatchesTable(), "bet amounts must follow the 1, 2.5, 5 series");

} // namespace

const DenomFlags& offeredSteps(DenomGame game, const DenomFlags& slotFlags) {
    return game == DenomGame::Slot ? slotFlags : ALL_STEPS_OFFERED;
}

int32_t DENOM_int_id(int step) {
    assert(validStep(step));
    return TRAMO_DENOM[step];
}

std::string DENOM_string(int step) { return formatN0(DENOM_int_id(step)); }

int64_t ADDEXP(int step, int expMulti) { return ADDCERDITO(step) * expMulti; }

int64_t ADDCERDITO(int step) {
    assert(validStep(step));
    return EXPERIENCE[step];
}

int64_t DENOM_LONG_CREDIT(int step, float credits) {
    assert(validStep(step));
    const Ladder l = ladderOf(step);
    // Single precision on purpose: the coins paid must round exactly where the ladder always rounded.
    if (l.power < 3) return roundToLong(static_cast<float>(l.mantissa) * credits * static_cast<float>(pow10(l.power)));
    // Rounds while the number is still small, then scales in integers. The power is at least 3
    // here, so the remaining factor is a whole 10 or more.
    const int64_t hundredths = roundToLong(static_cast<float>(l.mantissa) * credits * 100.0f);
    return saturatingMultiply(hundredths, pow10(l.power - 2));
}

int64_t DENOM_LONG_CREDIT_KENO(int step, float multiplier) {
    return saturatingMultiply(DENOM_int_id(step), roundToLong(multiplier));
}

int DENOM_GETMAX(int64_t balance, const DenomFlags& notOffered) {
    // Above this balance the flags are not consulted.
    if (balance > TOP_BALANCE) return DENOM_TOP;
    int last = 0;
    for (int s = 0; s < DENOM_STEPS; ++s) {
        if (notOffered[s]) continue;
        // Amounts rise with the step, so the first offered one out of reach ends the search.
        if (TRAMO_DENOM[s] > balance) return last;
        last = s;
    }
    return last;
}

bool DENOM_ISBETMAX(int step, int64_t balance, const DenomFlags& notOffered) {
    assert(validStep(step));
    if (step == DENOM_TOP) return balance > TOP_BALANCE;
    // Stays the upper bound when no higher step is offered.
    int next = DENOM_TOP;
    for (int s = step + 1; s < DENOM_STEPS; ++s) {
        if (!notOffered[s]) {
            next = s;
            break;
        }
    }
    return balance >= TRAMO_DENOM[step] && balance < TRAMO_DENOM[next];
}

} // namespace economy
