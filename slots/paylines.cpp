// Payline look-ups over the two constant tables.
#include "slots/paylines.h"

namespace slots {
namespace {

// Finds a payline's code text, or its object's local position, from the machine's line count and a
// line number starting at 1. The build stops here if decoding shifts a reel: "0-1-2-1-0" must read
// 2 at index 2.
static_assert(ROWS_20[3].row[2] == 2 && ROWS_20[19].row[4] == 2 && ROWS_9[8].row[1] == 1);

constexpr std::array<float, 20> Y_20{0,     0,    0,    -0.3f, -0.1f, -0.2f, 0.1f, 0.3f,  -0.2f, 0.1f,
                                     -0.2f, 0.4f, 0.1f, 0.2f,  -0.1f, -0.1f, 0.2f, -0.3f, -0.4f, -0.2f};
constexpr std::array<float, 9> Y_9{0, 0.2f, -0.2f, 0, 0, 0.1f, -0.1f, 0.1f, -0.1f};

} // namespace

std::string_view lineCode(int lineCount, int n) {
    if (lineCount == 20) return n >= 1 && n <= 20 ? LINES_20[n - 1] : std::string_view{};
    return n >= 1 && n <= 9 ? LINES_9[n - 1] : std::string_view{};
}

LinePosition linePosition(int lineCount, int n) {
    if (lineCount == 20) return n >= 1 && n <= 20 ? LinePosition{0, Y_20[n - 1], 3} : LinePosition{};
    // Tested before n, so below four lines any n gets this one position.
    if (lineCount < 4) return {0, 0, -3};
    return n >= 1 && n <= 9 ? LinePosition{0, Y_9[n - 1], -3} : LinePosition{};
}

} // namespace slots
