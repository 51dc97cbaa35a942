#pragma once
// Calendar and time: the date record, Julian date, day steps, Czech date texts, zones.
#include <array>
#include <cstdint>
#include <string>

namespace mg {

struct CalendarDate {
    std::uint16_t day = 1;
    std::uint16_t year = 2000;
    std::uint16_t month = 0;  // zero-based: 0 = January
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

extern const std::array<int, 12> MonthLengths;        // common year
extern const std::array<const char*, 12> MonthNames;  // UTF-8, nominative
extern const std::array<const char*, 3> TimeZones;    // "UT", "SEČ", "SELČ" (UTF-8); index = hours ahead of UT

bool IsLeapYear(int year);              // Gregorian rule
int MonthLength(int month0, int year);  // with 29 for February of a leap year

// Julian date (UT) of `minutes` after 0 h UT of `date`; minutes may be negative or
// above 1439. Right for every Gregorian date (with the century correction).
double JulianDate(const CalendarDate& date, std::int16_t minutes);

void NextDay(CalendarDate& date);      // to the following day, in place
void PreviousDay(CalendarDate& date);  // to the preceding day, in place

// " 5.leden 1997": day in 2, ".", month name, " ", year in 4 (UTF-8).
std::string FormatDate(const CalendarDate& date);

}  // namespace mg
