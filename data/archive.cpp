// The archive: observations in an SQLite file.
#include "data/archive.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <sys/stat.h>

#include "data/cp1250.h"
#include "data/geometrypool.h"
#include "data/observation_geometry.h"

namespace mg {

namespace {

// Version 1: what a .zor block holds, and the block itself.
constexpr const char* SchemaV1 = R"sql(
CREATE TABLE observer (
    id INTEGER PRIMARY KEY,
    name_cp1250 BLOB NOT NULL UNIQUE,
    name TEXT NOT NULL
);
CREATE TABLE observation (
    id INTEGER PRIMARY KEY,
    ut_minute INTEGER NOT NULL,
    year INTEGER NOT NULL,
    month INTEGER NOT NULL,
    day INTEGER NOT NULL,
    hour INTEGER NOT NULL,
    minute INTEGER NOT NULL,
    zone_offset INTEGER NOT NULL,
    summer_time INTEGER NOT NULL,
    observer_id INTEGER NOT NULL REFERENCES observer(id),
    disk_radius BLOB NOT NULL CHECK (length(disk_radius) = 6),
    seeing INTEGER NOT NULL,
    image_quality INTEGER NOT NULL,
    zor_block BLOB
);
CREATE INDEX observation_by_instant ON observation(ut_minute);
CREATE INDEX observation_by_observer ON observation(observer_id, ut_minute);
CREATE TABLE spot_group (
    observation_id INTEGER NOT NULL REFERENCES observation(id) ON DELETE CASCADE,
    slot INTEGER NOT NULL CHECK (slot BETWEEN 1 AND 255),
    number INTEGER NOT NULL,
    position_angle BLOB NOT NULL CHECK (length(position_angle) = 6),
    distance BLOB NOT NULL CHECK (length(distance) = 6),
    group_spots INTEGER NOT NULL,
    central_spots INTEGER NOT NULL,
    PRIMARY KEY (observation_id, slot)
) WITHOUT ROWID;
)sql";

// Version 2: the classes, penumbrae, area and region of a group; the conditions,
// instrument, image, facular fields and comment of an observation; count-only days.
constexpr const char* SchemaV2 = R"sql(
ALTER TABLE observation ADD COLUMN kind TEXT NOT NULL DEFAULT 'drawing' CHECK (kind IN ('drawing', 'counts'));
ALTER TABLE observation ADD COLUMN count_g INTEGER;
ALTER TABLE observation ADD COLUMN count_f INTEGER;
ALTER TABLE observation ADD COLUMN count_gn INTEGER;
ALTER TABLE observation ADD COLUMN count_gs INTEGER;
ALTER TABLE observation ADD COLUMN count_fn INTEGER;
ALTER TABLE observation ADD COLUMN count_fs INTEGER;
ALTER TABLE observation ADD COLUMN transparency INTEGER;
ALTER TABLE observation ADD COLUMN instrument_name TEXT;
ALTER TABLE observation ADD COLUMN aperture_mm REAL;
ALTER TABLE observation ADD COLUMN focal_length_mm REAL;
ALTER TABLE observation ADD COLUMN method TEXT CHECK (method IN ('projection', 'filter', 'photograph'));
ALTER TABLE observation ADD COLUMN image_diameter_cm REAL;
ALTER TABLE observation ADD COLUMN facular_fields INTEGER;
ALTER TABLE observation ADD COLUMN comment TEXT;
ALTER TABLE spot_group ADD COLUMN zurich_class TEXT CHECK (zurich_class IN ('A','B','C','D','E','F','G','H','J'));
ALTER TABLE spot_group ADD COLUMN mcintosh_class TEXT;
ALTER TABLE spot_group ADD COLUMN penumbrae INTEGER;
ALTER TABLE spot_group ADD COLUMN area_mm2 REAL;
ALTER TABLE spot_group ADD COLUMN region INTEGER;
)sql";

// Version 3: the scan laid under an observation's drawing (at most one): the image's path,
// its SHA-256 and the fit. The path is relative to the archive's folder when the image lies
// under it, so that the folder can move with its scans; absolute otherwise.
constexpr const char* SchemaV3 = R"sql(
CREATE TABLE scan (
    observation_id INTEGER PRIMARY KEY REFERENCES observation(id) ON DELETE CASCADE,
    path TEXT NOT NULL CHECK (length(path) > 0),
    sha256 TEXT NOT NULL CHECK (length(sha256) = 64),
    limb_x REAL NOT NULL,
    limb_y REAL NOT NULL,
    limb_a REAL NOT NULL CHECK (limb_a > 0),
    limb_b REAL NOT NULL CHECK (limb_b > 0),
    limb_angle REAL NOT NULL,
    north REAL NOT NULL,
    mirrored INTEGER NOT NULL CHECK (mirrored IN (0, 1))
);
)sql";

std::string Bytes(const Real48& r) { return {reinterpret_cast<const char*>(r.bytes().data()), 6}; }

Real48 Real48Of(std::string_view b) {
    std::array<std::uint8_t, 6> bytes{};
    if (b.size() == 6) std::memcpy(bytes.data(), b.data(), 6);
    return Real48::fromBytes(bytes);
}

// Howard Hinnant's days_from_civil (proleptic Gregorian), days since 1 January 2000.
std::int64_t DaysOf(std::int64_t y, std::int64_t m, std::int64_t d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 - 10957;
}

constexpr const char* ObservationAndGroupColumns =
    "SELECT o.id, o.year, o.month, o.day, o.hour, o.minute, o.zone_offset, o.summer_time, b.name_cp1250,"
    " o.disk_radius, o.seeing, o.image_quality, o.zor_block, o.kind, o.count_g, o.count_f, o.count_gn,"
    " o.count_gs, o.count_fn, o.count_fs, o.transparency, o.instrument_name, o.aperture_mm, o.focal_length_mm,"
    " o.method, o.image_diameter_cm, o.facular_fields, o.comment,"
    " g.slot, g.number, g.position_angle, g.distance, g.group_spots, g.central_spots, g.zurich_class,"
    " g.mcintosh_class, g.penumbrae, g.area_mm2, g.region,";

// The reading's columns and joins, the scan's from column 39 on. An archive without a scan
// is read without its join (nulls in its columns): the lookup for each observation costs
// about 5 % of reading a million of them.
const std::string& SelectColumns(bool scans) {
    static const std::string with =
        std::string(ObservationAndGroupColumns) +
        " s.path, s.sha256, s.limb_x, s.limb_y, s.limb_a, s.limb_b, s.limb_angle, s.north, s.mirrored"
        " FROM observation o JOIN observer b ON b.id = o.observer_id"
        " LEFT JOIN scan s ON s.observation_id = o.id"
        " LEFT JOIN spot_group g ON g.observation_id = o.id";
    static const std::string without = std::string(ObservationAndGroupColumns) +
                                       " NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL"
                                       " FROM observation o JOIN observer b ON b.id = o.observer_id"
                                       " LEFT JOIN spot_group g ON g.observation_id = o.id";
    return scans ? with : without;
}

// The folder a scan's relative path is taken from: the archive's own.
std::filesystem::path FolderOf(const std::filesystem::path& archive) {
    std::error_code ec;
    std::filesystem::path file = std::filesystem::absolute(archive, ec);
    if (ec) file = archive;
    return file.lexically_normal().parent_path();
}

// A scan's path as the archive keeps it: relative to `folder` when the image lies under it.
std::string StoredScanPath(const std::string& image, const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(image, ec);
    if (ec) return image;
    p = p.lexically_normal();
    const std::filesystem::path relative = p.lexically_relative(folder);
    if (!relative.empty() && *relative.begin() != ".." && relative.is_relative()) return relative.generic_string();
    return p.generic_string();
}

// The path a reading gives: absolute, a relative one taken from the archive's folder.
std::string ReadScanPath(const std::string& stored, const std::filesystem::path& folder) {
    const std::filesystem::path p(stored);
    return p.is_relative() ? (folder / p).lexically_normal().string() : stored;
}

// Observation::create stamps a new observation with its series' clock; the reading sets the
// date and time from the row straight after, so the series holds this clock meanwhile.
class UnusedClock final : public Clock {
public:
    std::chrono::system_clock::time_point now() const override { return {}; }
};

Observation* CreateUnstamped(Series& series) {
    static const UnusedClock unused;
    const Clock* own = series.clock;
    series.clock = &unused;
    Observation* o = Observation::create(series, nullptr);
    series.clock = own;
    return o;
}

template <class T>
std::optional<T> Narrow(const std::optional<std::int64_t>& v) {
    if (!v) return std::nullopt;
    return static_cast<T>(*v);
}

}  // namespace

const char* ArchiveSchemaStep(int to) {
    switch (to) {
    case 1:
        return SchemaV1;
    case 2:
        return SchemaV2;
    case 3:
        return SchemaV3;
    default:
        return nullptr;
    }
}

bool LooksLikeArchive(const std::filesystem::path& file) {
    // Only a regular file is looked into: opening a FIFO to read would wait for a writer.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    char head[16] = {};
    in.read(head, sizeof head);
    return in.gcount() == 16 && std::memcmp(head, "SQLite format 3\0", 16) == 0;
}

std::int64_t ArchiveInstant(const CalendarDate& date) {
    const std::int64_t month = date.month;  // zero-based, may exceed 11 in a damaged record
    return DaysOf(date.year + month / 12, month % 12 + 1, 1) * 1440 + (std::int64_t(date.day) - 1) * 1440;
}

std::int64_t ArchiveInstant(const CalendarDate& date, const ClockTime& time) {
    return ArchiveInstant(date) + std::int64_t(time.hour) * 60 + time.minute;
}

std::optional<Archive> Archive::open(const std::filesystem::path& file, Mode mode, std::string& error) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    if (!exists && mode == Mode::Existing) {
        error = "no such file";
        return std::nullopt;
    }
    if (exists && std::filesystem::file_size(file, ec) > 0 && !LooksLikeArchive(file)) {
        error = "not an archive (no SQLite database)";
        return std::nullopt;
    }
    sql::Db db;
    if (!db.open(file, mode == Mode::CreateIfMissing)) {
        error = db.error();
        return std::nullopt;
    }
    if (!db.exec("PRAGMA foreign_keys = ON")) {
        error = db.error();
        return std::nullopt;
    }
    Archive a(std::move(db), file);
    const int version = a.schemaVersion();
    if (version < 0) {
        error = "not an archive: " + a.db_.error();
        return std::nullopt;
    }
    if (version > ArchiveSchemaVersion) {
        error = "the archive has schema version " + std::to_string(version) + ", newer than this program's " +
                std::to_string(ArchiveSchemaVersion);
        return std::nullopt;
    }
    if (version == 0 && a.db_.scalar("SELECT count(*) FROM sqlite_schema").value_or(0) > 0) {
        error = "not an archive: an SQLite database of another program";
        return std::nullopt;
    }
    if (version < ArchiveSchemaVersion) {
        sql::Transaction t(a.db_);
        for (int to = version + 1; to <= ArchiveSchemaVersion; ++to)
            if (!t.begun() || !a.db_.exec(ArchiveSchemaStep(to)) ||
                !a.db_.exec("PRAGMA user_version = " + std::to_string(to))) {
                error = "cannot bring the archive to schema version " + std::to_string(to) + ": " + a.db_.error();
                return std::nullopt;
            }
        if (!t.commit()) {
            error = a.db_.error();
            return std::nullopt;
        }
    }
    return a;
}

bool Archive::hasScans() { return db_.scalar("SELECT EXISTS (SELECT 1 FROM scan)").value_or(1) != 0; }

int Archive::schemaVersion() {
    const auto v = db_.scalar("PRAGMA user_version");
    return v ? static_cast<int>(*v) : -1;
}

std::int64_t Archive::count() { return db_.scalar("SELECT count(*) FROM observation").value_or(0); }

bool Archive::integrityOk() {
    sql::Statement s = db_.prepare("PRAGMA integrity_check");
    if (!s.valid() || !s.step() || s.text(0) != "ok") return false;
    sql::Statement f = db_.prepare("PRAGMA foreign_key_check");
    return f.valid() && !f.step() && f.ok();
}

namespace {

// What the rows of an observation hold, bound to an INSERT statement or taken into a
// digest: one place says it for both, so that a save can tell a changed observation by
// its digest. The observation row's parameter 9 (the observer's row) is bound by the
// caller; a group row's 1 (the observation's row) too.
template <class Row>
void BindObservationRow(Row& s, const Observation& o) {
    const ObservationDetails& d = o.details;
    s.bind(1, ArchiveInstant(o.date, o.time));
    s.bind(2, std::int64_t(o.date.year));
    s.bind(3, std::int64_t(o.date.month) + 1);
    s.bind(4, std::int64_t(o.date.day));
    s.bind(5, std::int64_t(o.time.hour));
    s.bind(6, std::int64_t(o.time.minute));
    s.bind(7, std::int64_t(o.time.zoneOffset));
    s.bind(8, std::int64_t(o.time.summerTime));
    s.bindBlob(10, Bytes(o.diskRadius));
    s.bind(11, std::int64_t(o.seeing));
    s.bind(12, std::int64_t(o.imageQuality));
    if (d.zorBlock.empty())
        s.bindNull(13);
    else
        s.bindBlob(13, d.zorBlock);
    const bool counts = d.kind == ObservationKind::CountOnly;
    s.bindText(14, counts ? "counts" : "drawing");
    if (counts) {
        s.bind(15, std::int64_t(d.counts.g));
        s.bind(16, std::int64_t(d.counts.f));
        s.bindOptional(17, d.counts.gn);
        s.bindOptional(18, d.counts.gs);
        s.bindOptional(19, d.counts.fn);
        s.bindOptional(20, d.counts.fs);
    }
    s.bindOptional(21, d.transparency);
    if (d.instrument) {
        s.bindText(22, d.instrument->name);
        s.bindOptional(23, d.instrument->apertureMm);
        s.bindOptional(24, d.instrument->focalLengthMm);
        if (d.instrument->method) s.bindText(25, ObservingMethodName(*d.instrument->method));
    }
    s.bindOptional(26, d.imageDiameterCm);
    s.bindOptional(27, d.facularFields);
    if (!d.comment.empty()) s.bindText(28, d.comment);
}

template <class Row>
void BindGroupRow(Row& g, int slot, const Spot& spot) {
    g.bind(2, std::int64_t(slot));
    g.bind(3, std::int64_t(spot.number));
    g.bindBlob(4, Bytes(spot.positionAngle));
    g.bindBlob(5, Bytes(spot.distance));
    g.bind(6, std::int64_t(spot.groupSpots));
    g.bind(7, std::int64_t(spot.centralSpots));
    if (spot.details->zurich) g.bindText(8, std::string(1, ZurichLetter(*spot.details->zurich)));
    if (spot.details->mcintosh) g.bindText(9, spot.details->mcintosh->text());
    g.bindOptional(10, spot.details->penumbrae);
    g.bindOptional(11, spot.details->areaMm2);
    g.bindOptional(12, spot.details->region);
}

// A scan row's parameter 1 (the observation's row) is bound by the caller.
template <class Row>
void BindScanRow(Row& s, const ScanReference& r, const std::filesystem::path& folder) {
    s.bindText(2, StoredScanPath(r.path, folder));
    s.bindText(3, r.sha256);
    s.bind(4, r.limbX);
    s.bind(5, r.limbY);
    s.bind(6, r.limbA);
    s.bind(7, r.limbB);
    s.bind(8, r.limbAngle);
    s.bind(9, r.north);
    s.bind(10, std::int64_t(r.mirrored));
}

// The values bound, as a 64-bit FNV-1a digest of each one's parameter, kind and bytes.
class DigestRow {
public:
    void bindNull(int i) { mix(i, 'n', {}); }
    void bind(int i, std::int64_t v) { mix(i, 'i', {reinterpret_cast<const char*>(&v), sizeof v}); }
    void bind(int i, double v) { mix(i, 'r', {reinterpret_cast<const char*>(&v), sizeof v}); }
    void bindText(int i, std::string_view v) { mix(i, 't', v); }
    void bindBlob(int i, std::string_view v) { mix(i, 'b', v); }
    template <class T>
    void bindOptional(int i, const std::optional<T>& v) {
        sql::BindOptional(*this, i, v);
    }
    void mix(int i, char kind, std::string_view bytes) {
        byte(static_cast<unsigned char>(i));
        byte(static_cast<unsigned char>(kind));
        const std::uint64_t n = bytes.size();
        for (int k = 0; k < 4; ++k) byte(static_cast<unsigned char>(n >> (8 * k)));
        for (const char c : bytes) byte(static_cast<unsigned char>(c));
    }
    std::uint64_t value() const { return hash_; }

private:
    void byte(unsigned char c) { hash_ = (hash_ ^ c) * 0x100000001b3ULL; }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t ArchiveRowDigest(const Observation& o) {
    DigestRow row;
    BindObservationRow(row, o);
    row.mix(9, 'o', o.observerName());  // the observer's row is found by the name
    for (int i = 1; i <= o.spotCount; ++i) {
        row.mix(0, 'g', {});
        BindGroupRow(row, i, o.spot(i));
    }
    if (o.details->scan) {
        // The path as the observation holds it: the folder it is kept against is the
        // archive's, the same at every save.
        row.mix(0, 's', {});
        BindScanRow(row, *o.details->scan, {});
    }
    // Never 0, which says "no row".
    return row.value() == 0 ? 1 : row.value();
}

struct Archive::Inserts {
    sql::Statement findObserver, addObserver, addObservation, addGroup, addScan;
    std::filesystem::path folder;  // the archive's, which a scan's path is kept against
    std::string lastName;
    std::int64_t lastObserver = -1;
};

bool Archive::prepareInserts(Inserts& in, std::string& error) {
    in.findObserver = db_.prepare("SELECT id FROM observer WHERE name_cp1250 = ?");
    in.addObserver = db_.prepare("INSERT INTO observer (name_cp1250, name) VALUES (?, ?)");
    // The row's id last: unbound (null), the next free one.
    in.addObservation = db_.prepare(
        "INSERT INTO observation (ut_minute, year, month, day, hour, minute, zone_offset, summer_time, observer_id,"
        " disk_radius, seeing, image_quality, zor_block, kind, count_g, count_f, count_gn, count_gs, count_fn,"
        " count_fs, transparency, instrument_name, aperture_mm, focal_length_mm, method, image_diameter_cm,"
        " facular_fields, comment, id) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    in.addGroup = db_.prepare(
        "INSERT INTO spot_group (observation_id, slot, number, position_angle, distance, group_spots,"
        " central_spots, zurich_class, mcintosh_class, penumbrae, area_mm2, region) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
    in.addScan = db_.prepare(
        "INSERT INTO scan (observation_id, path, sha256, limb_x, limb_y, limb_a, limb_b, limb_angle, north, mirrored)"
        " VALUES (?,?,?,?,?,?,?,?,?,?)");
    in.folder = FolderOf(path_);
    if (!in.findObserver.valid() || !in.addObserver.valid() || !in.addObservation.valid() || !in.addGroup.valid() ||
        !in.addScan.valid()) {
        error = db_.error();
        return false;
    }
    return true;
}

std::int64_t Archive::insert(Inserts& in, const Observation& o, std::int64_t id, std::string& error) {
    const std::string name(o.observerName());
    if (in.lastObserver < 0 || name != in.lastName) {
        in.findObserver.bindBlob(1, name);
        if (in.findObserver.step()) {
            in.lastObserver = in.findObserver.integer(0);
            in.findObserver.reset();
        } else {
            in.findObserver.reset();
            in.addObserver.bindBlob(1, name);
            in.addObserver.bindText(2, Cp1250ToUtf8(name));
            if (!in.addObserver.run()) {
                error = db_.error();
                return 0;
            }
            in.lastObserver = db_.lastInsertId();
        }
        in.lastName = name;
    }
    sql::Statement& s = in.addObservation;
    BindObservationRow(s, o);
    s.bind(9, in.lastObserver);
    if (id > 0) s.bind(29, id);
    if (!s.run()) {
        error = db_.error();
        return 0;
    }
    const std::int64_t row = db_.lastInsertId();
    if (o.details->scan) {
        in.addScan.bind(1, row);
        BindScanRow(in.addScan, *o.details->scan, in.folder);
        if (!in.addScan.run()) {
            error = db_.error();
            return 0;
        }
    }
    for (int i = 1; i <= o.spotCount; ++i) {
        in.addGroup.bind(1, row);
        BindGroupRow(in.addGroup, i, o.spot(i));
        if (!in.addGroup.run()) {
            error = db_.error();
            return 0;
        }
    }
    return row;
}

bool Archive::append(const Observation& first, std::string& error) {
    Inserts in;
    if (!prepareInserts(in, error)) return false;
    for (const Observation* o = &first; o; o = o->next)
        if (insert(in, *o, 0, error) == 0) return false;
    return true;
}

bool Archive::replaceAll(const Observation* first, std::string& error) {
    sql::Transaction t(db_);
    if (!t.begun() ||
        !db_.exec("DELETE FROM scan; DELETE FROM spot_group; DELETE FROM observation; DELETE FROM observer;")) {
        error = db_.error();
        return false;
    }
    if (first && !append(*first, error)) return false;
    if (!t.commit()) {
        error = db_.error();
        return false;
    }
    return true;
}

ArchiveStamp Archive::stamp() {
    ArchiveStamp st;
    struct stat file {};
    if (::stat(path_.c_str(), &file) != 0) return st;
    // The header as the file holds it: the change counter at offset 24 (big-endian), and
    // at 18 and 19 the write and read versions, 1 for a rollback journal; a write-ahead log
    // (2) keeps its changes out of the header.
    std::ifstream in(path_, std::ios::binary);
    unsigned char head[28] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (in.gcount() != sizeof head || head[18] != 1 || head[19] != 1) return st;
    // Two queries: count(*) alone is counted on the smallest index, with max(id) beside it
    // every row would be read.
    const auto count = db_.scalar("SELECT count(*) FROM observation");
    const auto lastRow = db_.scalar("SELECT coalesce(max(id), 0) FROM observation");
    if (!count || !lastRow) return st;
    st.count = *count;
    st.lastRow = *lastRow;
    st.changeCounter = std::uint32_t(head[24]) << 24 | std::uint32_t(head[25]) << 16 | std::uint32_t(head[26]) << 8 |
                       std::uint32_t(head[27]);
    st.device = static_cast<std::uint64_t>(file.st_dev);
    st.inode = static_cast<std::uint64_t>(file.st_ino);
    return st;
}

bool Archive::save(Observation* first, ArchiveStamp& since, std::string& error) {
    sql::Transaction t(db_);
    if (!t.begun()) {
        error = db_.error();
        return false;
    }
    const std::int64_t changesBefore = db_.scalar("SELECT total_changes()").value_or(0);
    const ArchiveStamp before = stamp();
    struct Entry {
        Observation* o;
        std::uint64_t digest;
        std::int64_t row;  // kept, or to be inserted as
        bool keep;
    };
    std::vector<Entry> entries;
    // Which observations keep their rows (none when `known` is false) and which rows the
    // others are written to.
    const auto plan = [&](bool known) {
        entries.clear();
        // An observation keeps its row while it holds what the row holds and comes after
        // the rows kept before it, the archive's order being that of its rows.
        std::int64_t lastKept = 0;
        for (Observation* o = first; o; o = o->next) {
            const std::uint64_t digest = ArchiveRowDigest(*o);
            const bool keep = known && o->archiveRow > lastKept && o->archiveDigest == digest;
            if (keep) lastKept = o->archiveRow;
            entries.push_back({o, digest, keep ? o->archiveRow : 0, keep});
        }
        // The new rows between the kept ones, where there is room; where there is none,
        // the rest of the series is written anew after the last row kept before it.
        std::int64_t last = 0;
        for (std::size_t i = 0; i < entries.size();) {
            if (entries[i].keep) {
                last = entries[i++].row;
                continue;
            }
            std::size_t end = i;
            while (end < entries.size() && !entries[end].keep) ++end;
            if (end < entries.size() && entries[end].row - last - 1 < std::int64_t(end - i)) {
                for (std::size_t k = end; k < entries.size(); ++k) entries[k].keep = false;
                end = entries.size();
            }
            for (; i < end; ++i) entries[i].row = ++last;
        }
    };
    // Another program's save since, or another file under the name: the rows are not the
    // ones the series knows, and all of them are written.
    plan(since.valid() && before == since);
    // The rows no observation keeps go, with their groups.
    sql::Statement rows = db_.prepare("SELECT id FROM observation ORDER BY id");
    sql::Statement drop = db_.prepare("DELETE FROM observation WHERE id = ?");
    sql::Statement dropGroups = db_.prepare("DELETE FROM spot_group WHERE observation_id = ?");
    if (!rows.valid() || !drop.valid() || !dropGroups.valid()) {
        error = db_.error();
        return false;
    }
    std::vector<std::int64_t> gone;
    std::size_t found = 0;
    {
        auto kept = entries.begin();
        while (rows.step()) {
            const std::int64_t id = rows.integer(0);
            while (kept != entries.end() && (!kept->keep || kept->row < id)) ++kept;
            if (kept != entries.end() && kept->row == id)
                ++found;
            else
                gone.push_back(id);
        }
        if (!rows.ok()) {
            error = db_.error();
            return false;
        }
    }
    // A row kept that the archive does not hold: the series' word on its rows is not to be
    // trusted, and all of it is written.
    if (found != std::size_t(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.keep; }))) {
        plan(false);
        gone.clear();
    }
    if (std::none_of(entries.begin(), entries.end(), [](const Entry& e) { return e.keep; })) {
        // Nothing kept: the tables emptied at once rather than row by row.
        if (!db_.exec("DELETE FROM scan; DELETE FROM spot_group; DELETE FROM observation; DELETE FROM observer;")) {
            error = db_.error();
            return false;
        }
        gone.clear();
    }
    for (const std::int64_t id : gone) {
        dropGroups.bind(1, id);
        drop.bind(1, id);
        if (!dropGroups.run() || !drop.run()) {
            error = db_.error();
            return false;
        }
    }
    Inserts in;
    if (!prepareInserts(in, error)) return false;
    for (const Entry& e : entries)
        if (!e.keep && insert(in, *e.o, e.row, error) == 0) return false;
    if (!gone.empty() && !db_.exec("DELETE FROM observer WHERE id NOT IN (SELECT observer_id FROM observation)")) {
        error = db_.error();
        return false;
    }
    const bool changed = db_.scalar("SELECT total_changes()").value_or(0) != changesBefore;
    ArchiveStamp after = stamp();
    if (!t.commit()) {
        error = db_.error();
        return false;
    }
    // This transaction raised the counter once, if it wrote anything; the file may hold
    // the raised one already, when the pages went out before the commit.
    if (after.valid() && before.valid()) after.changeCounter = before.changeCounter + (changed ? 1 : 0);
    since = after.valid() && before.valid() ? after : ArchiveStamp{};
    for (const Entry& e : entries) {
        e.o->archiveRow = e.row;
        e.o->archiveDigest = e.digest;
    }
    return true;
}

bool Archive::readRows(sql::Statement& rows, Series& series, const std::function<bool(Observation*)>& each,
                       std::string& error, bool geometry) {
    if (!rows.valid()) {
        error = db_.error();
        return false;
    }
    const bool flag = series.modified;
    Observation* o = nullptr;
    std::int64_t id = -1;
    GeometryMemo memo;
    std::filesystem::path folder;  // the archive's, once a scan is read
    const auto finish = [&]() -> bool {
        if (!o) return true;
        if (geometry) ComputeObservationGeometry(*o, memo);
        o->archiveRow = id;
        o->archiveDigest = ArchiveRowDigest(*o);
        Observation* done = o;
        o = nullptr;
        return each(done);
    };
    bool stopped = false;
    while (rows.step()) {
        const std::int64_t rowId = rows.integer(0);
        if (rowId != id) {
            if (!finish()) {
                stopped = true;
                break;
            }
            id = rowId;
            o = CreateUnstamped(series);
            o->date.year = static_cast<std::uint16_t>(rows.integer(1));
            o->date.month = static_cast<std::uint16_t>(rows.integer(2) - 1);
            o->date.day = static_cast<std::uint16_t>(rows.integer(3));
            o->time.hour = static_cast<std::uint16_t>(rows.integer(4));
            o->time.minute = static_cast<std::int16_t>(rows.integer(5));
            o->time.zoneOffset = static_cast<std::int8_t>(rows.integer(6));
            o->time.summerTime = static_cast<std::uint8_t>(rows.integer(7));
            o->setObserverName(rows.blobView(8));
            o->diskRadius = Real48Of(rows.blobView(9));
            o->seeing = static_cast<std::uint8_t>(rows.integer(10));
            o->imageQuality = static_cast<std::uint8_t>(rows.integer(11));
            ObservationDetails d;
            d.zorBlock = rows.blob(12);
            if (rows.blobView(13) == "counts") {
                d.kind = ObservationKind::CountOnly;
                d.counts.g = static_cast<std::int16_t>(rows.integer(14));
                d.counts.f = static_cast<std::int16_t>(rows.integer(15));
                d.counts.gn = Narrow<std::int16_t>(rows.optionalInteger(16));
                d.counts.gs = Narrow<std::int16_t>(rows.optionalInteger(17));
                d.counts.fn = Narrow<std::int16_t>(rows.optionalInteger(18));
                d.counts.fs = Narrow<std::int16_t>(rows.optionalInteger(19));
            }
            d.transparency = Narrow<std::uint8_t>(rows.optionalInteger(20));
            if (!rows.isNull(21)) {
                Instrument in;
                in.name = rows.text(21);
                in.apertureMm = rows.optionalReal(22);
                in.focalLengthMm = rows.optionalReal(23);
                if (!rows.isNull(24)) in.method = ParseObservingMethod(rows.text(24));
                d.instrument = in;
            }
            d.imageDiameterCm = rows.optionalReal(25);
            d.facularFields = Narrow<std::int16_t>(rows.optionalInteger(26));
            if (!rows.isNull(27)) d.comment = rows.text(27);
            if (!rows.isNull(39)) {
                if (folder.empty()) folder = FolderOf(path_);
                d.scan = ScanReference{ReadScanPath(rows.text(39), folder),
                                       rows.text(40),
                                       rows.real(41),
                                       rows.real(42),
                                       rows.real(43),
                                       rows.real(44),
                                       rows.real(45),
                                       rows.real(46),
                                       rows.integer(47) != 0};
            }
            o->details = std::move(d);
        }
        if (rows.isNull(28)) continue;
        const std::int64_t slot = rows.integer(28);
        // The rows come in slot order; a slot out of its place means a damaged archive.
        if (slot != o->spotCount + 1 || slot > MaxGroups) {
            error = "damaged archive: observation " + std::to_string(id) + " has group slot " + std::to_string(slot);
            Observation::destroy(o);
            series.modified = flag;
            return false;
        }
        auto g = std::make_unique<Spot>();
        g->number = static_cast<std::uint16_t>(rows.integer(29));
        g->positionAngle = Real48Of(rows.blobView(30));
        g->distance = Real48Of(rows.blobView(31));
        g->groupSpots = static_cast<std::int16_t>(rows.integer(32));
        g->centralSpots = static_cast<std::int16_t>(rows.integer(33));
        GroupDetails d;
        if (!rows.isNull(34)) d.zurich = ParseZurichClass(rows.text(34));
        if (!rows.isNull(35)) d.mcintosh = McIntoshClass::parse(rows.text(35));
        d.penumbrae = Narrow<std::int16_t>(rows.optionalInteger(36));
        d.areaMm2 = rows.optionalReal(37);
        d.region = Narrow<std::int32_t>(rows.optionalInteger(38));
        g->details = d;  // null while nothing is recorded
        o->spots[static_cast<std::size_t>(slot)] = std::move(g);
        o->spotCount = static_cast<std::uint8_t>(slot);
    }
    bool ok = rows.ok();
    if (!ok) error = db_.error();
    if (!stopped && ok) {
        finish();
    } else if (o) {
        Observation::destroy(o);
    }
    series.modified = flag;
    return ok;
}

namespace {

std::string RangeClause(const ArchiveRange& r) {
    std::string where;
    if (r.from) where += " o.ut_minute >= " + std::to_string(ArchiveInstant(*r.from));
    if (r.to) {
        if (!where.empty()) where += " AND";
        where += " o.ut_minute < " + std::to_string(ArchiveInstant(*r.to) + 1440);
    }
    return where.empty() ? std::string() : " WHERE" + where;
}

}  // namespace

bool Archive::forEach(const ArchiveRange& range, Series& series, const std::function<bool(const Observation&)>& each,
                      std::string& error) {
    sql::Statement rows = db_.prepare(SelectColumns(hasScans()) + RangeClause(range) + " ORDER BY o.id, g.slot");
    return readRows(
        rows, series,
        [&](Observation* o) {
            const bool more = each(*o);
            Observation::destroy(o);
            return more;
        },
        error);
}

Observation* Archive::read(const ArchiveRange& range, Series& series, std::string& error) {
    return readLinked(RangeClause(range), series, {}, error);
}

Observation* Archive::readBeforeLast(Series& series, const std::function<bool(std::int64_t)>& more,
                                     std::string& error) {
    return readLinked(" WHERE o.id < (SELECT max(id) FROM observation)", series, more, error);
}

bool Archive::beginReading(std::string& error) {
    // Deferred: the shared lock comes with the first reading and stays to the end.
    if (db_.exec("BEGIN")) return true;
    error = db_.error();
    return false;
}

void Archive::endReading() { db_.exec("COMMIT"); }

Observation* Archive::readLinked(const std::string& where, Series& series,
                                 const std::function<bool(std::int64_t)>& more, std::string& error) {
    sql::Statement rows = db_.prepare(SelectColumns(hasScans()) + where + " ORDER BY o.id, g.slot");
    Observation* head = nullptr;
    Observation* last = nullptr;
    std::int64_t count = 0;
    bool stopped = false;
    // The geometry on the pool's threads while the rows are read, as a .zor file's reading
    // does it: in batches of consecutive observations, the same results bit for bit.
    constexpr std::size_t BatchSize = 256;
    GeometryPool pool;
    std::vector<Observation*> batch;
    const bool ok = readRows(
        rows, series,
        [&](Observation* o) {
            o->prev = last;
            if (last) last->next = o;
            if (!head) head = o;
            last = o;
            batch.push_back(o);
            if (batch.size() == BatchSize) {
                pool.submit(std::move(batch));
                batch = {};
                // Reading no further ahead than the workers compute: a stop waits for a
                // few batches only, and how far the reading has come is how far all has.
                pool.waitUntilAtMost(std::max<std::size_t>(2, 2 * pool.threads()));
            }
            stopped = more && !more(++count);
            return !stopped;
        },
        error, false);
    if (!batch.empty()) pool.submit(std::move(batch));
    pool.wait();
    if (!ok || stopped) {
        Observation::destroySeries(head);
        return nullptr;
    }
    return head;
}

Observation* Archive::readLast(Series& series, std::string& error) {
    sql::Statement rows =
        db_.prepare(SelectColumns(hasScans()) + " WHERE o.id = (SELECT max(id) FROM observation) ORDER BY g.slot");
    Observation* last = nullptr;
    if (!readRows(
            rows, series,
            [&](Observation* o) {
                last = o;
                return true;
            },
            error))
        return nullptr;
    return last;
}

}  // namespace mg
