#include "data/archive.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "data/archiveimport.h"
#include "data/sqlite.h"
#include "data/zorfile.h"
#include "tests/data/archive_test_support.h"
#include "tests/data/zorfile_test_support.h"

extern char** environ;

namespace mg {
namespace {

Archive OpenNew(const std::filesystem::path& file) {
    std::string error;
    auto a = Archive::open(file, Archive::Mode::CreateIfMissing, error);
    EXPECT_TRUE(a.has_value()) << error;
    return std::move(*a);
}

Spot Group(std::uint16_t number, long double distance) {
    Spot s;
    s.number = number;
    s.positionAngle = Real48(0.25L * number);
    s.distance = Real48(distance);
    s.groupSpots = static_cast<std::int16_t>(number % 7 + 1);
    s.centralSpots = static_cast<std::int16_t>(number % 2);
    return s;
}

struct RecordCase {
    const char* name;
    void (*fill)(Observation&);
};

const RecordCase RecordCases[] = {
    {"every field recorded",
     [](Observation& o) {
         o.setObserverName("Nov\xE1k Jan");  // code page 1250
         o.seeing = 2;
         o.imageQuality = 3;
         o.diskRadius = Real48(7.5L);
         o.details.edit().transparency = 4;
         o.details.edit().instrument = Instrument{"Meniscas 180/1800", 180.0, 1800.0, ObservingMethod::Projection};
         o.details.edit().imageDiameterCm = 15.0;
         o.details.edit().facularFields = 6;
         o.details.edit().comment = "oblačno, \"mraky\"; sníh";
         Spot s = Group(3, 0.4L);
         s.details = {ZurichClass::G, McIntoshClass::parse("Ekc"), 5, 120.5, 13664};
         o.appendGroup(s);
         o.appendGroup(Group(4, 0.9L));
     }},
    {"recorded as 0, not left out",
     [](Observation& o) {
         o.details.edit().facularFields = 0;
         o.details.edit().imageDiameterCm = 0.0;
         o.details.edit().instrument = Instrument{};  // an instrument of no known kind
         Spot s = Group(1, 0.0L);
         s.details.edit().penumbrae = 0;
         s.details.edit().areaMm2 = 0.0;
         s.details.edit().region = 0;
         o.appendGroup(s);
     }},
    {"nothing recorded", [](Observation&) {}},
    {"more than twenty groups",
     [](Observation& o) {
         for (std::uint16_t i = 1; i <= 27; ++i) {
             Spot s = Group(i, 0.03L * i);
             if (i == 25) s.details.edit().mcintosh = McIntoshClass::parse("Hsx");
             o.appendGroup(s);
         }
     }},
    {"a scan under the drawing, outside the archive's folder",
     [](Observation& o) {
         o.details.edit().scan = ScanReference{"/srv/skeny/2024-04-15 dopoledne.png",
                                               "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef",
                                               1240.375,
                                               1601.5,
                                               1180.25,
                                               1179.0625,
                                               -0.3125,
                                               3.0,
                                               true};
         o.appendGroup(Group(2, 0.5L));
     }},
    {"counts only, hemispheres known",
     [](Observation& o) {
         o.details.edit().kind = ObservationKind::CountOnly;
         o.details.edit().counts = DayCounts{5, 31, 2, 3, 11, 20};
         o.seeing = 255;
     }},
    {"counts only, hemispheres not known, 0 groups",
     [](Observation& o) {
         o.details.edit().kind = ObservationKind::CountOnly;
         o.details.edit().counts = DayCounts{0, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
     }},
};

TEST(Archive, RecordsComeBackAsSaved) {
    TempDir dir;
    FixedClock clock;
    Series series(clock);
    Observation* head = nullptr;
    Observation* last = nullptr;
    for (const auto& c : RecordCases) {
        last = Observation::create(series, last);
        if (!head) head = last;
        c.fill(*last);
    }
    SeriesGuard guard(head);

    Archive a = OpenNew(dir.path() / "a.mgdb");
    std::string error;
    ASSERT_TRUE(a.replaceAll(head, error)) << error;
    EXPECT_TRUE(a.integrityOk());

    // Read in a fresh connection, as another run of the program would.
    auto b = Archive::open(dir.path() / "a.mgdb", Archive::Mode::Existing, error);
    ASSERT_TRUE(b) << error;
    Series back(clock);
    Observation* read = b->read({}, back, error);
    SeriesGuard readGuard(read);
    const Observation* x = head;
    const Observation* y = read;
    for (const auto& c : RecordCases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(y, nullptr);
        ExpectSameRecord(*x, *y);
        x = x->next;
        y = y->next;
    }
    EXPECT_EQ(y, nullptr);
    EXPECT_FALSE(back.modified);

    Observation* lastRead = b->readLast(back, error);
    ASSERT_NE(lastRead, nullptr);
    ExpectSameRecord(*last, *lastRead);
    Observation::destroy(lastRead);
}

// A scan under the archive's folder is kept relative to it, so that the folder moved with its
// scans finds them again; one elsewhere keeps its absolute path. Its row goes with its
// observation and cannot name one that is not there.
TEST(Archive, AScanUnderTheArchivesFolderMovesWithIt) {
    TempDir dir;
    const auto home = dir.path() / "pozorovani";
    std::filesystem::create_directories(home);
    FixedClock clock;
    Series series(clock);
    Observation* first = Observation::create(series, nullptr);
    Observation* second = Observation::create(series, first);
    SeriesGuard guard(first);
    const std::string sha(64, 'e');
    first->details.edit().scan =
        ScanReference{(home / "skeny" / ".." / "skeny" / "0415.png").string(), sha, 1, 2, 3, 4, 0, 0, false};
    second->details.edit().scan = ScanReference{(dir.path() / "jinde.png").string(), sha, 1, 2, 3, 4, 0, 0, false};
    std::string error;
    {
        Archive a = OpenNew(home / "a.mgdb");
        ASSERT_TRUE(a.replaceAll(first, error)) << error;
        sql::Statement paths = a.db().prepare("SELECT path FROM scan ORDER BY observation_id");
        ASSERT_TRUE(paths.step());
        EXPECT_EQ(paths.text(0), "skeny/0415.png");
        ASSERT_TRUE(paths.step());
        EXPECT_EQ(paths.text(0), (dir.path() / "jinde.png").generic_string());
        EXPECT_FALSE(a.db().exec("INSERT INTO scan VALUES (99, 'x.png', '" + sha + "', 1, 2, 3, 4, 0, 0, 0)"));
        EXPECT_FALSE(a.db().exec("UPDATE scan SET sha256 = 'abc'"));
        EXPECT_TRUE(a.integrityOk());
    }
    const auto moved = dir.path() / "presunuto";
    std::filesystem::rename(home, moved);
    auto b = Archive::open(moved / "a.mgdb", Archive::Mode::Existing, error);
    ASSERT_TRUE(b) << error;
    Series back(clock);
    Observation* read = b->read({}, back, error);
    SeriesGuard readGuard(read);
    ASSERT_TRUE(read && read->next);
    ASSERT_TRUE(read->details->scan);
    EXPECT_EQ(read->details->scan->path, (moved / "skeny" / "0415.png").string());
    ASSERT_TRUE(read->next->details->scan);
    EXPECT_EQ(read->next->details->scan->path, second->details->scan->path);

    second->details.edit().scan.reset();
    ASSERT_TRUE(b->replaceAll(second, error)) << error;
    EXPECT_EQ(b->db().scalar("SELECT count(*) FROM scan").value_or(-1), 0);
    Observation::destroy(second);
    ASSERT_TRUE(
        b->db().exec("INSERT INTO scan SELECT id, 'a.png', '" + sha + "', 1, 2, 3, 4, 0, 0, 0 FROM observation"));
    ASSERT_TRUE(b->db().exec("DELETE FROM observation"));
    EXPECT_EQ(b->db().scalar("SELECT count(*) FROM scan").value_or(-1), 0) << "gone with its observation";
}

TEST(Archive, ARangeTakesWholeUtDaysThroughItsIndex) {
    TempDir dir;
    FixedClock clock;
    Series series(clock);
    const struct {
        CalendarDate date;
        ClockTime time;
        bool inMay;
    } rows[] = {
        {{30, 2024, 3}, {23, 59, 0, 0}, false}, {{1, 2024, 4}, {0, 0, 0, 0}, true},
        {{30, 2024, 3}, {24, 10, 0, 0}, true},  // hour 24 of 30 April is 1 May
        {{31, 2024, 4}, {23, 59, 0, 0}, true},  {{1, 2024, 5}, {0, 0, 0, 0}, false},
        {{15, 2024, 4}, {9, 0, 0, 0}, true},    {{15, 2024, 4}, {9, 0, 0, 0}, true},  // both kept
    };
    Observation* head = nullptr;
    Observation* last = nullptr;
    int expected = 0;
    for (const auto& r : rows) {
        last = Observation::create(series, last);
        if (!head) head = last;
        last->date = r.date;
        last->time = r.time;
        last->seeing = static_cast<std::uint8_t>(++expected);
    }
    SeriesGuard guard(head);
    Archive a = OpenNew(dir.path() / "a.mgdb");
    std::string error;
    ASSERT_TRUE(a.replaceAll(head, error)) << error;

    std::vector<int> seen;
    ArchiveRange may{CalendarDate{1, 2024, 4}, CalendarDate{31, 2024, 4}};
    ASSERT_TRUE(a.forEach(
        may, series, [&](const Observation& o) { return seen.push_back(o.seeing), true; }, error));
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 6, 7}));  // archive order

    sql::Statement plan =
        a.db().prepare("EXPLAIN QUERY PLAN SELECT id FROM observation o WHERE o.ut_minute >= 1 AND o.ut_minute < 2");
    std::string detail;
    while (plan.step()) detail += plan.text(3) + "\n";
    EXPECT_NE(detail.find("observation_by_instant"), std::string::npos) << detail;
}

TEST(Archive, ZorFilesComeOutByteForByte) {
    TempDir dir;
    const std::filesystem::path corpus(MACULOGRAF_FUZZ_CORPUS);
    std::string all;
    for (const char* name : {"example.zor", "spots.zor", "mixed.zor", "older.zor", "month12.zor", "odd-time.zor"})
        all += ReadFileBytes(corpus / name);
    WriteFileBytes(dir.path() / "all.zor", all);
    for (const char* name : {"example.zor", "mixed.zor", "older.zor", "all.zor"}) {
        SCOPED_TRACE(name);
        const auto source = std::string(name) == "all.zor" ? dir.path() / name : corpus / name;
        const auto file = dir.path() / (std::string(name) + ".mgdb");
        {
            Archive a = OpenNew(file);
            const ImportResult r = ImportIntoArchive(a, {source});
            ASSERT_TRUE(r.ok) << (r.problems.empty() ? "" : r.problems[0]);
        }
        std::string error;
        auto a = Archive::open(file, Archive::Mode::Existing, error);
        ASSERT_TRUE(a) << error;
        const ExportResult e = ExportToZor(*a, {}, dir.path() / "out.zor");
        ASSERT_TRUE(e.ok) << e.error;
        EXPECT_FALSE(e.loss.any());
        EXPECT_EQ(ReadFileBytes(dir.path() / "out.zor"), ReadFileBytes(source));
    }
}

TEST(Archive, MigratesEachEarlierVersion) {
    TempDir dir;
    for (int from = 0; from < ArchiveSchemaVersion; ++from) {
        SCOPED_TRACE("from version " + std::to_string(from));
        const auto file = dir.path() / ("v" + std::to_string(from) + ".mgdb");
        {
            sql::Db db;
            ASSERT_TRUE(db.open(file, true));
            for (int step = 1; step <= from; ++step) ASSERT_TRUE(db.exec(ArchiveSchemaStep(step))) << db.error();
            ASSERT_TRUE(db.exec("PRAGMA user_version = " + std::to_string(from)));
            if (from >= 1) {
                // One observation of 15 March 2001 10:30 UT with one group, as version 1 keeps it.
                ASSERT_TRUE(db.exec(
                    "INSERT INTO observer VALUES (1, x'756E6B6E6F77', 'unknow');"
                    "INSERT INTO observation (id, ut_minute, year, month, day, hour, minute, zone_offset, summer_time,"
                    " observer_id, disk_radius, seeing, image_quality, zor_block)"
                    " VALUES (1, 0, 2001, 3, 15, 10, 30, 0, 0, 1, x'840000000048', 1, 1, NULL);"
                    "INSERT INTO spot_group (observation_id, slot, number, position_angle, distance, group_spots,"
                    " central_spots) VALUES (1, 1, 7, x'810000000000', x'800000000000', 3, 1);"))
                    << db.error();
            }
            if (from >= 2) {
                // What version 2 added, recorded: it stays through the steps after it.
                ASSERT_TRUE(
                    db.exec("UPDATE observation SET transparency = 2, comment = 'mlha';"
                            "UPDATE spot_group SET zurich_class = 'D', area_mm2 = 12.5;"))
                    << db.error();
            }
        }
        std::string error;
        auto a = Archive::open(file, Archive::Mode::Existing, error);
        ASSERT_TRUE(a) << error;
        EXPECT_EQ(a->schemaVersion(), ArchiveSchemaVersion);
        EXPECT_TRUE(a->integrityOk());
        Series series;
        Observation* o = a->read({}, series, error);
        SeriesGuard guard(o);
        if (from == 0) {
            EXPECT_EQ(o, nullptr);
            continue;
        }
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->date, (CalendarDate{15, 2001, 2}));
        EXPECT_EQ(o->diskRadius.value(), 12.5L);
        ASSERT_EQ(o->spotCount, 1);
        EXPECT_EQ(o->spot(1).number, 7);
        ObservationDetails details;
        GroupDetails group;
        if (from >= 2) {
            details.transparency = 2;
            details.comment = "mlha";
            group.zurich = ZurichClass::D;
            group.areaMm2 = 12.5;
        }
        EXPECT_TRUE(o->details == details);
        EXPECT_FALSE(o->details->scan);
        EXPECT_TRUE(o->spot(1).details == group);
        // The migrated archive takes a scan as a new one does.
        o->details.edit().scan = ScanReference{"/srv/s.png", std::string(64, '0'), 1, 2, 3, 4, 0, 0, true};
        ASSERT_TRUE(a->replaceAll(o, error)) << error;
        Observation* again = a->readLast(series, error);
        ASSERT_NE(again, nullptr) << error;
        EXPECT_TRUE(again->details == o->details);
        Observation::destroy(again);
    }
}

TEST(Archive, RefusesWhatIsNoArchiveOfItsVersion) {
    TempDir dir;
    std::string error;
    WriteFileBytes(dir.path() / "text.mgdb", "date,g,f\n");
    EXPECT_FALSE(Archive::open(dir.path() / "text.mgdb", Archive::Mode::CreateIfMissing, error));
    EXPECT_FALSE(Archive::open(dir.path() / "none.mgdb", Archive::Mode::Existing, error));
    {
        sql::Db db;
        ASSERT_TRUE(db.open(dir.path() / "other.db", true));
        ASSERT_TRUE(db.exec("CREATE TABLE t (x)"));
        ASSERT_TRUE(db.open(dir.path() / "newer.mgdb", true));
        ASSERT_TRUE(db.exec("PRAGMA user_version = 99"));
    }
    EXPECT_FALSE(Archive::open(dir.path() / "other.db", Archive::Mode::Existing, error));
    EXPECT_FALSE(Archive::open(dir.path() / "newer.mgdb", Archive::Mode::Existing, error));
    EXPECT_NE(error.find("newer"), std::string::npos) << error;
}

// A helper process (archive_saver with `mode`) saves two different states in turn,
// forever; it is killed at a random moment, again and again. Each time the archive must be
// whole and hold one of the two, which `check` tells.
void KillTheSaverRepeatedly(const char* mode, const std::function<void(Archive&)>& check) {
    TempDir dir;
    const std::string file = (dir.path() / "k.mgdb").string();
    std::mt19937 random(20240501);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, saved[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, saved[0]);
        pid_t pid = 0;
        const char* argv[] = {MACULOGRAF_ARCHIVE_SAVER, file.c_str(), mode, nullptr};
        const int spawned =
            posix_spawn(&pid, MACULOGRAF_ARCHIVE_SAVER, &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(saved[1]);
        ASSERT_EQ(spawned, 0);
        // The kill falls into the saves that follow the first whole one: a saver slowed down
        // by the sanitizers and a loaded machine is waited for, not killed before it began.
        pollfd first{saved[0], POLLIN, 0};
        const bool began = poll(&first, 1, 120'000) == 1;
        char label = 0;
        const bool read_one = began && read(saved[0], &label, 1) == 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 300)(random)));
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        close(saved[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(read_one) << "the saver ended no save within two minutes";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself: " << status;

        std::string error;
        auto a = Archive::open(file, Archive::Mode::Existing, error);
        ASSERT_TRUE(a) << error;
        EXPECT_TRUE(a->integrityOk());
        check(*a);
    }
}

// The observations' comments and how many have each.
std::map<std::string, int> Comments(Archive& a) {
    std::map<std::string, int> comments;
    Series series;
    std::string error;
    EXPECT_TRUE(a.forEach(
        {}, series, [&](const Observation& o) { return ++comments[o.details->comment], true; }, error));
    return comments;
}

TEST(Archive, AKilledSaveLeavesTheOldOrTheNewSeries) {
    KillTheSaverRepeatedly(nullptr, [](Archive& a) {
        const std::map<std::string, int> comments = Comments(a), a300{{"A", 300}}, b500{{"B", 500}};
        EXPECT_TRUE(comments == a300 || comments == b500) << a.count() << " observations";
    });
}

// Saved in place, only what changed written (rows changed, taken out and added): the same.
TEST(Archive, AKilledSaveInPlaceLeavesTheOldOrTheNewSeries) {
    KillTheSaverRepeatedly("--in-place", [](Archive& a) {
        const std::map<std::string, int> comments = Comments(a), before{{"C", 100}, {"A", 200}},
                                         after{{"C", 100}, {"B", 300}};
        EXPECT_TRUE(comments == before || comments == after) << a.count() << " observations";
    });
}

}  // namespace
}  // namespace mg
