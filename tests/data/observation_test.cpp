#include "data/observation.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace mg {
namespace {

class FixedClock : public Clock {
public:
    std::chrono::system_clock::time_point instant;
    std::chrono::system_clock::time_point now() const override { return instant; }
};

struct SeriesFixture : ::testing::Test {
    FixedClock clock;
    Series series{clock};
    std::vector<Observation*> heads;
    Observation* make(Observation* prev = nullptr) {
        Observation* o = Observation::create(series, prev);
        if (prev == nullptr) heads.push_back(o);
        return o;
    }
    void TearDown() override {
        for (Observation* h : heads) Observation::destroySeries(h);
    }
    Observation* withSpots(int n) {
        Observation* o = make();
        for (int i = 1; i <= n; ++i)
            o->addSpot(Real48(10.0L * i), Real48(0.1L * i), static_cast<std::uint8_t>(i), 2, 1);
        series.modified = false;
        return o;
    }
    std::vector<int> numbers(const Observation* o) {
        std::vector<int> v;
        for (int i = 1; i <= o->spotCount; ++i) v.push_back(o->spot(i).number);
        return v;
    }
};

using ObservationCreate = SeriesFixture;

TEST_F(ObservationCreate, DefaultsAndTheUtOfTheClock) {
    // 2003-07-14 08:41:59 UT, 1058172119 s after 1970-01-01 0:00 UT (date -u -d @1058172119).
    clock.instant = std::chrono::system_clock::time_point(std::chrono::seconds(1058172119));
    const Observation* o = make();
    EXPECT_EQ(o->spotCount, 0);
    EXPECT_EQ(o->diskRadius.bytes(), (std::array<std::uint8_t, 6>{132, 0, 0, 0, 0, 72}));  // 12.5 (real48_test)
    EXPECT_EQ(o->seeing, 1);
    EXPECT_EQ(o->imageQuality, 1);
    EXPECT_EQ(o->observerName(), "unknow");
    EXPECT_EQ(o->angles, SolarAngles{});
    EXPECT_EQ(o->anglesDayStart, SolarAngles{});
    EXPECT_EQ(o->anglesNextDayStart, SolarAngles{});
    EXPECT_EQ(o->date, (CalendarDate{14, 2003, 6}));  // zero-based July
    EXPECT_EQ(o->time, (ClockTime{8, 41, 0, 0}));     // the seconds dropped, stored as UT
    EXPECT_FALSE(series.modified);                    // creation does not raise the flag
}

TEST_F(ObservationCreate, LinksAfterThePreviousObservation) {
    Observation* a = make();
    Observation* c = make(a);  // appended
    EXPECT_EQ(a->next, c);
    EXPECT_EQ(c->prev, a);
    EXPECT_EQ(c->next, nullptr);
    Observation* b = make(a);  // inserted between a and c
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->prev, a);
    EXPECT_EQ(b->next, c);
    EXPECT_EQ(c->prev, b);
    EXPECT_EQ(a->prev, nullptr);
}

using ObservationDestroy = SeriesFixture;

TEST_F(ObservationDestroy, UnlinksAndJoinsTheNeighbours) {
    Observation* a = make();
    Observation* b = make(a);
    Observation* c = make(b);
    Observation::destroy(b);
    EXPECT_EQ(a->next, c);
    EXPECT_EQ(c->prev, a);
    Observation::destroy(c);
    EXPECT_EQ(a->next, nullptr);
    Observation::destroy(a);  // the only one: nothing left linked
    heads.clear();
    EXPECT_FALSE(series.modified);  // no spots, no flag
}

TEST_F(ObservationDestroy, SpotsRaiseTheFlag) {
    Observation* o = withSpots(2);
    Observation::destroy(o);
    heads.clear();
    EXPECT_TRUE(series.modified);
}

TEST_F(ObservationDestroy, DestroySeriesFreesFromAnyMember) {
    Observation* a = make();
    Observation* b = make(a);
    make(b);
    heads.clear();
    Observation::destroySeries(b);  // leak or double free would show under the sanitizers
    Observation::destroySeries(nullptr);
}

using ObservationSpots = SeriesFixture;

TEST_F(ObservationSpots, DeleteMovesTheLaterSpotsDown) {
    Observation* o = withSpots(4);
    o->deleteSpot(2);
    EXPECT_EQ(numbers(o), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(series.modified);
    o->deleteSpot(3);  // the last one
    EXPECT_EQ(numbers(o), (std::vector<int>{1, 3}));
    EXPECT_EQ(o->spots[3], nullptr);
}

TEST_F(ObservationSpots, IndicesOutsideTheSpotsChangeNothingButTheFlag) {
    Observation* o = withSpots(2);
    const Spot before = o->spot(1);
    for (std::uint8_t index : {std::uint8_t{0}, std::uint8_t{3}, std::uint8_t{255}}) {
        SCOPED_TRACE(index);
        series.modified = false;
        o->setSpot(index, Real48(5.0L), Real48(0.5L), 99, 9, 9);
        EXPECT_TRUE(series.modified);
        series.modified = false;
        o->deleteSpot(index);
        EXPECT_TRUE(series.modified);
        EXPECT_EQ(numbers(o), (std::vector<int>{1, 2}));
        EXPECT_EQ(o->spot(1).positionAngle, before.positionAngle);
    }
}

TEST_F(ObservationSpots, SetSpotStoresRadiansAndReducesAtOnce) {
    Observation* o = withSpots(1);
    o->setSpot(1, Real48(90.0L), Real48(0.5L), 7, 3, 2);
    const Spot& s = o->spot(1);
    EXPECT_EQ(s.positionAngle, Real48(Pi / 2));
    EXPECT_EQ(s.distance, Real48(0.5L));
    EXPECT_EQ(s.number, 7);
    EXPECT_EQ(s.groupSpots, 3);
    EXPECT_EQ(s.centralSpots, 2);
    // All angles still zero: a spot east of the centre, half way out (asin 0.5 = 30
    // degrees east of L0 = 0, by hand).
    EXPECT_NEAR(static_cast<double>(s.longitude.value()), 330.0, 0.0006);
    EXPECT_TRUE(series.modified);
}

TEST_F(ObservationSpots, AFullObservationTakesNoMoreSpots) {
    Observation* o = withSpots(MaxSpots);
    o->addSpot(Real48(1.0L), Real48(0.1L), 21, 1, 0);
    EXPECT_EQ(o->spotCount, MaxSpots);
    EXPECT_EQ(o->spot(MaxSpots).number, MaxSpots);
}

TEST_F(SeriesFixture, HeaderCopiesAndRaisesTheFlag) {
    Observation* o = make();
    o->setObserverName("Jan Novák z Dlouhého Města");  // cut to 19 bytes, no flag
    EXPECT_EQ(o->observerName().size(), 19u);
    EXPECT_FALSE(series.modified);
    const CalendarDate d{7, 1998, 8};
    const ClockTime t{10, 75, 1, 1};
    o->setHeader(d, t, Real48(10.0L), 255, 3);
    EXPECT_EQ(o->date, d);
    EXPECT_EQ(o->time, t);
    EXPECT_EQ(o->diskRadius, Real48(10.0L));
    EXPECT_EQ(o->seeing, 255);
    EXPECT_EQ(o->imageQuality, 3);
    EXPECT_TRUE(series.modified);
}

TEST(SeriesFlag, EachSeriesKeepsItsOwnFlag) {
    FixedClock clock;
    Series first(clock), second(clock);
    Observation* a = Observation::create(first, nullptr);
    Observation* b = Observation::create(second, nullptr);
    a->addSpot(Real48(1.0L), Real48(0.2L), 1, 1, 0);
    EXPECT_TRUE(first.modified);
    EXPECT_FALSE(second.modified);
    Observation::destroySeries(a);
    Observation::destroySeries(b);
}

TEST(SystemClock, IsTheStandardSystemClock) {
    const auto before = std::chrono::system_clock::now();
    const auto now = SystemClock().now();
    const auto after = std::chrono::system_clock::now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

// The copy that undoing puts back: everything the record holds, groups beyond the data
// file's twenty and the archive's details included, and nothing of its series or links.
TEST_F(SeriesFixture, CopyOfAnObservationHoldsAllOfItAndOnlyIt) {
    Observation* o = withSpots(3);
    Observation* next = make(o);
    Spot extra = o->spot(1);
    extra.details.edit().region = 13664;
    for (int i = 0; i < 24; ++i) ASSERT_TRUE(o->appendGroup(extra));  // 27 groups
    o->details.edit().comment = "mraky";
    o->details.edit().transparency = 2;
    o->details.edit().scan =
        ScanReference{"/srv/skeny/0415.png", std::string(64, 'a'), 812.5, 790.25, 640, 638, 0.1, 0.2, false};
    o->julianDate = std::numeric_limits<double>::quiet_NaN();  // a damaged file's: equals itself

    const std::unique_ptr<Observation> copy = Observation::copyOf(*o);
    EXPECT_EQ(copy->series, nullptr);
    EXPECT_EQ(copy->next, nullptr);
    EXPECT_EQ(copy->prev, nullptr);
    EXPECT_TRUE(copy->sameContent(*o));
    ASSERT_EQ(copy->spotCount, 27);
    EXPECT_EQ(copy->spot(27).details->region, 13664);
    EXPECT_NE(&copy->spot(1), &o->spot(1)) << "spots of its own";

    // Put back into an observation with other groups, the content is the copy's; the
    // links and the series stay, and so does the modified flag.
    struct Row {
        const char* name;
        void (*change)(Observation&);
    } rows[] = {
        {"a group less", [](Observation& x) { x.deleteSpot(2); }},
        {"a group's detail", [](Observation& x) { x.spot(25).details.edit().region = 1; }},
        {"the comment", [](Observation& x) { x.details.edit().comment.clear(); }},
        {"the scan gone", [](Observation& x) { x.details.edit().scan.reset(); }},
        {"the scan refitted", [](Observation& x) { x.details.edit().scan->north += 1e-9; }},
        {"the scan mirrored", [](Observation& x) { x.details.edit().scan->mirrored = true; }},
        {"the radius", [](Observation& x) { x.diskRadius = Real48(7.5L); }},
        {"all groups gone",
         [](Observation& x) {
             while (x.spotCount > 0) x.deleteSpot(x.spotCount);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.change(*o);
        EXPECT_FALSE(o->sameContent(*copy));
        series.modified = false;
        o->copyContent(*copy);
        EXPECT_TRUE(o->sameContent(*copy));
        EXPECT_EQ(o->spotCount, 27);
        EXPECT_EQ(o->next, next);
        EXPECT_EQ(o->series, &series);
        EXPECT_FALSE(series.modified);
    }
}

}  // namespace
}  // namespace mg
