// Markup reading and writing; see markup.h.
#include "engine/markup.h"

#include <algorithm>

namespace eng {
namespace {

// Converts between plain text, markup and runs of styled characters. escapeMarkup and parseMarkup
// share the ENTITIES table, so what one writes the other reads back. parseMarkup scans once from
// the left and feeds tags and characters to a RunBuilder, which keeps a stack of open styles.
// visibleText joins the resulting runs and drops their styles.
struct Entity {
    std::string_view text;
    char shown;
};
constexpr Entity ENTITIES[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
constexpr std::string_view ICON_STYLE = "ICON";

class RunBuilder {
public:
    void add(char c) {
        // Runs start at a character, not at a tag, so an empty "<B></B>" leaves none and
        // "<B>a</B><B>b</B>" gives one run "ab".
        if (runs_.empty() || runs_.back().style != current() || runs_.back().icon != inIcon())
            runs_.push_back({"", current(), inIcon()});
        runs_.back().text += c;
    }
    void tag(std::string_view name) {
        if (!name.starts_with('/')) {
            open_.emplace_back(name);
            return;
        }
        name.remove_prefix(1);
        auto it = std::find(open_.rbegin(), open_.rend(), name);
        // next(it).base() is the forward iterator to the element it refers to. With A, B, C open,
        // "/B" erases B and C and leaves A.
        if (it != open_.rend()) open_.erase(std::next(it).base(), open_.end());
    }
    std::vector<MarkupRun> take() { return std::move(runs_); }

private:
    std::string current() const { return open_.empty() ? std::string() : open_.back(); }
    bool inIcon() const { return std::find(open_.begin(), open_.end(), ICON_STYLE) != open_.end(); }

    std::vector<std::string> open_;
    std::vector<MarkupRun> runs_;
};

} // namespace

std::string styled(std::string_view style, std::string_view markup) {
    std::string out;
    // The 5 counts the characters "<", ">", "<", "/" and ">".
    out.reserve(markup.size() + 2 * style.size() + 5);
    out.append("<").append(style).append(">").append(markup).append("</").append(style).append(">");
    return out;
}

std::string escapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto entity =
            std::find_if(std::begin(ENTITIES), std::end(ENTITIES), [c](const Entity& e) { return e.shown == c; });
        if (entity != std::end(ENTITIES))
            out += entity->text;
        else
            out += c;
    }
    return out;
}

std::vector<MarkupRun> parseMarkup(std::string_view markup) {
    RunBuilder runs;
    std::size_t at = 0;
    while (at < markup.size()) {
        if (markup[at] == '<') {
            const std::size_t close = markup.find('>', at);
            // Whatever stands before the next ">" is taken as the tag's name; without one, control
            // falls through and "<" is added as text.
            if (close != std::string_view::npos) {
                runs.tag(markup.substr(at + 1, close - at - 1));
                at = close + 1;
                continue;
            }
        } else if (markup[at] == '&') {
            auto entity = std::find_if(std::begin(ENTITIES), std::end(ENTITIES),
                                       [&](const Entity& e) { return markup.substr(at).starts_with(e.text); });
            if (entity != std::end(ENTITIES)) {
                // The decoded character is not scanned again, so "&amp;lt;" shows as "&lt;" and
                // opens nothing. An "&" that starts no entity falls through and shows as it is.
                runs.add(entity->shown);
                at += entity->text.size();
                continue;
            }
        }
        runs.add(markup[at++]);
    }
    return runs.take();
}

std::string visibleText(std::string_view markup) {
    std::string out;
    for (const MarkupRun& run : parseMarkup(markup)) out += run.text;
    return out;
}

} // namespace eng
