#pragma once
// The almanac values dialog ITER (values from an astronomical yearbook): B0, P and L0 for 0 h UT of the observation
// date and of the next day, shown and typed in degrees, handed back in radians.
#include <optional>

#include "data/observation.h"
#include "geometry/calendar.h"
#include "geometry/ephemeris.h"
#include "shell/dialogs/fieldtext.h"
#include "shell/framework/dialog.h"

namespace mg {

class AlmanacValuesDialog : public fw::Dialog {
public:
    AlmanacValuesDialog(fw::Window* parent, const Observation& observation);

    void setupDialog() override;
    void ok() override;

    CalendarDate date;  // the next day once the dialog is set up
    SolarAngles dayStart;
    SolarAngles nextDayStart;  // radians after OK
};

// L0 into edit `firstId`, B0 into firstId + 1, P into firstId + 2, in degrees with ten
// decimals and cut (not rounded) to ten characters.
void WriteAnglesToControls(fw::Dialog& dialog, int firstId, const SolarAngles& angles);
// The three fields back into `angles` (radians): at most 9 characters of L0, 10 of B0
// and P; |B0| at most 7.3 degrees. False at the first field refused.
bool ReadAnglesFromControls(const fw::Dialog& dialog, int firstId, SolarAngles& angles);
// The same, saying which field was refused and why; nullopt when all three were taken.
std::optional<Refusal> CheckAnglesInControls(const fw::Dialog& dialog, int firstId, SolarAngles& angles);

}  // namespace mg
