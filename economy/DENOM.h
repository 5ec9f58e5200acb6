// The bet ladder on "DENOM": what every coin game asks of the current bet step. A thin shell over
// economy/denom_core.h that reads the step "DENOM" (clamped to 0..21), "BALANCE" and "EXP_MULTI" on every
// call and keeps one state of its own, the offered-steps flags of the slot machine loaded last.
#pragma once
#include "economy/denom_core.h"
#include "engine/component.h"

#include <cstdint>
#include <string>

struct DENOM : eng::Component {
    // Per step, true = not offered by the slot machine loaded last; starts with every step offered.
    economy::DenomFlags TRAMO_ACTIVO_DENOM = economy::ALL_STEPS_OFFERED;

    // Bet amount of the current step, and of any step 0..21.
    int32_t DENOM_int();
    int32_t DENOM_int_id(int step);
    // Bet amount of the current step as "N0" ("2,500").
    std::string DENOM_string();
    // Experience of one play at the current step, times "EXP_MULTI"; callers add it to "EXP".
    int64_t ADDEXP();
    // Piggy-bank yield of one play at the current step; callers add it to "CERDITO".
    int64_t ADDCERDITO();
    // Coins for a win in credits at the current step.
    int64_t DENOM_LONG_CREDIT(float credits);
    // Bet amount of the current step times a whole multiplier (keno prizes).
    int64_t DENOM_LONG_CREDIT_KENO(float multiplier);
    // Highest affordable step, and whether the current step is it. Only a slot machine's own steps count
    // for `Slot`; keno and video poker are offered every step whatever machine was loaded last.
    int DENOM_GETMAX(economy::DenomGame game);
    bool DENOM_ISBETMAX(economy::DenomGame game);
    // The slot controller hands over the loaded machine's flags.
    void DENOM_GET_TRAMOS(const economy::DenomFlags& flags);

private:
    int step();
    int64_t balance();
};
