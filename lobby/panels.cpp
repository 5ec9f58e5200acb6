/*
 * Turns profile values into the texts and bar figures of the cashier pages and applies taps on the
 * settings. The functions keep no state between calls: each works from its arguments, the store it
 * is given and constant tables, so they can be called in any order. Amounts pass through formatN0
 * or formatFixed for grouping, and the growth that piggyAmount computes is meant for
 * piggyGrowthText. Only applySetting writes to the store.
 */
#include "lobby/panels.h"

#include <algorithm>
#include <cstdio>

#include "economy/VALUES.h"
#include "economy/numbers.h"
#include "engine/store.h"
#include "lobby/cards.h"
#include "lobby/header.h"

namespace lobby {
namespace {

constexpr int TOP_VIP = 8;
// Indexed by VIP level 0 to TOP_VIP, so it needs TOP_VIP + 1 entries.
constexpr std::array<float, 9> VIP_FACTOR = {1, 1.1f, 1.2f, 1.3f, 1.5f, 1.7f, 2, 2.5f, 3};
constexpr float PIGGY_SHARE = 1.5f; // of the piggy base, added on top of what was saved
constexpr int64_t PIGGY_BASE = 10000;

std::string both(int a, int b) { return "+" + std::to_string(a) + "% +" + std::to_string(b) + "%"; }

} // namespace

// Works on a scaled integer: 1234.5 with one decimal becomes 12345, then "1,234" and "5".
std::string formatFixed(double x, int decimals) {
    int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const int64_t v = economy::roundToLong(x * double(scale));
    // The sign comes from the scaled value, because the whole part of -0.5 is 0 and would lose it.
    // A value that rounds to 0 gets no minus.
    std::string out = (v < 0 ? "-" : "") + economy::formatN0(v < 0 ? -(v / scale) : v / scale);
    if (decimals == 0) return out;
    std::string frac = std::to_string(v < 0 ? -(v % scale) : v % scale);
    // Leading zeros of the fraction are restored: 2.05 gives 205, whose remainder "5" becomes
    // "05".
    return out + "." + std::string(std::size_t(decimals) - frac.size(), '0') + frac;
}

VipPage vipPage(int v, int32_t e) {
    VipPage p;
    p.styles.fill("GENERAL");
    p.styles[8] = p.styles[9] = "ICON";
    // Clamped before any table is read, so a level out of range shows the nearest valid page.
    v = std::clamp(v, 0, TOP_VIP);
    const VipRow& row = VIP_ROWS[std::size_t(v)];
    // The top level has no next row to read. The bar is full, the next-level texts stay empty, and
    // each bonus line shows the level's own value twice.
    if (v == TOP_VIP) {
        p.bar = 1;
        p.texts[0] = std::string(row.name);
        p.texts[2] = std::to_string(e);
        p.texts[4] = both(row.bonus, row.bonus);
        p.texts[5] = both(row.creditos, row.creditos);
        p.texts[6] = both(row.torneos, row.torneos);
        p.texts[8] = std::to_string(TOP_VIP + 1);
        return p;
    }
    const VipRow& next = VIP_ROWS[std::size_t(v + 1)];
    const float lo = float(economy::VIP_THRESHOLDS[std::size_t(v)]);
    const float hi = float(economy::VIP_THRESHOLDS[std::size_t(v + 1)]);
    // A restored point count outside the level's band would draw the bar past its frame.
    p.bar = economy::clamp01((float(e) - lo) / (hi - lo));
    p.texts[0] = std::string(row.name);
    p.texts[1] = std::string(next.name);
    p.texts[2] = economy::formatN0(e);
    p.texts[3] = economy::formatN0(economy::VIP_THRESHOLDS[std::size_t(v + 1)]);
    p.texts[4] = both(row.bonus, next.bonus);
    p.texts[5] = both(row.creditos, next.creditos);
    p.texts[6] = both(row.torneos, next.torneos);
    // Levels count from 0 but are shown from 1: level 3 reads "4", with "5" as the next.
    p.texts[8] = std::to_string(v + 1);
    p.texts[9] = std::to_string(v + 2);
    return p;
}

std::string playTime(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    char buf[48];
    // 90061 seconds give "001 01:01:01". Days are not wrapped, so from 1000 on the field grows
    // wider.
    std::snprintf(buf, sizeof buf, "%03lld %02lld:%02lld:%02lld", static_cast<long long>(seconds / 86400),
                  static_cast<long long>(seconds / 3600 % 24), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return buf;
}

std::string statsText(eng::Store& s) {
    using economy::formatN0;
    // The order and the blank lines must match the scene's labels, including the wider gap before
    // the tournament values.
    return " \n\n" + formatN0(s.getInt("L_SPIN")) + "\n\n" + playTime(s.getInt("TIMEPLAY")) + "\n\n" +
           formatN0(s.getInt("SESION")) + "\n\n" + formatN0(s.getLong("COIN_WON")) + "\n\n" +
           formatN0(s.getLong("MAJOR")) + "\n\n\n\n" + formatN0(s.getInt("TOURNAMENT_1")) + "\n\n" +
           formatN0(s.getLong("TOURNAMENT_COIN")) + "\n\n";
}

PiggyAmount piggyAmount(int level, int vip, int64_t cerdito) {
    const float m = float(levelBracket(level));
    const float f = VIP_FACTOR[std::size_t(std::clamp(vip, 0, TOP_VIP))];
    // Level 12 is bracket 5, so at VIP 0 the base is 1.5 * 50000 = 75000. Bracket and factor are
    // both at least 1, which keeps the base above zero for the division below.
    const int64_t base = economy::roundToLong(PIGGY_SHARE * (float(PIGGY_BASE) * m) * f);
    PiggyAmount a;
    // Both sums saturate: a corrupt saved amount never wraps into a negative counter.
    a.total = economy::roundToLong(float(economy::saturatingAdd(cerdito, base)));
    // With 25000 saved on a base of 75000, the total is 100000 and the growth about 33.3; with
    // nothing saved it is 0.
    a.growth = float(a.total) * 100.0f / float(base) - 100.0f;
    return a;
}

std::string piggyGrowthText(float x) {
    // The limits belong to the finer side: 10 gives "+10.00%", 100 gives "+100.0%" and 150 gives
    // "+150%".
    const int decimals = x <= 10 ? 2 : x <= 100 ? 1 : 0;
    return "+" + formatFixed(double(x), decimals) + "%";
}

bool applySetting(eng::Store& s, std::string_view tap) {
    // The three checks switch to the opposite of the stored value, while the two graphics taps set
    // a fixed one, so repeating those changes nothing.
    auto flip = [&](const char* key) { s.setBool(key, !s.getBool(key)); };
    if (tap == "CHECK_MUSIC")
        flip("MENU_MUSIC");
    else if (tap == "CHECK_EFF")
        flip("MENU_EFECTOS");
    else if (tap == "CHECK_VIBRATION")
        flip("MENU_VIBRACION");
    else if (tap == "CHECK_LOW")
        s.setBool("MENU_GRAFICOS", false);
    else if (tap == "CHECK_HIGH")
        s.setBool("MENU_GRAFICOS", true);
    else
        return false;
    return true;
}

} // namespace lobby
