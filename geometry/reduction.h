#pragma once
// Reduction of a spot's position on the protocol to heliographic coordinates.
#include <array>
#include <cstddef>
#include <cstdint>
#include "geometry/ephemeris.h"
#include "geometry/real48.h"

namespace mg {

struct SpotReduction {
    Real48 centreAngle;  // radians
    Real48 latitude;     // degrees
    Real48 longitude;    // degrees, 0 <= l < 360
};

// - - - - - - - - - - - - - - - - -
//  R e d u c e S p o t P o s i t i o n
// - - - - - - - - - - - - - - - - -
//
// Position of a spot on the drawing protocol to heliographic latitude and longitude.
//
// Given:
//    angles         SolarAngles  B0, P, L0 of the observation, radians
//    positionAngle  Real48       Q, radians, from the north point of the disk towards
//                                the east (the sense of P)
//    distance       Real48       rho, distance from the disk centre as a fraction of
//                                the disk radius, 0 ... 1 (Note 5)
//
// Returned (function value):
//    centreAngle    Real48       sigma = asin rho, radians: the angle at the Sun's centre
//                                between the observer and the spot
//    latitude       Real48       b, degrees, positive to the north
//    longitude      Real48       l, degrees, 0 <= l < 360, in the system of L0
//
// Notes:
//
// 1) The disk is taken as an orthographic projection, rho = sin sigma. The finite
//    distance of the Sun is neglected: towards the limb sigma comes out too large by
//    up to the Sun's angular radius, about 0.27 degrees. In the spherical triangle
//    pole - disk centre - spot the cosine rule and the sine rule give
//       sin b = sin B0 cos sigma + cos B0 sin sigma cos(P - Q)
//       sin(l - L0) = sin sigma sin(P - Q) / cos b.
//    Every arcsine is ArcSineBisection, so each angle carries its error (up to about
//    1e-6 / cos x radians; the central-meridian distance of a spot on the central
//    meridian comes out as about -7.5e-7 radians, not 0).
//
// 2) The central-meridian distance l - L0 is negative east of the central meridian
//    (0 < Q - P < 180 degrees): eastern spots get longitudes smaller than L0.
//
// 3) Being an arcsine, l - L0 lies within +-90 degrees: a spot farther than 90 degrees
//    from the central meridian, which is visible only near the pole turned towards the
//    observer, is placed at its mirror point within +-90 degrees.
//
// 4) sigma is rounded to Real48 and read back before b is formed, and b before l, as
//    the spot record holds them. l is then brought into [0, 360) by whole turns,
//    whatever L0 is (typed yearbook values need not lie within one turn).
//
// 5) Rounding can carry the arcsine arguments a little beyond +-1 near the limb and at
//    the poles, and a damaged file can bring rho > 1; ArcSineBisection takes such
//    arguments as +-1 (and a NaN, from 0 / 0 at a pole where cos b = 0, as 0), so the
//    result is always a number.
//
// 6) The sines and cosines are the library's (std::sin, std::cos in extended precision)
//    as far as any result can tell: sin(P - Q), cos(P - Q), cos b and, for a distance
//    met once in a series, sin sigma and cos sigma come from QuickSineCosine, and wherever
//    the double handed to an arcsine could round otherwise with the library's values
//    (RoundsSurely), the library's are evaluated instead (SpotSines).
//
SpotReduction ReduceSpotPosition(const SolarAngles& angles, Real48 positionAngle, Real48 distance);

// ReduceSpotPosition in its two halves, for the spots of one observation: what comes from
// the angles alone is formed once for all of them, and what comes from a distance alone
// once for every distance; the results are ReduceSpotPosition's bit for bit.
struct DiskOrientation {
    long double b0, p, l0;
    long double sinB0, cosB0;
};
DiskOrientation OrientationOf(const SolarAngles& angles);

struct CentreAngle {
    Real48 sigma;  // asin rho, radians, as the spot record holds it
    long double sinSigma, cosSigma;
    bool quick = false;  // sinSigma and cosSigma near ones (QuickSineCosine), not the library's
};
// With `quick`, sin sigma and cos sigma from QuickSineCosine where it can give them.
CentreAngle CentreAngleOf(Real48 distance, bool quick = false);

SpotReduction ReduceSpotPosition(const DiskOrientation& disk, const CentreAngle& centre, Real48 positionAngle);

// The sines that ReduceSpotPosition hands to its two arcsines, rounded to double:
//    latitude()    sin b = sin B0 cos sigma + cos B0 sin sigma cos(P - Q)
//    longitude(b)  sin(l - L0) = sin sigma sin(P - Q) / cos b, for b as the record holds it
// Each is the double that the library's sines and cosines give (ReduceSpotPosition,
// Note 6), from near ones wherever they surely give the same. One spot: latitude() first.
class SpotSines {
public:
    SpotSines(const DiskOrientation& disk, const CentreAngle& centre, long double positionAngle);
    double latitude();
    double longitude(long double b);

private:
    void libraryPQ();
    void librarySigma();
    const DiskOrientation& disk_;
    const CentreAngle& centre_;
    long double pq_, sinPQ_ = 0, cosPQ_ = 0, sinSigma_ = 0, cosSigma_ = 0;
    bool quickPQ_ = false, quickSigma_ = false;
};

// The centre angles of the distances met so far. Typed distances repeat: a tenth of a
// centimetre on a protocol of a few centimetres' radius gives a hundred or so, so the
// arcsine and the sine and cosine of each are formed once for a whole series. A table of
// a few hundred places keyed by the distance's six bytes, a later distance taking the
// place of an earlier one that falls on it. Not shared between threads: one per thread.
class CentreAngleMemo {
public:
    const CentreAngle& of(Real48 distance);

private:
    struct Place {
        bool filled = false;
        Real48 distance;
        CentreAngle angle;
    };
    static constexpr std::size_t Places = 512;
    std::array<Place, Places> places_{};
};

// - - - - - - - - - - - - - - - - - -
//  I n t e r p o l a t e A n g l e s
// - - - - - - - - - - - - - - - - - -
//
// Orientation of the disk at a time of day, from yearbook values for 0 h UT of that day
// and of the next.
//
// Given:
//    dayStart      SolarAngles  B0, P, L0 at 0 h UT of the observation date, radians
//    nextDayStart  SolarAngles  the same at 0 h UT of the following day, radians
//    minutes       int16_t      minutes after 0 h UT of the observation date
//
// Returned (function value):
//                  SolarAngles  (next - start) f + start for each of B0, P and L0,
//                               radians, with f = minutes / 1440
//
// Notes:
//
// 1) f is rounded to Real48 before it is used, as the records hold a real; below 1
//    for every time within the day.
//
// 2) No component is reduced to a circle: values typed across the zero of L0 (5 and
//    351.8 degrees) interpolate through 180 degrees, and typed as 5 and -8.2 they give
//    a negative L0, which the spot reduction brings back into one turn. The observer
//    types what the yearbook prints; no check is made of the values.
//
SolarAngles InterpolateAngles(const SolarAngles& dayStart, const SolarAngles& nextDayStart, std::int16_t minutes);

}  // namespace mg
