// Plots of a network's record of 100,000 observations (a made-up solar cycle record of
// 30 years from 13 stations): the numbers (day choice, monthly and smoothed means, marks)
// and each plot laid out and painted into a 1200 x 800 image, against the baseline of
// reading the data file, which a plot needs first.
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>

#include "bench/timedread.h"
#include "data/zorfile.h"
#include "plots/layout.h"
#include "plots/plotdata.h"
#include "plots/plotpaint.h"
#include "plots/records.h"
#include "shell/framework/qpainterdevice.h"
#include "tests/support/cyclerecord.h"

namespace mg {
namespace {

constexpr std::size_t Observations = 100000;

struct Fixture {
    std::filesystem::path folder, file;
    Series series;
    Observation* head = nullptr;
    std::vector<const Observation*> all;
    plots::PlotData data;

    Fixture() {
        folder = std::filesystem::temp_directory_path() /
                 ("maculograf-plot-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        file = folder / "network.zor";
        test::CycleRecordOptions options;
        options.startYear = 1986;
        options.years = 30;
        options.stations = 13;
        options.maxObservations = Observations;
        test::WriteCycleRecord(file.string(), options);
        head = readSeries(file, series).first;
        plots::AppendSeries(all, head);
        data = plots::ComputePlotData(all);
    }
    ~Fixture() {
        if (head) Observation::destroySeries(head);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

Fixture& Data() {
    static Fixture f;
    return f;
}

// The baseline: the file read into a series, each observation's geometry computed.
void BM_ReadFile(benchmark::State& state) {
    Fixture& d = Data();
    bench::TimeReadSeries(state, d.file);
    state.counters["observations"] = static_cast<double>(d.all.size());
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(d.file));
}
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond);

// The plot window's read of the same file: block by block with a progress report after each,
// as its worker thread does (the reports go to the interface thread when the share changes).
void BM_ReadRecordsWithProgress(benchmark::State& state) {
    Fixture& d = Data();
    std::size_t reports = 0;
    for (auto _ : state) {
        int shown = -1;
        reports = 0;
        plots::RecordSet set = plots::ReadRecords({d.file.string()}, [&](std::uint64_t done, std::uint64_t total) {
            const int permille = total == 0 ? 1000 : static_cast<int>(done * 1000 / total);
            if (permille != shown) {
                shown = permille;
                ++reports;
            }
            return true;
        });
        benchmark::DoNotOptimize(set.files.data());
        state.PauseTiming();
        set = plots::RecordSet{};
        state.ResumeTiming();
    }
    state.counters["reports"] = static_cast<double>(reports);
}
BENCHMARK(BM_ReadRecordsWithProgress)->Unit(benchmark::kMillisecond);

void BM_PlotData(benchmark::State& state) {
    Fixture& d = Data();
    for (auto _ : state) {
        plots::PlotData p = plots::ComputePlotData(d.all);
        benchmark::DoNotOptimize(p.marks.data());
    }
    const plots::PlotData& p = d.data;
    state.counters["days"] = static_cast<double>(p.days.size());
    state.counters["marks"] = static_cast<double>(p.marks.size());
    // What the plot window keeps of the record between paints.
    state.counters["data_bytes"] = static_cast<double>(
        p.days.capacity() * sizeof(plots::DayValue) + p.marks.capacity() * sizeof(plots::ButterflyMark) +
        p.monthly.size() * (sizeof(int) + 7 * sizeof(std::optional<double>)));
}
BENCHMARK(BM_PlotData)->Unit(benchmark::kMillisecond);

void BM_PaintPlot(benchmark::State& state) {
    Fixture& d = Data();
    const auto kind = static_cast<plots::PlotKind>(state.range(0));
    QImage image(1200, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        fw::QPainterDevice dc(painter);
        const plots::DeviceMeasure measure(dc);
        plots::PlotRequest request;
        request.kind = kind;
        const plots::PlotLayout layout = plots::LayoutPlot(d.data, request, measure);
        plots::PaintPlot(dc, d.data, layout);
    }
    state.SetLabel(plots::KindTitle(kind));
}
BENCHMARK(BM_PaintPlot)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
