#pragma once
// The spots drawn on a scanned drawing, and the groups they form.
#include <vector>

#include <opencv2/core.hpp>

#include "geometry/ephemeris.h"
#include "scan/frame.h"
#include "scan/limb.h"

namespace mg::scan {

struct FoundSpot {
    cv::Point2d centre;                // area-weighted, image pixels
    ProtocolPoint place;               // the same on the protocol
    double drawn = 0;                  // area on the drawing, units of the disk radius squared
    double corrected = 0;              // the same, each pixel divided by its cos sigma
    std::vector<cv::Point2d> outline;  // image pixels
};

// FindSpots
//   Given:    grey      the scan, 8-bit grey
//             frame     its disk (only the limb is used)
//             fit       the limb line's width and contrast (FindLimb, MeasureLimb)
//   Returned: the dark blobs inside the limb
//   Notes:    1) Worked on a copy of about 12 pixels a millimetre at a 12.5 cm radius
//                (the scan's own when coarser). The paper's grey is the brightest within
//                7 mm, smoothed, and the darkness is taken as a share of it, so that a
//                shadow (which dims ink and paper alike) or a yellowed sheet does not
//                matter. The N-S line (and an E-W line square to it) is taken away in its
//                band; the darkness below the paper is opened by a disc of about 0.4 mm
//                where that is three pixels or more, which takes away the grid and
//                anything else drawn thinner than a spot; what stays darker than 45 % of
//                the limb line's contrast is a spot.
//             2) A spot's area is the sum of its pixels' darkness as a fraction of the
//                ink's (the middle darkness of the spots' cores), so that the pixels its
//                edge half covers count by half: small spots keep their area at a coarse
//                resolution. Where a grid line runs past or through the spot, its own
//                darkness, read where it leaves the spot's reach on either side, is taken
//                off first.
//             3) The part of a spot hidden under the N-S or E-W line is that of a circle:
//                where the spot shows on both sides of the line, the one that shows each
//                side's area; where on one side, the circle of its edge there.
//             4) `corrected` divides every pixel's share by the cosine of its angle from
//                the disk centre (the foreshortening of the orthographic disk), so a spot
//                near the limb gets the area it has on the sphere; pixels beyond 0.998 of
//                the radius are taken at that distance.
//             5) A spot not much wider than the N-S or E-W line it lies on is lost in it
//                or keeps too little of its area: on generated scans, spots up to 0.8 mm
//                on the line's middle, up to 1.2 mm off it.
std::vector<FoundSpot> FindSpots(const cv::Mat& grey, const DiskFrame& frame, const LimbFit& fit);

struct FoundGroup {
    std::vector<int> spots;            // indices into the spots
    ProtocolPoint place;               // area-weighted centre on the protocol
    PolarPlace polar;                  // Q (degrees) and rho of that centre
    double areaMm2 = 0;                // on the drawing, square millimetres of the protocol
    double pl = 0;                     // millionths of the disk as drawn: 1e6 a / (pi R^2)
    double pk = 0;                     // corrected, millionths of the visible hemisphere
    std::vector<cv::Point2d> outline;  // convex hull of its spots, image pixels
};

// The angle at the Sun's centre between two points of the protocol, degrees: the
// heliographic distance, which B0, P and L0 do not change.
double HeliographicDistance(ProtocolPoint a, ProtocolPoint b);

// GroupSpots
//   Given:    spots        found spots
//             linkDegrees  the heliographic distance within which two spots are of one group
//             radiusMm     the disk radius on the protocol, millimetres
//   Returned: the groups, each spot in exactly one; ordered from north to south
//   Notes:    single linkage: a spot joins a group when it lies within linkDegrees of any
//             spot of it.
std::vector<FoundGroup> GroupSpots(const std::vector<FoundSpot>& spots, double linkDegrees, double radiusMm);

// The group of the given spots (area-weighted centre, areas, outline).
FoundGroup MakeGroup(const std::vector<FoundSpot>& spots, std::vector<int> members, double radiusMm);

// A group cut at its longest link into two; one group of one spot stays as it is.
std::vector<FoundGroup> SplitGroup(const std::vector<FoundSpot>& spots, const FoundGroup& group, double radiusMm);

// Heliographic latitude and longitude (degrees) of a group's centre by the program's own
// reduction, with the observation's B0, P, L0.
struct Heliographic {
    double b = 0, l = 0;
};
Heliographic HeliographicOf(const SolarAngles& angles, PolarPlace place);

}  // namespace mg::scan
