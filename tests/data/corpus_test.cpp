// The committed fuzzer corpus, read as data files. The seeds were built byte by byte by
// fuzz/make_corpus.py, independently of the program's writer.
#include <gtest/gtest.h>
#include <filesystem>
#include <map>

#include "data/cp1250.h"
#include "fuzz/zorfile_check.h"
#include "tests/data/zorfile_test_support.h"

namespace mg {
namespace {

TEST(FuzzCorpus, EveryFileKeepsWhatReadingMustKeep) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MACULOGRAF_FUZZ_CORPUS)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(CheckDataFileBytes(ReadFileBytes(entry.path())), "") << entry.path();
    }
    EXPECT_GE(files, 10u);
}

TEST(FuzzCorpus, SeedsReadAsBuilt) {
    struct Expected {
        ReadStatus status;
        std::size_t intact;
        std::uint64_t offset = 0;
    };
    // Expected: what make_corpus.py put into each seed (the 101-byte example block, a name
    // of 20, 21 spots, ...), read against the byte map of data/zorfile.h.
    const std::map<std::string, Expected> seeds = {
        {"example.zor", {ReadStatus::Whole, 1}},      {"spots.zor", {ReadStatus::Whole, 1}},
        {"older.zor", {ReadStatus::Whole, 1}},        {"mixed.zor", {ReadStatus::Whole, 3}},
        {"odd-time.zor", {ReadStatus::Whole, 1}},     {"empty.zor", {ReadStatus::Empty, 0}},
        {"cut.zor", {ReadStatus::Damaged, 1, 101}},   {"long-name.zor", {ReadStatus::Damaged, 1, 101}},
        {"stray.zor", {ReadStatus::Damaged, 1, 101}}, {"many-spots.zor", {ReadStatus::Damaged, 0, 0}},
        {"month12.zor", {ReadStatus::Whole, 1}},
    };
    for (const auto& [name, want] : seeds) {
        Series series;
        const SeriesRead r = readSeries(std::filesystem::path(MACULOGRAF_FUZZ_CORPUS) / name, series);
        SeriesGuard guard{r.first};
        EXPECT_EQ(r.status, want.status) << name;
        EXPECT_EQ(r.intact, want.intact) << name;
        if (want.status == ReadStatus::Damaged) {
            EXPECT_EQ(r.damageOffset, want.offset) << name;
        }
    }

    Series series;
    const SeriesRead r = readSeries(std::filesystem::path(MACULOGRAF_FUZZ_CORPUS) / "spots.zor", series);
    SeriesGuard guard{r.first};
    ASSERT_EQ(r.status, ReadStatus::Whole);
    const Observation& o = *r.first;
    EXPECT_EQ(Cp1250ToUtf8(o.observerName()), "Nováková Jiřina");
    EXPECT_EQ(o.date, (CalendarDate{1, 2000, 0}));
    EXPECT_EQ(o.seeing, 3);
    EXPECT_EQ(o.imageQuality, 255);
    ASSERT_EQ(o.spotCount, 3);
    EXPECT_EQ(o.spot(3).number, 7);
    EXPECT_EQ(o.spot(3).groupSpots, 3);
    EXPECT_EQ(o.spot(3).centralSpots, 3);
    // With the angles of 1 January 2000, 0 h UT, a spot at Q = 45 degrees, rho = 0.6 lies at
    // b = 23.550, l = 341.736 degrees (reduction_test: an independent evaluation).
    EXPECT_NEAR(double(o.spot(1).latitude.value()), 23.550, 0.001);
    EXPECT_NEAR(double(o.spot(1).longitude.value()), 341.736, 0.001);
}

}  // namespace
}  // namespace mg
