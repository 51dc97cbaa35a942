// The series list of a 10,000-observation file of 10 spots each: its rows built, the model
// filled and the list's first screen painted, against the baseline of reading the same
// file with its geometry, which opening it costs anyway.
#include <filesystem>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <QTableView>

#include "bench/benchseries.h"
#include "bench/timedread.h"
#include "data/seriesrows.h"
#include "data/zorfile.h"
#include "shell/serieslist.h"

namespace mg {
namespace {

constexpr int Observations = 10000;
constexpr int SpotsEach = 10;

// The file, and the series read back from it as the program opens it.
struct Fixture {
    bench::EpochClock clock;
    Series series{clock};
    Observation* head = nullptr;
    std::filesystem::path folder, file;

    Fixture() {
        folder = std::filesystem::temp_directory_path() /
                 ("maculograf-list-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        file = folder / "series.zor";
        bench::WriteSeriesFile(file, Observations, SpotsEach, bench::Dates::Scattered);
        head = readSeries(file, series).first;
    }
    ~Fixture() {
        Observation::destroySeries(head);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

Fixture& Data() {
    static Fixture f;
    return f;
}

void Done(benchmark::State& state) { state.SetItemsProcessed(state.iterations() * Observations); }

// The baseline: the file read with every spot's geometry, as opening it does.
void BM_ReadSeriesWithGeometry(benchmark::State& state) {
    Fixture& d = Data();
    bench::TimeReadSeries(state, d.file, 0, d.clock);
    Done(state);
}

// The rows' texts and evaluations alone, without Qt.
void BM_MakeSeriesRows(benchmark::State& state) {
    Fixture& d = Data();
    for (auto _ : state) benchmark::DoNotOptimize(MakeSeriesRows(d.head).data());
    Done(state);
}

// What every change of the series costs while the list is open: the model filled again.
void BM_ModelSetSeries(benchmark::State& state) {
    Fixture& d = Data();
    SeriesListModel model;
    for (auto _ : state) {
        model.setSeries(d.head);
        benchmark::DoNotOptimize(model.rowCount());
    }
    Done(state);
}

// The list opened: the model filled, a view of 600 x 400 laid out and its first screen
// painted, the shown observation (the last) scrolled to.
void BM_ListOpensAndPaints(benchmark::State& state) {
    Fixture& d = Data();
    const Observation* lastObservation = d.head;
    while (lastObservation->next) lastObservation = lastObservation->next;
    for (auto _ : state) {
        SeriesListModel model;
        QTableView view;
        view.resize(600, 400);
        view.setModel(&model);
        model.setSeries(d.head);
        const QModelIndex shown = model.index(model.rowOf(lastObservation), 0);
        view.setCurrentIndex(shown);
        view.scrollTo(shown);
        benchmark::DoNotOptimize(view.grab().cacheKey());
    }
    Done(state);
}

BENCHMARK(BM_ReadSeriesWithGeometry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSeriesRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelSetSeries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListOpensAndPaints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
