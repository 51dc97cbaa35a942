#include "geometry/zonetime.h"

namespace mg {

namespace {
int Modulo24(int h) {
    const int r = h % 24;
    return r < 0 ? r + 24 : r;
}
}  // namespace

bool DayFitsMonth(int day, int month0) {
    if (month0 < 0 || month0 > 11) return false;
    const int longest = month0 == 1 ? 29 : MonthLengths[month0];
    return day >= 1 && day <= longest;
}

bool DayFitsMonth(int day, int month0, int year) {
    if (month0 < 0 || month0 > 11) return false;
    return day >= 1 && day <= MonthLength(month0, year);
}

int ZoneOfTimeGroup(int zoneOffset, int summerTime) {
    if (zoneOffset != 1) return 0;
    return summerTime != 0 ? 2 : 1;
}

int UtHourToZone(int utHour, int zone, CalendarDate& date) {
    int hour = utHour + zone;
    if (!DayFitsMonth(date.day, date.month, date.year)) return Modulo24(hour);
    for (; hour >= 24; hour -= 24) NextDay(date);
    return hour;
}

int ZoneHourToUt(int hour, int zone, CalendarDate& date) {
    int ut = hour - zone;
    if (ut < 0) {
        ut += 24;
        PreviousDay(date);
    }
    return ut;
}

}  // namespace mg
