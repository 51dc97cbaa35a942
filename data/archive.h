#pragma once
// The archive ("*.mgdb"): any number of observations of any number of observers in one
// SQLite file, with everything the record holds (observationdetails.h) and, for an
// observation that came from a .zor file, the block it came from. docs/archive.md gives
// the schema. Every save is one transaction: a save cut off at any moment leaves the old
// state or the new one.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/observation.h"
#include "data/sqlite.h"

namespace mg {

inline constexpr int ArchiveSchemaVersion = 3;
inline constexpr std::string_view ArchiveExtension = ".mgdb";

// The statements that bring an archive from schema version `to - 1` to `to` (1 creates
// it); nullptr outside 1 .. ArchiveSchemaVersion. A new archive runs them all in turn.
const char* ArchiveSchemaStep(int to);

// Whether the file is a regular file that begins as an SQLite database does (the archive's
// kind told by content).
bool LooksLikeArchive(const std::filesystem::path& file);

// The key the archive orders and finds observations by: minutes since 1 January 2000,
// 0 h UT, of the stored date and time (an hour above 23 or a minute beyond 59 carried, a
// month above 11 carried into the years). Defined for every stored value.
std::int64_t ArchiveInstant(const CalendarDate& date, const ClockTime& time);
std::int64_t ArchiveInstant(const CalendarDate& date);  // 0 h of the day

// Which observations a reading takes: UT days from .. to, both inclusive; all when unset.
struct ArchiveRange {
    std::optional<CalendarDate> from;
    std::optional<CalendarDate> to;
};

// What the rows of an observation hold (its own row and its groups' rows, the observer by
// name), as a 64-bit digest, never 0: an observation whose digest is the one of its row
// when it was read or saved has not changed since.
std::uint64_t ArchiveRowDigest(const Observation& o);

// The state of an archive's file when a series was last read from or saved to it: the
// file (device and inode), the database header's change counter, which every write
// transaction of any program raises, and the observations' count and last row. Not valid
// (all 0) when it cannot be told, e.g. for a write-ahead-logged file.
struct ArchiveStamp {
    std::uint64_t device = 0, inode = 0;
    std::uint32_t changeCounter = 0;
    std::int64_t count = 0, lastRow = 0;
    bool valid() const { return inode != 0; }
    friend bool operator==(const ArchiveStamp&, const ArchiveStamp&) = default;
};

class Archive {
public:
    enum class Mode { Existing, CreateIfMissing };

    // Opens the archive (migrating an older schema in one transaction; refusing a newer
    // one or a file that is no archive). Nothing and `error` set when it cannot.
    static std::optional<Archive> open(const std::filesystem::path& file, Mode mode, std::string& error);

    // Appends `first` and every observation after it along next, in that order, within the
    // caller's transaction (sql::Transaction on db()). False and error set at a failure:
    // the caller's transaction then rolls back.
    bool append(const Observation& first, std::string& error);
    // The archive becomes exactly the series from `first` on (nullptr: empty), in one
    // transaction of its own.
    bool replaceAll(const Observation* first, std::string& error);
    // As replaceAll, and every observation then holds its row (archiveRow, archiveDigest).
    // When the archive is still as `since` says, the series' last reading or saving left
    // it, only what changed is written: the rows of observations that are new, changed,
    // gone or out of their place in the order; the others stay as they are. `since`
    // becomes the stamp of the archive as saved. Nothing changes at a failure.
    bool save(Observation* first, ArchiveStamp& since, std::string& error);
    // The file's state now, to be taken inside a transaction (a reading or a save).
    ArchiveStamp stamp();

    std::int64_t count();
    // Observations in the range, in archive order (the order they were saved in), one by
    // one with their geometry computed, destroyed after `each` returns; what it holds does
    // not grow with the archive. `each` returns false to stop. False on a reading error.
    bool forEach(const ArchiveRange& range, Series& series, const std::function<bool(const Observation&)>& each,
                 std::string& error);
    // The observations in the range as a linked series (head returned; nullptr when none).
    Observation* read(const ArchiveRange& range, Series& series, std::string& error);
    // The last observation in archive order, alone (nullptr when the archive is empty).
    Observation* readLast(Series& series, std::string& error);

    // One state of the archive over several readings (a read transaction): from
    // beginReading to endReading no save of another connection comes between them, so that
    // readLast and then readBeforeLast give one series. False and error set when it cannot.
    bool beginReading(std::string& error);
    void endReading();
    // The observations before the last one in archive order, linked as read links them
    // (nullptr when there are none). `more` hears how many have been read after each one
    // and returns false to stop: then nothing is returned and error stays empty.
    Observation* readBeforeLast(Series& series, const std::function<bool(std::int64_t)>& more, std::string& error);

    // PRAGMA integrity_check and foreign_key_check both clean.
    bool integrityOk();
    int schemaVersion();
    sql::Db& db() { return db_; }
    const std::filesystem::path& path() const { return path_; }

private:
    Archive(sql::Db db, std::filesystem::path path) : db_(std::move(db)), path_(std::move(path)) {}
    // Whether any observation has a scan (the reading joins the table only then).
    bool hasScans();
    // Each row's observation to `each`, its geometry computed first when `geometry`.
    bool readRows(sql::Statement& rows, Series& series, const std::function<bool(Observation*)>& each,
                  std::string& error, bool geometry = true);
    struct Inserts;
    bool prepareInserts(Inserts& in, std::string& error);
    // Inserts the observation's rows as row `id` (0: the next free one); its row, 0 at a failure.
    std::int64_t insert(Inserts& in, const Observation& o, std::int64_t id, std::string& error);
    // The observations that `where` selects, linked, their geometry on the pool's threads.
    Observation* readLinked(const std::string& where, Series& series, const std::function<bool(std::int64_t)>& more,
                            std::string& error);
    sql::Db db_;
    std::filesystem::path path_;
};

}  // namespace mg
