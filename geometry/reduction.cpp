// Reduction of a spot's position on the protocol to heliographic coordinates.
#include "geometry/reduction.h"

#include <cmath>

#include "geometry/quicktrig.h"

namespace mg {

namespace {

constexpr long double TwoPi = 2.0L * Pi;

}  // namespace

SpotReduction ReduceSpotPosition(const SolarAngles& angles, Real48 positionAngle, Real48 distance) {
    return ReduceSpotPosition(OrientationOf(angles), CentreAngleOf(distance), positionAngle);
}

DiskOrientation OrientationOf(const SolarAngles& angles) {
    DiskOrientation d;
    d.b0 = angles.b0;
    d.p = angles.p;
    d.l0 = angles.l0;
    d.sinB0 = std::sin(d.b0);
    d.cosB0 = std::cos(d.b0);
    return d;
}

CentreAngle CentreAngleOf(Real48 distance) {
    CentreAngle c;
    c.sigma = Real48(ArcSineBisection(static_cast<double>(distance.value())));
    const long double sigma = c.sigma.value();
    c.sinSigma = std::sin(sigma);
    c.cosSigma = std::cos(sigma);
    return c;
}

// Orthographic projection of the disk (rho = sin sigma) and the spherical triangle pole -
// disk centre - spot; the formulas and what they leave out are told in the notes on
// ReduceSpotPosition in reduction.h. Each stored field is rounded to Real48 and read back
// before the next step uses it, as the records hold it. The central-meridian distance is an
// arcsine, so it lies within +-90 degrees.
SpotReduction ReduceSpotPosition(const DiskOrientation& disk, const CentreAngle& centre, Real48 positionAngle) {
    const long double q = positionAngle.value();

    SpotReduction r;
    r.centreAngle = centre.sigma;

    // The sines and cosines are near ones (QuickSineCosine) wherever the double that they
    // give the arcsine rounds surely to the one the library's would give; only where it
    // does not are the library's evaluated, in about one spot in thirty.
    const long double pq = disk.p - q;
    long double sinPQ, cosPQ;
    bool quickPQ = QuickSineCosine(pq, sinPQ, cosPQ);
    const auto libraryPQ = [&] {
        sinPQ = std::sin(pq), cosPQ = std::cos(pq);  // one argument reduction for both
        quickPQ = false;
    };
    if (!quickPQ) libraryPQ();

    const long double northward = disk.sinB0 * centre.cosSigma, towards = disk.cosB0 * centre.sinSigma;
    long double sinB = northward + towards * cosPQ;
    double latitudeSine = static_cast<double>(sinB);
    // A relative error e in cos(P - Q) moves the product by e and a unit of its rounding,
    // the sum by that and a unit of its own.
    if (quickPQ &&
        !RoundsSurely(sinB, 2 * QuickTrigError * std::fabs(towards * cosPQ) + QuickTrigError / 2 * std::fabs(sinB),
                      latitudeSine)) {
        libraryPQ();
        sinB = northward + towards * cosPQ;
        latitudeSine = static_cast<double>(sinB);
    }
    r.latitude = Real48(ArcSineBisection(latitudeSine));
    const long double b = r.latitude.value();

    // At a pole cos b is 0 and the quotient is infinite or NaN; the arcsine takes both.
    long double cosB;
    const bool quickB = QuickCosine(b, cosB);
    if (!quickB) cosB = std::cos(b);
    long double sinCmd = centre.sinSigma * sinPQ / cosB;
    double longitudeSine = static_cast<double>(sinCmd);
    // Two relative errors of QuickTrigError and four roundings.
    if ((quickPQ || quickB) && !RoundsSurely(sinCmd, 4 * QuickTrigError * std::fabs(sinCmd), longitudeSine)) {
        if (quickPQ) libraryPQ();
        sinCmd = centre.sinSigma * sinPQ / std::cos(b);
        longitudeSine = static_cast<double>(sinCmd);
    }
    r.longitude = Real48(ArcSineBisection(longitudeSine) + disk.l0);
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

const CentreAngle& CentreAngleMemo::of(Real48 distance) {
    std::uint64_t key = 0;
    for (std::uint8_t byte : distance.bytes()) key = key << 8 | byte;
    // Fibonacci hashing: typed distances differ in their low fraction bits as much as in
    // their high ones, and the product mixes both into the top bits.
    Place& place = places_[(key * 0x9E3779B97F4A7C15ULL) >> 55];
    static_assert(Places == std::size_t{1} << (64 - 55));
    if (!place.filled || !(place.distance == distance)) {
        place.filled = true;
        place.distance = distance;
        place.angle = CentreAngleOf(distance);
    }
    return place.angle;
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
