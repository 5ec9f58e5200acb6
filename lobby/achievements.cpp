// The achievements' rules as values (see achievements.h).
#include "lobby/achievements.h"

#include <algorithm>

#include "economy/numbers.h"

namespace lobby {

// The credits goal of level 4 lies below that of level 3, as the table was made.
const std::array<Achievement, ACHIEVEMENT_ROWS> ACHIEVEMENTS{{
    {"L_SPIN", "L_SPIN_LEVEL", {100, 1'000, 10'000, 50'000, 100'000, 250'000, 1'000'000}},
    {"L_TORNEO", "L_TORNEO_LEVEL", {1, 5, 20, 50, 100, 200, 500}},
    {"L_BONUS", "L_BONUS_LEVEL", {5, 10, 25, 50, 100, 250, 500}},
    {"L_BIGWIN", "L_BIGWIN_LEVEL", {5, 10, 25, 50, 100, 250, 500}},
    {"L_KENO", "L_KENO_LEVEL", {10, 50, 250, 1'000, 5'000, 25'000, 100'000}},
    {"L_CREDITOS",
     "L_CREDITOS_LEVEL",
     {10'000, 250'000, 5'000'000, 50'000'000, 25'000'000, 100'000'000, 10'000'000'000}},
}};

// Credits and VIP points are indexed by level alone, so all six categories pay the same at a given
// level.
const std::array<int64_t, ACHIEVEMENT_LEVELS> LOGROS_PREMIO_C{1'000,   5'000,   25'000,   100'000,
                                                              250'000, 500'000, 2'000'000};
const std::array<int, ACHIEVEMENT_LEVELS> LOGROS_PREMIO_V{1, 5, 10, 15, 20, 30, 50};

namespace {

// A level outside the table takes the nearest end: -1 becomes 0 and 7 becomes 6.
int heldLevel(int level) { return std::clamp(level, 0, ACHIEVEMENT_LEVELS - 1); }

std::string goalLine(int row, int64_t goal) {
    const std::string g = economy::formatN0(goal);
    switch (row) {
    case SPIN_ROW: return "JUEGA " + g + " SPIN";
    case TORNEO_ROW: return "TOP10 " + g + " TORNEO";
    case BONUS_ROW: return "SPIN " + g + " BONUSXL";
    case BIGWIN_ROW: return g + " BIG WIN";
    case KENO_ROW: return "KENO WIN" + g + " CR";
    default: return "WIN " + g + " CR";
    }
}

} // namespace

// Only the level is held in range; the row must already be a valid index.
int64_t achievementGoal(int row, int level) {
    return ACHIEVEMENTS[std::size_t(row)].goals[std::size_t(heldLevel(level))];
}

// Whole percent, rounded down: 999 of 1,000 gives 99. The result is not capped at 100, and the
// multiplication saturates so that a huge counter cannot overflow.
int64_t achievementPercent(int64_t counter, int64_t goal) {
    if (goal == 0) return 0;
    return economy::saturatingMultiply(counter, 100) / goal;
}

AchievementTexts achievementTexts(int row, int64_t counter, int level) {
    // Held once, so the goal and both rewards come from the same level.
    const int l = heldLevel(level);
    const int64_t goal = achievementGoal(row, l);
    AchievementTexts t;
    t.goal = goalLine(row, goal);
    t.reward = economy::formatN0(LOGROS_PREMIO_C[std::size_t(l)]) + "$ + " +
               std::to_string(LOGROS_PREMIO_V[std::size_t(l)]) + " P.VIP";
    t.percent = std::to_string(achievementPercent(counter, goal)) + "%";
    // Only these two rows can complete; in the others the percent runs on, so 7 of 5 bonuses show
    // 140%.
    t.complete = (row == SPIN_ROW || row == BIGWIN_ROW) && counter >= goal;
    if (t.complete) {
        // A completed row shows its reward on the goal line and its goal on the reward line.
        std::swap(t.goal, t.reward);
        t.percent = "100%";
    }
    return t;
}

} // namespace lobby
