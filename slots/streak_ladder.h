// The win-streak ladder of machine 15 as a rule: where a move of the ladder ends and whether it sounds the
// loss. The bonus board animates it (bonus_streak.cpp).
#pragma once

namespace slots {

// Rungs above rung 0; a longer streak shows the top rung.
inline constexpr int STREAK_RUNGS = 5;

struct StreakMove {
    int rung = 0;      // `TIRADA` after the move
    bool lost = false; // the ladder stood above rung 0 and the streak is gone: the loss sounds
};

// A move of the ladder standing at `rung` to show `streak` (a negative streak counts as none).
StreakMove moveStreak(int rung, int streak);

} // namespace slots
