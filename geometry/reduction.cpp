// Reduction of a spot's position on the protocol to heliographic coordinates.
#include "geometry/reduction.h"

#include <cmath>

namespace mg {

namespace {

constexpr long double TwoPi = 2.0L * Pi;

}  // namespace

// Orthographic projection of the disk (rho = sin sigma) and the spherical triangle pole -
// disk centre - spot; the formulas and what they leave out are told in the notes on
// ReduceSpotPosition in reduction.h. Each stored field is
// rounded to Real48 and read back before the next step uses it, as the records hold it.
// The central-meridian distance is an arcsine, so it lies within +-90 degrees.
SpotReduction ReduceSpotPosition(const SolarAngles& angles, Real48 positionAngle, Real48 distance) {
    const long double b0 = angles.b0;
    const long double p = angles.p;
    const long double l0 = angles.l0;
    const long double q = positionAngle.value();

    SpotReduction r;
    r.centreAngle = Real48(ArcSineBisection(static_cast<double>(distance.value())));
    const long double sigma = r.centreAngle.value();

    const long double sinB = std::sin(b0) * std::cos(sigma) + std::cos(b0) * std::sin(sigma) * std::cos(p - q);
    r.latitude = Real48(ArcSineBisection(static_cast<double>(sinB)));
    const long double b = r.latitude.value();

    // At a pole cos b is 0 and the quotient is infinite or NaN; the arcsine takes both.
    const long double sinCmd = std::sin(sigma) * std::sin(p - q) / std::cos(b);
    r.longitude = Real48(ArcSineBisection(static_cast<double>(sinCmd)) + l0);
    long double l = r.longitude.value();

    r.latitude = Real48(b * 180.0L / Pi);

    if (l < 0) {
        l = l - (2.0L * std::trunc(l / TwoPi)) * Pi;
        if (l < 0) l += TwoPi;
    }
    if (l > TwoPi) l = l - (2.0L * std::trunc(l / TwoPi)) * Pi;
    r.longitude = Real48(l * 180.0L / Pi);
    return r;
}

// Linear interpolation within the day; the fraction of the day is held as the records
// hold a real.
SolarAngles InterpolateAngles(const SolarAngles& dayStart, const SolarAngles& nextDayStart, std::int16_t minutes) {
    const long double f = RoundToReal48(minutes / 1440.0L);
    const auto mix = [f](double s, double n) { return static_cast<double>((static_cast<long double>(n) - s) * f + s); };
    SolarAngles a;
    a.l0 = mix(dayStart.l0, nextDayStart.l0);
    a.b0 = mix(dayStart.b0, nextDayStart.b0);
    a.p = mix(dayStart.p, nextDayStart.p);
    return a;
}

}  // namespace mg
