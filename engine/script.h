// Headless scripts: one command a line, run through a Driver.
// Headless scripts: one command a line, run through a Driver.
//   tap NAME | hold NAME SECONDS | swipe DX SECONDS | back | wait SECONDS | pause | resume | quit
// `swipe` drags DX pixels (negative: leftwards) from the screen centre over SECONDS.
// Blank lines and lines starting with '#' are skipped; nothing after "quit" is read.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Driver;

struct ScriptCommand {
    enum Kind { Tap, Hold, Swipe, Back, Wait, Pause, Resume, Quit };
    Kind kind;
    int line;
    std::string name; // of tap and hold
    double seconds;   // of hold, swipe and wait
    float pixels;     // of swipe
};

// A script read whole before any of it runs.
struct ParsedScript {
    std::vector<ScriptCommand> commands;
    int64_t frames = 0; // stepped when every tap lands
    std::string error;  // "line N: ..." when refused
    bool ok() const { return error.empty(); }
};

struct ScriptResult {
    bool ok = true;
    bool quit = false; // the script asked to quit
    std::string error; // "line N: ..." when !ok
};

// Reads `text` for a driver at `frameTime`. Refused (with the first bad line) when a line is not a command,
// a number is not finite (seconds: and not negative), or the script would step more than `maxFrames` frames.
// Bad words are quoted cut short and escaped.
ParsedScript parseScript(std::string_view text, double frameTime, int64_t maxFrames);
// Runs a parsed script; stops at the first tap or hold that does not reach its object.
ScriptResult runScript(Driver& driver, const ParsedScript& script);
// Parses for the driver's frame time and kMaxRunFrames, then runs; a refused script runs nothing.
ScriptResult runScript(Driver& driver, std::string_view text);

} // namespace eng
