// The texts of the cashier's VIP, statistics and piggy-bank pages, and the settings taps, computed from the
// profile so the pages and their tests share one source.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class Store;
}

namespace lobby {

// The VIP page for level `vip` (0..8) with `points` VIP points: the bar's x scale and the text boxes by index
// (7 is unused) with their styles.
struct VipPage {
    float bar = 0;
    std::array<std::string, 10> texts;
    std::array<std::string_view, 10> styles;
};
VipPage vipPage(int vip, int32_t points);

// `x` with `decimals` digits after the point (halves to even) and en-US grouping: "1,234.5".
std::string formatFixed(double x, int decimals);

// Seconds played as "DDD HH:MM:SS"; negative counts as none.
std::string playTime(int64_t seconds);
// The statistics box: one value per block of lines, the labels being the scene's.
std::string statsText(eng::Store& store);

// The piggy bank's amount with this level's base added, and the growth over the base in percent.
struct PiggyAmount {
    int64_t total = 0;
    float growth = 0;
};
PiggyAmount piggyAmount(int level, int vip, int64_t cerdito);
// "+" growth "%" with two decimals up to 10, one up to 100, none above.
std::string piggyGrowthText(float growth);

// A settings tap by object name writes its key; false when the name is no setting.
bool applySetting(eng::Store& store, std::string_view tap);

} // namespace lobby
