// Cost of the solar ephemeris and of the rotation count.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "geometry/ephemeris.h"

namespace {

constexpr double Anchor = 2450846.0;                // 1 February 1998, 12 h UT
constexpr double CenturyLater = Anchor + 36524.25;  // 100 years later, 6 h UT

// The arcsine over arguments spread over [-1, 1] in no order, as the spots of a series
// ask for them: the bisection as first defined, with a sine at every midpoint, against the
// one that reads the halves off the band's ends.
template <bool StepByStep>
void ArcSine(benchmark::State& state) {
    std::vector<double> arguments(8192);
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> unit(-0.9999, 0.9999);
    for (double& a : arguments) a = unit(rng);
    long long sines = 0;
    std::size_t k = 0;
    for (auto _ : state) {
        const double s = arguments[k++ % arguments.size()];
        benchmark::DoNotOptimize(StepByStep ? mg::ArcSineBisectionStepByStep(s, sines)
                                            : mg::ArcSineBisection(s, sines));
    }
    state.counters["sines"] = benchmark::Counter(static_cast<double>(sines), benchmark::Counter::kAvgIterations);
}
void BM_ArcSineStepByStep(benchmark::State& state) { ArcSine<true>(state); }
void BM_ArcSineBisection(benchmark::State& state) { ArcSine<false>(state); }
BENCHMARK(BM_ArcSineStepByStep);
BENCHMARK(BM_ArcSineBisection);

// Instants 0.37 days apart, round and round through 1900-2100: walking on for as many
// iterations as the benchmark takes would leave the centuries that observers use.
void BM_SolarEphemeris(benchmark::State& state) {
    constexpr double first = 2415020.5, span = 73050.0;
    double jd = first;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mg::SolarEphemeris(jd));
        jd += 0.37;
        if (jd >= first + span) jd -= span;
    }
}
BENCHMARK(BM_SolarEphemeris);

// The count as first defined: one ephemeris evaluation for every day from the anchor.
int DayByDayWalk(double jd, long long& evaluations) {
    long double t = static_cast<long double>(jd) - std::trunc(jd) + 2450845.0L + 1.0L;
    int r = 1932;
    const auto l0 = [&](long double at) {
        ++evaluations;
        return mg::SolarEphemeris(static_cast<double>(at)).l0;
    };
    double previous = l0(t);
    if (t > jd) {
        for (; t >= jd; t -= 1) {
            const double current = l0(t);
            if (current < previous) --r;
            previous = current;
        }
    } else {
        for (; t <= jd; t += 1) {
            const double current = l0(t);
            if (current > previous) ++r;
            previous = current;
        }
    }
    return r;
}

void BM_RotationNumberDayByDay(benchmark::State& state) {
    long long evaluations = 0;
    for (auto _ : state) benchmark::DoNotOptimize(DayByDayWalk(CenturyLater, evaluations));
    state.counters["evaluations"] =
        benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RotationNumberDayByDay)->Unit(benchmark::kMillisecond);

void BM_FindRotationNumber(benchmark::State& state) {
    long long evaluations = 0;
    for (auto _ : state) benchmark::DoNotOptimize(mg::FindRotationNumber(CenturyLater, evaluations));
    state.counters["evaluations"] =
        benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindRotationNumber)->Unit(benchmark::kMicrosecond);

}  // namespace
