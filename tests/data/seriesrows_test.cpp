#include "data/seriesrows.h"

#include <gtest/gtest.h>

#include "geometry/zonetime.h"

namespace mg {
namespace {

class NoonClock : public Clock {
public:
    std::chrono::system_clock::time_point now() const override { return SystemTimeOfUt({{1, 2000, 0}, 12, 0}); }
};

struct SeriesRows : ::testing::Test {
    NoonClock clock;
    Series series{clock};
    Observation* head = nullptr;
    void TearDown() override {
        if (head) Observation::destroySeries(head);
    }
    Observation* append(CalendarDate d, int hour, int minute, std::uint8_t seeing, std::uint8_t quality) {
        Observation* last = head;
        while (last && last->next) last = last->next;
        Observation* o = Observation::create(series, last);
        if (!head) head = o;
        o->setHeader(d, ClockTime{static_cast<std::uint16_t>(hour), static_cast<std::int16_t>(minute), 0, 0},
                     o->diskRadius, seeing, quality);
        return o;
    }
};

TEST_F(SeriesRows, OneRowPerObservationInSeriesOrderWithItsTexts) {
    Observation* a = append({5, 2024, 2}, 9, 5, 3, 255);
    a->setObserverName("Nov\xE1k");  // "Novák" in code page 1250
    append({31, 2024, 11}, 13, 30, 0, 6);
    append({1, 2025, 0}, 0, 0, 5, 1);
    const std::vector<SeriesRow> rows = MakeSeriesRows(head);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].date, "5. 3. 2024");
    EXPECT_EQ(rows[0].time, "9:05");
    EXPECT_EQ(rows[0].observer, "Novák");
    EXPECT_EQ(rows[0].seeing, "3");
    EXPECT_EQ(rows[0].quality, "–") << "255: not stated";
    EXPECT_EQ(rows[1].date, "31. 12. 2024");
    EXPECT_EQ(rows[1].time, "13:30");
    EXPECT_EQ(rows[1].observer, "unknow") << "the default of a new observation";
    EXPECT_EQ(rows[1].seeing, "–") << "0 is out of range";
    EXPECT_EQ(rows[1].quality, "–") << "6 is out of range";
    EXPECT_EQ(rows[2].date, "1. 1. 2025");
    EXPECT_EQ(rows[2].time, "0:00");
    EXPECT_EQ(rows[2].seeing, "5");
    EXPECT_EQ(rows[2].quality, "1");
}

TEST_F(SeriesRows, GroupsAndTheDrawingsEvaluation) {
    Observation* o = append({15, 2024, 2}, 10, 0, 1, 1);
    o->addSpot(Real48(30.0L), Real48(0.2L), 1, 3, 1);
    o->addSpot(Real48(200.0L), Real48(0.5L), 2, 5, 0);
    const SeriesRow row = MakeSeriesRow(*o);
    EXPECT_EQ(row.groups, 2);
    EXPECT_EQ(row.evaluation.g, 2);
    EXPECT_EQ(row.evaluation.f, 8);
    EXPECT_EQ(row.evaluation.r, 28);
    EXPECT_EQ(row.evaluation.rn + row.evaluation.rs, row.evaluation.r);
}

TEST(SeriesRowsOfNothing, AreNone) { EXPECT_TRUE(MakeSeriesRows(nullptr).empty()); }

}  // namespace
}  // namespace mg
