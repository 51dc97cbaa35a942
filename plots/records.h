#pragma once
// The data files a plot is drawn from, read with a progress report so that a window can
// read them on a worker thread and show how far it got. Standard library only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/observation.h"
#include "data/zorfile.h"

namespace mg::plots {

// The series read from files, owned until the set is destroyed.
class RecordSet {
public:
    RecordSet() = default;
    RecordSet(RecordSet&&) noexcept = default;
    RecordSet& operator=(RecordSet&&) noexcept = default;
    ~RecordSet();

    struct File {
        std::string path;
        ReadStatus status = ReadStatus::CannotOpen;
        std::size_t intact = 0;
        std::uint64_t damageOffset = 0;
        std::error_code error;
        std::unique_ptr<Series> series;
        Observation* first = nullptr;
    };
    std::vector<File> files;
    bool cancelled = false;

    // Every observation read, file by file in file order.
    std::vector<const Observation*> observations() const;
};

// Adds a copy of the series from `first` on (as a drawing window holds it, geometry
// computed) under the name `label`, so that a plot does not depend on the window staying
// open or unchanged. The copy is a File read whole.
void AddCopy(RecordSet& set, const Observation* first, const std::string& label);

// Told the bytes read so far of all the files and their total; returns false to stop.
using ReadProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// Given: data files and a progress callback (may be empty), called after each block.
// Returned: each file as readSeries reads it (geometry computed, stopping at the first
//   damaged block); the files after a stop are left out and `cancelled` is set.
RecordSet ReadRecords(const std::vector<std::string>& paths, const ReadProgress& progress);

}  // namespace mg::plots
