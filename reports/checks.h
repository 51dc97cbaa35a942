#pragma once
// Entry checks shown before a monthly report leaves the program: likely typing slips and
// gaps that a network coordinator would otherwise find. They warn; they never change data.
#include <span>
#include <string>
#include <vector>

#include "reports/summary.h"

namespace mg::reports {

enum class CheckKind {
    SameTime,         // two observations with the same UT date and time
    HighLatitude,     // a group with |b| > 50 degrees
    NearLimb,         // a group with VZ within 2 % of the disk radius (or beyond the limb)
    NoSpots,          // a group with no spots (groups of older files carry no count)
    SameGroupNumber,  // two groups with the same number in one drawing
    UnknownObserver,  // the observer left as "unknow" (or empty)
    FutureDate,       // a UT date after today's
    NotADate,         // a stored date that no calendar has: it belongs to no month's rows
};

inline constexpr double HighLatitudeLimit = 50.0;  // degrees; spots keep well inside +-45
inline constexpr double NearLimbFraction = 0.98;   // of the disk radius

struct EntryCheck {
    CheckKind kind = CheckKind::SameTime;
    ObservationRef observation;
    ObservationRef other;  // SameTime: the observation listed first with that instant
    int slot = 0;          // the group concerned (1..20), 0 for the whole observation
    int otherSlot = 0;     // SameGroupNumber: the first group with that number
    int groupNumber = 0;   // the group's number as the observer gave it
    double value = 0;      // HighLatitude: b in degrees; NearLimb: VZ / R
};

// - - - - - - - - - - -
//  C h e c k M o n t h
// - - - - - - - - - - -
//
// The entry checks of the observations of one month, shown before a report is made.
//
// Given:
//    sources  span<const SeriesSource>  the series, as given to SummariseMonth
//    month    YearMonth                  the month (UT)
//    now      UtStamp                    the present instant in UT, from the caller: the
//                                        core keeps no clock
//
// Returned (function value):
//             vector<EntryCheck>  in source and series order, each naming its observation
//                                 (and group); empty when nothing looks wrong
//
// Notes:
//
// 1) The checks only warn; no record is changed and no flag is raised.
//
// 2) The same instant is compared in UT across all sources: the same drawing in two
//    files, or 24:15 of one day and 0:15 of the next, are reported.
//
// 3) A future date is a UT date after the date of `now`; a time later today is not.
//
// 4) A stored date that is no calendar date is reported with the month its year and
//    month fields name (a month field above 11 with every month of its year).
//
std::vector<EntryCheck> CheckMonth(std::span<const SeriesSource> sources, YearMonth month, const UtStamp& now);

// One sentence naming the observation (and the group).
std::string DescribeCheck(const EntryCheck& check, std::span<const std::string> sourceNames,
                          Language language = Language::English);

}  // namespace mg::reports
