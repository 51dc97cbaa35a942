// The monthly summary over months written to data files by the fixture and read back.
#include "reports/summary.h"

#include <gtest/gtest.h>

#include "geometry/zonetime.h"
#include "tests/reports/month_fixture.h"

namespace mg::reports {
namespace {

using testing::Counted;
using testing::GroupPlan;
using testing::MonthFiles;
using testing::ObservationPlan;

CalendarDate Day(int year, int month, int day) {
    return {std::uint16_t(day), std::uint16_t(year), std::uint16_t(month - 1)};
}

// Day d of May 2024 with d groups alternating north and south, of d and 1 spots.
ObservationPlan Varied(int d) {
    ObservationPlan o;
    o.date = Day(2024, 5, d);
    o.hour = 6 + d % 10;
    o.minute = d;
    for (int k = 0; k < d % 5; ++k) o.groups.push_back({k % 2 == 0, k % 2 == 0 ? d : 1, k == 0 ? 1 : 0, k + 1});
    return o;
}

TEST(SummariseMonth, MonthsOfTheFixture) {
    struct Case {
        const char* name;
        std::vector<ObservationPlan> observations;
        YearMonth month;
        std::vector<int> days;        // observed days, in order
        std::vector<int> takenIndex;  // per day: the place of the observation taken in the file
        int observations_ = 0;
    };
    std::vector<ObservationPlan> thirtyOne;
    for (int d = 31; d >= 1; --d) thirtyOne.push_back(Varied(d));  // written backwards: the rows come in day order
    std::vector<int> all31, index31;
    for (int d = 1; d <= 31; ++d) all31.push_back(d), index31.push_back(32 - d);

    ObservationPlan one = Varied(7);
    ObservationPlan april = Varied(30);
    april.date = Day(2024, 4, 30);
    ObservationPlan june = Varied(1);
    june.date = Day(2024, 6, 1);
    june.hour = 0;

    // Day 12 three times: seeing 2 at 8:00, seeing 1 quality 3 at 11:00, seeing 1 quality 2 at 14:00.
    ObservationPlan a = Varied(12), b = Varied(12), c = Varied(12);
    a.hour = 8, a.seeing = 2, a.quality = 1;
    b.hour = 11, b.seeing = 1, b.quality = 3;
    c.hour = 14, c.seeing = 1, c.quality = 2;

    const Case cases[] = {
        {"an empty month between two observed ones", {april, june}, {2024, 5}, {}, {}, 0},
        {"one day", {april, one, june}, {2024, 5}, {7}, {2}, 1},
        {"a day with three observations takes the best seeing, then quality",
         {a, b, c, one},
         {2024, 5},
         {7, 12},
         {4, 3},
         4},
        {"31 days", thirtyOne, {2024, 5}, all31, index31, 31},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        MonthFiles files;
        const SeriesSource source = files.writeAndRead("month.zor", t.observations);
        const MonthlySummary s = SummariseMonth(std::span(&source, 1), t.month);
        EXPECT_EQ(s.observations, t.observations_);
        ASSERT_EQ(s.days.size(), t.days.size());
        std::int64_t sumR = 0, sumRn = 0, sumRs = 0;
        for (std::size_t i = 0; i < s.days.size(); ++i) {
            const DayRow& row = s.days[i];
            EXPECT_EQ(row.day, t.days[i]);
            EXPECT_EQ(row.taken.index, t.takenIndex[i]);
            const ObservationPlan& plan = t.observations[std::size_t(t.takenIndex[i] - 1)];
            EXPECT_EQ(row.evaluation, Counted(plan));
            EXPECT_EQ(row.taken.stamp.minutes, plan.hour * 60 + plan.minute);
            EXPECT_EQ(row.seeing, plan.seeing);
            EXPECT_EQ(row.observer, "Nováková");
            sumR += Counted(plan).r, sumRn += Counted(plan).rn, sumRs += Counted(plan).rs;
        }
        EXPECT_EQ(s.means.r.sum, sumR);
        EXPECT_EQ(s.means.r.days, int(t.days.size()));
        EXPECT_EQ(s.asymmetry.defined, sumRn + sumRs != 0);
        if (s.asymmetry.defined) {
            EXPECT_DOUBLE_EQ(s.asymmetry.value, double(sumRn - sumRs) / double(sumRn + sumRs));
        }
    }
}

TEST(SummariseMonth, NamesTheDaysWithSeveralObservationsAndTheOthersEarliestFirst) {
    ObservationPlan late = Varied(3), early = Varied(3), best = Varied(3);
    late.hour = 15, late.seeing = 3;
    early.hour = 7, early.seeing = 4;
    best.hour = 12, best.seeing = 1;
    MonthFiles files;
    const SeriesSource source = files.writeAndRead("m.zor", {late, early, best});
    const MonthlySummary s = SummariseMonth(std::span(&source, 1), {2024, 5});
    ASSERT_EQ(s.days.size(), 1u);
    EXPECT_EQ(s.days[0].taken.index, 3);
    ASSERT_EQ(s.days[0].alsoTaken.size(), 2u);
    EXPECT_EQ(s.days[0].alsoTaken[0].index, 2);  // 7:00
    EXPECT_EQ(s.days[0].alsoTaken[1].index, 1);  // 15:00
    EXPECT_EQ(NameObservation(s.days[0].taken, s.sources), "m.zor, observation 3 (2024-05-03 12:03 UT)");
}

TEST(SummariseMonth, RepresentativeOfADay) {
    struct Candidate {
        std::uint8_t seeing, quality;
        int hour;
    };
    struct Case {
        const char* name;
        std::vector<Candidate> candidates;
        int taken;  // 1-based place in the file
    };
    const Case cases[] = {
        {"best seeing wins over quality and time", {{3, 1, 6}, {2, 5, 12}}, 2},
        {"equal seeing: best quality", {{2, 4, 6}, {2, 3, 12}}, 2},
        {"equal conditions: the earliest", {{2, 2, 12}, {2, 2, 6}}, 2},
        {"not stated (255) ranks below 5", {{255, 1, 6}, {5, 5, 12}}, 2},
        {"not stated quality ranks below 5", {{1, 255, 6}, {1, 5, 12}}, 2},
        {"a stored 0, outside the scale, ranks as not stated", {{0, 1, 6}, {5, 1, 12}}, 2},
        {"the same instant: the first in the file", {{2, 2, 9}, {2, 2, 9}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ObservationPlan> plans;
        for (const Candidate& k : c.candidates) {
            ObservationPlan o = Varied(9);
            o.seeing = k.seeing, o.quality = k.quality, o.hour = k.hour, o.minute = 0;
            plans.push_back(o);
        }
        MonthFiles files;
        const SeriesSource source = files.writeAndRead("m.zor", plans);
        const MonthlySummary s = SummariseMonth(std::span(&source, 1), {2024, 5});
        ASSERT_EQ(s.days.size(), 1u);
        EXPECT_EQ(s.days[0].taken.index, c.taken);
    }
}

TEST(SummariseMonth, SeveralSeriesMakeOneMonth) {
    MonthFiles files;
    const SeriesSource sources[] = {files.writeAndRead("a.zor", {Varied(2), Varied(4)}),
                                    files.writeAndRead("b.zor", {Varied(3), Varied(4)})};
    const MonthlySummary s = SummariseMonth(sources, {2024, 5});
    ASSERT_EQ(s.days.size(), 3u);
    EXPECT_EQ(s.observations, 4);
    EXPECT_EQ(s.days[1].taken.source, 1);  // day 3 from b.zor
    EXPECT_EQ(s.days[2].taken.source, 0);  // day 4: the same conditions and time, a.zor comes first
    EXPECT_EQ(s.days[2].alsoTaken.size(), 1u);
    EXPECT_EQ(s.sources, (std::vector<std::string>{"a.zor", "b.zor"}));
}

TEST(SummariseMonth, AcrossTheYearInUtFromCentralEuropeanTime) {
    // Typed as 1 January 2025, 0:30 SEČ: the header dialog stores 31 December 2024 23:30 UT.
    CalendarDate date = Day(2025, 1, 1);
    const int utHour = ZoneHourToUt(0, 1, date);
    ASSERT_EQ(date, Day(2024, 12, 31));
    ObservationPlan newYear = Varied(1);
    newYear.date = date;
    newYear.hour = utHour;
    newYear.minute = 30;
    ObservationPlan second = Varied(2);
    second.date = Day(2025, 1, 2);
    MonthFiles files;
    const SeriesSource source = files.writeAndRead("y.zor", {newYear, second});

    const MonthlySummary december = SummariseMonth(std::span(&source, 1), {2024, 12});
    ASSERT_EQ(december.days.size(), 1u);
    EXPECT_EQ(december.days[0].day, 31);
    EXPECT_EQ(december.days[0].taken.stamp.minutes, 23 * 60 + 30);
    EXPECT_EQ(december.days[0].evaluation, Counted(newYear));
    const MonthlySummary january = SummariseMonth(std::span(&source, 1), {2025, 1});
    ASSERT_EQ(january.days.size(), 1u);
    EXPECT_EQ(january.days[0].day, 2);
    EXPECT_EQ(MonthsPresent(std::span(&source, 1)), (std::vector<YearMonth>{{2024, 12}, {2025, 1}}));
}

TEST(SummariseMonth, DamagedFileGivesItsIntactObservations) {
    MonthFiles files;
    const std::filesystem::path file = files.write("cut.zor", {Varied(1), Varied(2), Varied(3)});
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 10);
    SeriesRead read;
    const SeriesSource source = files.read(file, &read);
    EXPECT_EQ(read.status, ReadStatus::Damaged);
    const MonthlySummary s = SummariseMonth(std::span(&source, 1), {2024, 5});
    ASSERT_EQ(s.days.size(), 2u);
    EXPECT_EQ(s.days[1].evaluation, Counted(Varied(2)));
}

TEST(UtStampOf, CarriesAStoredHourAbove23IntoTheNextDays) {
    MonthFiles files;
    ObservationPlan late = Varied(31);
    late.hour = 25, late.minute = 10;  // only a file brings one: 1 June 1:10
    const SeriesSource source = files.writeAndRead("late.zor", {late});
    EXPECT_TRUE(SummariseMonth(std::span(&source, 1), {2024, 5}).days.empty());
    const MonthlySummary june = SummariseMonth(std::span(&source, 1), {2024, 6});
    ASSERT_EQ(june.days.size(), 1u);
    EXPECT_EQ(june.days[0].day, 1);
    EXPECT_EQ(june.days[0].taken.stamp.minutes, 70);
}

TEST(MonthlyMean, OneDecimalWithExactHalvesAwayFromZero) {
    struct Case {
        const char* name;
        std::int64_t sum;
        int days;
        const char* text;  // by hand: sum / days to one decimal
    };
    const Case cases[] = {
        {"no day: not defined", 0, 0, ""},
        {"whole", 62, 2, "31.0"},
        {"0.15 exactly goes up (a double holds 0.1499...)", 3, 20, "0.2"},
        {"1.25 exactly goes up", 5, 4, "1.3"},
        {"0.05 exactly goes up", 1, 20, "0.1"},
        {"2.333... goes down", 7, 3, "2.3"},
        {"2.666... goes up", 8, 3, "2.7"},
        {"4.96875 goes up to a whole", 159, 32, "5.0"},
        {"-0.15 exactly goes away from zero", -3, 20, "-0.2"},
        {"-0.04 stays at zero without a sign", -1, 25, "0.0"},
        {"a large month: 31 days of r = 32767", 31LL * 32767, 31, "32767.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MonthlyMean m{c.sum, c.days};
        EXPECT_EQ(m.text(), c.text);
        EXPECT_EQ(m.defined(), c.days > 0);
    }
}

TEST(SummariseMonth, MeansOfTheDailyValuesRoundedFromTheirSums) {
    // Four days with r = 11, 12, 10, 12 (one group of 1, 2, 0, 2 spots): 45 / 4 = 11.25 -> 11.3.
    std::vector<ObservationPlan> plans;
    const int spots[] = {1, 2, 0, 2};
    for (int d = 1; d <= 4; ++d) {
        ObservationPlan o;
        o.date = Day(2024, 5, d);
        o.groups = {{d % 2 == 1, spots[d - 1], 0, 1}};
        plans.push_back(o);
    }
    MonthFiles files;
    const SeriesSource source = files.writeAndRead("m.zor", plans);
    const MonthlySummary s = SummariseMonth(std::span(&source, 1), {2024, 5});
    EXPECT_EQ(s.means.r.text(), "11.3");
    EXPECT_EQ(s.means.g.text(), "1.0");
    EXPECT_EQ(s.means.f.text(), "1.3");  // 5 / 4 = 1.25
    EXPECT_EQ(s.means.rc.text(), "0.0");
    EXPECT_EQ(s.means.rn.text(), "5.3");  // days 1 and 3 north: 11 + 10 = 21, 21 / 4 = 5.25
    EXPECT_EQ(s.means.rs.text(), "6.0");  // days 2 and 4 south: 24 / 4
    ASSERT_TRUE(s.asymmetry.defined);
    EXPECT_DOUBLE_EQ(s.asymmetry.value, (21.0 - 24.0) / 45.0);
    EXPECT_EQ(s.asymmetry.text(), "-0.067");
}

TEST(SummariseMonth, AsymmetryIsNotDefinedWithoutSpotsOrDays) {
    ObservationPlan clear;
    clear.date = Day(2024, 5, 5);  // no groups at all: rn + rs = 0
    MonthFiles files;
    const SeriesSource source = files.writeAndRead("m.zor", {clear});
    const MonthlySummary s = SummariseMonth(std::span(&source, 1), {2024, 5});
    ASSERT_EQ(s.days.size(), 1u);
    EXPECT_FALSE(s.asymmetry.defined);
    EXPECT_EQ(s.asymmetry.text(), "");
    EXPECT_EQ(s.means.r.text(), "0.0");
    EXPECT_FALSE(SummariseMonth(std::span(&source, 1), {2024, 6}).asymmetry.defined);
}

TEST(ParseYearMonth, TakesOnlyYyyyMm) {
    EXPECT_EQ(ParseYearMonth("2024-05"), (YearMonth{2024, 5}));
    EXPECT_EQ(ParseYearMonth("0999-12"), (YearMonth{999, 12}));
    for (const char* bad : {"2024-5", "2024-13", "2024-00", "24-05", "2024/05", "2024-05-01", "", "abcd-ef"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseYearMonth(bad));
    }
    EXPECT_EQ(YearMonthText({2024, 5}), "2024-05");
}

}  // namespace
}  // namespace mg::reports
