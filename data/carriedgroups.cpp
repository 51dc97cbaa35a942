// The groups of one observation carried to the time of another.
#include "data/carriedgroups.h"

#include <algorithm>

#include "geometry/rotation.h"

namespace mg {

std::vector<CarriedGroup> CarryGroups(const Observation& from, const Observation& to) {
    std::vector<CarriedGroup> out;
    if (from.julianDate == 0.0 || to.julianDate == 0.0) return out;
    const double days = to.julianDate - from.julianDate;
    const int n = std::clamp<int>(from.spotCount, 0, MaxGroups);
    for (int i = 1; i <= n; ++i) {
        if (!from.spots[i]) continue;
        const Spot& s = from.spot(i);
        CarriedGroup g;
        g.number = s.number;
        g.latitude = static_cast<double>(s.latitude.value());
        g.longitude = CarryLongitude(g.latitude, static_cast<double>(s.longitude.value()), days);
        const auto place = InverseSpotReduction(to.angles, g.latitude, g.longitude);
        if (!place) continue;
        g.place = *place;
        out.push_back(g);
    }
    return out;
}

}  // namespace mg
