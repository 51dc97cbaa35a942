#pragma once
// Physical ephemeris of the solar disk (B0, P, L0) and the Carrington rotation number.
#include <cstdint>

#include "geometry/arcsine.h"

namespace mg {

inline constexpr long double Pi = 3.14159265358979324L;

struct SolarAngles {
    double b0 = 0.0;  // radians
    double p = 0.0;   // radians
    double l0 = 0.0;  // radians, 0 <= l0 < 2 pi
    friend bool operator==(const SolarAngles&, const SolarAngles&) = default;
};

SolarAngles SolarEphemeris(double jd);
// Rotation number in progress at jd; equal to the day-by-day walk from the anchor.
std::int16_t FindRotationNumber(double jd);
// The same, adding to `evaluations` the number of evaluations of l0 that it made.
std::int16_t FindRotationNumber(double jd, long long& evaluations);

}  // namespace mg
