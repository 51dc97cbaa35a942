/*
 * Reads the observations before an archive's last one on a separate thread and holds them until
 * they are taken. The thread links them in a private series, points them at the target, publishes
 * the result under mutex_ and then gives word. Call take only after finished or waitFor has
 * returned true.
 */
#include "drawing/archiveload.h"

#include <chrono>

#include "drawing/seriesedit.h"

namespace mg {

ArchiveLoad::ArchiveLoad(Archive archive, Series& target, std::int64_t total, std::function<void()> ended)
    : archive_(std::move(archive)), total_(total), ended_(std::move(ended)) {
    thread_ = std::thread([this, target = &target, clock = target.clock] { run(target, clock); });
}

ArchiveLoad::~ArchiveLoad() {
    // Set before the join, which would otherwise last until the whole archive is read.
    stop_.store(true);
    thread_.join();
    Observation::destroySeries(result_.first);
}

void ArchiveLoad::run(Series* target, const Clock* clock) {
    // The thread's own series while it reads: creating an observation writes to its
    // series, which the window's thread uses meanwhile.
    Series own(*clock);
    Result r;
    r.first = archive_.readBeforeLast(
        own,
        [this](std::int64_t read) {
            read_.store(read, std::memory_order_relaxed);
            return !stop_.load(std::memory_order_relaxed);
        },
        r.error);
    archive_.endReading();
    // The private series ends with this function, so each observation must point to target before
    // it is handed over.
    for (Observation* o = r.first; o != nullptr; o = o->next) {
        if (o->prev != nullptr && ObservedLater(*o->prev, *o)) r.inDateOrder = false;
        o->series = target;
        r.last = o;
        ++r.count;
    }
    {
        const std::lock_guard lock(mutex_);
        result_ = std::move(r);
        finished_ = true;
    }
    done_.notify_all();
    if (!stop_.load() && ended_) ended_();
}

bool ArchiveLoad::finished() const {
    const std::lock_guard lock(mutex_);
    return finished_;
}

bool ArchiveLoad::waitFor(const std::function<bool()>& giveUp,
                          const std::function<void(std::int64_t, std::int64_t)>& told) {
    // told and giveUp run with mutex_ held: calling finished() or take() from them would deadlock.
    std::unique_lock lock(mutex_);
    // Told and asked at least once, ended or not: a person who gave up waiting has.
    for (;;) {
        if (told) told(read_.load(std::memory_order_relaxed), total_);
        if (giveUp && giveUp()) return false;
        if (finished_) return true;
        done_.wait_for(lock, std::chrono::milliseconds(50));
    }
}

ArchiveLoad::Result ArchiveLoad::take() {
    const std::lock_guard lock(mutex_);
    Result r = std::move(result_);
    // Moving copies the raw pointers, so without this the destructor would free the caller's
    // observations.
    result_ = {};
    return r;
}

}  // namespace mg
