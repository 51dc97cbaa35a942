#pragma once
// The heliographic grid of an observation: parallels and meridians as they lie on the
// projected disk, cut at the limb.
#include <vector>

#include "geometry/ephemeris.h"

namespace mg {

// A point of the projected disk in units of the disk radius: x towards the east point
// (right on the drawing), y towards the north point (up).
struct DiskXY {
    double x = 0.0, y = 0.0;
};

struct GridLine {
    enum class Kind { Parallel, Meridian };
    Kind kind = Kind::Parallel;
    double degrees = 0.0;  // the parallel's latitude, or the meridian's distance from the central meridian
    bool heavy = false;    // the equator and the central meridian
    // One visible run of the line: consecutive points, joined by straight segments. A run
    // that meets the limb ends on it.
    std::vector<std::vector<DiskXY>> runs;
};

// HeliographicGrid
//   Given:    angles  B0, P, L0 of the observation (radians)
//             step    degrees between neighbouring lines, 1 to 90 (callers keep it there)
//   Returned: the parallels at every multiple of `step` strictly between the poles and the
//             meridians at every multiple of `step` from the central meridian (Stonyhurst
//             longitudes, west positive), each as its visible runs; lines wholly behind
//             the limb have no runs.
//   Notes:    every line is sampled at each whole degree of its own parameter (longitude
//             for a parallel, latitude for a meridian), so the nodes of a grid whose step
//             is a whole number of degrees are vertices of both of their lines; where a
//             line passes the limb the crossing is found by bisection and ends the run.
//             The points come from HeliographicToDisk, turned by P and tilted by B0 as
//             the disk is.
std::vector<GridLine> HeliographicGrid(const SolarAngles& angles, double step);

}  // namespace mg
