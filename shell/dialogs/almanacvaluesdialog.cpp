#include "shell/dialogs/almanacvaluesdialog.h"

#include <cmath>
#include <optional>
#include <string>

#include "geometry/numtext.h"
#include "resources/controls.h"
#include "shell/dialogs/fieldtext.h"

namespace mg {

namespace {
using namespace ctl::almanac;

// "SČ" names Universal Time in Czech.
constexpr const char* DayStartSuffix = "   0 Hodin SČ";
constexpr std::size_t ShownCharacters = 10;
constexpr std::size_t LongitudeCharacters = 9;
constexpr double LargestB0 = 7.3;  // degrees; the Sun's equator is inclined 7.25° to the ecliptic

long double Degrees(double radians) { return radians * 180.0L / Pi; }

std::string AngleText(double radians, int minWidth) {
    return FormatFixed(Degrees(radians), 10, minWidth).substr(0, ShownCharacters);
}
}  // namespace

AlmanacValuesDialog::AlmanacValuesDialog(fw::Window* parent, const Observation& observation)
    : fw::Dialog(parent, "ITER"),
      date(observation.date),
      dayStart(observation.anglesDayStart),
      nextDayStart(observation.anglesNextDayStart) {}

void AlmanacValuesDialog::setupDialog() {
    setItemText(DayLabel, FormatDate(date) + DayStartSuffix);
    NextDay(date);
    setItemText(NextDayLabel, FormatDate(date) + DayStartSuffix);
    WriteAnglesToControls(*this, DayAngles, dayStart);
    WriteAnglesToControls(*this, NextDayAngles, nextDayStart);
    for (int first : {DayAngles, NextDayAngles})
        for (int id = first; id < first + 3; ++id) LimitToFieldWidth(*this, id, static_cast<int>(ShownCharacters));
}

void AlmanacValuesDialog::ok() {
    if (!ReadAnglesFromControls(*this, DayAngles, dayStart)) return;
    if (!ReadAnglesFromControls(*this, NextDayAngles, nextDayStart)) return;
    endDialog(1);
}

void WriteAnglesToControls(fw::Dialog& dialog, int firstId, const SolarAngles& angles) {
    dialog.setItemText(firstId, AngleText(angles.l0, 3));
    dialog.setItemText(firstId + 1, AngleText(angles.b0, 1));
    dialog.setItemText(firstId + 2, AngleText(angles.p, 3));
}

bool ReadAnglesFromControls(const fw::Dialog& dialog, int firstId, SolarAngles& angles) {
    const std::optional<long double> l0 = ReadRealField(dialog, firstId, LongitudeCharacters);
    if (!l0) return false;
    angles.l0 = static_cast<double>(*l0);
    if (!std::isfinite(angles.l0)) return false;
    angles.l0 = static_cast<double>(angles.l0 * Pi / 180.0L);

    const std::optional<long double> b0 = ReadRealField(dialog, firstId + 1, ShownCharacters);
    if (!b0) return false;
    angles.b0 = static_cast<double>(*b0);
    if (!(std::fabs(angles.b0) <= LargestB0)) return false;
    angles.b0 = static_cast<double>(angles.b0 * Pi / 180.0L);

    const std::optional<long double> p = ReadRealField(dialog, firstId + 2, ShownCharacters);
    if (!p) return false;
    angles.p = static_cast<double>(*p * Pi / 180.0L);
    return std::isfinite(angles.p);
}

}  // namespace mg
