// Payline look-ups over the two constant tables.
#include "slots/paylines.h"

namespace slots {
namespace {

constexpr std::array<LineRows, 20> decodeAll20() {
    std::array<LineRows, 20> out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = decodeLine(LINES_20[i]);
    return out;
}
constexpr std::array<LineRows, 9> decodeAll9() {
    std::array<LineRows, 9> out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = decodeLine(LINES_9[i]);
    return out;
}
constexpr std::array<LineRows, 20> ROWS_20 = decodeAll20();
constexpr std::array<LineRows, 9> ROWS_9 = decodeAll9();
static_assert(ROWS_20[3].row[2] == 2 && ROWS_20[19].row[4] == 2 && ROWS_9[8].row[1] == 1);

constexpr std::array<float, 20> Y_20{0,     0,    0,    -0.3f, -0.1f, -0.2f, 0.1f, 0.3f,  -0.2f, 0.1f,
                                     -0.2f, 0.4f, 0.1f, 0.2f,  -0.1f, -0.1f, 0.2f, -0.3f, -0.4f, -0.2f};
constexpr std::array<float, 9> Y_9{0, 0.2f, -0.2f, 0, 0, 0.1f, -0.1f, 0.1f, -0.1f};

} // namespace

std::string_view lineCode(int lineCount, int n) {
    if (lineCount == 20) return n >= 1 && n <= 20 ? LINES_20[n - 1] : std::string_view{};
    return n >= 1 && n <= 9 ? LINES_9[n - 1] : std::string_view{};
}

LineRows lineRows(int lineCount, int n) {
    if (lineCount == 20) return n >= 1 && n <= 20 ? ROWS_20[n - 1] : LineRows{};
    return n >= 1 && n <= 9 ? ROWS_9[n - 1] : LineRows{};
}

LinePosition linePosition(int lineCount, int n) {
    if (lineCount == 20) return n >= 1 && n <= 20 ? LinePosition{0, Y_20[n - 1], 3} : LinePosition{};
    if (lineCount < 4) return {0, 0, -3};
    return n >= 1 && n <= 9 ? LinePosition{0, Y_9[n - 1], -3} : LinePosition{};
}

} // namespace slots
