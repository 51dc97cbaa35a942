// The archive: observations in an SQLite file.
#include "data/archive.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>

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

bool Archive::append(const Observation& first, std::string& error) {
    sql::Statement findObserver = db_.prepare("SELECT id FROM observer WHERE name_cp1250 = ?");
    sql::Statement addObserver = db_.prepare("INSERT INTO observer (name_cp1250, name) VALUES (?, ?)");
    sql::Statement addObservation = db_.prepare(
        "INSERT INTO observation (ut_minute, year, month, day, hour, minute, zone_offset, summer_time, observer_id,"
        " disk_radius, seeing, image_quality, zor_block, kind, count_g, count_f, count_gn, count_gs, count_fn,"
        " count_fs, transparency, instrument_name, aperture_mm, focal_length_mm, method, image_diameter_cm,"
        " facular_fields, comment) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    sql::Statement addGroup = db_.prepare(
        "INSERT INTO spot_group (observation_id, slot, number, position_angle, distance, group_spots,"
        " central_spots, zurich_class, mcintosh_class, penumbrae, area_mm2, region) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
    sql::Statement addScan = db_.prepare(
        "INSERT INTO scan (observation_id, path, sha256, limb_x, limb_y, limb_a, limb_b, limb_angle, north, mirrored)"
        " VALUES (?,?,?,?,?,?,?,?,?,?)");
    if (!findObserver.valid() || !addObserver.valid() || !addObservation.valid() || !addGroup.valid() ||
        !addScan.valid()) {
        error = db_.error();
        return false;
    }
    const std::filesystem::path folder = FolderOf(path_);
    std::string lastName;
    std::int64_t lastObserver = -1;
    for (const Observation* o = &first; o; o = o->next) {
        const std::string name(o->observerName());
        if (lastObserver < 0 || name != lastName) {
            findObserver.bindBlob(1, name);
            if (findObserver.step()) {
                lastObserver = findObserver.integer(0);
                findObserver.reset();
            } else {
                findObserver.reset();
                addObserver.bindBlob(1, name);
                addObserver.bindText(2, Cp1250ToUtf8(name));
                if (!addObserver.run()) {
                    error = db_.error();
                    return false;
                }
                lastObserver = db_.lastInsertId();
            }
            lastName = name;
        }
        const ObservationDetails& d = o->details;
        sql::Statement& s = addObservation;
        s.bind(1, ArchiveInstant(o->date, o->time));
        s.bind(2, std::int64_t(o->date.year));
        s.bind(3, std::int64_t(o->date.month) + 1);
        s.bind(4, std::int64_t(o->date.day));
        s.bind(5, std::int64_t(o->time.hour));
        s.bind(6, std::int64_t(o->time.minute));
        s.bind(7, std::int64_t(o->time.zoneOffset));
        s.bind(8, std::int64_t(o->time.summerTime));
        s.bind(9, lastObserver);
        s.bindBlob(10, Bytes(o->diskRadius));
        s.bind(11, std::int64_t(o->seeing));
        s.bind(12, std::int64_t(o->imageQuality));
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
        if (!s.run()) {
            error = db_.error();
            return false;
        }
        const std::int64_t id = db_.lastInsertId();
        if (d.scan) {
            const ScanReference& r = *d.scan;
            addScan.bind(1, id);
            addScan.bindText(2, StoredScanPath(r.path, folder));
            addScan.bindText(3, r.sha256);
            addScan.bind(4, r.limbX);
            addScan.bind(5, r.limbY);
            addScan.bind(6, r.limbA);
            addScan.bind(7, r.limbB);
            addScan.bind(8, r.limbAngle);
            addScan.bind(9, r.north);
            addScan.bind(10, std::int64_t(r.mirrored));
            if (!addScan.run()) {
                error = db_.error();
                return false;
            }
        }
        for (int i = 1; i <= o->spotCount; ++i) {
            const Spot& g = o->spot(i);
            addGroup.bind(1, id);
            addGroup.bind(2, std::int64_t(i));
            addGroup.bind(3, std::int64_t(g.number));
            addGroup.bindBlob(4, Bytes(g.positionAngle));
            addGroup.bindBlob(5, Bytes(g.distance));
            addGroup.bind(6, std::int64_t(g.groupSpots));
            addGroup.bind(7, std::int64_t(g.centralSpots));
            if (g.details->zurich) addGroup.bindText(8, std::string(1, ZurichLetter(*g.details->zurich)));
            if (g.details->mcintosh) addGroup.bindText(9, g.details->mcintosh->text());
            addGroup.bindOptional(10, g.details->penumbrae);
            addGroup.bindOptional(11, g.details->areaMm2);
            addGroup.bindOptional(12, g.details->region);
            if (!addGroup.run()) {
                error = db_.error();
                return false;
            }
        }
    }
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
