// Symbol weights texts ("FREQ_" + machine id): the strict parser of this outside input and the step that
// applies a parsed text to a machine record. The first-run texts are in the profile catalogue.
//
// Form: blank percentage, then "&" and one entry per symbol: id, then "-" and one weight per reel from reel 1.
// A symbol listed twice keeps the later entry; a short entry sets only its first reels.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "slots/machine_data.h"

namespace slots {

struct WeightEntry {
    int symbol = 0;
    std::vector<int> weights; // reel 1 first, at most the machine's reel count
};

struct WeightsParse {
    bool ok = false;
    int HUECO = 0;
    std::vector<WeightEntry> entries; // in text order
    std::string error;                // why it was refused
};

// Parses a weights text for a machine of `symbols` symbols on `reels` reels. Refuses (ok false, error set) a
// part that is empty or not a decimal whole number, a negative or too large number (above 1,000,000), a
// percentage above 100, a symbol id outside the list and more weights than reels.
WeightsParse parseWeights(std::string_view text, int symbols, int reels);

// Why `text` may not replace the weights of `machine`: it does not parse, or the record with its weights would
// fail the start-up check (a reel left with nothing to draw). "" when it applies.
std::string weightsRefusal(const MachineData& machine, std::string_view text);

// Applies the text stored under `key` to the record: weights, `HUECO` and `RATE_FREE`. A refused text leaves
// the record as it was and logs `weights text for FREQ_7 refused: ...`. Returns whether it applied.
bool applyWeights(MachineData& machine, std::string_view text);

} // namespace slots
