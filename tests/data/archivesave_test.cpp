// Saving a series into the archive it was read from: only the rows of what changed are
// written, and the archive is the series afterwards, whatever changed.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "data/archive.h"
#include "data/sqlite.h"
#include "tests/data/archive_test_support.h"
#include "tests/data/zorfile_test_support.h"

namespace mg {
namespace {

constexpr int Count = 40;

std::string Label(int i) { return "o" + std::to_string(i); }

// Observation i of a made-up series: a day each, two groups.
void Fill(Observation& o, int i) {
    o.setObserverName("Nov\xE1k");
    o.date = CalendarDate{std::uint16_t(1 + i % 28), std::uint16_t(2000 + i / 28), std::uint16_t(i % 12)};
    o.time = ClockTime{std::uint16_t(8 + i % 5), std::int16_t(i % 60), 0, 0};
    o.details.edit().comment = Label(i);
    for (std::uint16_t g = 1; g <= 2; ++g) {
        Spot s;
        s.number = std::uint16_t(g + i);
        s.distance = Real48(0.1L * g);
        s.positionAngle = Real48(0.01L * i);
        o.appendGroup(s);
    }
}

Observation* MakeSeries(Series& series, int n) {
    Observation* head = nullptr;
    Observation* last = nullptr;
    for (int i = 1; i <= n; ++i) {
        last = Observation::create(series, last);
        if (!head) head = last;
        Fill(*last, i);
    }
    return head;
}

Observation* Nth(Observation* head, int k) {  // from 1
    while (--k > 0) head = head->next;
    return head;
}

void Unlink(Observation*& head, Observation* o) {
    if (o->prev) o->prev->next = o->next;
    if (o->next) o->next->prev = o->prev;
    if (head == o) head = o->next;
    o->prev = o->next = nullptr;
}

void LinkAfter(Observation*& head, Observation* after, Observation* o) {
    o->prev = after;
    o->next = after ? after->next : head;
    if (o->next) o->next->prev = o;
    if (after)
        after->next = o;
    else
        head = o;
}

struct EditCase {
    const char* name;
    // Changes the series as the drawing window would (an observation taken out of it
    // loses its row); returns the observations it took out, for freeing.
    std::function<std::vector<Observation*>(Series&, Observation*&)> edit;
    std::int64_t mostChanges;  // rows inserted and deleted, at most
};

const EditCase EditCases[] = {
    {"nothing", [](Series&, Observation*&) { return std::vector<Observation*>{}; }, 0},
    {"a comment in the middle",
     [](Series&, Observation*& head) {
         Nth(head, 17)->details.edit().comment = "opraveno";
         return std::vector<Observation*>{};
     },
     6},
    {"a scan laid under one",
     [](Series&, Observation*& head) {
         Nth(head, 12)->details.edit().scan =
             ScanReference{"/srv/skeny/12.png", std::string(64, 'c'), 900, 901, 850, 851, 0.25, 0.5, false};
         return std::vector<Observation*>{};
     },
     7},
    {"a group more",
     [](Series&, Observation*& head) {
         Spot s;
         s.number = 99;
         s.distance = Real48(0.5L);
         Nth(head, 5)->appendGroup(s);
         return std::vector<Observation*>{};
     },
     7},
    {"one taken out",
     [](Series&, Observation*& head) {
         Observation* gone = Nth(head, 20);
         Unlink(head, gone);
         gone->archiveRow = 0;
         return std::vector<Observation*>{gone};
     },
     3},
    {"one more at the end",
     [](Series& series, Observation*& head) {
         Fill(*Observation::create(series, Nth(head, Count)), 77);
         return std::vector<Observation*>{};
     },
     3},
    {"one more in the middle, with no row free there",
     [](Series& series, Observation*& head) {
         Observation* o = Observation::create(series, nullptr);
         Fill(*o, 78);
         LinkAfter(head, Nth(head, 30), o);
         return std::vector<Observation*>{};
     },
     2 * 3 * 11},
    {"the first one moved to the end",
     [](Series&, Observation*& head) {
         Observation* o = head;
         Unlink(head, o);
         LinkAfter(head, Nth(head, Count - 1), o);
         return std::vector<Observation*>{};
     },
     6},
    {"the last one moved to the front",
     [](Series&, Observation*& head) {
         Observation* o = Nth(head, Count);
         Unlink(head, o);
         LinkAfter(head, nullptr, o);
         return std::vector<Observation*>{};
     },
     2 * 3 * Count},
    {"another observer everywhere",
     [](Series&, Observation*& head) {
         for (Observation* o = head; o; o = o->next) o->setObserverName("Dvo\xF8\xE1k");
         return std::vector<Observation*>{};
     },
     2 * 3 * Count + 2},
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class ArchiveSave : public ::testing::TestWithParam<EditCase> {};

// From the series as read (every row known), the edit, then one save: the archive read
// anew is the series, in its order, and each observation holds its row; the observations
// the edit left alone keep theirs, and no more rows are written than the edit needs.
TEST_P(ArchiveSave, WritesWhatChangedAndLeavesTheSeries) {
    const EditCase& c = GetParam();
    TempDir dir;
    const auto file = dir.path() / "a.mgdb";
    std::string error;
    auto a = Archive::open(file, Archive::Mode::CreateIfMissing, error);
    ASSERT_TRUE(a) << error;
    {
        Series made;
        Observation* head = MakeSeries(made, Count);
        ASSERT_TRUE(a->replaceAll(head, error)) << error;
        Observation::destroySeries(head);
    }
    Series series;
    ASSERT_TRUE(a->beginReading(error));
    Observation* head = a->read({}, series, error);
    ArchiveStamp stamp = a->stamp();
    a->endReading();
    ASSERT_TRUE(stamp.valid());
    std::map<const Observation*, std::int64_t> rowsBefore;
    for (const Observation* o = head; o; o = o->next) rowsBefore[o] = o->archiveRow;

    const std::vector<Observation*> taken = c.edit(series, head);
    const std::int64_t changesBefore = *a->db().scalar("SELECT total_changes()");
    ASSERT_TRUE(a->save(head, stamp, error)) << error;
    EXPECT_LE(*a->db().scalar("SELECT total_changes()") - changesBefore, c.mostChanges);

    auto fresh = Archive::open(file, Archive::Mode::Existing, error);
    ASSERT_TRUE(fresh) << error;
    EXPECT_TRUE(fresh->integrityOk());
    EXPECT_EQ(fresh->db().scalar("SELECT count(*) FROM observer"), 1) << "no observer left without observations";
    Series back;
    Observation* readBack = fresh->read({}, back, error);
    const Observation* r = readBack;
    for (const Observation* o = head; o; o = o->next, r = r->next) {
        SCOPED_TRACE(o->details->comment);
        ASSERT_NE(r, nullptr);
        ExpectSameRecord(*o, *r);
        EXPECT_EQ(o->archiveRow, r->archiveRow);
    }
    EXPECT_EQ(r, nullptr);
    int kept = 0;
    for (const Observation* o = head; o; o = o->next) kept += rowsBefore.count(o) && rowsBefore[o] == o->archiveRow;
    EXPECT_GE(kept, std::string(c.name) == "the last one moved to the front" ? 0 : Count / 2);

    // Saved, the series knows its rows again: the next save writes nothing.
    const std::int64_t changesAfter = *a->db().scalar("SELECT total_changes()");
    ASSERT_TRUE(a->save(head, stamp, error)) << error;
    EXPECT_EQ(*a->db().scalar("SELECT total_changes()"), changesAfter);
    Observation::destroySeries(readBack);
    Observation::destroySeries(head);
    for (Observation* o : taken) Observation::destroy(o);
}

INSTANTIATE_TEST_SUITE_P(Edits, ArchiveSave, ::testing::ValuesIn(EditCases),
                         [](const ::testing::TestParamInfo<EditCase>& param) {
                             std::string name;
                             for (const char ch : std::string(param.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

// A kept row keeps its scan; a scan fitted anew is its observation's change, written with it.
TEST(ArchiveSaveScans, AKeptRowKeepsItsScanAndARefitIsWritten) {
    TempDir dir;
    const auto file = dir.path() / "a.mgdb";
    std::string error;
    auto a = Archive::open(file, Archive::Mode::CreateIfMissing, error);
    ASSERT_TRUE(a) << error;
    const ScanReference scan{(dir.path() / "skeny" / "5.png").string(), std::string(64, 'd'), 1, 2, 3, 4, 0, 0, true};
    {
        Series made;
        Observation* head = MakeSeries(made, Count);
        Nth(head, 5)->details.edit().scan = scan;
        ASSERT_TRUE(a->replaceAll(head, error)) << error;
        Observation::destroySeries(head);
    }
    Series series;
    ASSERT_TRUE(a->beginReading(error));
    Observation* head = a->read({}, series, error);
    ArchiveStamp stamp = a->stamp();
    a->endReading();
    SeriesGuard guard(head);
    const auto scanOf = [&](int k) {
        Series back;
        auto fresh = Archive::open(file, Archive::Mode::Existing, error);
        Observation* read = fresh ? fresh->read({}, back, error) : nullptr;
        SeriesGuard readGuard(read);
        return read ? Nth(read, k)->details->scan : std::nullopt;
    };

    Nth(head, 17)->details.edit().comment = "opraveno";
    std::int64_t before = *a->db().scalar("SELECT total_changes()");
    ASSERT_TRUE(a->save(head, stamp, error)) << error;
    EXPECT_LE(*a->db().scalar("SELECT total_changes()") - before, 6);
    EXPECT_TRUE(scanOf(5) == scan);

    Nth(head, 5)->details.edit().scan->north = 0.125;
    before = *a->db().scalar("SELECT total_changes()");
    ASSERT_TRUE(a->save(head, stamp, error)) << error;
    EXPECT_GE(*a->db().scalar("SELECT total_changes()") - before, 1);
    const auto refitted = scanOf(5);
    ASSERT_TRUE(refitted);
    EXPECT_EQ(refitted->north, 0.125);
    EXPECT_EQ(refitted->path, scan.path);
    EXPECT_EQ(a->db().scalar("SELECT count(*) FROM scan"), 1);
}

// Saved by another program meanwhile, the archive's rows are not the ones the series knows:
// all of them are written, and the archive is the series, as a save of it anywhere else.
TEST(ArchiveSaveElsewhere, ASaveOfAnotherProgramMeanwhileWritesAll) {
    TempDir dir;
    const auto file = dir.path() / "a.mgdb";
    std::string error;
    auto a = Archive::open(file, Archive::Mode::CreateIfMissing, error);
    ASSERT_TRUE(a) << error;
    Series series;
    Observation* head = MakeSeries(series, 10);
    ArchiveStamp stamp;
    ASSERT_TRUE(a->save(head, stamp, error)) << error;
    ASSERT_TRUE(stamp.valid());
    {
        auto other = Archive::open(file, Archive::Mode::Existing, error);
        ASSERT_TRUE(other->db().exec("UPDATE observation SET comment = 'cizí' WHERE id = 3"));
    }
    ASSERT_TRUE(a->save(head, stamp, error)) << error;
    Series back;
    Observation* readBack = a->read({}, back, error);
    std::set<std::string> comments;
    for (const Observation* o = readBack; o; o = o->next) comments.insert(o->details->comment);
    EXPECT_EQ(comments.count("cizí"), 0u);
    EXPECT_EQ(comments.size(), 10u);
    Observation::destroySeries(readBack);
    Observation::destroySeries(head);
}

}  // namespace
}  // namespace mg
