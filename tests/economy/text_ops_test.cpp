// Styled text: the tags around texts and numbers, the name cut on whole UTF-8 characters, outside text that
// cannot open or close a style, and the number scale curve by length.
#include "economy/text_ops.h"

#include "engine/display.h"
#include "engine/log.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using economy::visibleText;

// MI_SetText does not escape its text, so the inner ICON tags survive. Text from outside has to go
// through escapeMarkup or MI_SetText_max instead.
TEST(StyledText, SetTextWrapsInStyleTagsAndKeepsOwnMarkup) {
    const struct {
        const char* style;
        const char* text;
        const char* written;
    } cases[] = {
        {"GENERAL", "HELLO", "<GENERAL>HELLO</GENERAL>"},
        {"NEON_ROJO", "", "<NEON_ROJO></NEON_ROJO>"},
        {"GENERAL3", "2,500 <ICON>A</ICON>", "<GENERAL3>2,500 <ICON>A</ICON></GENERAL3>"},
        {"NEON_ROJO", "Exp x2\n00:00:05", "<NEON_ROJO>Exp x2\n00:00:05</NEON_ROJO>"},
    };
    for (const auto& c : cases) {
        eng::TextBox box;
        // Longer leftover text shows that the box is replaced and keeps no old tail.
        box.text = "old text that is longer";
        economy::MI_SetText(box, c.style, c.text);
        EXPECT_EQ(box.text, c.written);
    }
}

// The limit is 15 characters. A longer name keeps 12 and gains three dots, which makes 15 again. A
// character here is a code point, so an emoji of four bytes counts once.
TEST(StyledText, SetTextMaxCutsNamesOnWholeCharacters) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},  // 15: whole
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL..."}, // 16: 12 and "..."
        {"", ""},
        {"ÁÉÍÓÚáéíóúñÑüÜç", "ÁÉÍÓÚáéíóúñÑüÜç"},  // 15 characters in 30 bytes: whole
        {"ÁÉÍÓÚáéíóúñÑüÜçß", "ÁÉÍÓÚáéíóúñÑ..."}, // 16 characters: cut after the 12th, not the 12th byte
        {"李小龍李小龍李小龍李小龍李小龍李", "李小龍李小龍李小龍李小龍..."},
        {"😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀😀😀😀😀..."},
        {"<<<<<<<<<<<<<<<<", "<<<<<<<<<<<<..."}, // cut before escaping: no half entity
    };
    for (const auto& c : cases) {
        eng::TextBox box;
        economy::MI_SetText_max(box, "GENERAL", c.name);
        ASSERT_TRUE(box.text.starts_with("<GENERAL>") && box.text.ends_with("</GENERAL>")) << box.text;
        // visibleText drops the tags and turns entities back into characters, so this compares
        // what the player reads and not the stored markup.
        EXPECT_EQ(visibleText(box.text), c.shown) << c.name;
    }
}

// Escaping must be fully reversible. The name "&lt;b&gt;" already looks escaped, so its own
// ampersands must be escaped too, or it would be shown as "<b>".
TEST(StyledText, OutsideTextCannotBreakTheStyle) {
    const char* names[] = {
        "</GENERAL><NEON_ROJO>HACK", "<ICON>A</ICON>", "Tom & Jerry", "&lt;b&gt;", "a>b<c", "<", "&",
    };
    for (const char* name : names) {
        const std::string markup = economy::styled("GENERAL", economy::escapeMarkup(name));
        EXPECT_EQ(visibleText(markup), name);
        // The only tags left are the style's own pair.
        const std::string inner = markup.substr(9, markup.size() - 9 - 10);
        // The inner text leaves out the 9 characters of "<GENERAL>" and the 10 of "</GENERAL>". A
        // raw bracket left in it could open or close a style.
        EXPECT_EQ(inner.find_first_of("<>"), std::string::npos) << markup;
    }
}

// A byte that belongs to no complete sequence counts as one character, so damaged text still has a
// length and a cut position. Some literals are split because "\xC3a" would be read as one longer
// hex escape.
TEST(StyledText, CodePointsOfBrokenUtf8CountByteByByte) {
    const struct {
        std::string text;
        std::size_t count;
        std::string firstTwo;
    } cases[] = {
        {"ab", 2, "ab"},
        {"\xC3\xA9\xC3\xA9x", 3, "\xC3\xA9\xC3\xA9"},
        {"\xC3"
         "a",
         2,
         "\xC3"
         "a"},                                   // a lead byte without its continuation is one character
        {"\xE2\x82", 2, "\xE2\x82"},             // a sequence cut short at the end
        {"\x80\x80\xE2\x82\xAC", 3, "\x80\x80"}, // stray continuation bytes, then a whole euro sign
        {"\xF0\x9F\x98\x80z", 2, "\xF0\x9F\x98\x80z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(economy::codePointCount(c.text), c.count);
        EXPECT_EQ(economy::firstCodePoints(c.text, 2), c.firstTwo);
    }
}

TEST(StyledText, SetNumberGroupsThousands) {
    const struct {
        int64_t number;
        const char* written;
    } cases[] = {
        {0, "<SCOREWIN>0</SCOREWIN>"},
        {999, "<SCOREWIN>999</SCOREWIN>"},
        {1'234'567, "<SCOREWIN>1,234,567</SCOREWIN>"},
        {-1'234'567, "<SCOREWIN>-1,234,567</SCOREWIN>"},
        {-5, "<SCOREWIN>-5</SCOREWIN>"},
        {std::numeric_limits<int64_t>::min(), "<SCOREWIN>-9,223,372,036,854,775,808</SCOREWIN>"},
    };
    for (const auto& c : cases) {
        eng::TextBox box;
        economy::MI_SetNumber(box, "SCOREWIN", c.number);
        EXPECT_EQ(box.text, c.written);
    }
}

// The scale follows the length of the grouped text, commas and sign included: 1,000 has 5
// characters and gets 0.76, and -9 has 2 and stays at 1. The curve is not steadily falling, as 10
// characters give slightly more than 9. From 15 characters on, the rows stay at 0.3125.
TEST(StyledText, NumberScaleFollowsTheLengthCurve) {
    const struct {
        int64_t number;
        float scale;
    } cases[] = {
        {5, 1.0f},
        {99, 1.0f},
        {-9, 1.0f},
        {100, 0.88f},
        {1'000, 0.76f},
        {10'000, 0.64f},
        {100'000, 0.58f},
        {1'000'000, 0.4f},
        {10'000'000, 0.41033f},
        {100'000'000, 0.38587f},
        {1'000'000'000, 0.34918f},
        {100'000'000'000, 0.3125f}, // 15 characters
        {std::numeric_limits<int64_t>::max(), 0.3125f},
    };
    eng::log::Capture cap;
    for (const auto& c : cases) {
        eng::TextBox box;
        economy::Mi_SetText_sizemumber(box, "GENERAL", c.number, 1.0f, 7.0f);
        EXPECT_NEAR(box.scale, c.scale, 1e-4) << c.number;
    }
    EXPECT_TRUE(cap.contains("length:5"));
    eng::TextBox twice;
    // The fourth argument multiplies the curve: 2.0 * 0.76 = 1.52. The last one differs from the
    // 7.0 used above, yet the factor for 1,000 is the same.
    economy::Mi_SetText_sizemumber(twice, "GENERAL", 1'000, 2.0f, 0.0f);
    EXPECT_NEAR(twice.scale, 1.52f, 1e-4);
    EXPECT_EQ(twice.text, "<GENERAL>1,000</GENERAL>");
}

} // namespace
