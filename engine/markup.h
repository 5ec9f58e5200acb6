// Text markup: what a text box's `text` holds and how a renderer reads it.
//
// "<STYLE>" opens a named style of the text styles (text_style.h), "</STYLE>" closes it (nested tags such as
// "<ICON>A</ICON>" inside a styled text are allowed); "&lt;", "&gt;" and "&amp;" stand for "<", ">" and "&".
// Texts of our own may carry tags; text from outside (player and tournament names, gift texts, replies) goes
// through escapeMarkup first, so it shows as it is and cannot open or close a style.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// "<" + style + ">" + markup + "</" + style + ">".
std::string styled(std::string_view style, std::string_view markup);
// Outside text made safe to place in markup: "<", ">" and "&" become their entities.
std::string escapeMarkup(std::string_view text);

// A stretch of shown characters under one set of open styles.
struct MarkupRun {
    std::string text;
    std::string style; // the innermost open style, "" outside every tag
    bool icon = false; // inside an "ICON" tag at any depth: its characters are icon glyphs
};
// The runs a markup text shows, in order, entities read back. An unclosed "<" shows as it is; a closing tag
// closes the innermost style of that name and the styles opened after it; one that matches nothing is dropped.
std::vector<MarkupRun> parseMarkup(std::string_view markup);
// What a markup text shows: the runs' characters joined.
std::string visibleText(std::string_view markup);

} // namespace eng
