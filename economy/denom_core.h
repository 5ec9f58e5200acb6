// The bet ladder every coin game shares, as values in and values out: the 22 bet steps with their coin
// amounts and experience/piggy-bank yields, the conversion of a win in credits (multiples of the bet) into
// coins, and the two balance tests (highest affordable step, bet is the maximum). The DENOM component only
// reads "DENOM", "BALANCE" and "EXP_MULTI" and hands them here.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace economy {

inline constexpr int DENOM_STEPS = 22;
inline constexpr int DENOM_TOP = DENOM_STEPS - 1;

// Coin amount of the bet at each step: 1, 2.5, 5 times a power of ten from 100 to 1,000,000,000.
inline constexpr std::array<int32_t, DENOM_STEPS> TRAMO_DENOM = {
    100,        250,        500,         1'000,       2'500,       5'000,        10'000,    25'000,
    50'000,     100'000,    250'000,     500'000,     1'000'000,   2'500'000,    5'000'000, 10'000'000,
    25'000'000, 50'000'000, 100'000'000, 250'000'000, 500'000'000, 1'000'000'000};

// Experience and piggy-bank yield of one play at each step.
inline constexpr std::array<int64_t, DENOM_STEPS> EXPERIENCE = {
    4,     9,      16,     28,     62,     110,     200,     450,     800,       1'400,     3'100,
    5'600, 10'000, 20'000, 33'000, 55'000, 120'000, 200'000, 400'000, 1'000'000, 2'000'000, 4'000'000};

// Per step, true = the step is not offered by the game being played (TRAMO_ACTIVO_DENOM).
using DenomFlags = std::array<bool, DENOM_STEPS>;
inline constexpr DenomFlags ALL_STEPS_OFFERED{};

// Which game asks: slot machines offer the steps of the machine loaded last; keno and video poker offer
// every step and must never see a slot machine's flags.
enum class DenomGame { Slot, Keno, Poker };
const DenomFlags& offeredSteps(DenomGame game, const DenomFlags& slotFlags);

// All functions below take a step in 0..21 (asserted): the component clamps what it reads from the store.

// Bet amount of the step.
int32_t DENOM_int_id(int step);
// Bet amount of the step as "N0" ("2,500").
std::string DENOM_string(int step);
// Experience of one play: the step's yield times the experience multiplier.
int64_t ADDEXP(int step, int expMulti);
// Piggy-bank yield of one play.
int64_t ADDCERDITO(int step);

// Coins for a win in credits at the step; from step 5 up the rounding falls on hundredths of the mantissa
// (25,000 x 0.123 credits pays 3,080, not 3,075).
// Computed in single precision, halves to even; saturates at the int64 range, NaN gives 0.
int64_t DENOM_LONG_CREDIT(int step, float credits);
// Bet amount times a whole multiplier (keno prizes), exact in 64 bits; a fractional multiplier is rounded
// first, halves to even.
int64_t DENOM_LONG_CREDIT_KENO(int step, float multiplier);

// Highest offered step whose amount the balance covers (21 above 1,000,000,000, 0 when none).
int DENOM_GETMAX(int64_t balance, const DenomFlags& notOffered);
// Whether the step is the highest affordable one: the balance covers it but not the next offered step.
bool DENOM_ISBETMAX(int step, int64_t balance, const DenomFlags& notOffered);

} // namespace economy
