// What the renderer reads from a text box and which files hold pictures: markup runs (styles, icons,
// entities, broken tags) and picture paths (names that could leave the picture folder refused).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/markup.h"
#include "engine/text_style.h"

namespace {

// Runs as "style:text" (a "!" before the style for icon runs).
std::vector<std::string> runs(const std::string& markup) {
    std::vector<std::string> out;
    for (const eng::MarkupRun& r : eng::parseMarkup(markup))
        out.push_back((r.icon ? "!" : "") + r.style + ":" + r.text);
    return out;
}

} // namespace

TEST(Markup, RunsCarryTheirInnermostStyle) {
    struct Row {
        std::string markup;
        std::vector<std::string> runs;
    };
    const Row rows[] = {
        {"plain", {":plain"}},
        {"<GENERAL>1,000 <ICON>A</ICON></GENERAL>", {"GENERAL:1,000 ", "!ICON:A"}},
        {"<ICON>A<GENERAL>B</GENERAL></ICON>C", {"!ICON:A", "!GENERAL:B", ":C"}},
        {"<A>x</B>y</A>z", {"A:xy", ":z"}},                    // a stray closing tag is dropped
        {"<A><B>x</A>y", {"B:x", ":y"}},                       // closing A closes B opened inside it
        {"&lt;ME&gt; &amp; &bogus; <", {":<ME> & &bogus; <"}}, // entities read back, an unclosed "<" shown
        {"", {}},
    };
    for (const Row& r : rows) EXPECT_EQ(runs(r.markup), r.runs) << r.markup;
    EXPECT_EQ(eng::visibleText(eng::styled("GENERAL", eng::escapeMarkup("<b>&"))), "<b>&");
}

TEST(Markup, UnknownStylesDrawInTheDefaultStyle) {
    EXPECT_EQ(&eng::textStyle("NO_SUCH_STYLE"), &eng::textStyle(""));
    EXPECT_NE(&eng::textStyle("SCOREWIN"), &eng::textStyle(""));
    EXPECT_EQ(eng::iconGlyph('A').glyph, "\u25CF");
    EXPECT_EQ(eng::iconGlyph('x').glyph, "x");
}

TEST(PicturePath, NamesStayInsideTheRoot) {
    struct Row {
        const char* name;
        const char* path;
    };
    const Row rows[] = {
        {"ATLAS/comun-03/reel01", "/r/ATLAS/comun-03/reel01.png"},
        {"MAQ_01/maq01-01/TRIPLE BAR", "/r/MAQ_01/maq01-01/TRIPLE BAR.png"},
        {"", ""},
        {"/etc/passwd", ""},
        {"../x", ""},
        {"a/../../x", ""},
        {"a//b", ""},
        {"a/./b", ""},
        {"a\\b", ""},
        {"a\nb", ""},
    };
    for (const Row& r : rows) EXPECT_EQ(eng::picturePath("/r", r.name), r.path) << r.name;
}
