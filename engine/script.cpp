// The headless script runner: reads every line into a command first, so a bad line or a run too long is
// refused before anything is played, then runs the commands through the driver.
#include "engine/script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/driver.h"
#include "engine/log.h"

namespace eng {
namespace {

// Splitting on whitespace also drops the '\r' of a CRLF line, and a blank line gives an empty
// vector.
std::vector<std::string> words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The number must fill the whole word: "1.5x" stops from_chars before the x and is refused, and so
// is "+1", since from_chars takes no plus sign. It does read "inf" and "nan", hence the isfinite
// test.
template <class T>
bool finiteNumber(const std::string& text, T& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(out);
}

// One line as a command; returns an error text, empty on success.
std::string parseLine(const std::vector<std::string>& w, ScriptCommand& c) {
    static const struct {
        const char* word;
        ScriptCommand::Kind kind;
        // Counts the command word itself, so "swipe -200 0.5" has 3. A name cannot hold spaces:
        // "tap big button" is three words where tap allows two.
        std::size_t words;
    } known[] = {
        {"tap", ScriptCommand::Tap, 2},       {"hold", ScriptCommand::Hold, 3}, {"swipe", ScriptCommand::Swipe, 3},
        {"wait", ScriptCommand::Wait, 2},     {"back", ScriptCommand::Back, 1}, {"pause", ScriptCommand::Pause, 1},
        {"resume", ScriptCommand::Resume, 1}, {"quit", ScriptCommand::Quit, 1},
    };
    for (const auto& k : known) {
        // Reading w[0] needs at least one word; parseScript skips blank lines before it calls
        // this.
        if (w[0] != k.word) continue;
        if (w.size() != k.words) return "bad command " + log::quote(w[0]);
        c.kind = k.kind;
        if (k.kind == ScriptCommand::Tap || k.kind == ScriptCommand::Hold) c.name = w[1];
        if (k.kind == ScriptCommand::Swipe && !finiteNumber(w[1], c.pixels)) return "bad pixels " + log::quote(w[1]);
        if (k.kind == ScriptCommand::Hold || k.kind == ScriptCommand::Swipe || k.kind == ScriptCommand::Wait) {
            // The seconds are the last word in all three commands: w[2] for hold and swipe, w[1]
            // for wait.
            if (!finiteNumber(w.back(), c.seconds) || c.seconds < 0) return "bad seconds " + log::quote(w.back());
        }
        return "";
    }
    return "unknown command " + log::quote(w[0]);
}

// The frames a command steps, as the driver counts them.
int64_t framesOf(const ScriptCommand& c, double frameTime) {
    // These counts must follow what Driver really steps, or the limit in parseScript is checked
    // against a wrong total. Pause, resume and quit cost no frames.
    switch (c.kind) {
    case ScriptCommand::Tap: return 2;
    case ScriptCommand::Hold: return 2 + framesIn(c.seconds - frameTime, frameTime);
    case ScriptCommand::Swipe: return 2 + swipeSteps(c.seconds, frameTime);
    case ScriptCommand::Wait: return framesIn(c.seconds, frameTime);
    case ScriptCommand::Back: return 1;
    default: return 0;
    }
}

} // namespace

ParsedScript parseScript(std::string_view text, double frameTime, int64_t maxFrames) {
    ParsedScript script;
    int number = 0;
    while (!text.empty()) {
        auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // The last line may lack a newline; it then takes all that is left and empties the text,
        // which ends the loop.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // Counted before blank and comment lines are skipped, so errors give the line's place in
        // the whole text.
        ++number;
        auto w = words(line);
        // A '#' counts only at the start of the first word: "back # note" is three words and is
        // refused.
        if (w.empty() || w[0][0] == '#') continue;
        ScriptCommand c{ScriptCommand::Quit, number, {}, 0, 0};
        std::string error = parseLine(w, c);
        if (error.empty()) {
            script.frames += framesOf(c, frameTime);
            // Reaching the limit exactly is allowed: with maxFrames 4, two taps of 2 frames pass
            // and a following "back" makes 5.
            if (script.frames > maxFrames)
                error = "the script steps more than " + std::to_string(maxFrames) + " frames";
        }
        if (!error.empty()) return {{}, 0, "line " + std::to_string(number) + ": " + error};
        script.commands.push_back(std::move(c));
        if (script.commands.back().kind == ScriptCommand::Quit) break;
    }
    return script;
}

ScriptResult runScript(Driver& d, const ParsedScript& script) {
    if (!script.ok()) return {false, false, script.error};
    for (const auto& c : script.commands) {
        std::string error;
        bool reached = true;
        switch (c.kind) {
        case ScriptCommand::Tap: reached = d.tap(c.name, &error); break;
        case ScriptCommand::Hold: reached = d.hold(c.name, c.seconds, &error); break;
        case ScriptCommand::Swipe: d.swipe(c.pixels, c.seconds); break;
        case ScriptCommand::Wait: d.advance(c.seconds); break;
        case ScriptCommand::Back: d.back(); break;
        case ScriptCommand::Pause: d.pause(); break;
        case ScriptCommand::Resume: d.resume(); break;
        case ScriptCommand::Quit: return {true, true, ""};
        }
        // Only tap and hold can clear `reached`; the other commands report nothing back.
        if (!reached) return {false, false, "line " + std::to_string(c.line) + ": " + error};
    }
    return {};
}

ScriptResult runScript(Driver& driver, std::string_view text) {
    return runScript(driver, parseScript(text, driver.frameTime(), kMaxRunFrames));
}

} // namespace eng
