// An archive of 1,000,000 observations (one a day from 1 January 1950, three groups each)
// against the same observations in one .zor file: a month's report, a year's plot data and
// the last observation, each read from either; and the peak memory of maculograf-cli's
// show, report and plot on archives of 100,000 and of 1,000,000 observations, which must
// not grow with the archive. The files are made once, by a child process, in the system's
// temporary folder (maculograf-archive-bench-N), and kept for the next run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/benchseries.h"
#include "data/archive.h"
#include "data/seriessource.h"
#include "data/zorfile.h"
#include "plots/plotdata.h"
#include "reports/summary.h"

extern char** environ;

namespace mg::bench {
namespace {

struct Files {
    std::filesystem::path archive, zor;
};

// Both files of n observations, written a chunk at a time so that the maker stays small.
bool Make(const Files& f, int n) {
    std::error_code ec;
    std::filesystem::remove(f.archive, ec);
    std::string error;
    auto a = Archive::open(f.archive, Archive::Mode::CreateIfMissing, error);
    if (!a) return false;
    std::ofstream zor(f.zor, std::ios::binary | std::ios::trunc);
    EpochClock clock;
    Series series(clock);
    CalendarDate date{1, 1950, 0};
    sql::Transaction t(a->db());
    constexpr int Chunk = 10000;
    for (int done = 0; done < n; done += Chunk) {
        Observation* head = nullptr;
        Observation* last = nullptr;
        std::string blocks;
        for (int k = done; k < done + Chunk && k < n; ++k) {
            last = AppendArchiveDay(series, last, date, k);
            if (!head) head = last;
            appendObservationBlock(blocks, *last);
        }
        zor.write(blocks.data(), std::streamsize(blocks.size()));
        if (!a->append(*head, error)) return false;
        Observation::destroySeries(head);
    }
    return t.commit() && bool(zor.flush());
}

const Files& FilesOf(int n) {
    static std::map<int, Files> made;
    auto it = made.find(n);
    if (it != made.end()) return it->second;
    const auto folder = std::filesystem::temp_directory_path() / ("maculograf-archive-bench-" + std::to_string(n));
    std::filesystem::create_directories(folder);
    Files f{folder / "series.mgdb", folder / "series.zor"};
    std::string error;
    auto a = Archive::open(f.archive, Archive::Mode::Existing, error);
    if (!a || a->count() != n || !std::filesystem::exists(f.zor)) {
        a.reset();
        // In a child: the memory of making them stays out of this process's peak.
        const pid_t maker = fork();
        if (maker == 0) _exit(Make(f, n) ? 0 : 1);
        int status = 0;
        waitpid(maker, &status, 0);
    }
    return made.emplace(n, f).first->second;
}

constexpr int Large = 1000000;
// Days 1 000 000 from 1 January 1950 reach into the 48th century; the month and the year
// asked for lie in the middle.
const reports::YearMonth Month{3319, 5};
constexpr int PlotYear = 3319;

ArchiveRange MonthDays(reports::YearMonth m) {
    return {CalendarDate{1, std::uint16_t(m.year), std::uint16_t(m.month - 1)},
            CalendarDate{std::uint16_t(MonthLength(m.month - 1, m.year)), std::uint16_t(m.year),
                         std::uint16_t(m.month - 1)}};
}

// maculograf-cli in a child process; its peak resident size is the kernel's count. Spawned,
// not forked: a forked child would count this process's own pages in its peak.
long PeakKiB(std::vector<std::string> args, double& seconds) {
    std::vector<char*> argv;
    std::string program = MACULOGRAF_CLI;
    argv.push_back(program.data());
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return usage.ru_maxrss;
}

// state.range(0): the archive's observations; 0, 1, 2: show --json, report, plot.
void BM_CliPeakMemory(benchmark::State& state) {
    const Files& f = FilesOf(int(state.range(0)));
    const std::string file = f.archive.string();
    const std::vector<std::string> commands[] = {
        {"show", file, "--json"},
        {"report", file, "--month", "2100-05"},
        {"plot", file, "--kind", "r", "--from", "2100-01", "--to", "2100-12", "--out",
         (f.archive.parent_path() / "plot.png").string()},
    };
    long peak = 0;
    for (auto _ : state) {
        double seconds = 0;
        const long kib = PeakKiB(commands[state.range(1)], seconds);
        if (kib < 0) {
            state.SkipWithError("maculograf-cli failed");
            return;
        }
        state.SetIterationTime(seconds);
        peak = std::max(peak, kib);
    }
    state.counters["peak_MiB"] = double(peak) / 1024.0;
}
BENCHMARK(BM_CliPeakMemory)
    ->ArgsProduct({{100000, Large}, {0, 1, 2}})
    ->ArgNames({"observations", "command"})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void Report(benchmark::State& state, bool archive) {
    const Files& f = FilesOf(Large);
    EpochClock clock;
    for (auto _ : state) {
        Series series(clock);
        const SeriesRead r = archive ? readAnySeries(f.archive, series, MonthDays(Month)) : readSeries(f.zor, series);
        const reports::SeriesSource source{"series", r.first};
        const reports::MonthlySummary s = reports::SummariseMonth({&source, 1}, Month);
        benchmark::DoNotOptimize(s);
        state.PauseTiming();
        if (r.first) Observation::destroySeries(r.first);
        state.ResumeTiming();
    }
}

void Plot(benchmark::State& state, bool archive) {
    const Files& f = FilesOf(Large);
    EpochClock clock;
    const ArchiveRange year{CalendarDate{1, PlotYear, 0}, CalendarDate{31, PlotYear, 11}};
    for (auto _ : state) {
        Series series(clock);
        const SeriesRead r = archive ? readAnySeries(f.archive, series, year) : readSeries(f.zor, series);
        std::vector<const Observation*> chosen;
        for (const Observation* o = r.first; o; o = o->next)
            if (o->date.year == PlotYear) chosen.push_back(o);
        const plots::PlotData d = plots::ComputePlotData(chosen);
        benchmark::DoNotOptimize(d);
        state.PauseTiming();
        if (r.first) Observation::destroySeries(r.first);
        state.ResumeTiming();
    }
}

void Last(benchmark::State& state, bool archive) {
    const Files& f = FilesOf(Large);
    EpochClock clock;
    for (auto _ : state) {
        Series series(clock);
        Observation* last = nullptr;
        Observation* head = nullptr;
        if (archive) {
            std::string error;
            auto a = Archive::open(f.archive, Archive::Mode::Existing, error);
            last = head = a->readLast(series, error);
        } else {
            const SeriesRead r = readSeries(f.zor, series);
            head = r.first;
            last = r.current;
        }
        benchmark::DoNotOptimize(last);
        state.PauseTiming();
        if (head) Observation::destroySeries(head);
        state.ResumeTiming();
    }
}

// The whole series, as the program's window opens either file today.
void Whole(benchmark::State& state, bool archive) {
    const Files& f = FilesOf(Large);
    EpochClock clock;
    for (auto _ : state) {
        Series series(clock);
        const SeriesRead r = archive ? readAnySeries(f.archive, series) : readSeries(f.zor, series);
        benchmark::DoNotOptimize(r.first);
        state.PauseTiming();
        if (r.first) Observation::destroySeries(r.first);
        state.ResumeTiming();
    }
}

void BM_WholeSeries_Zor(benchmark::State& s) { Whole(s, false); }
void BM_WholeSeries_Archive(benchmark::State& s) { Whole(s, true); }
void BM_MonthReport_Zor(benchmark::State& s) { Report(s, false); }
void BM_MonthReport_Archive(benchmark::State& s) { Report(s, true); }
void BM_YearPlot_Zor(benchmark::State& s) { Plot(s, false); }
void BM_YearPlot_Archive(benchmark::State& s) { Plot(s, true); }
void BM_LastObservation_Zor(benchmark::State& s) { Last(s, false); }
void BM_LastObservation_Archive(benchmark::State& s) { Last(s, true); }
BENCHMARK(BM_MonthReport_Zor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MonthReport_Archive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearPlot_Zor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_YearPlot_Archive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LastObservation_Zor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LastObservation_Archive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeSeries_Zor)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WholeSeries_Archive)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace mg::bench
