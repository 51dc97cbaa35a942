// The solar geometry applied to one observation record.
#include "data/observation_geometry.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "geometry/fast/available.h"
#include "geometry/reduction.h"

namespace mg {

namespace {

// 16-bit arithmetic, as the time group holds it: a minute of 60 or more simply adds.
std::int16_t MinutesOfDay(const ClockTime& t) { return static_cast<std::int16_t>(60 * t.hour + t.minute); }

// The orientation from the ephemeris: the reference's functions, or the memo's.
template <class Ephemeris, class Rotation>
void ComputeOrientation(Observation& o, Ephemeris&& ephemeris, Rotation&& rotation) {
    o.julianDate = JulianDate(o.date, MinutesOfDay(o.time));
    o.angles = ephemeris(o.julianDate);
    o.anglesDayStart = ephemeris(JulianDate(o.date, 0));
    CalendarDate next = o.date;
    NextDay(next);
    o.anglesNextDayStart = ephemeris(JulianDate(next, 0));
    o.rotationNumber = rotation(o.julianDate);
}

void Store(Spot& s, const SpotReduction& r) {
    s.centreAngle = r.centreAngle;
    s.latitude = r.latitude;
    s.longitude = r.longitude;
}

}  // namespace

void ComputeObservationGeometry(Observation& o) {
    ComputeOrientation(o, SolarEphemeris, FindRotationNumber);
    ReduceAllSpots(o);
}

void ComputeObservationGeometry(Observation& o, GeometryMemo& memo) {
    if constexpr (!fast::Available) {
        ComputeObservationGeometry(o);
    } else {
        ComputeOrientation(
            o, [&memo](double jd) { return memo.ephemeris.solarEphemeris(jd); },
            [&memo](double jd) { return memo.ephemeris.findRotationNumber(jd); });
        // What comes from the angles alone once for all the spots.
        const fast::DiskOrientation disk = fast::OrientationOf(o.angles);
        for (int i = 1; i <= o.spotCount; ++i) {
            if (!o.spots[i]) continue;
            Spot& s = *o.spots[i];
            Store(s, fast::ReduceSpotPosition(disk, memo.centreAngles.of(s.distance), s.positionAngle));
        }
    }
}

void ReduceSpot(Observation& o, std::uint8_t i) {
    if (i < 1 || i > o.spotCount || !o.spots[i]) return;
    Spot& s = *o.spots[i];
    Store(s, ReduceSpotPosition(o.angles, s.positionAngle, s.distance));
}

void ReduceAllSpots(Observation& o) {
    for (int i = 1; i <= o.spotCount; ++i) ReduceSpot(o, static_cast<std::uint8_t>(i));
}

void ApplyYearbookValues(const SolarAngles& dayStart, const SolarAngles& nextDayStart, Observation& o) {
    o.anglesDayStart = dayStart;
    o.anglesNextDayStart = nextDayStart;
    o.angles = InterpolateAngles(dayStart, nextDayStart, MinutesOfDay(o.time));
    ReduceAllSpots(o);
}

DrawingEvaluation EvaluateDrawing(const Observation& o) {
    if (o.details->kind == ObservationKind::CountOnly) return EvaluateDayCounts(o.details->counts);
    std::vector<GroupCount> groups;
    groups.reserve(o.spotCount);
    for (int i = 1; i <= o.spotCount; ++i) {
        const Spot& s = o.spot(i);
        groups.push_back({s.latitude.value(), s.groupSpots, s.centralSpots});
    }
    return EvaluateGroups(groups);
}

DrawingEvaluation EvaluateDayCounts(const DayCounts& c) {
    const auto r = [](std::int64_t g, std::int64_t f) {
        return static_cast<std::int16_t>(std::clamp<std::int64_t>(10 * g + f, INT16_MIN, INT16_MAX));
    };
    DrawingEvaluation e;
    e.g = c.g;
    e.f = c.f;
    e.r = r(c.g, c.f);
    e.gn = c.gn.value_or(0);
    e.fn = c.fn.value_or(0);
    e.rn = r(e.gn, e.fn);
    e.gs = c.gs.value_or(0);
    e.fs = c.fs.value_or(0);
    e.rs = r(e.gs, e.fs);
    return e;
}

}  // namespace mg
