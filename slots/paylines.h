// The payline tables: twenty five-reel lines and nine three-reel lines as row-code texts ("1-1-1-1-1", row 0
// top, 1 middle, 2 bottom), decoded rows for the evaluation, and the local positions of the line objects.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace slots {

// Payline n of the twenty-line table at index n - 1.
inline constexpr std::array<std::string_view, 20> LINES_20{
    "1-1-1-1-1", "0-0-0-0-0", "2-2-2-2-2", "0-1-2-1-0", "2-1-0-1-2", "0-0-1-2-2", "2-2-1-0-0",
    "1-0-1-2-1", "1-2-1-0-1", "0-1-1-1-2", "2-1-1-1-0", "1-0-0-1-2", "1-2-2-1-0", "1-1-0-1-2",
    "1-1-2-1-0", "0-0-1-2-1", "2-2-1-0-1", "1-0-1-2-2", "1-2-1-0-0", "0-0-0-1-2"};

// Payline n of the nine-line table at index n - 1; a machine with N lines plays lines 1 to N.
inline constexpr std::array<std::string_view, 9> LINES_9{"1-1-1", "0-0-0", "2-2-2", "0-1-2", "2-1-0",
                                                         "1-0-1", "1-2-1", "0-1-0", "2-1-2"};

// Rows of one payline, reel 1 first; reels past the code's length read -1.
struct LineRows {
    std::array<int8_t, 5> row{-1, -1, -1, -1, -1};
};

constexpr LineRows decodeLine(std::string_view code) {
    LineRows out;
    int reel = 0;
    for (char c : code)
        if (c >= '0' && c <= '2' && reel < 5) out.row[reel++] = int8_t(c - '0');
    return out;
}

// Both tables decoded once, for the evaluation, which reads a line's rows for every line of every spin.
inline constexpr std::array<LineRows, 20> ROWS_20 = [] {
    std::array<LineRows, 20> out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = decodeLine(LINES_20[i]);
    return out;
}();
inline constexpr std::array<LineRows, 9> ROWS_9 = [] {
    std::array<LineRows, 9> out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = decodeLine(LINES_9[i]);
    return out;
}();

// The line table a machine with `lineCount` lines uses (20 or the nine-line table); n from 1.
// Returns the code text, or "" for a line the table does not have.
std::string_view lineCode(int lineCount, int n);
// Decoded rows of the same line; all -1 for a line the table does not have.
inline LineRows lineRows(int lineCount, int n) {
    if (lineCount == 20) return n >= 1 && n <= 20 ? ROWS_20[size_t(n - 1)] : LineRows{};
    return n >= 1 && n <= 9 ? ROWS_9[size_t(n - 1)] : LineRows{};
}

struct LinePosition {
    float x = 0, y = 0, z = 0;
};
// Local position of payline object n (from 1) on a machine with `lineCount` lines.
LinePosition linePosition(int lineCount, int n);

} // namespace slots
