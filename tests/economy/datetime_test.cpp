// Date-time texts of the profile: both patterns round-trip, "null" and bad texts are unset, whole-second
// arithmetic across months, leap days and the range ends, the countdown and span texts, and the universal full
// text the push service is given.
#include "economy/datetime.h"

#include <gtest/gtest.h>

namespace {

using economy::CivilTime;
using economy::DateTime;
using economy::parseDateTime;

// Builds a date from its parts for the tables below. Parts that form no real date make value()
// throw, so a mistyped case fails at once instead of testing something else.
DateTime at(int y, int mo, int d, int h, int mi, int s) { return economy::makeDateTime({y, mo, d, h, mi, s}).value(); }

TEST(DateTimeText, BothPatternsRoundTrip) {
    // The rows sit on the edges of the 12-hour clock (hour 0 is 12 AM, hour 12 is 12 PM, hour 13
    // is 1 PM), on leap days including that of 2000, a century year divisible by 400, and on the
    // first and last representable second.
    const struct {
        CivilTime civil;
        const char* general;
        const char* sortable;
    } cases[] = {
        {{2026, 3, 7, 16, 5, 9}, "3/7/2026 4:05:09 PM", "2026-03-07 16:05:09"},
        {{2026, 1, 1, 0, 0, 0}, "1/1/2026 12:00:00 AM", "2026-01-01 00:00:00"},
        {{2026, 12, 31, 12, 30, 0}, "12/31/2026 12:30:00 PM", "2026-12-31 12:30:00"},
        {{2026, 6, 15, 11, 59, 59}, "6/15/2026 11:59:59 AM", "2026-06-15 11:59:59"},
        {{2024, 2, 29, 23, 59, 59}, "2/29/2024 11:59:59 PM", "2024-02-29 23:59:59"},
        {{2000, 2, 29, 13, 0, 1}, "2/29/2000 1:00:01 PM", "2000-02-29 13:00:01"},
        {{1, 1, 1, 0, 0, 0}, "1/1/0001 12:00:00 AM", "0001-01-01 00:00:00"},
        {{9999, 12, 31, 23, 59, 59}, "12/31/9999 11:59:59 PM", "9999-12-31 23:59:59"},
    };
    for (const auto& c : cases) {
        const DateTime t = economy::makeDateTime(c.civil).value();
        EXPECT_EQ(economy::formatGeneral(t), c.general);
        EXPECT_EQ(economy::formatSortable(t), c.sortable);
        // One parser takes both patterns and is not told which to expect, so the text alone must
        // decide.
        EXPECT_EQ(parseDateTime(c.general), t) << c.general;
        EXPECT_EQ(parseDateTime(c.sortable), t) << c.sortable;
        EXPECT_EQ(economy::toCivil(t), c.civil) << c.general;
    }
}

TEST(DateTimeText, TheUniversalFullTextNamesTheWeekdayAndTheMonth) {
    // March 7 and 8 are neighbours, so the weekday must turn over from Saturday to Sunday at
    // midnight. January 1 of year 1 is a Monday, which fixes where the count of weekdays starts;
    // its year is still padded to four digits, while day and hour are not padded.
    const struct {
        CivilTime civil;
        const char* text;
    } cases[] = {
        {{2026, 12, 18, 5, 12, 10}, "Friday, December 18, 2026 5:12:10 AM"},
        {{2026, 3, 7, 16, 5, 9}, "Saturday, March 7, 2026 4:05:09 PM"},
        {{2026, 3, 8, 0, 0, 0}, "Sunday, March 8, 2026 12:00:00 AM"},
        {{2024, 2, 29, 12, 0, 0}, "Thursday, February 29, 2024 12:00:00 PM"},
        {{1, 1, 1, 0, 0, 0}, "Monday, January 1, 0001 12:00:00 AM"},
        {{9999, 12, 31, 23, 59, 59}, "Friday, December 31, 9999 11:59:59 PM"},
    };
    for (const auto& c : cases) EXPECT_EQ(economy::formatUniversalFull(economy::makeDateTime(c.civil).value()), c.text);
}

TEST(DateTimeText, NullAndUnreadableTextsAreUnset) {
    // Beyond the null words and the empty text, the rows each break a rule of one pattern: a day
    // or month the calendar lacks, hour 0 or 13 beside PM, second 60, a missing digit or AM/PM
    // mark, a wrong separator, year 0, or something left over at the end. A lenient parser that
    // stops at the first good prefix would accept the last kind.
    const char* cases[] = {
        "null",
        "",
        "NULL",
        "2/29/2026 1:00:00 PM",
        "13/1/2026 1:00:00 PM",
        "0/1/2026 1:00:00 PM",
        "4/31/2026 1:00:00 PM",
        "3/7/2026 0:05:09 PM",
        "3/7/2026 13:05:09 PM",
        "3/7/2026 4:5:09 PM",
        "3/7/2026 4:05:60 PM",
        "3/7/2026 4:05:09",
        "3/7/2026 4:05:09 XM",
        "3/7/26 4:05:09 PM",
        "3/7/2026 4:05:09 PM ",
        "2026-02-29 10:00:00",
        "2026-3-7 16:05:09",
        "2026-03-07 24:00:00",
        "2026-03-07T16:05:09",
        "0000-12-31 23:59:59",
        "2026-03-07 16:05",
        "2026-03-07 16:05:09x",
    };
    for (const char* text : cases) EXPECT_FALSE(parseDateTime(text).has_value()) << '"' << text << '"';
    // Writing mirrors reading: an unset value is stored as the word that parses back to unset, and
    // a set one in the general pattern, not the sortable one.
    EXPECT_EQ(economy::storedText(std::nullopt), "null");
    EXPECT_EQ(economy::storedText(at(2026, 3, 7, 16, 5, 9)), "3/7/2026 4:05:09 PM");
}

TEST(DateTimeArithmetic, WholeSecondsAcrossTheCalendar) {
    // Day counts from 0001-01-01 pin the calendar origin (known from the proleptic Gregorian calendar).
    EXPECT_EQ(economy::secondsBetween(DateTime{}, at(1970, 1, 1, 0, 0, 0)), 719162LL * 86400);
    // 2,000 full years: 2,000 x 365 = 730,000 days plus 500 - 20 + 5 = 485 leap days. The LL
    // suffix matters, as the product in seconds does not fit 32 bits.
    EXPECT_EQ(economy::secondsBetween(DateTime{}, at(2001, 1, 1, 0, 0, 0)), 730485LL * 86400);

    // The two ends may use different patterns. From 11 PM on February 28 to midnight on March 1 is
    // one hour in 2023, but 3,600 + 86,400 = 90,000 seconds in 2024. A later start gives a
    // negative result, not an absolute one.
    const struct {
        const char* from;
        const char* to;
        int64_t seconds;
    } cases[] = {
        {"2/28/2024 11:00:00 PM", "2024-03-01 00:00:00", 90000}, // through a leap day
        {"2/28/2023 11:00:00 PM", "2023-03-01 00:00:00", 3600},  {"2026-03-07 16:05:09", "3/7/2026 4:05:09 PM", 0},
        {"12/31/2025 11:59:59 PM", "1/1/2026 12:00:00 AM", 1},   {"1/1/2026 12:00:00 AM", "12/31/2025 11:59:59 PM", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(economy::secondsBetween(c.from, c.to), c.seconds) << c.from << " -> " << c.to;
    // One unreadable end is enough to leave the result empty, which callers can tell apart from a
    // true difference of 0.
    EXPECT_FALSE(economy::secondsBetween("null", "2026-03-07 16:05:09").has_value());
    EXPECT_FALSE(economy::secondsBetween("2026-03-07 16:05:09", "null").has_value());
}

TEST(DateTimeArithmetic, AddingSecondsStaysInRange) {
    // Sums past either end are held at the first or last second. The INT64_MAX and INT64_MIN rows
    // also require the range to be tested before adding, because the plain sum could overflow and
    // wrap back to a date that looks valid.
    const struct {
        DateTime from;
        int64_t add;
        const char* general;
    } cases[] = {
        {at(2025, 12, 31, 23, 59, 59), 1, "1/1/2026 12:00:00 AM"},
        {at(2024, 2, 28, 12, 0, 0), 24 * 3600, "2/29/2024 12:00:00 PM"},
        {at(2026, 3, 7, 16, 5, 9), 60 * 60, "3/7/2026 5:05:09 PM"},
        {at(2026, 3, 1, 0, 0, 0), -1, "2/28/2026 11:59:59 PM"},
        {at(9999, 12, 31, 23, 0, 0), 24 * 3600, "12/31/9999 11:59:59 PM"},
        {at(9999, 12, 31, 23, 0, 0), INT64_MAX, "12/31/9999 11:59:59 PM"},
        {at(1, 1, 1, 1, 0, 0), -7200, "1/1/0001 12:00:00 AM"},
        {at(1, 1, 1, 1, 0, 0), INT64_MIN, "1/1/0001 12:00:00 AM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(economy::formatGeneral(economy::addSeconds(c.from, c.add)), c.general) << c.add;
}

TEST(SpanTexts, CountdownDropsDaysSpanShowsThem) {
    // 93,784 seconds are one day (86,400) plus 7,384, which is 2 h, 3 min and 4 s. The countdown
    // shows just that remainder, so exactly one day reads as zero, while the span puts the days
    // and a dot in front.
    const struct {
        int64_t seconds;
        const char* countdown;
        const char* span;
    } cases[] = {
        {0, "00:00:00", "00:00:00"},
        {5, "00:00:05", "00:00:05"},
        {3661, "01:01:01", "01:01:01"},
        {86399, "23:59:59", "23:59:59"},
        {86400, "00:00:00", "1.00:00:00"},
        {90000, "01:00:00", "1.01:00:00"},
        {93784, "02:03:04", "1.02:03:04"},
        {12 * 86400 + 5, "00:00:05", "12.00:00:05"},
        // Negative spans: each countdown part keeps its own sign, the span text one leading "-".
        {-5, "00:00:-05", "-00:00:05"},
        {-93784, "-02:-03:-04", "-1.02:03:04"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(economy::countdownText(c.seconds), c.countdown) << c.seconds;
        EXPECT_EQ(economy::spanText(c.seconds), c.span) << c.seconds;
    }
    // The lowest value has no positive counterpart in 64 bits, so negating it to print the digits
    // after the "-" would overflow. Its magnitude is 106,751,991,167,300 days and 55,808 seconds,
    // or 15:30:08.
    EXPECT_EQ(economy::spanText(INT64_MIN), "-106751991167300.15:30:08");
}

} // namespace
