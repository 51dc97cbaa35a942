#pragma once
// Dates and times as the observer types them: the day checks of a typed date, the zone
// of a stored time group, its time shown in that zone, and the turn of a zone time into UT.
#include "geometry/calendar.h"

namespace mg {

// Whether `day` is a day of the zero-based `month0` in some year: 1 to the month's
// length, with 29 for February. False for a month outside 0..11.
bool DayFitsMonth(int day, int month0);
// Whether `day` is a day of `month0` in `year` (Gregorian leap years).
bool DayFitsMonth(int day, int month0, int year);

// Zone of a time group, as an index of TimeZones (hours ahead of UT): 1 ("SEČ") for
// zoneOffset 1 with summerTime 0, 2 ("SELČ") for zoneOffset 1 with summerTime set,
// 0 ("UT") for every other pair.
int ZoneOfTimeGroup(int zoneOffset, int summerTime);

// Zone time of a stored UT time, for showing it in zone `zone` (hours ahead of UT,
// 0..2): returns the hour 0..23 and moves `date` on by the days that the hour and the
// zone make up, so that ZoneHourToUt gives the stored instant back. An hour above 23
// (only a file brings one) counts into the following days, as in JulianDate. A date
// that is no calendar date is not stepped; only the hour is brought into 0..23.
int UtHourToZone(int utHour, int zone, CalendarDate& date);

// UT hour of `hour` (0..23) in a zone `zone` hours ahead of UT (0..2). When the UT hour
// falls before midnight, `date` moves back by one day (across month ends and years).
int ZoneHourToUt(int hour, int zone, CalendarDate& date);

}  // namespace mg
