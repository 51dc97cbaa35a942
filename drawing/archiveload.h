#pragma once
// The rest of an archive's series, read on a thread of its own while the drawing window
// already shows the last observation: an archive of decades opens at once, and the window
// takes the observations before the last one when they are all read.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "data/archive.h"
#include "data/observation.h"

namespace mg {

class ArchiveLoad {
public:
    // What the thread read: the observations before the last one, linked from `first` to
    // `last` and belonging to the series given at the start; or the reason it could not.
    struct Result {
        Observation* first = nullptr;
        Observation* last = nullptr;
        std::int64_t count = 0;
        bool inDateOrder = true;  // along first .. last
        std::string error;
    };

    // Reads on from `archive`, in which a reading has begun and the last observation has
    // been read (Archive::beginReading, readLast), so that the rest is of the same state.
    // The observations go to `target` once they are all read; `ended` is called on the
    // thread when the reading has ended, successful or not (it must only hand the word on).
    // `total` is the archive's count, for telling how far the reading has come.
    ArchiveLoad(Archive archive, Series& target, std::int64_t total, std::function<void()> ended);
    // Stops the reading, waits for the thread and frees what it read and was not taken.
    ~ArchiveLoad();
    ArchiveLoad(const ArchiveLoad&) = delete;
    ArchiveLoad& operator=(const ArchiveLoad&) = delete;

    bool finished() const;
    // Until the reading has ended or `giveUp` says so (asked a few times a second, and
    // once even when it has ended); `told` hears the observations read so far and the
    // archive's count before each asking. Whether it ended and was waited for to the end.
    bool waitFor(const std::function<bool()>& giveUp, const std::function<void(std::int64_t, std::int64_t)>& told);
    // What was read, once finished; the observations become the caller's.
    Result take();
    std::int64_t total() const { return total_; }

private:
    void run(Series* target, const Clock* clock);

    Archive archive_;
    std::int64_t total_;
    std::function<void()> ended_;
    std::atomic<bool> stop_{false};
    std::atomic<std::int64_t> read_{0};
    mutable std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    Result result_;
    std::thread thread_;
};

}  // namespace mg
