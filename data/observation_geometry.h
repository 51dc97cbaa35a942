#pragma once
// The solar geometry applied to one observation record.
#include <cstdint>
#include "data/observation.h"
#include "geometry/evaluation.h"

namespace mg {

// Julian date, the three orientation triples, the rotation number, and all spots reduced.
void ComputeObservationGeometry(Observation& o);
// The same, with the ephemeris evaluations of earlier observations remembered in `memo`.
void ComputeObservationGeometry(Observation& o, EphemerisMemo& memo);
void ReduceSpot(Observation& o, std::uint8_t i);  // 1 <= i <= spotCount
void ReduceAllSpots(Observation& o);
// Stores the yearbook triples, interpolates `angles` to the observation time, reduces.
void ApplyYearbookValues(const SolarAngles& dayStart, const SolarAngles& nextDayStart, Observation& o);

DrawingEvaluation EvaluateDrawing(const Observation& o);

}  // namespace mg
