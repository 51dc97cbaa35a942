// Opening an archive of 1,000,000 observations (one a day from 1 January 1950, three groups
// each) in the program: from "open this file" to the window painting its last observation,
// as Soubor › Otevření dat does it on the offscreen platform, and on to the whole series;
// and saving it back after one change, the whole of it against only what changed. Run it on two cores as an
// observer's computer has them: taskset -c 0,1 build/bench/archiveopen_bench. The archive
// is made once in the system's temporary folder (maculograf-open-bench-N) and kept.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <QApplication>
#include <QWidget>

#include "bench/benchseries.h"
#include "data/archive.h"
#include "data/observers.h"
#include "drawing/drawingwindow.h"
#include "drawing/filecommands.h"
#include "resources/commands.h"
#include "shell/framework/window.h"

namespace mg::bench {
namespace {

bool Make(const std::filesystem::path& file, int n) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    std::string error;
    auto a = Archive::open(file, Archive::Mode::CreateIfMissing, error);
    if (!a) return false;
    EpochClock clock;
    Series series(clock);
    CalendarDate date{1, 1950, 0};
    sql::Transaction t(a->db());
    constexpr int Chunk = 10000;
    for (int done = 0; done < n; done += Chunk) {
        Observation* head = nullptr;
        Observation* last = nullptr;
        for (int k = done; k < done + Chunk && k < n; ++k) {
            last = AppendArchiveDay(series, last, date, k);
            if (!head) head = last;
        }
        if (!a->append(*head, error)) return false;
        Observation::destroySeries(head);
    }
    return t.commit();
}

const std::filesystem::path& ArchiveOf(int n) {
    static std::map<int, std::filesystem::path> made;
    auto it = made.find(n);
    if (it != made.end()) return it->second;
    const auto folder = std::filesystem::temp_directory_path() / ("maculograf-open-bench-" + std::to_string(n));
    std::filesystem::create_directories(folder);
    const auto file = folder / "series.mgdb";
    std::string error;
    auto a = Archive::open(file, Archive::Mode::Existing, error);
    if (!a || a->count() != n) {
        a.reset();
        Make(file, n);
    }
    return made.emplace(n, file).first->second;
}

struct Frame {
    fw::MdiFrame frame{"Maculograf"};
    ObserverList observers{{"unknow", "Novák/Jan"}};
    Frame() {
        frame.create();
        frame.widget()->resize(1200, 900);
        frame.widget()->show();
        QApplication::processEvents();
    }
};

Frame& TheFrame() {
    static Frame f;
    return f;
}

// state.range(0): the archive's observations.
void BM_OpenArchive_LastShown(benchmark::State& state) {
    const std::string path = ArchiveOf(int(state.range(0))).string();
    Frame& f = TheFrame();
    for (auto _ : state) {
        DrawingWindow* w = OpenDataFilePath(f.frame, f.observers, path);
        if (!w || !w->currentObservation || w->currentObservation->next) {
            state.SkipWithError("the archive did not open at its last observation");
            return;
        }
        w->updateWindow();
        state.PauseTiming();
        delete w;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenArchive_LastShown)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// From "open this file" to the whole series in the window, its rest read on a thread: what
// the first command that needs all of it waits for at most.
void BM_OpenArchive_WholeSeries(benchmark::State& state) {
    const std::string path = ArchiveOf(int(state.range(0))).string();
    Frame& f = TheFrame();
    for (auto _ : state) {
        DrawingWindow* w = OpenDataFilePath(f.frame, f.observers, path);
        if (!w || !w->wholeSeries()) {
            state.SkipWithError("the archive's series did not come whole");
            return;
        }
        w->updateWindow();
        state.PauseTiming();
        delete w;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenArchive_WholeSeries)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Closing the window a second after opening, its rest half read: the reading stops and
// what it read is freed before the window is gone.
void BM_CloseWhileReading(benchmark::State& state) {
    const std::string path = ArchiveOf(int(state.range(0))).string();
    Frame& f = TheFrame();
    for (auto _ : state) {
        state.PauseTiming();
        DrawingWindow* w = OpenDataFilePath(f.frame, f.observers, path);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (!w || !w->loading()) {
            state.SkipWithError("the rest was read within a second");
            return;
        }
        state.ResumeTiming();
        w->closeWindow();
    }
}
BENCHMARK(BM_CloseWhileReading)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// One command that changes the series in a window of the million, once it has all of them:
// a new observation (its undo step records the series' order before and after).
void BM_NewObservationInTheWholeSeries(benchmark::State& state) {
    const std::string path = ArchiveOf(int(state.range(0))).string();
    Frame& f = TheFrame();
    DrawingWindow* w = OpenDataFilePath(f.frame, f.observers, path);
    if (!w || !w->wholeSeries()) {
        state.SkipWithError("the archive's series did not come whole");
        return;
    }
    QApplication::processEvents();
    for (auto _ : state) {
        w->runCommand(CM_NEWOBSERVATION);
        w->updateWindow();
    }
    w->series().modified = false;
    delete w;
    QApplication::processEvents();
}
BENCHMARK(BM_NewObservationInTheWholeSeries)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Saving the million back after one observation's comment changed: the whole archive
// rewritten in one transaction (as every save did before), against only what changed.
void SaveOneChanged(benchmark::State& state, bool onlyChanged) {
    const std::filesystem::path& source = ArchiveOf(int(state.range(0)));
    const std::filesystem::path copy = source.parent_path() / "saved.mgdb";
    EpochClock clock;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
        std::string error;
        auto a = Archive::open(copy, Archive::Mode::Existing, error);
        Series series(clock);
        a->beginReading(error);
        Observation* head = a->read({}, series, error);
        ArchiveStamp stamp = a->stamp();
        a->endReading();
        Observation* o = head;
        for (int k = 0; k < state.range(0) / 2; ++k) o = o->next;
        o->details.edit().comment = "opraveno";
        state.ResumeTiming();
        const bool ok = onlyChanged ? a->save(head, stamp, error) : a->replaceAll(head, error);
        state.PauseTiming();
        if (!ok) state.SkipWithError(error.c_str());
        Observation::destroySeries(head);
        state.ResumeTiming();
    }
}
void BM_SaveOneChanged_Whole(benchmark::State& s) { SaveOneChanged(s, false); }
void BM_SaveOneChanged_OnlyChanged(benchmark::State& s) { SaveOneChanged(s, true); }
BENCHMARK(BM_SaveOneChanged_Whole)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SaveOneChanged_OnlyChanged)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace mg::bench
