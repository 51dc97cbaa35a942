#include "data/zorfile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>

#include "data/geometrypool.h"
#include "data/observation_geometry.h"
#include "data/stagedfile.h"

namespace mg {
namespace {

constexpr std::size_t MaxBlockLength = ZorBlockBaseLength + MaxObserverLength + ZorSpotLength * MaxSpots;

// Offsets within the 24-byte date and time group (year month month hour day year hour
// minute minute zone summer zone summer summer firstChar) of the copies that are kept.
namespace dt {
constexpr std::size_t MonthAgain = 4, Day = 8, YearAgain = 10, HourAgain = 12, MinuteAgain = 16, ZoneAgain = 20,
                      SummerThird = 22, FirstChar = 23, Length = 24;
}

std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

// A Real48 is nothing but its six bytes, so it can be made from them by a bit copy. Through
// Real48::fromBytes, a call whose six-byte result comes back in a register, the compiler
// stored the result byte by byte and loaded it again whole: a store-forwarding stall on
// every radius, position angle and distance, the costliest instructions of the reader.
static_assert(sizeof(Real48) == 6 && std::is_trivially_copyable_v<Real48>);
Real48 ReadReal48(const std::uint8_t* p) {
    std::array<std::uint8_t, 6> b;
    std::memcpy(b.data(), p, 6);
    return std::bit_cast<Real48>(b);
}

// The six stored bytes are the low 48 bits of the double; the top 16 stay zero.
double ReadAngle(const std::uint8_t* p) {
    std::uint64_t bits = 0;
    for (int k = 5; k >= 0; --k) bits = (bits << 8) | p[k];
    return std::bit_cast<double>(bits);
}

SolarAngles ReadAngleGroup(const std::uint8_t* p) {
    SolarAngles a;
    a.l0 = ReadAngle(p);
    a.b0 = ReadAngle(p + 6);
    a.p = ReadAngle(p + 12);
    return a;
}

// Builds a block in a buffer that always has room for the longest one.
class BlockWriter {
public:
    void put8(std::uint8_t v) { *p_++ = v; }
    void put16(std::uint16_t v) {
        *p_++ = std::uint8_t(v & 0xFF);
        *p_++ = std::uint8_t(v >> 8);
    }
    void put(const void* bytes, std::size_t n) {
        std::memcpy(p_, bytes, n);
        p_ += n;
    }
    void putReal48(const Real48& r) { put(r.bytes().data(), 6); }
    // The low six bytes of the double, in little-endian order.
    void putAngle(double d) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
        for (int k = 0; k < 6; ++k) *p_++ = std::uint8_t(bits >> (8 * k));
    }
    void putAngleGroup(const SolarAngles& a) {
        putAngle(a.l0);
        putAngle(a.b0);
        putAngle(a.p);
    }
    void appendTo(std::string& out) const {
        out.append(reinterpret_cast<const char*>(buffer_.data()), std::size_t(p_ - buffer_.data()));
    }

private:
    std::array<std::uint8_t, MaxBlockLength> buffer_;
    std::uint8_t* p_ = buffer_.data();
};

std::uint8_t LowByte(double d) { return std::uint8_t(std::bit_cast<std::uint64_t>(d)); }

// Observation::create stamps a new observation with its series' clock; the reader sets the
// date and time from the block straight after, so asking the system clock for the time of
// every block would be wasted. For the one call of create the series holds this
// clock instead, and gets its own back however create returns.
class UnusedClock final : public Clock {
public:
    std::chrono::system_clock::time_point now() const override { return {}; }
};

Observation* CreateUnstamped(Series& series, Observation* prev) {
    static const UnusedClock unused;
    struct Restore {
        Series& series;
        const Clock* clock;
        ~Restore() { series.clock = clock; }
    } restore{series, series.clock};
    series.clock = &unused;
    return Observation::create(series, prev);
}

BlockRead Damaged(std::uint64_t offset, bool olderForm) {
    BlockRead r;
    r.status = BlockStatus::Damaged;
    r.offset = offset;
    r.olderForm = olderForm;
    return r;
}

}  // namespace

BlockRead readObservationBlock(FileStream& in, Series& series, Observation* prev) {
    return readObservationBlock(in, series, prev, false);
}

BlockRead readObservationBlock(FileStream& in, Series& series, Observation* prev, bool keepBlock) {
    const std::uint64_t offset = in.position();
    if (!in.failed() && offset >= in.size()) return BlockRead{BlockStatus::End, nullptr, offset, false};

    std::array<std::uint8_t, MaxBlockLength> block;
    if (!in.read(block.data(), 4)) return Damaged(offset, false);
    const bool older = std::memcmp(block.data(), ZorMagic.data(), 4) != 0;

    // Current form: the four bytes were the magic; three more hold n, the filler and L.
    // Older form: they were n, the filler, L and the next byte.
    std::size_t have = 4;
    const std::size_t head = older ? 0 : 4;
    if (!older) {
        if (!in.read(block.data() + have, 3)) return Damaged(offset, older);
        have += 3;
    }
    const std::size_t n = block[head];
    const std::size_t nameLength = block[head + 2];
    if (n > std::size_t(MaxSpots) || nameLength > std::size_t(MaxObserverLength)) return Damaged(offset, older);
    const std::size_t length = older ? ZorOlderBlockBaseLength + nameLength + ZorOlderSpotLength * n
                                     : ZorBlockBaseLength + nameLength + ZorSpotLength * n;
    if (!in.read(block.data() + have, length - have)) return Damaged(offset, older);
    // No version of the program writes a block of zeros (it would have no radius and no
    // date), but a file that was never written to, or a stretch of a disk, reads as a run of
    // them: an older-form block each. Such a block ends the intact part of the file.
    if (older && std::all_of(block.data(), block.data() + length, [](std::uint8_t b) { return b == 0; }))
        return Damaged(offset, older);

    const std::uint8_t* p = block.data() + head + 3;
    const std::uint8_t* name = p;
    p += nameLength;
    const Real48 radius = ReadReal48(p);
    p += 6;
    std::uint8_t seeing = 255, quality = 255;
    if (!older) {
        seeing = p[0];
        quality = p[2];
        p += 4;
    }
    const std::uint8_t* t = p;
    p += dt::Length;
    CalendarDate date;
    date.year = U16(t + dt::YearAgain);
    date.month = U16(t + dt::MonthAgain);
    date.day = U16(t + dt::Day);

    ClockTime time;
    time.hour = U16(t + dt::HourAgain);
    time.minute = std::int16_t(U16(t + dt::MinuteAgain));
    time.zoneOffset = std::int8_t(t[dt::ZoneAgain]);
    time.summerTime = t[dt::SummerThird];

    const bool flag = series.modified;
    Observation* o = CreateUnstamped(series, prev);
    o->date = date;
    o->time = time;
    o->diskRadius = radius;
    o->seeing = seeing;
    o->imageQuality = quality;

    // The name's first character comes from its later copy; a NUL ends the name there.
    char observer[MaxObserverLength];
    std::memcpy(observer, name, nameLength);
    if (nameLength > 0) observer[0] = char(t[dt::FirstChar]);
    const void* nul = std::memchr(observer, 0, nameLength);
    o->setObserverName({observer, nul ? std::size_t(static_cast<const char*>(nul) - observer) : nameLength});

    o->angles = ReadAngleGroup(p);
    o->anglesDayStart = ReadAngleGroup(p + 18);
    o->anglesNextDayStart = ReadAngleGroup(p + 36);
    p += 54;

    for (std::size_t i = 1; i <= n; ++i) {
        auto spot = std::make_unique<Spot>();
        spot->number = U16(p);
        spot->positionAngle = ReadReal48(p + 4);
        spot->distance = ReadReal48(p + 10);
        if (!older) {
            spot->groupSpots = std::int16_t(U16(p + 16));
            spot->centralSpots = std::int16_t(U16(p + 20));
        }
        o->spots[i] = std::move(spot);
        p += older ? ZorOlderSpotLength : ZorSpotLength;
    }
    o->spotCount = std::uint8_t(n);
    if (keepBlock) o->details.edit().zorBlock.assign(reinterpret_cast<const char*>(block.data()), length);
    series.modified = flag;
    return BlockRead{BlockStatus::Read, o, offset, older};
}

bool ZorBlockStillFits(const Observation& o) {
    if (o.details->zorBlock.empty() || o.details->kind != ObservationKind::Drawing) return false;
    FileStream in;
    in.openMemory(o.details->zorBlock);
    Series series;
    const BlockRead b = readObservationBlock(in, series, nullptr);
    if (b.status != BlockStatus::Read) return false;
    const Observation& d = *b.observation;
    bool same = in.position() == o.details->zorBlock.size() && d.date == o.date && d.time == o.time &&
                d.observerName() == o.observerName() && d.diskRadius.bytes() == o.diskRadius.bytes() &&
                d.seeing == o.seeing && d.imageQuality == o.imageQuality && d.spotCount == o.spotCount;
    for (int i = 1; same && i <= d.spotCount; ++i) {
        const Spot& a = d.spot(i);
        const Spot& c = o.spot(i);
        same = a.number == c.number && a.positionAngle.bytes() == c.positionAngle.bytes() &&
               a.distance.bytes() == c.distance.bytes() && a.groupSpots == c.groupSpots &&
               a.centralSpots == c.centralSpots;
    }
    Observation::destroy(b.observation);
    return same;
}

void appendObservationBlock(std::string& out, const Observation& o) {
    // A day's counts have no place in a block; the groups beyond a block's twenty neither.
    if (o.details->kind != ObservationKind::Drawing) return;
    if (ZorBlockStillFits(o)) {
        out += o.details->zorBlock;
        return;
    }
    const int groups = std::min<int>(o.spotCount, MaxSpots);
    const std::string_view name = o.observerName();
    const std::uint8_t first = name.empty() ? 0 : std::uint8_t(name[0]);
    BlockWriter w;
    w.put(ZorMagic.data(), 4);
    w.put8(std::uint8_t(groups));
    w.put8(LowByte(o.angles.b0));
    w.put8(std::uint8_t(name.size()));
    w.put(name.data(), name.size());
    w.putReal48(o.diskRadius);
    w.put8(o.seeing);
    w.put8(o.imageQuality);
    w.put8(o.imageQuality);
    w.put8(0);
    w.put16(o.date.year);
    w.put16(o.date.month);
    w.put16(o.date.month);
    w.put16(o.time.hour);
    w.put16(o.date.day);
    w.put16(o.date.year);
    w.put16(o.time.hour);
    w.put16(std::uint16_t(o.time.minute));
    w.put16(std::uint16_t(o.time.minute));
    w.put8(std::uint8_t(o.time.zoneOffset));
    w.put8(o.time.summerTime);
    w.put8(std::uint8_t(o.time.zoneOffset));
    w.put8(o.time.summerTime);
    w.put8(o.time.summerTime);
    w.put8(first);
    w.putAngleGroup(o.angles);
    w.putAngleGroup(o.anglesDayStart);
    w.putAngleGroup(o.anglesNextDayStart);
    for (int i = 1; i <= groups; ++i) {
        const Spot& s = o.spot(i);
        w.put16(s.number);
        w.put(s.positionAngle.bytes().data(), 2);
        w.putReal48(s.positionAngle);
        w.putReal48(s.distance);
        w.put16(std::uint16_t(s.groupSpots));
        w.put16(std::uint16_t(s.centralSpots));
        w.put16(std::uint16_t(s.centralSpots));
        w.put16(0);
    }
    w.appendTo(out);
}

std::string encodeObservationBlock(const Observation& o) {
    std::string out;
    out.reserve(ZorBlockBaseLength + MaxObserverLength + ZorSpotLength * o.spotCount);
    appendObservationBlock(out, o);
    return out;
}

bool writeObservationBlocks(FileStream& out, const Observation& first) {
    return writeObservationBlocks(out, first, {});
}

bool writeObservationBlocks(FileStream& out, const Observation& first, const FileProgress& progress) {
    std::uint64_t total = 0, done = 0;
    if (progress)
        for (const Observation* o = &first; o; o = o->next) ++total;
    std::string buffer;
    buffer.reserve(MaxBlockLength);
    for (const Observation* o = &first; o; o = o->next) {
        buffer.clear();
        appendObservationBlock(buffer, *o);
        if (!out.write(buffer.data(), buffer.size())) return false;
        if (progress && ++done % 1024 == 0 && !progress(done, total)) return false;
    }
    if (progress) progress(total, total);
    return true;
}

namespace {

// Where the reading may go on after a damaged block at `damage`: the next block in the current
// form (its magic makes it findable) that reads whole and is followed by the end of the file
// or by another block's magic, so that four bytes of a damaged stretch that happen to spell
// the magic are not taken for a block. Nothing when there is none.
std::optional<std::uint64_t> NextWholeBlock(FileStream& in, Series& series, std::uint64_t damage) {
    constexpr std::size_t Window = 1 << 16;
    std::string window(Window + ZorMagic.size() - 1, '\0');
    for (std::uint64_t from = damage + 1; from + ZorMagic.size() <= in.size(); from += Window) {
        const std::size_t n = std::size_t(std::min<std::uint64_t>(window.size(), in.size() - from));
        if (!in.resume(from) || !in.read(window.data(), n)) return std::nullopt;
        const std::string_view seen(window.data(), n);
        for (std::size_t at = seen.find(ZorMagic); at != std::string_view::npos && at < Window;
             at = seen.find(ZorMagic, at + 1)) {
            const std::uint64_t candidate = from + at;
            in.resume(candidate);
            const bool flag = series.modified;
            const BlockRead b = readObservationBlock(in, series, nullptr);
            series.modified = flag;
            if (b.status != BlockStatus::Read) continue;
            Observation::destroySeries(b.observation);
            char next[4];
            if (in.position() == in.size() ||
                (in.read(next, sizeof next) && std::string_view(next, sizeof next) == ZorMagic))
                return candidate;
        }
    }
    return std::nullopt;
}

// Notes the first damage in `r` and puts the stream at the next block that reads whole;
// false when the reading ends there.
bool NoteDamageAndResume(FileStream& in, Series& series, const BlockRead& b, SeriesRead& r) {
    if (r.status != ReadStatus::Damaged) {
        r.status = ReadStatus::Damaged;
        r.damageOffset = b.offset;
        r.error = in.error();
        r.beforeDamage = r.intact;
    }
    const std::optional<std::uint64_t> next = NextWholeBlock(in, series, b.offset);
    return next && in.resume(*next);
}

}  // namespace

SeriesRead readSeries(FileStream& in, Series& series, unsigned threads) { return readSeries(in, series, threads, {}); }

SeriesRead readSeries(FileStream& in, Series& series, unsigned threads, const FileProgress& progress) {
    SeriesRead r;
    r.status = in.size() == 0 ? ReadStatus::Empty : ReadStatus::Whole;
    const bool flag = series.modified;
    // Batches of consecutive observations, so that a worker meets the days and times of
    // day that follow one another in a series and its memo spares their evaluations.
    constexpr std::size_t BatchSize = 256;
    GeometryPool pool(threads == 0 ? DefaultGeometryThreads() : threads);
    std::vector<Observation*> batch;
    batch.reserve(BatchSize);
    // With progress told, the reading keeps only a few batches ahead of the workers, so
    // that the bytes read say how far the geometry has come.
    const auto handOver = [&] {
        pool.submit(std::move(batch));
        batch.clear();
        batch.reserve(BatchSize);
        if (!progress) return true;
        pool.waitUntilAtMost(std::max<std::size_t>(2, 2 * pool.threads()));
        return progress(in.position(), in.size());
    };
    bool stopped = false;
    for (;;) {
        const BlockRead b = readObservationBlock(in, series, r.current);
        if (b.status == BlockStatus::End) break;
        if (b.status == BlockStatus::Damaged) {
            if (!NoteDamageAndResume(in, series, b, r)) break;
            continue;
        }
        batch.push_back(b.observation);
        if (!r.first) r.first = b.observation;
        r.current = b.observation;
        ++r.intact;
        if (batch.size() == BatchSize && !handOver()) {
            stopped = true;
            break;
        }
    }
    if (stopped) {
        pool.wait();
        Observation::destroySeries(r.first);
        series.modified = flag;
        SeriesRead none;
        none.status = r.status;
        none.stopped = true;
        return none;
    }
    if (pool.threads() == 0) {  // a short file: not worth starting threads for
        GeometryMemo memo;
        for (Observation* o : batch) ComputeObservationGeometry(*o, memo);
    } else {
        pool.submit(std::move(batch));
        pool.wait();
    }
    series.modified = flag;
    if (progress) progress(in.size(), in.size());
    return r;
}

SeriesRead streamSeries(FileStream& in, Series& series, const std::function<bool(const Observation&)>& each,
                        unsigned threads) {
    SeriesRead r;
    r.status = in.size() == 0 ? ReadStatus::Empty : ReadStatus::Whole;
    const bool flag = series.modified;
    // Observations are held a thousand at a time, two such chunks at once: the workers
    // compute the geometry of one while the other is handed on. Enough to keep the pool
    // busy, and a few hundred kilobytes whatever the length of the file.
    constexpr std::size_t Chunk = 1024, BatchSize = 256;
    GeometryPool pool(threads == 0 ? DefaultGeometryThreads() : threads);
    GeometryMemo memo;
    bool more = true;
    const auto readChunk = [&](std::vector<Observation*>& chunk) {
        chunk.reserve(Chunk);
        while (more && chunk.size() < Chunk) {
            const BlockRead b = readObservationBlock(in, series, chunk.empty() ? nullptr : chunk.back());
            if (b.status == BlockStatus::End) {
                more = false;
            } else if (b.status == BlockStatus::Damaged) {
                more = NoteDamageAndResume(in, series, b, r);
            } else {
                chunk.push_back(b.observation);
                ++r.intact;
            }
        }
        if (chunk.size() < BatchSize && pool.threads() == 0) {
            for (Observation* o : chunk) ComputeObservationGeometry(*o, memo);
            return;
        }
        for (std::size_t k = 0; k < chunk.size(); k += BatchSize)
            pool.submit({chunk.begin() + std::ptrdiff_t(k),
                         chunk.begin() + std::ptrdiff_t(std::min(chunk.size(), k + BatchSize))});
    };
    const auto destroy = [](std::vector<Observation*>& chunk) {
        if (!chunk.empty()) Observation::destroySeries(chunk.front());
        chunk.clear();
    };
    std::vector<Observation*> ready, next;
    readChunk(ready);
    pool.wait();
    while (!ready.empty()) {
        if (more) readChunk(next);  // computed while `ready` is handed on
        bool handing = true;
        for (const Observation* o : ready)
            if (!(handing = each(*o))) break;
        pool.wait();
        destroy(ready);
        ready.swap(next);
        if (!handing) destroy(ready);
    }
    series.modified = flag;
    return r;
}

namespace {

// `read` with the file opened, or the answer that it cannot be opened.
template <class Read>
SeriesRead FromFile(const std::filesystem::path& file, Read&& read) {
    FileStream in;
    if (const auto ec = in.openRead(file)) {
        SeriesRead r;
        r.status = ReadStatus::CannotOpen;
        r.error = ec;
        return r;
    }
    return read(in);
}

}  // namespace

SeriesRead streamSeries(const std::filesystem::path& file, Series& series,
                        const std::function<bool(const Observation&)>& each, unsigned threads) {
    return FromFile(file, [&](FileStream& in) { return streamSeries(in, series, each, threads); });
}

SeriesRead readSeriesKeeping(const std::filesystem::path& file, Series& series,
                             const std::function<bool(const Observation&)>& keep, std::vector<std::size_t>& places) {
    places.clear();
    return FromFile(file, [&](FileStream& in) {
        SeriesRead r;
        r.status = in.size() == 0 ? ReadStatus::Empty : ReadStatus::Whole;
        const bool flag = series.modified;
        std::size_t place = 0;
        for (;;) {
            const BlockRead b = readObservationBlock(in, series, r.current);
            if (b.status == BlockStatus::End) break;
            if (b.status == BlockStatus::Damaged) {
                if (!NoteDamageAndResume(in, series, b, r)) break;
                continue;
            }
            ++place;
            ++r.intact;
            if (!keep(*b.observation)) {
                Observation::destroy(b.observation);
                continue;
            }
            if (!r.first) r.first = b.observation;
            r.current = b.observation;
            places.push_back(place);
        }
        GeometryMemo memo;
        for (Observation* o = r.first; o; o = o->next) ComputeObservationGeometry(*o, memo);
        series.modified = flag;
        return r;
    });
}

SeriesRead readSeries(const std::filesystem::path& file, Series& series, unsigned threads) {
    return FromFile(file, [&](FileStream& in) { return readSeries(in, series, threads); });
}

SeriesRead readSeries(const std::filesystem::path& file, Series& series, unsigned threads,
                      const FileProgress& progress) {
    return FromFile(file, [&](FileStream& in) { return readSeries(in, series, threads, progress); });
}

SeriesWrite writeSeries(const std::filesystem::path& file, const Observation& first) {
    return writeSeries(file, first, {});
}

SeriesWrite writeSeries(const std::filesystem::path& file, const Observation& first, const FileProgress& progress) {
    SeriesWrite result;
    StagedFile out(file);
    bool stopped = false;
    if (out.ok()) {
        const bool written = writeObservationBlocks(out.stream(), first, [&](std::uint64_t done, std::uint64_t total) {
            stopped = progress && !progress(done, total);
            return !stopped;
        });
        if (stopped)
            out.fail(std::make_error_code(std::errc::operation_canceled));
        else if (!written)
            out.fail(out.stream().error() ? out.stream().error() : std::make_error_code(std::errc::io_error));
    }
    result.error = out.commit();
    result.ok = !result.error;
    result.stopped = stopped;
    return result;
}

}  // namespace mg
