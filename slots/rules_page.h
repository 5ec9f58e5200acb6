// The rows of a machine's rules page, read from its record: one simple row (the picture three times beside the
// three-of-a-kind pay) per symbol group and per normal, group or wild symbol that has a pay for three, and one
// special row with a description per wild or scatter symbol. Pure: the page component only places them.
#pragma once
#include <string>
#include <vector>

#include "slots/machine_data.h"

namespace slots {

constexpr int SIMPLE_SLOTS = 11;
constexpr int SPECIAL_SLOTS = 3;

struct RuleRow {
    bool special = false;
    int slot = 0;            // simple rows: the record's `ORDENPAY`; special rows: their rank among the special rows
    std::string picture;     // the symbol's or group's NOMBRE, its picture on the machine's sheet
    float pay = 0;           // simple rows: the pay for three
    std::string description; // special rows
};

// Groups first, then the symbols in order; a wild gives a simple row and then a special one.
std::vector<RuleRow> rulesRows(const MachineData& machine);

// "WILD\n 1# X" M "\n 2# X" M x M.
std::string wildDescription(int multiplier);
// "SCATTER!\n1# PAY " p0 "\n2# PAY " p1 "\n3# PAY " p2; a pay the table does not hold reads 0.
std::string scatterDescription(const std::vector<float>& pays);

// "" when every row has a slot of its own on the page, else the first that has not, as `FIELD: why`.
std::string checkRulesPage(const MachineData& machine);

} // namespace slots
