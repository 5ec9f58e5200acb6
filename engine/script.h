// Headless scripts: one command a line, run through a Driver.
//   tap NAME | hold NAME SECONDS | swipe DX SECONDS | back | wait SECONDS | pause | resume | quit
// `swipe` drags DX pixels (negative: leftwards) from the screen centre over SECONDS.
// Blank lines and lines starting with '#' are skipped.
#pragma once
#include <string>
#include <string_view>

namespace eng {

class Driver;

struct ScriptResult {
    bool ok = true;
    bool quit = false; // the script asked to quit
    std::string error; // "line N: ..." when !ok
};

// Runs the whole script; stops at the first failing line (a tap that does not reach its object, a bad line).
ScriptResult runScript(Driver& driver, std::string_view text);

} // namespace eng
