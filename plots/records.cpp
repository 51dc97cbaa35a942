#include "plots/records.h"

#include <algorithm>
#include <filesystem>

#include "data/observation_geometry.h"

namespace mg::plots {

RecordSet::~RecordSet() {
    for (File& f : files)
        if (f.first) Observation::destroySeries(f.first);
}

std::vector<const Observation*> RecordSet::observations() const {
    std::vector<const Observation*> all;
    for (const File& f : files)
        for (const Observation* o = f.first; o; o = o->next) all.push_back(o);
    return all;
}

void AddCopy(RecordSet& set, const Observation* first, const std::string& label) {
    RecordSet::File f;
    f.path = label;
    f.status = first ? ReadStatus::Whole : ReadStatus::Empty;
    f.series = std::make_unique<Series>(first && first->series ? *first->series->clock : SystemClock());
    Observation* last = nullptr;
    for (const Observation* o = first; o; o = o->next) {
        Observation* c = Observation::create(*f.series, last);
        if (!f.first) f.first = c;
        last = c;
        c->angles = o->angles;
        c->anglesDayStart = o->anglesDayStart;
        c->anglesNextDayStart = o->anglesNextDayStart;
        c->date = o->date;
        c->time = o->time;
        c->observer = o->observer;
        c->diskRadius = o->diskRadius;
        c->seeing = o->seeing;
        c->imageQuality = o->imageQuality;
        c->rotationNumber = o->rotationNumber;
        c->julianDate = o->julianDate;
        c->spotCount = o->spotCount;
        for (int i = 1; i <= o->spotCount; ++i) c->spots[i] = std::make_unique<Spot>(o->spot(i));
        ++f.intact;
    }
    f.series->modified = false;
    set.files.push_back(std::move(f));
}

RecordSet ReadRecords(const std::vector<std::string>& paths, const ReadProgress& progress) {
    RecordSet set;
    GeometryMemo memo;  // the files of a record share instants and distances
    std::uint64_t total = 0, before = 0;
    for (const std::string& p : paths) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(p, ec);
        if (!ec) total += size;
    }
    set.files.resize(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        RecordSet::File& f = set.files[i];
        f.path = paths[i];
        FileStream in;
        if ((f.error = in.openRead(paths[i]))) continue;  // CannotOpen
        f.series = std::make_unique<Series>();
        f.status = in.size() == 0 ? ReadStatus::Empty : ReadStatus::Whole;
        // The loop of readSeries, with a report after each block.
        Observation* last = nullptr;
        for (;;) {
            const BlockRead b = readObservationBlock(in, *f.series, last);
            if (b.status == BlockStatus::End) break;
            if (b.status == BlockStatus::Damaged) {
                f.status = ReadStatus::Damaged;
                f.damageOffset = b.offset;
                f.error = in.error();
                break;
            }
            ComputeObservationGeometry(*b.observation, memo);
            if (!f.first) f.first = b.observation;
            last = b.observation;
            ++f.intact;
            if (progress && !progress(std::min(total, before + in.position()), total)) {
                set.cancelled = true;
                set.files.resize(i + 1);
                return set;
            }
        }
        f.series->modified = false;
        before += in.size();
    }
    if (progress) progress(total, total);
    return set;
}

}  // namespace mg::plots
