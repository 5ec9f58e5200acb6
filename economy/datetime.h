// Date-time values and texts of the profile: naive local time in whole seconds, no time zones.
// Stored texts use the en-US general pattern ("3/7/2026 4:05:09 PM"); the device clock and the back-end give
// "2026-03-07 16:05:09"; both are read; "null" (or anything unreadable) is unset. Also the two countdown texts:
// "{0:D2}:{1:D2}:{2:D2}" (days dropped) and the time span "[-][d.]hh:mm:ss".
#pragma once
#include "engine/clock.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace economy {

// The stored text of an unset date-time.
inline constexpr std::string_view NULL_TIME = "null";

// Seconds since 0001-01-01 00:00:00, valid up to 9999-12-31 23:59:59.
struct DateTime {
    int64_t seconds = 0;
    auto operator<=>(const DateTime&) const = default;
};

using CivilTime = eng::CivilTime;

// The date-time of these fields; empty when a field is out of range (year 1..9999, a real calendar day).
std::optional<DateTime> makeDateTime(const CivilTime& civil);
CivilTime toCivil(DateTime time);

// "M/d/yyyy h:mm:ss tt" of en-US, e.g. "3/7/2026 4:05:09 PM": the text every writer of a stored time uses.
std::string formatGeneral(DateTime time);
// "dddd, MMMM d, yyyy h:mm:ss tt" of en-US, e.g. "Friday, December 18, 2026 5:12:10 AM" (the universal full
// pattern; the caller gives a time already in UTC).
std::string formatUniversalFull(DateTime time);
// "yyyy-MM-dd HH:mm:ss", e.g. "2026-03-07 16:05:09": the device clock's start value.
std::string formatSortable(DateTime time);
// formatGeneral, or "null" when unset.
std::string storedText(std::optional<DateTime> time);

// Reads either pattern above; "null", an empty text or anything else unreadable gives unset.
std::optional<DateTime> parseDateTime(std::string_view text);

// Whole seconds from `from` to `to` (negative when `to` is earlier).
int64_t secondsBetween(DateTime from, DateTime to);
// The same for two stored texts; empty when either is unset.
std::optional<int64_t> secondsBetween(std::string_view from, std::string_view to);
// `time` moved by `seconds`, held inside the valid range.
DateTime addSeconds(DateTime time, int64_t seconds);

// "{0:D2}:{1:D2}:{2:D2}" of the hours, minutes and seconds parts of a span; whole days are dropped
// (90,000 s -> "01:00:00"). A negative span has negative parts, each written with its own "-".
std::string countdownText(int64_t seconds);
// "hh:mm:ss" with a leading "d." when a whole day or more is in the span, "-" before a negative one:
// 93,784 s -> "1.02:03:04", 5 s -> "00:00:05", -5 s -> "-00:00:05".
std::string spanText(int64_t seconds);

} // namespace economy
