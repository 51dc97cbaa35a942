#pragma once
// The groups of one observation carried to the time of another by the Sun's differential
// rotation: where yesterday's groups should stand today.
#include <cstdint>
#include <vector>

#include "data/observation.h"
#include "geometry/inverse.h"

namespace mg {

struct CarriedGroup {
    std::uint16_t number = 0;
    double latitude = 0.0;   // degrees, as reduced in the earlier observation
    double longitude = 0.0;  // degrees, carried to the later time (counted like L0)
    ProtocolPlace place;     // on the protocol of the later observation
};

// The spots of `from`, each kept at its latitude and moved in longitude by the rotation
// of spot groups (CarryLongitude) over the time from `from` to `to`, then placed on the
// disk of `to` by the inverse reduction with `to`'s B0, P, L0. Groups carried behind the
// limb are left out. Nothing when either observation has no computed Julian date (a new
// observation before its date is entered).
std::vector<CarriedGroup> CarryGroups(const Observation& from, const Observation& to);

}  // namespace mg
