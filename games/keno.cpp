/*
 * Builds the keno texts and draws distinct numbers; it keeps no state, and the random source is
 * the caller's.
 */
#include "games/keno.h"

#include <algorithm>

#include "engine/random.h"

namespace games {
namespace {

// Labels by hits; 0..3 share the last row.
const char* const HITS[KENO_PICKS + 1] = {"3...0 x0", "3...0 x0", "3...0 x0", "3...0 x0",  "4 x1",      "5 x5",
                                          "6 x15",    "7 x100",   "8 x1,000", "9 x10,000", "10 x50,000"};

} // namespace

std::string kenoPaytable(int rank) {
    // Ranks 0..3 share the row of 3, so 2 hits light "3...0 x0"; 99 or a negative rank equals no
    // row and lights none.
    const int lit = rank >= 0 && rank <= 3 ? 3 : rank;
    std::string text;
    for (int hits = KENO_PICKS; hits >= 3; --hits) {
        const std::string label = HITS[hits];
        text += hits == lit ? "<SCOREBET_AMARILLO>" + label + "</SCOREBET_AMARILLO>\n" : label + "\n";
    }
    return text;
}

std::string kenoPrompt(int picks) {
    if (picks >= KENO_PICKS) return "PRESS\nSTART!";
    return "SELECT\n" + std::to_string(KENO_PICKS - picks) + " MORE NUMBERS\nTO PLAY";
}

std::vector<int> drawDistinct(eng::Random& random, int count) {
    std::vector<int> ids;
    // `count` may be at most 80: with every id drawn, no new one could end the loop. Zero or less
    // gives an empty list.
    while (int(ids.size()) < count) {
        const int id = random.range(1, KENO_NUMBERS + 1);
        if (id >= 1 && id <= KENO_NUMBERS && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

} // namespace games
