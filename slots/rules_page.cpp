// The rules page's rows (see rules_page.h).
#include "slots/rules_page.h"

#include <array>

#include "economy/numbers.h"

namespace slots {
namespace {

// Turns a machine's groups and symbols into rules page rows, then checks that those rows fit the
// page. Simple rows take their slot from ORDENPAY, while wild and scatter rows are numbered as
// they are met. The check rebuilds the rows and returns a text for the first one that doesn't fit.
constexpr int THREE = 2; // pay entry for three symbols

bool hasSimpleRow(KIND kind) {
    return kind == KIND::NORMAL || kind == KIND::GROUP_1 || kind == KIND::GROUP_2 || kind == KIND::WILD;
}

// A pay list that ends early reads as 0, so a scatter with two pays still gets its third line.
float payFor(const std::vector<float>& pays, int entry) { return entry < int(pays.size()) ? pays[size_t(entry)] : 0; }

} // namespace

std::string wildDescription(int multiplier) {
    // Two wilds multiply together: 3 gives X3 and X9. Widening before the product keeps a large
    // multiplier from overflowing int.
    return "WILD\n 1# X" + std::to_string(multiplier) + "\n 2# X" + std::to_string(int64_t(multiplier) * multiplier);
}

std::string scatterDescription(const std::vector<float>& pays) {
    std::string text = "SCATTER!";
    for (int n = 0; n < 3; ++n)
        text += "\n" + std::to_string(n + 1) + "# PAY " + economy::generalNumber(payFor(pays, n));
    return text;
}

// A symbol without a pay for three (the multiplier reel's factors, a wild that only multiplies) has nothing to
// show in a simple row.
std::vector<RuleRow> rulesRows(const MachineData& m) {
    std::vector<RuleRow> rows;
    for (const SYMBOL_GROUP& g : m.GRUPOS)
        if (int(g.PREMIOS.size()) > THREE) rows.push_back({false, g.ORDENPAY, g.NOMBRE, g.PREMIOS[THREE], {}});
    int special = 0;
    for (const SYMBOL& s : m.SYMBOLOS) {
        if (hasSimpleRow(s.MODO) && int(s.PREMIOS.size()) > THREE)
            rows.push_back({false, s.ORDENPAY, s.NOMBRE, s.PREMIOS[THREE], {}});
        // Not an else of the test above: a wild with a pay for three gets both a simple and a
        // special row.
        if (s.MODO == KIND::WILD)
            rows.push_back({true, special++, s.NOMBRE, 0, wildDescription(s.MULTIPLICADOR)});
        else if (s.MODO == KIND::SCATTER)
            rows.push_back({true, special++, s.NOMBRE, 0, scatterDescription(s.PREMIOS)});
    }
    return rows;
}

std::string checkRulesPage(const MachineData& m) {
    // Null marks a free slot; the pointers stay valid because the loop keeps the returned rows
    // alive until it ends.
    std::array<const RuleRow*, SIMPLE_SLOTS> taken{};
    for (const RuleRow& row : rulesRows(m)) {
        if (row.special) {
            if (row.slot >= SPECIAL_SLOTS)
                return "SYMBOLOS: more than " + std::to_string(SPECIAL_SLOTS) +
                       " wild and scatter symbols for the "
                       "rules page";
            continue;
        }
        const std::string field = "ORDENPAY of " + quote(row.picture);
        if (row.slot < 0 || row.slot >= SIMPLE_SLOTS)
            return field + ": not a row of the rules page (0 to " + std::to_string(SIMPLE_SLOTS - 1) + ")";
        // Groups and symbols share these slots, so equal ORDENPAY values clash across both.
        if (taken[size_t(row.slot)])
            return field + ": row " + std::to_string(row.slot) + " already holds " +
                   quote(taken[size_t(row.slot)]->picture);
        taken[size_t(row.slot)] = &row;
    }
    return "";
}

} // namespace slots
