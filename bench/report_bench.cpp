// The monthly summary of a data file of 10,000 observations with 10 groups each, against
// reading that file (records and geometry) as the baseline measured in the same run: what
// the report command adds to what opening the file costs anyway.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "bench/timedread.h"
#include "data/zorfile.h"
#include "reports/checks.h"
#include "reports/sheets.h"
#include "reports/summary.h"

namespace mg::reports {
namespace {

constexpr int Observations = 10000;
constexpr int SpotsEach = 10;

class FixedClock : public Clock {
public:
    std::chrono::system_clock::time_point now() const override {
        return std::chrono::sys_days{std::chrono::year{2024} / 6 / 1} + std::chrono::hours{12};
    }
};

// Two files: one observation a day from 1 January 2000 (27 years, a month holds 31), and all
// 10,000 in May 2024 (about 320 a day, the worst case for choosing one a day).
struct Fixture {
    FixedClock clock;
    std::filesystem::path folder, daily, crowded;
    Series dailySeries{clock}, crowdedSeries{clock};
    SeriesRead dailyRead, crowdedRead;

    std::filesystem::path write(const std::string& name, bool oneMonth) {
        Series series(clock);
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> unit(0, 1);
        Observation* head = nullptr;
        Observation* last = nullptr;
        CalendarDate date{1, 2000, 0};
        for (int k = 0; k < Observations; ++k) {
            last = Observation::create(series, last);
            if (!head) head = last;
            last->setObserverName("Nov\xE1kov\xE1");
            last->date = oneMonth ? CalendarDate{std::uint16_t(1 + k % 31), 2024, 4} : date;
            last->time = ClockTime{std::uint16_t(k % 24), std::int16_t(k % 60), 0, 0};
            last->seeing = std::uint8_t(1 + k % 5);
            last->imageQuality = std::uint8_t(1 + k % 3);
            for (int i = 1; i <= SpotsEach; ++i)
                last->addSpot(Real48(360.0L * unit(rng)), Real48(0.95L * unit(rng)), std::uint8_t(i), 5, 2);
            NextDay(date);
        }
        const std::filesystem::path file = folder / name;
        writeSeries(file, *head);
        Observation::destroySeries(head);
        return file;
    }

    Fixture() {
        folder = std::filesystem::temp_directory_path() /
                 ("maculograf-report-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        daily = write("daily.zor", false);
        crowded = write("crowded.zor", true);
        dailyRead = readSeries(daily, dailySeries);
        crowdedRead = readSeries(crowded, crowdedSeries);
    }
    ~Fixture() {
        Observation::destroySeries(dailyRead.first);
        Observation::destroySeries(crowdedRead.first);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

Fixture& Data() {
    static Fixture f;
    return f;
}

// The baseline: opening the file as the report command does.
void BM_ReadSeriesBaseline(benchmark::State& state) {
    Fixture& d = Data();
    bench::TimeReadSeries(state, d.daily, 0, d.clock);
    state.SetItemsProcessed(state.iterations() * Observations);
}

void BM_SummaryOfOneMonth(benchmark::State& state) {
    Fixture& d = Data();
    const SeriesSource source{"daily.zor", d.dailyRead.first};
    for (auto _ : state) benchmark::DoNotOptimize(SummariseMonth(std::span(&source, 1), {2010, 3}).days.size());
    state.SetItemsProcessed(state.iterations() * Observations);
}

void BM_SummaryOfAMonthHoldingAll(benchmark::State& state) {
    Fixture& d = Data();
    const SeriesSource source{"crowded.zor", d.crowdedRead.first};
    for (auto _ : state) benchmark::DoNotOptimize(SummariseMonth(std::span(&source, 1), {2024, 5}).days.size());
    state.SetItemsProcessed(state.iterations() * Observations);
}

void BM_ChecksOfAMonthHoldingAll(benchmark::State& state) {
    Fixture& d = Data();
    const SeriesSource source{"crowded.zor", d.crowdedRead.first};
    const UtStamp now{CalendarDate{1, 2024, 5}, 720};
    for (auto _ : state) benchmark::DoNotOptimize(CheckMonth(std::span(&source, 1), {2024, 5}, now).size());
    state.SetItemsProcessed(state.iterations() * Observations);
}

// The whole road of `report --format text` after reading: summary, checks, text.
void BM_SummaryChecksAndTextOfOneMonth(benchmark::State& state) {
    Fixture& d = Data();
    const SeriesSource source{"daily.zor", d.dailyRead.first};
    const UtStamp now{CalendarDate{1, 2024, 5}, 720};
    for (auto _ : state) {
        const MonthlySummary s = SummariseMonth(std::span(&source, 1), {2010, 3});
        benchmark::DoNotOptimize(CheckMonth(std::span(&source, 1), {2010, 3}, now).size());
        benchmark::DoNotOptimize(FormatSummaryText(s).size());
    }
    state.SetItemsProcessed(state.iterations() * Observations);
}

void BM_MonthsPresent(benchmark::State& state) {
    Fixture& d = Data();
    const SeriesSource source{"daily.zor", d.dailyRead.first};
    for (auto _ : state) benchmark::DoNotOptimize(MonthsPresent(std::span(&source, 1)).size());
    state.SetItemsProcessed(state.iterations() * Observations);
}

BENCHMARK(BM_ReadSeriesBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryOfOneMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryOfAMonthHoldingAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChecksOfAMonthHoldingAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryChecksAndTextOfOneMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthsPresent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg::reports
