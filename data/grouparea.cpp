// The area of a spot group in millionths.
#include "data/grouparea.h"

#include <cmath>
#include <numbers>

namespace mg {

GroupAreas ComputeGroupAreas(double areaMm2, double radiusCm, double distance) {
    GroupAreas r;
    if (!(radiusCm > 0) || !(areaMm2 >= 0) || !std::isfinite(areaMm2) || !std::isfinite(radiusCm)) return r;
    const double radiusMm = 10.0 * radiusCm;
    r.pl = 1e6 * areaMm2 / (std::numbers::pi * radiusMm * radiusMm);
    const double d = std::fabs(distance);
    const double limit = std::sin(MaxCorrectedCentreAngleDegrees * std::numbers::pi / 180.0);
    if (!(d <= limit)) {
        r.beyondLimit = true;
        return r;
    }
    r.pk = *r.pl / (2.0 * std::sqrt(1.0 - d * d));
    return r;
}

GroupAreas ComputeGroupAreas(const Observation& o, const Spot& s) {
    if (!s.details->areaMm2) return {};
    return ComputeGroupAreas(*s.details->areaMm2, static_cast<double>(o.diskRadius.value()),
                             static_cast<double>(s.distance.value()));
}

}  // namespace mg
