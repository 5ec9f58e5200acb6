// The four styled-text operations every screen writes its texts with, and the markup they produce.
//
// The markup itself is the engine's (engine/markup.h): the renderer reads it.
// Lengths and cuts count characters as UTF-8 code points; a byte that starts no valid sequence counts as one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/markup.h"

namespace eng {
struct TextBox;
}

namespace economy {

using eng::escapeMarkup;
using eng::styled;
using eng::visibleText;

// Characters (code points) in a UTF-8 text.
std::size_t codePointCount(std::string_view text);
// The first `count` characters of a UTF-8 text (all of it when shorter); never splits a character.
std::string firstCodePoints(std::string_view text, std::size_t count);
// The text, or, when it has more than `longerThan` characters, its first `keep` characters and "...".
std::string shortened(std::string_view text, std::size_t longerThan, std::size_t keep);

// Text scale of a number `length` characters long ("N0" separators and sign included) for the base `size`:
// size up to 2 characters, shrinking in steps to size / 3.2 at 15.
float numberScale(std::size_t length, float size);

// Writes styled(style, markup) into the box.
void MI_SetText(eng::TextBox& box, std::string_view style, std::string_view markup);
// For names: the plain outside text, cut to 12 characters and "..." when longer than 15, escaped and styled.
void MI_SetText_max(eng::TextBox& box, std::string_view style, std::string_view text);
// The number with "N0" grouping ("-1,234,567"), styled.
void MI_SetNumber(eng::TextBox& box, std::string_view style, int64_t number);
// As MI_SetNumber, and the box's scale set from the number's length (numberScale); logs "length:" + length.
// `size2` is accepted for the callers' sake and not used.
void Mi_SetText_sizemumber(eng::TextBox& box, std::string_view style, int64_t number, float size, float size2);

} // namespace economy
