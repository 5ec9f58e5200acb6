// The headless script runner: splits lines into words and runs each command through the driver.
#include "engine/script.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "engine/driver.h"

namespace eng {
namespace {

std::vector<std::string> words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool seconds(const std::string& text, double& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && out >= 0;
}

// Runs one command; returns an error text, empty on success.
std::string runLine(Driver& d, const std::vector<std::string>& w, bool& quit) {
    const std::string& cmd = w[0];
    std::string error;
    double s = 0;
    if (cmd == "tap" && w.size() == 2) return d.tap(w[1], &error) ? "" : error;
    if (cmd == "hold" && w.size() == 3) {
        if (!seconds(w[2], s)) return "bad seconds \"" + w[2] + "\"";
        return d.hold(w[1], s, &error) ? "" : error;
    }
    if (cmd == "swipe" && w.size() == 3) {
        float dx = 0;
        const auto r = std::from_chars(w[1].data(), w[1].data() + w[1].size(), dx);
        if (r.ec != std::errc() || r.ptr != w[1].data() + w[1].size()) return "bad pixels \"" + w[1] + "\"";
        if (!seconds(w[2], s)) return "bad seconds \"" + w[2] + "\"";
        d.swipe(dx, s);
        return "";
    }
    if (cmd == "wait" && w.size() == 2) {
        if (!seconds(w[1], s)) return "bad seconds \"" + w[1] + "\"";
        d.advance(s);
        return "";
    }
    if (w.size() != 1 || cmd == "tap" || cmd == "hold" || cmd == "wait" || cmd == "swipe")
        return "bad command \"" + cmd + "\"";
    if (cmd == "back")
        d.back();
    else if (cmd == "pause")
        d.pause();
    else if (cmd == "resume")
        d.resume();
    else if (cmd == "quit")
        quit = true;
    else
        return "unknown command \"" + cmd + "\"";
    return "";
}

} // namespace

ScriptResult runScript(Driver& driver, std::string_view text) {
    ScriptResult result;
    int number = 0;
    while (!text.empty() && !result.quit) {
        auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++number;
        auto w = words(line);
        if (w.empty() || w[0][0] == '#') continue;
        std::string error = runLine(driver, w, result.quit);
        if (!error.empty()) return {false, false, "line " + std::to_string(number) + ": " + error};
    }
    return result;
}

} // namespace eng
