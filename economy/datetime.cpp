// Date-time arithmetic on the proleptic Gregorian calendar (days from civil and back, no <ctime> zones),
// the two text patterns and the span texts (see datetime.h).
#include "economy/datetime.h"

#include <array>
#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace economy {

namespace {

// Converts between calendar fields, a count of whole seconds and text. Both parsers read their
// fields through Reader and pass them to makeDateTime, which checks the ranges; the formatters go
// the other way through toCivil. Differences and additions work on the count alone. Two day counts
// meet here: the calendar functions count from 1970-01-01 and a DateTime from 0001-01-01, with
// FIRST_DAY as the shift between them.
constexpr int64_t SECONDS_PER_DAY = 86400;

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm).
constexpr int64_t daysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the year before, which puts the leap day last,
    // where it shifts no other month.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are lowered first to round down: -1
    // becomes -400 / 400 = -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // The fraction gives the days before a month counted from March: April is 1, and (153 + 2) / 5
    // = 31, the length of March.
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    // No term for 400 is needed: yoe stays within 0..399, and that leap day is the last day of the
    // era.
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr int64_t FIRST_DAY = daysFromCivil(1, 1, 1);
// The + 1 includes the whole last day; the - 1 steps back from the midnight after it to 23:59:59.
constexpr int64_t MAX_SECONDS = (daysFromCivil(9999, 12, 31) - FIRST_DAY + 1) * SECONDS_PER_DAY - 1;

struct CivilDate {
    int64_t year;
    int month, day;
};

constexpr CivilDate civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the era's final
    // day, 146096, which would otherwise come out as year 400 instead of 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February get back the year that daysFromCivil took from them.
    return {yoe + era * 400 + (month <= 2), month, day};
}

// The month must already be 1..12, as it indexes the table; makeDateTime tests it earlier in the
// same condition.
int daysInMonth(int year, int month) {
    static constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

// Reads the text left to right; every read fails for good once one has failed.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // A decimal number of minDigits to maxDigits digits.
    int number(size_t minDigits, size_t maxDigits) {
        size_t n = 0;
        int value = 0;
        // Stops at maxDigits, so a five-digit year leaves a digit behind and the next literal
        // fails on it.
        while (ok_ && n < maxDigits && pos_ + n < text_.size() && text_[pos_ + n] >= '0' && text_[pos_ + n] <= '9')
            value = value * 10 + (text_[pos_ + n++] - '0');
        // After a failure the returned value means nothing, so the parsers test finished() before
        // they use the fields.
        ok_ = ok_ && n >= minDigits;
        pos_ += n;
        return value;
    }
    void literal(char c) {
        ok_ = ok_ && pos_ < text_.size() && text_[pos_] == c;
        ++pos_;
    }
    // "AM"/"PM" in any case; true for PM.
    bool meridiem() {
        // Clearing bit 0x20 turns an ASCII small letter into its capital. Past the end it yields
        // 0, which matches no letter.
        auto upper = [&](size_t i) { return pos_ + i < text_.size() ? text_[pos_ + i] & ~0x20 : 0; };
        const bool pm = upper(0) == 'P';
        ok_ = ok_ && (pm || upper(0) == 'A') && upper(1) == 'M';
        pos_ += 2;
        return pm;
    }
    // The whole text must be used up, so trailing characters make it unreadable.
    bool finished() const { return ok_ && pos_ == text_.size(); }

private:
    std::string_view text_;
    size_t pos_ = 0;
    bool ok_ = true;
};

std::optional<DateTime> parseGeneral(std::string_view text) {
    Reader in(text);
    CivilTime c;
    c.month = in.number(1, 2);
    in.literal('/');
    c.day = in.number(1, 2);
    in.literal('/');
    c.year = in.number(4, 4);
    in.literal(' ');
    const int hour12 = in.number(1, 2);
    in.literal(':');
    c.minute = in.number(2, 2);
    in.literal(':');
    c.second = in.number(2, 2);
    in.literal(' ');
    const bool pm = in.meridiem();
    // The hour is tested here because the conversion below would hide a bad one: 13 PM would
    // become 13 and pass makeDateTime.
    if (!in.finished() || hour12 < 1 || hour12 > 12) return std::nullopt;
    // The remainder turns 12 into 0, so 12 AM gives 0, 12 PM gives 12 and 4 PM gives 16.
    c.hour = hour12 % 12 + (pm ? 12 : 0);
    return makeDateTime(c);
}

std::optional<DateTime> parseSortable(std::string_view text) {
    Reader in(text);
    CivilTime c;
    c.year = in.number(4, 4);
    in.literal('-');
    c.month = in.number(2, 2);
    in.literal('-');
    c.day = in.number(2, 2);
    in.literal(' ');
    c.hour = in.number(2, 2);
    in.literal(':');
    c.minute = in.number(2, 2);
    in.literal(':');
    c.second = in.number(2, 2);
    if (!in.finished()) return std::nullopt;
    return makeDateTime(c);
}

// .NET "D2": at least two digits, a "-" before a negative value.
std::string d2(int64_t value) {
    char buf[32];
    // The sign is written apart from the digits, so the width counts digits alone: -5 gives "-05",
    // where a plain %02lld would give "-5".
    std::snprintf(buf, sizeof buf, value < 0 ? "-%02lld" : "%02lld", std::llabs(static_cast<long long>(value)));
    return buf;
}

} // namespace

std::optional<DateTime> makeDateTime(const CivilTime& c) {
    if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 ||
        c.day > daysInMonth(c.year, c.month) || c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 ||
        c.second < 0 || c.second > 59)
        return std::nullopt;
    const int64_t days = daysFromCivil(c.year, c.month, c.day) - FIRST_DAY;
    return DateTime{days * SECONDS_PER_DAY + c.hour * 3600 + c.minute * 60 + c.second};
}

CivilTime toCivil(DateTime time) {
    // makeDateTime yields values in this range and addSeconds keeps a valid time in it; a DateTime
    // filled in directly must respect it too.
    assert(time.seconds >= 0 && time.seconds <= MAX_SECONDS);
    const int64_t days = time.seconds / SECONDS_PER_DAY;
    const int64_t rest = time.seconds % SECONDS_PER_DAY;
    const CivilDate date = civilFromDays(days + FIRST_DAY);
    return {static_cast<int>(date.year),
            date.month,
            date.day,
            static_cast<int>(rest / 3600),
            static_cast<int>(rest / 60 % 60),
            static_cast<int>(rest % 60)};
}

namespace {

// "h:mm:ss tt" of en-US.
std::string clock12(const CivilTime& c) {
    // Hours 0 and 12 both read 12, and 13 reads 1.
    const int hour12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", hour12, c.minute, c.second, c.hour < 12 ? "AM" : "PM");
    return buf;
}

constexpr std::array<const char*, 7> WEEKDAYS{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                              "Friday", "Saturday", "Sunday"};
constexpr std::array<const char*, 12> MONTHS{"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};

} // namespace

std::string formatGeneral(DateTime time) {
    const CivilTime c = toCivil(time);
    char buf[24];
    // The year is padded to four digits because parseGeneral accepts no fewer, so a stored year
    // below 1000 can be read back.
    std::snprintf(buf, sizeof buf, "%d/%d/%04d ", c.month, c.day, c.year);
    return buf + clock12(c);
}

std::string formatUniversalFull(DateTime time) {
    const CivilTime c = toCivil(time);
    // Day 0 of the count, 0001-01-01, was a Monday.
    const std::string weekday = WEEKDAYS[std::size_t(time.seconds / SECONDS_PER_DAY % 7)];
    char buf[48];
    std::snprintf(buf, sizeof buf, ", %s %d, %04d ", MONTHS[std::size_t(c.month - 1)], c.day, c.year);
    return weekday + buf + clock12(c);
}

std::string formatSortable(DateTime time) {
    const CivilTime c = toCivil(time);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
    return buf;
}

std::string storedText(std::optional<DateTime> time) { return time ? formatGeneral(*time) : std::string(NULL_TIME); }

std::optional<DateTime> parseDateTime(std::string_view text) {
    // The sortable pattern is the only one with a '-' in it.
    if (text.find('-') != std::string_view::npos) return parseSortable(text);
    // "null" needs no case of its own: it has no '-', comes here and fails at the first digit.
    return parseGeneral(text);
}

int64_t secondsBetween(DateTime from, DateTime to) { return to.seconds - from.seconds; }

std::optional<int64_t> secondsBetween(std::string_view from, std::string_view to) {
    const auto a = parseDateTime(from);
    const auto b = parseDateTime(to);
    if (!a || !b) return std::nullopt;
    return secondsBetween(*a, *b);
}

DateTime addSeconds(DateTime time, int64_t seconds) {
    // Compared with the room left on either side, so the sum never overflows.
    const int64_t room = MAX_SECONDS - time.seconds;
    if (seconds >= room) return DateTime{MAX_SECONDS};
    if (seconds <= -time.seconds) return DateTime{0};
    return DateTime{time.seconds + seconds};
}

std::string countdownText(int64_t seconds) {
    // Parts truncate toward zero, as a span's hours, minutes and seconds do.
    return d2(seconds / 3600 % 24) + ":" + d2(seconds / 60 % 60) + ":" + d2(seconds % 60);
}

std::string spanText(int64_t seconds) {
    // Negated as unsigned, because the lowest int64 value has no positive counterpart in the
    // signed type.
    const uint64_t magnitude = seconds < 0 ? 0 - static_cast<uint64_t>(seconds) : static_cast<uint64_t>(seconds);
    const uint64_t days = magnitude / SECONDS_PER_DAY;
    std::string out = seconds < 0 ? "-" : "";
    if (days > 0) out += std::to_string(days) + ".";
    // The remainder is non-negative and under a day, so countdownText adds no second sign and
    // drops no days.
    return out + countdownText(static_cast<int64_t>(magnitude % SECONDS_PER_DAY));
}

} // namespace economy
