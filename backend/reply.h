// The back-end's replies: the walk that turns a reply text into the members the dispatcher applies, in
// document order. A top-level object gives its members; a top-level array gives those of every object in it,
// arrays inside it walked in turn; member values are not walked further; anything else gives nothing.
// Strict JSON (a leading byte-order mark tolerated), read through a SAX parser so that duplicate members stay.
// Also the readings of member values the dispatcher needs: whole numbers, decimals and texts.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

struct ReplyValue {
    enum class Kind { Text, Whole, Decimal, Boolean, Null, Compound };
    Kind kind = Kind::Null;
    std::string text; // Text: the string; numbers: the digits as written
    int64_t whole = 0;
    double decimal = 0; // Whole and Decimal
    bool boolean = false;
};

struct ReplyMember {
    std::string key;
    ReplyValue value;
};

struct ReplyWalk {
    bool ok = false;
    std::vector<ReplyMember> members;
    std::string error; // why the text is no JSON; nothing is applied then
};

ReplyWalk walkReply(std::string_view text);

// A whole number from a text ("-12", spaces around allowed) or a JSON number with no fraction, held to
// [lo, hi]; empty when it is neither or out of range.
std::optional<int64_t> readWhole(const ReplyValue& value, int64_t lo, int64_t hi);
// A finite decimal with "." as the point, from a text or a JSON number; empty otherwise.
std::optional<double> readDecimal(const ReplyValue& value);
// The text of a string member; numbers give their digits, true/false their words, null and compounds "".
std::string readText(const ReplyValue& value);
// The value as the log shows it, cut to 80 characters.
std::string shownValue(const ReplyValue& value);

} // namespace backend
