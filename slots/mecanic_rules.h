// The slot controller's small rules as values: what a release of a press counts as, the bet step a change
// lands on among the machine's offered steps, which win banner a win in credits shows, the coins of a free
// spin counted with its run's factor and the factor shown for the next one, and the free-spin panel's counter and multiplier texts.
#pragma once
#include <cstdint>
#include <string>

#include "economy/denom_core.h"
#include "slots/machine_data.h"
#include "slots/spin_state.h"

namespace slots {

// Press timing, in seconds of scaled game time.
inline constexpr double LONG_PRESS = 0.2; // a release this long after the press counts as long
inline constexpr double HOLD_PRESS = 0.3; // held this long, the press acts while the finger is still down

// "SHORT", "LONG" and "LONG2" (a hold, the finger still down).
enum class PRESS { SHORT, LONG, LONG2 };
// A release `held` seconds after its press. Sums of frame times miss 0.2 by a rounding error, which must not
// turn a 0.2 s release into a short one.
PRESS releaseKind(double held);
// A press still down `held` seconds after it began has become a hold.
bool isHold(double held);

// Change codes of `CARGAR_NEW_DENOM`.
inline constexpr int BET_UP = 1, BET_DOWN = -1, BET_CHECK = 0, BET_MAX = 99;

// The step a bet change lands on: from `step` moved by `change` (BET_MAX: from `highestAffordable`), then on
// in the change's direction (up for BET_MAX, down for BET_CHECK), wrapping between 0 and 21, until a step
// the machine offers. When it offers none the bet stays at `step`.
int betStepAfter(int step, int change, const economy::DenomFlags& notOffered, int highestAffordable);

enum class WinBanner { NONE, BIG, MEGA };
// Mega win from 15 credits, big win from 5.
WinBanner winBanner(float credits);

// A free spin's coins counted `factor` times in its run (a whole factor: a spin number or a ladder step),
// held at the int64 range.
int64_t coinsTimes(int64_t coins, float factor);

// The factor the next free spin of a run will count with, for the panel: its number in the run on the
// "INCREMENTO" machine, the ladder's multiplier on the "INCOGNITA" machine (0 past the ladder), else 1.
float nextSpinFactor(FeatureMode mode, const ModeState& state);

// A win in credits as the log lines write it ("17.5").
std::string creditsText(float credits);

// Panel text 0: "played/total", or "played/??" on the "INCOGNITA" machine, whose run length is not shown.
std::string freeSpinCounter(FeatureMode mode, int played, int total);
// Panel text 2: "x" and the whole factor.
std::string freeSpinFactor(float factor);

} // namespace slots
