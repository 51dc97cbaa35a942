#pragma once
// A made-up record of a solar cycle for the plots' tests, pictures and benchmark: groups
// born at about 28 degrees north and south that drift toward the equator as the cycle
// goes on (Spoerer's law), more of them as activity rises and fewer as it falls, the tail of
// the cycle before and the start of the next one overlapping at the ends. Each group is
// entered as the observer would, by its position angle and distance on the protocol, so
// that the reader's own reduction gives back its latitude.
#include <cstdint>
#include <string>

#include "data/observation.h"

namespace mg::test {

struct CycleRecordOptions {
    int startYear = 1996, startMonth = 5;  // a minimum
    int years = 11;
    int stations = 1;                 // observations a day when the weather allows
    double cloudyDays = 0.25;         // the share of days without an observation
    std::size_t maxObservations = 0;  // stop after this many; 0: no limit
    std::uint32_t seed = 1996;
};

// The observations, in date order, linked after one another in `series`; the head, or null.
Observation* MakeCycleRecord(Series& series, const CycleRecordOptions& options);

// The same as a data file; false when it cannot be written.
bool WriteCycleRecord(const std::string& file, const CycleRecordOptions& options);

}  // namespace mg::test
