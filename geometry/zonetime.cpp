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

UtDateTime UtOfSystemTime(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    const sys_days day = floor<days>(t);
    const year_month_day ymd(day);
    const auto minutes = floor<std::chrono::minutes>(t - day).count();
    UtDateTime ut;
    ut.date.year = static_cast<std::uint16_t>(static_cast<int>(ymd.year()));
    ut.date.month = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month()) - 1);
    ut.date.day = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day()));
    ut.hour = static_cast<int>(minutes / 60);
    ut.minute = static_cast<int>(minutes % 60);
    return ut;
}

std::chrono::system_clock::time_point SystemTimeOfUt(const UtDateTime& ut) {
    using namespace std::chrono;
    const year_month_day ymd{year(ut.date.year), month(static_cast<unsigned>(ut.date.month + 1)),
                             day(static_cast<unsigned>(ut.date.day))};
    const sys_days start{ymd.year() / ymd.month() / 1};
    return start + days(static_cast<unsigned>(ymd.day()) - 1) + hours(ut.hour) + minutes(ut.minute);
}

}  // namespace mg
