#pragma once
// The one observation that stands for a day when a day holds several (one station observing
// twice, or several stations of a network).
//
// This is the plots' own copy of the monthly summary's day choice (reports/), kept to the same
// rule so the two agree; when the reports folder is in, ChooseDayObservations gives way to it.
#include <span>
#include <vector>

#include "data/observation.h"

namespace mg::plots {

// Rank of a seeing or image-quality value: 1 (best) to 5, and every other value (255, "not
// stated" in the files, and anything a damaged file holds) after 5.
int ConditionRank(std::uint8_t value);

// Given: the observations of one or more series, in any order.
// Returned: one observation a day (by its UT date), in date order: the best seeing, then the
//   best image quality, then the earliest UT time; a tie after that keeps the one given first.
// Notes: observations whose date is no calendar date (a month above 11 or a day beyond the
//   month, possible in damaged files) stand for no day and are left out.
std::vector<const Observation*> ChooseDayObservations(std::span<const Observation* const> observations);

}  // namespace mg::plots
