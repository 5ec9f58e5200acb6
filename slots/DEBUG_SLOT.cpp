// The play-statistics panel (see DEBUG_SLOT.h).
#include "slots/DEBUG_SLOT.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "economy/numbers.h"
#include "economy/text_ops.h"

namespace slots {
namespace {

// "n0", "N2", "N4": en-US grouping and that many decimals.
std::string grouped(double value, int decimals) {
    // Works on a scaled integer so that rounding happens once, before the digits are split. For
    // 5.05 with 2 decimals, scaled is 505, whole is 5 and the remainder is 5.
    const double scale = std::pow(10.0, decimals);
    const double scaled = economy::nearestEven(value * scale);
    // The sign is taken after rounding, so -0.001 at 2 decimals prints as "0.00". It is kept apart
    // from whole because -0.5 has a whole part of 0 and would lose its minus.
    const bool negative = scaled < 0;
    const int64_t units = int64_t(std::fabs(scaled));
    const int64_t whole = units / int64_t(scale);
    std::string out = (negative ? "-" : "") + economy::formatN0(whole);
    if (decimals == 0) return out;
    std::string fraction = std::to_string(units % int64_t(scale));
    // Restores the leading zeros that the remainder lost: 5 becomes "05", giving "5.05" and not
    // "5.5".
    fraction.insert(0, size_t(decimals) - fraction.size(), '0');
    return out + "." + fraction;
}

double percentOfPlays(float count, float plays) { return plays > 0 ? double(count) / double(plays) * 100 : 0; }

using economy::generalNumber;

} // namespace

std::string debugPanelText(const DebugCounters& c) {
    std::string t;
    t += "JUGADOS:" + grouped(c.jugadas, 0) + "\n";
    t += "GANANCIAS:" + grouped(c.ganancias, 0) + "\n";
    // Credits won per hundred plays, whatever the bet was: 150 credits over 100 plays read
    // 150.0000%.
    t += "RAKE:" + grouped(percentOfPlays(c.ganancias, c.jugadas), 4) + "% \n";
    t += "MAJOR:" + generalNumber(c.MAJOR) + "\n";
    t += "SINPREMIOS:" + generalNumber(c.SINPREMIOS) + "\n";
    t += "EXITO:" + grouped(percentOfPlays(c.SINPREMIOS, c.jugadas), 2) + "%  \n";
    t += "FREESPIN:" + generalNumber(c.FREESPIN) + "\n";
    t += "RETIGGER:" + generalNumber(c.RETIGGER) + "\n";
    return t;
}

} // namespace slots

void DEBUG_SLOT::onEnable() { refresh_ = startRoutine(refreshEvery()); }

// A routine outlives a disabled component; without this a second refresh would start at the next enable.
void DEBUG_SLOT::onDisable() { stopRoutine(refresh_); }

void DEBUG_SLOT::countPlay(bool won) {
    jugadas += 1;
    if (!won) SINPREMIOS += 1;
}

void DEBUG_SLOT::countWin(float credits) {
    ganancias += credits;
    MAJOR = std::max(MAJOR, credits);
}

void DEBUG_SLOT::countBonus(slots::BoardKind board) {
    if (board == slots::BoardKind::OfferGame || board == slots::BoardKind::DoorLadder)
        FREESPIN += 1;
    else if (board == slots::BoardKind::Hydra)
        RETIGGER += 1;
}

// The two vectors are parallel: entry i of symbolos_veces counts the hits of entry i of
// symbolos_nombre, so both must grow and be cleared together.
void DEBUG_SLOT::countCombination(std::string_view name) {
    assert(symbolos_nombre.size() == symbolos_veces.size());
    const auto it = std::find(symbolos_nombre.begin(), symbolos_nombre.end(), name);
    if (it != symbolos_nombre.end()) {
        ++symbolos_veces[size_t(it - symbolos_nombre.begin())];
        return;
    }
    symbolos_nombre.emplace_back(name);
    symbolos_veces.push_back(1);
}

void DEBUG_SLOT::DEBUG_STOP() {
    // Assigns the counter base alone; the text box, the last text and the running refresh stay as
    // they are.
    static_cast<slots::DebugCounters&>(*this) = {};
    symbolos_nombre.clear();
    symbolos_veces.clear();
    endebug = false;
}

void DEBUG_SLOT::refreshText() {
    text = slots::debugPanelText(*this);
    if (tx_debugslot) economy::MI_SetText(*tx_debugslot, "GENERAL", text);
}

eng::Routine DEBUG_SLOT::refreshEvery() {
    for (;;) {
        // The loop keeps turning while the switch is off, so setDebug needs no restart of the
        // routine.
        co_await eng::wait(0.5);
        if (endebug) refreshText();
    }
}
