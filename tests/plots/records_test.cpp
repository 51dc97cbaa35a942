// Reading the files of a plot with a progress report.
#include "plots/records.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "data/observation_geometry.h"
#include "plots/plotdata.h"
#include "tests/support/cyclerecord.h"

namespace mg::plots {
namespace {

namespace fs = std::filesystem;

class ReadRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("mg_plot_records_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        test::CycleRecordOptions options;
        options.years = 1;
        ASSERT_TRUE(test::WriteCycleRecord((dir / "a.zor").string(), options));
        options.seed = 7;
        ASSERT_TRUE(test::WriteCycleRecord((dir / "b.zor").string(), options));
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(ReadRecordsTest, ReadsAsReadSeriesWithRisingProgress) {
    const std::vector<std::string> paths = {(dir / "a.zor").string(), (dir / "none.zor").string(),
                                            (dir / "b.zor").string()};
    std::uint64_t last = 0, calls = 0, total = 0;
    bool rising = true;
    const RecordSet set = ReadRecords(paths, [&](std::uint64_t done, std::uint64_t all) {
        rising = rising && done >= last;
        last = done;
        total = all;
        ++calls;
        return true;
    });
    ASSERT_EQ(set.files.size(), 3u);
    EXPECT_FALSE(set.cancelled);
    EXPECT_TRUE(rising);
    EXPECT_EQ(total, fs::file_size(paths[0]) + fs::file_size(paths[2]));
    EXPECT_EQ(last, total);
    EXPECT_EQ(set.files[1].status, ReadStatus::CannotOpen);
    EXPECT_EQ(calls, set.files[0].intact + set.files[2].intact + 1);
    // The same observations, dates and latitudes as readSeries gives.
    for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
        Series s;
        const SeriesRead r = readSeries(paths[i], s);
        EXPECT_EQ(set.files[i].status, ReadStatus::Whole);
        EXPECT_EQ(set.files[i].intact, r.intact);
        const Observation* a = set.files[i].first;
        for (const Observation* b = r.first; b; b = b->next, a = a->next) {
            ASSERT_NE(a, nullptr);
            ASSERT_EQ(a->date, b->date);
            ASSERT_EQ(a->spotCount, b->spotCount);
            for (int k = 1; k <= a->spotCount; ++k) ASSERT_EQ(a->spot(k).latitude, b->spot(k).latitude);
        }
        Observation::destroySeries(r.first);
    }
    EXPECT_EQ(set.observations().size(), set.files[0].intact + set.files[2].intact);
}

TEST_F(ReadRecordsTest, StopsWhenTheProgressSaysSo) {
    int calls = 0;
    const RecordSet set = ReadRecords({(dir / "a.zor").string(), (dir / "b.zor").string()},
                                      [&](std::uint64_t, std::uint64_t) { return ++calls < 10; });
    EXPECT_TRUE(set.cancelled);
    ASSERT_EQ(set.files.size(), 1u);
    EXPECT_EQ(set.files[0].intact, 10u);
}

TEST(AddCopy, OutlivesTheSeriesItCopies) {
    test::CycleRecordOptions options;
    options.years = 1;
    Series original;
    Observation* head = test::MakeCycleRecord(original, options);
    std::vector<const Observation*> all;
    AppendSeries(all, head);
    const PlotData before = ComputePlotData(all);
    RecordSet set;
    AddCopy(set, head, "okno 1");
    AddCopy(set, nullptr, "prázdné okno");
    Observation::destroySeries(head);
    const PlotData after = ComputePlotData(set.observations());
    ASSERT_EQ(set.files.size(), 2u);
    EXPECT_EQ(set.files[0].path, "okno 1");
    EXPECT_EQ(set.files[1].status, ReadStatus::Empty);
    EXPECT_EQ(after.observations, before.observations);
    ASSERT_EQ(after.marks.size(), before.marks.size());
    for (std::size_t i = 0; i < after.marks.size(); ++i) {
        ASSERT_EQ(after.marks[i].day, before.marks[i].day);
        ASSERT_EQ(after.marks[i].latitude, before.marks[i].latitude);
    }
    ASSERT_EQ(after.days.size(), before.days.size());
    for (std::size_t i = 0; i < after.days.size(); ++i) ASSERT_EQ(after.days[i].r, before.days[i].r);
    EXPECT_EQ(after.observers, before.observers);
}

// A window's observation of more than twenty groups is copied whole: its day counts them
// all and the butterfly diagram marks them all.
TEST(AddCopy, KeepsGroupsBeyondTwenty) {
    Series original;
    Observation* o = Observation::create(original, nullptr);
    o->date = CalendarDate{5, 2001, 3};
    for (std::uint16_t i = 1; i <= 25; ++i) {
        Spot s;
        s.number = i;
        s.positionAngle = Real48(0.2L * i);
        s.distance = Real48(0.02L * i);
        s.groupSpots = 2;
        ASSERT_TRUE(o->appendGroup(s));
    }
    RecordSet set;
    AddCopy(set, o, "okno");
    Observation::destroySeries(o);
    const PlotData p = ComputePlotData(set.observations());
    ASSERT_EQ(p.days.size(), 1u);
    EXPECT_EQ(p.days[0].r, 10 * 25 + 2 * 25);
    EXPECT_EQ(p.marks.size(), 25u);
}

}  // namespace
}  // namespace mg::plots
