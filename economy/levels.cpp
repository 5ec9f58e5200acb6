// Level curve, level rewards and the level-up count (see levels.h).
#include "economy/levels.h"

#include "economy/numbers.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>

namespace economy {

namespace {

// Computes level needs and rewards from its arguments alone, with no shared state. levelUp ties
// the rest together: it spends experience level by level, asking levelNeed for the next threshold
// and the two reward functions for what to add. Both of those read one band table below level 10.
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();

// Rewards below level 10, by the first level of each band; from 10 on the formula takes over.
struct RewardBand {
    int32_t from;
    int64_t coins;
    int32_t vip;
};
constexpr std::array<RewardBand, 4> kRewardBands = {
    {{std::numeric_limits<int32_t>::min(), 500, 1}, {3, 750, 2}, {5, 1'000, 3}, {7, 1'500, 4}}};

// The last band that starts at or below `nivel` wins, so the table must stay in ascending order:
// level 6 gets the band from 5.
const RewardBand& bandOf(int32_t nivel) {
    const RewardBand* band = &kRewardBands.front();
    for (const RewardBand& b : kRewardBands)
        if (nivel >= b.from) band = &b;
    return *band;
}

} // namespace

int64_t levelNeed(int32_t nivel) {
    if (nivel < 2) return 25;
    // 128 bits: the cubic passes the int64 range a little above level two million.
    const __int128 n = nivel;
    // The division by 6 is exact, since three consecutive integers multiply to a multiple of 6.
    // Level 7: 160 + 200 + 50 = 410.
    const __int128 need = 25 * n - 15 + 10 * (n - 2) * (n - 3) + 5 * ((n - 2) * (n - 3) * (n - 4) / 6);
    return need > kInt64Max ? kInt64Max : static_cast<int64_t>(need);
}

int64_t levelRewardCoins(int32_t nivel) {
    if (nivel >= 10) return 2'000 + 500 * int64_t{(nivel - 10) / 5};
    return bandOf(nivel).coins;
}

int32_t levelRewardVip(int32_t nivel) {
    if (nivel >= 10) return 4 + (nivel - 10) / 5;
    return bandOf(nivel).vip;
}

LevelUp levelUp(int32_t level, int64_t exp, int64_t need) {
    assert(need > 0);
    LevelUp up{level, exp, need, 0, 0, 0};
    while (up.exp > up.need && up.level < std::numeric_limits<int32_t>::max()) {
        ++up.level;
        // The old need is spent before the new one replaces it. Level 1 with 70 of 25 goes to
        // level 2 with 45 of 35, then level 3 with 10 of 60, paying 1,250 coins.
        up.exp -= up.need;
        up.need = levelNeed(up.level);
        ++up.gained;
        up.coins = saturatingAdd(up.coins, levelRewardCoins(up.level));
        up.vip = saturatingAdd(up.vip, levelRewardVip(up.level));
    }
    return up;
}

float levelBarX(int64_t exp, int64_t need) {
    assert(need > 0);
    const float r = clamp01(static_cast<float>(exp) / static_cast<float>(need));
    constexpr float kEmpty = -4.2f, kFull = -0.9f;
    return kEmpty + (kFull - kEmpty) * r;
}

std::string levelUpTitle(int32_t level, int32_t gained) {
    std::string title = "LEVEL UP " + std::to_string(level);
    if (gained > 1) title += "   +" + std::to_string(gained);
    return title;
}

std::string levelRewardLine(int64_t coins, int64_t vip) {
    return formatN0(coins) + " <ICON>A</ICON>  +" + formatN0(vip) + " <ICON>D</ICON>";
}

} // namespace economy
