// The bet ladder component (see DENOM.h): store reads, then the pure ladder.
#include "economy/DENOM.h"

#include "economy/index_keys.h"
#include "engine/store.h"

// The back-end's recovery entries can write any value into "DENOM": the read is clamped.
int DENOM::step() { return economy::readIndexKey(store(), "DENOM"); }

int64_t DENOM::balance() { return store().getLong("BALANCE"); }

int32_t DENOM::DENOM_int() { return economy::DENOM_int_id(step()); }

int32_t DENOM::DENOM_int_id(int s) { return economy::DENOM_int_id(s); }

std::string DENOM::DENOM_string() { return economy::DENOM_string(step()); }

int64_t DENOM::ADDEXP() { return economy::ADDEXP(step(), store().getInt("EXP_MULTI")); }

int64_t DENOM::ADDCERDITO() { return economy::ADDCERDITO(step()); }

int64_t DENOM::DENOM_LONG_CREDIT(float credits) { return economy::DENOM_LONG_CREDIT(step(), credits); }

int64_t DENOM::DENOM_LONG_CREDIT_KENO(float multiplier) { return economy::DENOM_LONG_CREDIT_KENO(step(), multiplier); }

int DENOM::DENOM_GETMAX(economy::DenomGame game) {
    return economy::DENOM_GETMAX(balance(), economy::offeredSteps(game, TRAMO_ACTIVO_DENOM));
}

bool DENOM::DENOM_ISBETMAX(economy::DenomGame game) {
    return economy::DENOM_ISBETMAX(step(), balance(), economy::offeredSteps(game, TRAMO_ACTIVO_DENOM));
}

void DENOM::DENOM_GET_TRAMOS(const economy::DenomFlags& flags) { TRAMO_ACTIVO_DENOM = flags; }
