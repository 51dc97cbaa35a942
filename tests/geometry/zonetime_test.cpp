#include "geometry/zonetime.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

// Expected values in this file: the month lengths, the Gregorian leap rule and the zone
// offsets (SEČ UT + 1 h, SELČ UT + 2 h) applied by hand.
TEST(DayFitsMonth, AnyYear) {
    struct Row {
        const char* name;
        int day, month0;
        bool fits;
    } rows[] = {
        {"29 February", 29, 1, true}, {"30 February", 30, 1, false}, {"31 April", 31, 3, false},
        {"30 April", 30, 3, true},    {"31 December", 31, 11, true}, {"day 0", 0, 0, false},
        {"day 32", 32, 0, false},     {"day -1", -1, 0, false},      {"month 12", 1, 12, false},
        {"month -1", 1, -1, false},
    };
    for (const Row& r : rows) EXPECT_EQ(DayFitsMonth(r.day, r.month0), r.fits) << r.name;
}

TEST(DayFitsMonth, LeapYears) {
    struct Row {
        const char* name;
        int day, month0, year;
        bool fits;
    } rows[] = {
        {"29 February 1900", 29, 1, 1900, false},
        {"29 February 2000", 29, 1, 2000, true},
        {"29 February 2003", 29, 1, 2003, false},
        {"29 February 2004", 29, 1, 2004, true},
        {"28 February 2003", 28, 1, 2003, true},
        {"31 March 2003", 31, 2, 2003, true},
        {"day 0", 0, 2, 2003, false},
    };
    for (const Row& r : rows) EXPECT_EQ(DayFitsMonth(r.day, r.month0, r.year), r.fits) << r.name;
}

TEST(ZoneOfTimeGroup, OnlyTheTwoPairsOfCentralEuropeNameAZone) {
    struct Row {
        int zoneOffset, summerTime, zone;
    } rows[] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 2}, {1, 7, 2}, {0, 1, 0}, {2, 0, 0}, {-1, 0, 0}};
    for (const Row& r : rows)
        EXPECT_EQ(ZoneOfTimeGroup(r.zoneOffset, r.summerTime), r.zone) << r.zoneOffset << "," << r.summerTime;
}

TEST(UtHourToZone, MovesTheDateOnAcrossMidnightAndBackAgain) {
    struct Row {
        const char* name;
        int utHour, zone;
        CalendarDate date;  // day, year, month0
        int hour;
        CalendarDate zoneDate;
    } rows[] = {
        {"13 h UT", 13, 0, {10, 2004, 5}, 13, {10, 2004, 5}},
        {"22 h UT in SEČ", 22, 1, {10, 2004, 5}, 23, {10, 2004, 5}},
        {"23 h UT in SEČ on 31 December", 23, 1, {31, 2004, 11}, 0, {1, 2005, 0}},
        {"22 h UT in SELČ on 28 February 2004", 22, 2, {28, 2004, 1}, 0, {29, 2004, 1}},
        {"23 h UT in SELČ on 28 February 2003", 23, 2, {28, 2003, 1}, 1, {1, 2003, 2}},
        {"hour 30 from a file", 30, 0, {28, 2004, 1}, 6, {29, 2004, 1}},
        {"hour 49 from a file", 49, 0, {30, 2004, 3}, 1, {2, 2004, 4}},
        {"no calendar date", 23, 2, {31, 2004, 1}, 1, {31, 2004, 1}},
        {"month from a damaged file", 23, 1, {1, 2004, 14}, 0, {1, 2004, 14}},
    };
    for (const Row& r : rows) {
        CalendarDate date = r.date;
        const int hour = UtHourToZone(r.utHour, r.zone, date);
        EXPECT_EQ(hour, r.hour) << r.name;
        EXPECT_EQ(date, r.zoneDate) << r.name;
        if (r.utHour < 24 && DayFitsMonth(r.date.day, r.date.month, r.date.year)) {
            EXPECT_EQ(ZoneHourToUt(hour, r.zone, date), r.utHour) << r.name << ", back to UT";
            EXPECT_EQ(date, r.date) << r.name << ", back to UT";
        }
    }
}

TEST(ZoneHourToUt, MovesTheDateBackAcrossMidnight) {
    struct Row {
        const char* name;
        int hour, zone;
        CalendarDate date;  // day, year, month0
        int utHour;
        CalendarDate utDate;
    } rows[] = {
        {"14 h SEČ", 14, 1, {10, 2004, 5}, 13, {10, 2004, 5}},
        {"14 h SELČ", 14, 2, {10, 2004, 5}, 12, {10, 2004, 5}},
        {"1 h SEČ is midnight UT", 1, 1, {1, 2004, 2}, 0, {1, 2004, 2}},
        {"0 h SEČ on 1 March 2004", 0, 1, {1, 2004, 2}, 23, {29, 2004, 1}},
        {"0 h SEČ on 1 March 1900", 0, 1, {1, 1900, 2}, 23, {28, 1900, 1}},
        {"1 h SELČ on 1 January 2005", 1, 2, {1, 2005, 0}, 23, {31, 2004, 11}},
        {"0 h SELČ on 1 May", 0, 2, {1, 2004, 4}, 22, {30, 2004, 3}},
        {"0 h UT", 0, 0, {1, 2005, 0}, 0, {1, 2005, 0}},
    };
    for (const Row& r : rows) {
        CalendarDate date = r.date;
        EXPECT_EQ(ZoneHourToUt(r.hour, r.zone, date), r.utHour) << r.name;
        EXPECT_EQ(date, r.utDate) << r.name;
    }
}

TEST(UtOfSystemTime, CountsUtFromTheSystemClockEpoch) {
    // Seconds since 1970-01-01 0:00 UT; each instant as `date -u -d @SECONDS` prints it.
    struct Row {
        const char* name;
        long long seconds;
        UtDateTime ut;  // date (day, year, month0), hour, minute
    } rows[] = {
        {"the epoch", 0, {{1, 1970, 0}, 0, 0}},
        {"the last second before it", -1, {{31, 1969, 11}, 23, 59}},
        {"seconds are dropped, not rounded", 1058172119, {{14, 2003, 6}, 8, 41}},
        {"leap day 2000", 951782400, {{29, 2000, 1}, 0, 0}},
        {"1 March 1900 (no leap day before it)", -2203891200, {{1, 1900, 2}, 0, 0}},
        {"end of February 2100", 4107542340, {{28, 2100, 1}, 23, 59}},
        {"half a minute before the new year", 1735689570, {{31, 2024, 11}, 23, 59}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::chrono::system_clock::time_point t{std::chrono::seconds(r.seconds)};
        EXPECT_EQ(UtOfSystemTime(t), r.ut);
        // And back, to the start of the minute.
        EXPECT_EQ(SystemTimeOfUt(r.ut), std::chrono::floor<std::chrono::minutes>(t));
    }
}

}  // namespace
}  // namespace mg
