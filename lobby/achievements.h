// The achievements' rules as values: the six categories with their store keys and goals by level, the
// rewards by level, and the three texts of a category's row (goal line, reward line, percent).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lobby {

inline constexpr int ACHIEVEMENT_LEVELS = 7;
enum AchievementRow { SPIN_ROW, TORNEO_ROW, BONUS_ROW, BIGWIN_ROW, KENO_ROW, CREDITOS_ROW, ACHIEVEMENT_ROWS };

struct Achievement {
    std::string_view counter; // the store key it counts in
    std::string_view level;   // the store key of the level reached, 0 to 6
    std::array<int64_t, ACHIEVEMENT_LEVELS> goals;
};
extern const std::array<Achievement, ACHIEVEMENT_ROWS> ACHIEVEMENTS;
extern const std::array<int64_t, ACHIEVEMENT_LEVELS> LOGROS_PREMIO_C; // coins by level
extern const std::array<int, ACHIEVEMENT_LEVELS> LOGROS_PREMIO_V;     // VIP points by level

// The goal of a category at a level (held to 0..6).
int64_t achievementGoal(int row, int level);
// counter x 100 / goal, truncated, in 64-bit; 0 for a goal of 0. Not capped at 100.
int64_t achievementPercent(int64_t counter, int64_t goal);

struct AchievementTexts {
    std::string goal, reward, percent;
    bool complete = false;
};
// A row as drawn. Only the spin and big-win rows are drawn complete (goal and reward lines swapped,
// "100%") once the counter reaches the goal.
AchievementTexts achievementTexts(int row, int64_t counter, int level);

} // namespace lobby
