#pragma once
// Reduction of a spot's position on the protocol to heliographic coordinates.
#include <cstdint>
#include "geometry/ephemeris.h"
#include "geometry/real48.h"

namespace mg {

struct SpotReduction {
    Real48 centreAngle;  // radians
    Real48 latitude;     // degrees
    Real48 longitude;    // degrees, 0 <= l < 360
};

// positionAngle in radians, distance as a fraction of the disk radius.
SpotReduction ReduceSpotPosition(const SolarAngles& angles, Real48 positionAngle, Real48 distance);

// Linear interpolation of yearbook values at 0 h UT of the day (dayStart) and of the
// next day (nextDayStart) to `minutes` after 0 h UT.
SolarAngles InterpolateAngles(const SolarAngles& dayStart, const SolarAngles& nextDayStart, std::int16_t minutes);

}  // namespace mg
