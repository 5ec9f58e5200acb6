// The referral share card (see share_card.h).
#include "lobby/share_card.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <string>

namespace lobby {
namespace {

using Rgb = std::array<uint8_t, 3>;
constexpr Rgb BACKGROUND{18, 28, 64};
constexpr Rgb INK{255, 210, 60};

// Digits and the dash in a 3 x 5 cell, one row a byte, the high of three bits on the left.
constexpr std::array<std::array<uint8_t, 5>, 11> GLYPHS{{
    {7, 5, 5, 5, 7}, // 0
    {2, 6, 2, 2, 7}, // 1
    {7, 1, 7, 4, 7}, // 2
    {7, 1, 7, 1, 7}, // 3
    {5, 5, 7, 1, 1}, // 4
    {7, 4, 7, 1, 7}, // 5
    {7, 4, 7, 5, 7}, // 6
    {7, 1, 1, 1, 1}, // 7
    {7, 5, 7, 5, 7}, // 8
    {7, 5, 7, 1, 7}, // 9
    {0, 0, 7, 0, 0}, // -
}};
// ADVANCE adds one empty column after each cell, so neighbouring characters do not touch.
constexpr int CELL_W = 3, CELL_H = 5, ADVANCE = CELL_W + 1;

// Owns the picture while it is drawn: four bytes a pixel, rows from the top, with fill() as the
// one way to write. take() moves the picture out, so it must be the last call on a canvas.
class Canvas {
public:
    Canvas(int width, int height) : t_{width, height, {}} {
        t_.rgba.resize(std::size_t(width) * std::size_t(height) * 4);
        fill(0, 0, width, height, BACKGROUND);
    }
    // Clipped to the picture.
    void fill(int x0, int y0, int w, int h, Rgb c) {
        // The far edges are cut to the picture here and the near ones by the max() in the loops,
        // so a rectangle partly or wholly outside writes no byte out of range.
        const int x1 = std::min(t_.width, x0 + w), y1 = std::min(t_.height, y0 + h);
        for (int y = std::max(0, y0); y < y1; ++y)
            for (int x = std::max(0, x0); x < x1; ++x) {
                uint8_t* p = &t_.rgba[(std::size_t(y) * std::size_t(t_.width) + std::size_t(x)) * 4];
                p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
            }
    }
    eng::Texture take() { return std::move(t_); }

private:
    eng::Texture t_;
};

std::string codeText(const std::array<int, 5>& pairs) {
    std::string text;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) text += '-';
        // Each number gives exactly two digits, so 7 becomes "07" and the text is always 14
        // characters long, dashes included.
        text += char('0' + pairs[i] / 10 % 10);
        text += char('0' + pairs[i] % 10);
    }
    return text;
}

} // namespace

std::optional<std::array<int, 5>> referralPairs(std::string_view code) {
    // Five pairs and four dashes make 14 characters. Checking the length first keeps the reads
    // below in range: the last pair starts at 12 and ends at 13.
    if (code.size() != 14) return std::nullopt;
    std::array<int, 5> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const std::size_t at = 3 * i;
        const char a = code[at], b = code[at + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
        // The last pair has no dash after it; reading one would go past the end.
        if (i + 1 < pairs.size() && code[at + 2] != '-') return std::nullopt;
        pairs[i] = (a - '0') * 10 + (b - '0');
    }
    return pairs;
}

SquareCrop centredSquare(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const int side = std::min(width, height);
    // An odd remainder goes to the right or the bottom: 1921 x 1080 leaves 841 columns, 420 before
    // the square and 421 after it.
    return {(width - side) / 2, (height - side) / 2, side};
}

eng::Texture cropTexture(const eng::Texture& picture, SquareCrop square) {
    // Checked in debug builds only; with NDEBUG the caller alone keeps the square inside, and the
    // row copies below rely on it.
    assert(square.x >= 0 && square.y >= 0 && square.x + square.side <= picture.width &&
           square.y + square.side <= picture.height);
    eng::Texture out{square.side, square.side, {}};
    out.rgba.reserve(std::size_t(square.side) * std::size_t(square.side) * 4);
    const std::size_t rowBytes = std::size_t(square.side) * 4;
    for (int y = 0; y < square.side; ++y) {
        // Start of the square's row y: whole picture rows above it, plus the columns to its left,
        // times four bytes.
        const auto from =
            picture.rgba.begin() +
            std::ptrdiff_t((std::size_t(square.y + y) * std::size_t(picture.width) + std::size_t(square.x)) * 4);
        out.rgba.insert(out.rgba.end(), from, from + std::ptrdiff_t(rowBytes));
    }
    return out;
}

eng::Texture drawReferralCard(const std::array<int, 5>& pairs, int width, int height) {
    Canvas canvas(width, height);
    const SquareCrop square = centredSquare(width, height);
    const std::string text = codeText(pairs);
    // 14 characters of 4 columns, less the gap after the last one, make 55.
    const int textCells = int(text.size()) * ADVANCE - 1;
    // The code takes four fifths of the square's side; a frame runs round the square's edge.
    const int scale = std::max(1, square.side * 4 / 5 / textCells);
    const int border = std::max(1, square.side / 40);
    canvas.fill(square.x, square.y, square.side, border, INK);
    canvas.fill(square.x, square.y + square.side - border, square.side, border, INK);
    canvas.fill(square.x, square.y, border, square.side, INK);
    canvas.fill(square.x + square.side - border, square.y, border, square.side, INK);
    const int left = square.x + (square.side - textCells * scale) / 2;
    const int top = square.y + (square.side - CELL_H * scale) / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto& glyph = GLYPHS[text[i] == '-' ? 10 : std::size_t(text[i] - '0')];
        const int x0 = left + int(i) * ADVANCE * scale;
        // The shift brings the column's bit down to the lowest place: a row of 6 is 110 in binary
        // and fills the left and middle columns.
        for (int row = 0; row < CELL_H; ++row)
            for (int col = 0; col < CELL_W; ++col)
                if (glyph[std::size_t(row)] >> (CELL_W - 1 - col) & 1)
                    canvas.fill(x0 + col * scale, top + row * scale, scale, scale, INK);
    }
    return canvas.take();
}

} // namespace lobby
