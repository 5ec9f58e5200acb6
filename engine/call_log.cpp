// Call list of the recording fakes.
#include "engine/call_log.h"

#include <cstdio>

namespace eng {

// Appends calls in order and searches them by exact name, forwards to copy the matches and
// backwards for the newest.
void CallLog::record(std::string name, std::vector<std::string> args) {
    calls_.push_back({std::move(name), std::move(args)});
}

std::vector<Call> CallLog::named(std::string_view name) const {
    std::vector<Call> found;
    for (const auto& c : calls_)
        if (c.name == name) found.push_back(c);
    return found;
}

// The pointer leads into calls_, so a later record() or clear() can invalidate it.
const Call* CallLog::last(std::string_view name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

std::string callArg(float value) {
    char text[32];
    // "%g" keeps six significant digits: 1234567 becomes "1.23457e+06".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace eng
