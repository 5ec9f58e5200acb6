// The streak ladder's rule (see streak_ladder.h).
#include "slots/streak_ladder.h"

#include <algorithm>

namespace slots {

StreakMove moveStreak(int rung, int streak) {
    const int to = std::clamp(streak, 0, STREAK_RUNGS);
    return {to, rung > 0 && to == 0};
}

} // namespace slots
