// The call list every recording fake keeps: each call's name and its arguments written as text, in order.
// Tests read it to check what the game asked of a service; nothing in the game reads it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct Call {
    std::string name;
    std::vector<std::string> args;
};

class CallLog {
public:
    void record(std::string name, std::vector<std::string> args = {});
    const std::vector<Call>& all() const { return calls_; }
    // Every call of that name, oldest first (empty when there is none).
    std::vector<Call> named(std::string_view name) const;
    // The newest call of that name, or nullptr when there is none.
    const Call* last(std::string_view name) const;
    void clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

// A float as short text ("0.5", "1", "1.25") for call arguments.
std::string callArg(float value);
inline std::string callArg(bool value) { return value ? "true" : "false"; }
inline std::string callArg(int value) { return std::to_string(value); }

} // namespace eng
