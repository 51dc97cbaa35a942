#pragma once
// From heliographic coordinates back to the protocol: where a point of the solar surface
// lies on the projected disk of an observation.
#include <optional>

#include "geometry/ephemeris.h"

namespace mg {

// A point of the solar sphere in the orthographic projection of the disk, in units of the
// disk radius: x towards the east point (the direction of position angle 90 degrees, to
// the right on the drawing), y towards the north point (position angle 0, up), z towards
// the observer. x * x + y * y + z * z = 1; the point is on the visible hemisphere when
// z >= 0.
struct DiskPoint {
    double x = 0.0, y = 0.0, z = 1.0;
};

// Where a spot at heliographic latitude b and longitude l appears on the protocol.
struct ProtocolPlace {
    double positionAngle = 0.0;  // Q, degrees, 0 <= Q < 360, from the north point towards the east
    double distance = 0.0;       // rho, fraction of the disk radius, 0 <= rho <= 1
    double centreAngle = 0.0;    // sigma, degrees, 0 <= sigma <= 90: arcsine of rho, well conditioned
    // The distance on a protocol with a disk of `radius` (centimetres give centimetres).
    double distanceOn(double radius) const { return distance * radius; }
};

// HeliographicToDisk
//   Given:    angles        B0, P, L0 of the observation (radians)
//             latitudeDeg   heliographic latitude b, degrees, within +-90 (callers keep it there)
//             longitudeDeg  heliographic longitude l, degrees, counted like L0 (any turn)
//   Returned: the point on the unit sphere in disk coordinates (see DiskPoint)
//   Notes:    with the central-meridian distance d = l - L0 and the angle theta = Q - P
//             at the disk centre between the axis and the spot,
//               cos sigma          = sin B0 sin b + cos B0 cos b cos d
//               sin sigma cos theta = cos B0 sin b - sin B0 cos b cos d
//               sin sigma sin theta = -cos b sin d
//             and the pair is turned by P to the north point. Western longitudes (d > 0)
//             lie to the left, as the reduction counts them.
//   Reference: the spherical triangle pole - disk centre - spot of the reduction (Meeus,
//             Astronomical Algorithms, ch. 29), solved for the side and the angle at the
//             disk centre.
DiskPoint HeliographicToDisk(const SolarAngles& angles, double latitudeDeg, double longitudeDeg);

// InverseSpotReduction
//   Given:    as HeliographicToDisk
//   Returned: the position angle Q and the distance rho on the protocol, or nothing when
//             the point lies behind the limb
//   Notes:    the inverse of ReduceSpotPosition with exact arcsines. A point on the limb
//             itself is visible (rho = 1); a point behind it by less than LimbTolerance in
//             cos sigma (about 6e-11 degrees) is taken as on the limb, so that limb points
//             typed in degrees stay visible. At the disk centre Q is undefined and
//             returned as P. Points farther than 90 degrees from the central meridian
//             (visible near the pole turned to the observer) are returned where they lie;
//             the reduction, whose central-meridian distance is an arcsine, takes them
//             back to their mirror point within +-90 degrees.
std::optional<ProtocolPlace> InverseSpotReduction(const SolarAngles& angles, double latitudeDeg, double longitudeDeg);

inline constexpr double LimbTolerance = 1e-12;

}  // namespace mg
