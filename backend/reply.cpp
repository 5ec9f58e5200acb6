// The reply walk and the readings of member values (see reply.h).
#include "backend/reply.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace backend {

namespace {

ReplyValue valueOf(ReplyValue::Kind kind) {
    ReplyValue value;
    value.kind = kind;
    return value;
}

// Receives the parser's events and keeps one frame per open container, which is enough to know
// whether a value is a member to report. For [{"A":1,"B":{"C":2}},[{"D":3}]] it collects A = 1, B
// as Compound and D = 3; C is skipped because B's object is a member value.
class Walker : public nlohmann::json_sax<nlohmann::json> {
public:
    std::vector<ReplyMember> members;
    std::string error;

    bool null() override { return scalar({}); }
    bool boolean(bool v) override {
        ReplyValue value = valueOf(ReplyValue::Kind::Boolean);
        value.boolean = v;
        value.text = v ? "true" : "false";
        return scalar(std::move(value));
    }
    bool number_integer(number_integer_t v) override { return whole(v, std::to_string(v)); }
    // The parser reports non-negative integers here and negative ones through number_integer. A
    // value above the int64 top can't be held as Whole, so it becomes a Decimal, with its exact
    // digits kept in `text`.
    bool number_unsigned(number_unsigned_t v) override {
        if (v > uint64_t(std::numeric_limits<int64_t>::max())) {
            ReplyValue value = valueOf(ReplyValue::Kind::Decimal);
            value.decimal = double(v);
            value.text = std::to_string(v);
            return scalar(std::move(value));
        }
        return whole(int64_t(v), std::to_string(v));
    }
    bool number_float(number_float_t v, const string_t& digits) override {
        ReplyValue value = valueOf(ReplyValue::Kind::Decimal);
        value.decimal = v;
        // The digits are kept as written, so 1.50 reads back as "1.50" through readText.
        value.text = digits;
        return scalar(std::move(value));
    }
    bool string(string_t& v) override {
        ReplyValue value = valueOf(ReplyValue::Kind::Text);
        value.text = std::move(v);
        return scalar(std::move(value));
    }
    // JSON text has no binary values; the override exists because the base class requires it.
    bool binary(binary_t&) override { return scalar({}); }
    bool start_object(std::size_t) override { return open(true); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        error = "not JSON at byte " + std::to_string(position) + ": " + e.what();
        // Returning false ends the parse; the other handlers return true to go on.
        return false;
    }

private:
    struct Frame {
        bool object;
        bool walked; // members of a walked object are applied; elements of a walked array are walked
    };

    // A value inside a walked object is a member; anywhere else it is ignored.
    bool memberHere() const { return !frames_.empty() && frames_.back().object && frames_.back().walked; }
    bool scalar(ReplyValue value) {
        // `key_` still belongs to this value, because the parser reports a key directly before
        // each member's value, even after a nested object has overwritten it.
        if (memberHere()) members.push_back({key_, std::move(value)});
        return true;
    }
    bool whole(int64_t v, std::string digits) {
        ReplyValue value = valueOf(ReplyValue::Kind::Whole);
        value.whole = v;
        // Filled as well so that readDecimal can treat Whole and Decimal alike.
        value.decimal = double(v);
        value.text = std::move(digits);
        return scalar(std::move(value));
    }
    bool open(bool object) {
        // At the top, or as an element of a walked array, a container is walked; as a member it is a value.
        const bool walked = frames_.empty() || (!frames_.back().object && frames_.back().walked);
        // Must run before the push: memberHere looks at the top frame, which has to be the parent
        // and not the container being opened.
        if (memberHere()) members.push_back({key_, valueOf(ReplyValue::Kind::Compound)});
        frames_.push_back({object, walked});
        return true;
    }
    bool close() {
        frames_.pop_back();
        return true;
    }

    std::vector<Frame> frames_;
    std::string key_;
};

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

} // namespace

ReplyWalk walkReply(std::string_view text) {
    // Removed before parsing, so byte positions in error messages count from after the mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Walker walker;
    ReplyWalk out;
    // The last argument makes the parser refuse anything but white space after the first JSON
    // value.
    out.ok = nlohmann::json::sax_parse(text, &walker, nlohmann::json::input_format_t::json, true);
    if (!out.ok) {
        out.error = walker.error.empty() ? "not JSON" : walker.error;
        // Members collected before the error stay behind in the walker, so a reply cut off halfway
        // gives none at all.
        return out;
    }
    out.members = std::move(walker.members);
    return out;
}

// A JSON number 12.0 gives 12, but the text "12.0" gives nothing, since a text must be digits to
// its end. Booleans, null and compounds give nothing either.
std::optional<int64_t> readWhole(const ReplyValue& value, int64_t lo, int64_t hi) {
    std::optional<int64_t> v;
    if (value.kind == ReplyValue::Kind::Whole) {
        v = value.whole;
    } else if (value.kind == ReplyValue::Kind::Decimal) {
        // 2^63 itself is out of range: the comparison is made in double, where the int64 top rounds up to it.
        if (std::isfinite(value.decimal) && value.decimal == std::trunc(value.decimal) && value.decimal >= -9.2e18 &&
            value.decimal <= 9.2e18)
            v = int64_t(value.decimal);
    } else if (value.kind == ReplyValue::Kind::Text) {
        std::string_view s = trimmed(value.text);
        // from_chars accepts neither a leading "+" nor spaces, so both are taken off first: " +12
        // " is parsed as "12".
        if (s.starts_with('+')) s.remove_prefix(1);
        int64_t parsed = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
        if (!s.empty() && ec == std::errc() && end == s.data() + s.size()) v = parsed;
    }
    // A value outside the range is refused, not clamped to the nearest bound.
    if (!v || *v < lo || *v > hi) return std::nullopt;
    return v;
}

std::optional<double> readDecimal(const ReplyValue& value) {
    double v = 0;
    if (value.kind == ReplyValue::Kind::Whole || value.kind == ReplyValue::Kind::Decimal) {
        v = value.decimal;
    } else if (value.kind == ReplyValue::Kind::Text) {
        std::string_view s = trimmed(value.text);
        if (s.starts_with('+')) s.remove_prefix(1);
        // The fixed format takes no exponent: the text "1e3" stops at the "e" and is refused,
        // while the JSON number 1e3 is accepted.
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
        if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // from_chars also understands "inf" and "nan", which end here.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::string readText(const ReplyValue& value) {
    return value.kind == ReplyValue::Kind::Null || value.kind == ReplyValue::Kind::Compound ? std::string{}
                                                                                            : value.text;
}

std::string shownValue(const ReplyValue& value) {
    if (value.kind == ReplyValue::Kind::Null) return "null";
    if (value.kind == ReplyValue::Kind::Compound) return "(object or array)";
    std::string text = value.kind == ReplyValue::Kind::Text ? "\"" + value.text + "\"" : value.text;
    // 77 characters plus the three dots make 80. The quotes count too, so a long text loses its
    // closing one.
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    // Control characters such as line breaks become "?", which keeps the value on one log line.
    // The cast keeps bytes from 128 up, negative where char is signed, from being replaced as
    // well.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32) c = '?';
    return text;
}

} // namespace backend
