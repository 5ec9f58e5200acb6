// Styled-text operations and their markup (see text_ops.h).
#include "economy/text_ops.h"

#include "economy/numbers.h"
#include "engine/display.h"
#include "engine/log.h"

#include <algorithm>

namespace economy {

namespace {

// Bytes a UTF-8 sequence with this lead byte should have; 1 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

// Bytes of the character starting at `at`: its whole sequence when valid, else the one byte.
std::size_t charLength(std::string_view text, std::size_t at) {
    const std::size_t want = sequenceLength(static_cast<unsigned char>(text[at]));
    if (at + want > text.size()) return 1;
    for (std::size_t i = 1; i < want; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    return want;
}

// Byte offset just after the first `count` characters.
std::size_t byteOffsetOf(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n) at += charLength(text, at);
    return at;
}

} // namespace

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += charLength(text, at)) ++count;
    return count;
}

std::string firstCodePoints(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, byteOffsetOf(text, count)));
}

std::string shortened(std::string_view text, std::size_t longerThan, std::size_t keep) {
    if (codePointCount(text) <= longerThan) return std::string(text);
    return firstCodePoints(text, keep) + "...";
}

float numberScale(std::size_t length, float size) {
    const int L = static_cast<int>(std::min<std::size_t>(length, 1000));
    if (L <= 2) return size;
    if (L <= 9) return size + (size / 2.5f - size) * clamp01(static_cast<float>(12 * L / 9 - 2) / 10);
    return size / 2.3f + (size / 3.2f - size / 2.3f) * clamp01(static_cast<float>(22 * L / 15 - 12) / 10);
}

void MI_SetText(eng::TextBox& box, std::string_view style, std::string_view markup) {
    box.text = styled(style, markup);
}

void MI_SetText_max(eng::TextBox& box, std::string_view style, std::string_view text) {
    // Cut before escaping: the limit is on what the player sees, and an entity must never be cut in half.
    MI_SetText(box, style, escapeMarkup(shortened(text, 15, 12)));
}

void MI_SetNumber(eng::TextBox& box, std::string_view style, int64_t number) {
    MI_SetText(box, style, formatN0(number));
}

void Mi_SetText_sizemumber(eng::TextBox& box, std::string_view style, int64_t number, float size, float /*size2*/) {
    const std::string digits = formatN0(number);
    eng::log::info("length:" + std::to_string(digits.size()));
    box.scale = numberScale(digits.size(), size);
    MI_SetText(box, style, digits);
}

} // namespace economy
