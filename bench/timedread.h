#pragma once
// Reading a data file as the program opens it, the geometry of every observation computed:
// the baseline that the benchmarks of what comes after opening a file compare against.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/zorfile.h"

namespace mg::bench {

// readSeries of `file` once an iteration, on `threads` (0: as the program chooses); the
// records made are destroyed outside the timing.
inline void TimeReadSeries(benchmark::State& state, const std::filesystem::path& file, unsigned threads = 0,
                           const Clock& clock = SystemClock()) {
    for (auto _ : state) {
        Series series(clock);
        const SeriesRead r = readSeries(file, series, threads);
        benchmark::DoNotOptimize(r.first);
        state.PauseTiming();
        if (r.first) Observation::destroySeries(r.first);
        state.ResumeTiming();
    }
}

}  // namespace mg::bench
