// The series list of a 10,000-observation file of 10 spots each: its rows built, the model
// filled and the list's first screen painted, against the baseline of reading the same
// file with its geometry, which opening it costs anyway.
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTableView>

#include "data/seriesrows.h"
#include "data/zorfile.h"
#include "shell/serieslist.h"

namespace mg {
namespace {

constexpr int Observations = 10000;
constexpr int SpotsEach = 10;

class FixedClock : public Clock {
public:
    std::chrono::system_clock::time_point now() const override { return {}; }
};

// The file, and the series read back from it as the program opens it.
struct Fixture {
    FixedClock clock;
    Series series{clock};
    Observation* head = nullptr;
    std::filesystem::path folder, file;

    Fixture() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> unit(0, 1);
        Series written{clock};
        Observation* first = nullptr;
        Observation* last = nullptr;
        for (int k = 0; k < Observations; ++k) {
            last = Observation::create(written, last);
            if (!first) first = last;
            last->setObserverName("Nov\xE1kov\xE1");
            last->date = CalendarDate{std::uint16_t(1 + k % 28), std::uint16_t(2000 + k % 25), std::uint16_t(k % 12)};
            last->time = ClockTime{std::uint16_t(k % 24), std::int16_t(k % 60), 0, 0};
            for (int i = 1; i <= SpotsEach; ++i)
                last->addSpot(Real48(360.0L * unit(rng)), Real48(0.95L * unit(rng)), std::uint8_t(i), 5,
                              std::int16_t(i % 3));
        }
        folder = std::filesystem::temp_directory_path() /
                 ("maculograf-list-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        file = folder / "series.zor";
        writeSeries(file, *first);
        Observation::destroySeries(first);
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
    for (auto _ : state) {
        Series series(d.clock);
        const SeriesRead r = readSeries(d.file, series);
        state.PauseTiming();
        Observation::destroySeries(r.first);
        state.ResumeTiming();
    }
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

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
