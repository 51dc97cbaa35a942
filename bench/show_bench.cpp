// The peak memory of `maculograf-cli show` over a series of 10,000 and of 100,000
// observations: JSON and CSV are written an observation at a time and must stay flat;
// plain text holds the series whole and grows with it, and `--version` is the floor of
// the program itself. Each run is a child process; its peak resident size is the
// kernel's count (ru_maxrss).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/benchseries.h"

namespace mg::bench {
namespace {

struct Files {
    std::filesystem::path folder;
    std::map<int, std::filesystem::path> byLength;
    Files() {
        folder = std::filesystem::temp_directory_path() / ("maculograf-show-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    ~Files() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    const std::filesystem::path& of(int observations) {
        auto it = byLength.find(observations);
        if (it == byLength.end()) {
            const auto file = folder / (std::to_string(observations) + ".zor");
            // Made by a child of its own: the memory of the series would otherwise stay with
            // this process and be counted in the peak of every child forked after.
            const pid_t maker = fork();
            if (maker == 0) _exit(WriteSeriesFile(file, observations) ? 0 : 1);
            int status = 0;
            waitpid(maker, &status, 0);
            it = byLength.emplace(observations, file).first;
        }
        return it->second;
    }
};

Files& TheFiles() {
    static Files f;
    return f;
}

struct ChildRun {
    bool ok = false;
    double seconds = 0;
    long peakKiB = 0;
};

// The program with its output to /dev/null, as a pipe to a consumer would take it.
ChildRun RunCli(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = MACULOGRAF_CLI;
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int sink = open("/dev/null", O_WRONLY);
        dup2(sink, 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ChildRun r;
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    r.peakKiB = usage.ru_maxrss;
    return r;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args, int observations) {
    long peak = 0;
    for (auto _ : state) {
        const ChildRun r = RunCli(args);
        if (!r.ok) {
            state.SkipWithError("maculograf-cli failed");
            return;
        }
        state.SetIterationTime(r.seconds);
        peak = std::max(peak, r.peakKiB);
    }
    state.counters["peak_MiB"] = double(peak) / 1024.0;
    if (observations > 0) {
        state.counters["KiB_per_1000_obs"] = double(peak) / observations * 1000.0;
        state.SetItemsProcessed(state.iterations() * observations);
    }
}

// The argument: the observations of the file.
void BM_ShowJson(benchmark::State& state) {
    const int n = int(state.range(0));
    Measure(state, {"show", TheFiles().of(n).string(), "--json"}, n);
}
void BM_ShowCsv(benchmark::State& state) {
    const int n = int(state.range(0));
    Measure(state, {"show", TheFiles().of(n).string(), "--csv"}, n);
}
void BM_ShowTextWholeSeries(benchmark::State& state) {
    const int n = int(state.range(0));
    Measure(state, {"show", TheFiles().of(n).string()}, n);
}
void BM_CliFloor(benchmark::State& state) { Measure(state, {"--version"}, 0); }

BENCHMARK(BM_CliFloor)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowJson)->Arg(10000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowCsv)->Arg(10000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowTextWholeSeries)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg::bench
