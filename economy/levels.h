// Levels as values in and values out: the experience each level needs (the level curve), the coins and VIP
// points a level pays when reached, the counting of a level-up sequence, the position of the header's level
// bar and the two texts of the level-up pop-up. The one definition of a level's reward: the lobby's rewarded
// ads pay fractions of these. CARTELES_HUB reads and writes the keys; nothing here touches the store.
#pragma once
#include <cstdint>
#include <string>

namespace economy {

// Experience level `nivel` needs: 25 below level 2, then
// 25n - 15 + 10(n-2)(n-3) + 5(n-2)(n-3)(n-4)/6, exact in 64 bits and held at the int64 range for absurd levels.
int64_t levelNeed(int32_t nivel);

// Coins and VIP points for reaching level `nivel` (500 / 1 below 3, ... 2,000 + 500 per five levels from 10).
int64_t levelRewardCoins(int32_t nivel);
int32_t levelRewardVip(int32_t nivel);

struct LevelUp {
    int32_t level = 0;  // level reached
    int64_t exp = 0;    // experience left toward the next one
    int64_t need = 0;   // what the level reached needs
    int32_t gained = 0; // levels gained
    int64_t coins = 0;  // reward of every level gained
    int64_t vip = 0;
};

// Every level the experience pays for while it is strictly above the need; `need` must be positive.
// Levels stop rising at the int32 range; the coins and points saturate.
LevelUp levelUp(int32_t level, int64_t exp, int64_t need);

// Local x of the level bar: -4.2 empty to -0.9 full, for exp / need clipped to 0..1; `need` must be positive.
float levelBarX(int64_t exp, int64_t need);

// "LEVEL UP 7", and "   +3" after it when more than one level was gained.
std::string levelUpTitle(int32_t level, int32_t gained);
// "3,500 <ICON>A</ICON>  +10 <ICON>D</ICON>": the coins and the VIP points of a sequence.
std::string levelRewardLine(int64_t coins, int64_t vip);

} // namespace economy
