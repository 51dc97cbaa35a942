// Entry checks: for each, an observation that triggers it and one that does not.
#include "reports/checks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/reports/month_fixture.h"

namespace mg::reports {
namespace {

using testing::GroupPlan;
using testing::MonthFiles;
using testing::ObservationPlan;

ObservationPlan At(int month, int day, int hour, int minute, std::vector<GroupPlan> groups = {{true, 3, 1, 1}}) {
    ObservationPlan o;
    o.date = CalendarDate{std::uint16_t(day), 2024, std::uint16_t(month - 1)};
    o.hour = hour, o.minute = minute;
    o.groups = std::move(groups);
    return o;
}

const UtStamp Now{CalendarDate{1, 2024, 5}, 12 * 60};  // 1 June 2024 12:00 UT

TEST(CheckMonth, EachCheckWithAnObservationThatTriggersItAndOneThatDoesNot) {
    ObservationPlan unknown = At(5, 3, 9, 0);
    unknown.observer = "unknow";
    ObservationPlan empty = At(5, 3, 9, 0);
    empty.observer = "";
    struct Case {
        const char* name;
        std::vector<ObservationPlan> observations;
        int month;
        CheckKind kind;
        int expected;  // how many checks of this kind
        int index;     // the observation named by the first of them
        int slot;      // and its group
        const char* sentence;
    };
    const Case cases[] = {
        {"same date and time",
         {At(5, 3, 9, 15), At(5, 3, 9, 15)},
         5,
         CheckKind::SameTime,
         1,
         2,
         0,
         "m.zor, observation 2 (2024-05-03 09:15 UT) has the same date and time as m.zor, observation 1 "
         "(2024-05-03 09:15 UT)."},
        {"same date, a minute apart", {At(5, 3, 9, 15), At(5, 3, 9, 16)}, 5, CheckKind::SameTime, 0, 0, 0, ""},
        {"the same instant written as 24:15 of the day before",
         {At(5, 3, 0, 15), At(5, 2, 24, 15)},
         5,
         CheckKind::SameTime,
         1,
         2,
         0,
         nullptr},
        {"|b| above 50 degrees",
         {At(5, 4, 9, 0, {{true, 1, 0, 7}, {true, 1, 0, 8, 0.97}})},
         5,
         CheckKind::HighLatitude,
         1,
         1,
         2,
         nullptr},
        {"b well inside 50 degrees",
         {At(5, 4, 9, 0, {{false, 1, 0, 7, 0.6}})},
         5,
         CheckKind::HighLatitude,
         0,
         0,
         0,
         ""},
        {"VZ within 2 % of the radius",
         {At(5, 5, 9, 0, {{false, 1, 0, 4, 0.985}})},
         5,
         CheckKind::NearLimb,
         1,
         1,
         1,
         "m.zor, observation 1 (2024-05-05 09:00 UT): group 4 (entry 1) lies at VZ = 0.985 of the disk radius, "
         "within 2 % of the limb; check VZ and the radius."},
        {"VZ just outside the 2 %", {At(5, 5, 9, 0, {{false, 1, 0, 4, 0.97}})}, 5, CheckKind::NearLimb, 0, 0, 0, ""},
        {"a group without spots",
         {At(5, 6, 9, 0, {{true, 2, 0, 1}, {true, 0, 0, 2}})},
         5,
         CheckKind::NoSpots,
         1,
         1,
         2,
         nullptr},
        {"every group with spots",
         {At(5, 6, 9, 0, {{true, 2, 0, 1}, {true, 1, 0, 2}})},
         5,
         CheckKind::NoSpots,
         0,
         0,
         0,
         ""},
        {"two groups numbered 5",
         {At(5, 7, 9, 0, {{true, 2, 0, 5}, {false, 1, 0, 6}, {false, 1, 0, 5}})},
         5,
         CheckKind::SameGroupNumber,
         1,
         1,
         3,
         "m.zor, observation 1 (2024-05-07 09:00 UT): group 5 (entry 3) has the same number as entry 1."},
        {"groups 5 and 6",
         {At(5, 7, 9, 0, {{true, 2, 0, 5}, {false, 1, 0, 6}})},
         5,
         CheckKind::SameGroupNumber,
         0,
         0,
         0,
         ""},
        {"observer left as unknow",
         {At(5, 3, 8, 0), unknown},
         5,
         CheckKind::UnknownObserver,
         1,
         2,
         0,
         "m.zor, observation 2 (2024-05-03 09:00 UT): the observer is not named (\"unknow\")."},
        {"observer left empty", {empty}, 5, CheckKind::UnknownObserver, 1, 1, 0, nullptr},
        {"observer named", {At(5, 3, 8, 0)}, 5, CheckKind::UnknownObserver, 0, 0, 0, ""},
        {"tomorrow",
         {At(6, 2, 9, 0)},
         6,
         CheckKind::FutureDate,
         1,
         1,
         0,
         "m.zor, observation 1 (2024-06-02 09:00 UT): the date lies in the future."},
        {"later today is no future date", {At(6, 1, 13, 0)}, 6, CheckKind::FutureDate, 0, 0, 0, ""},
        {"31 April",
         {At(4, 31, 9, 0)},
         4,
         CheckKind::NotADate,
         1,
         1,
         0,
         "m.zor, observation 1: the stored date (day 31, month 4, year 2024) is no calendar date; it is in no "
         "month's report."},
        {"30 April", {At(4, 30, 9, 0)}, 4, CheckKind::NotADate, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonthFiles files;
        const SeriesSource source = files.writeAndRead("m.zor", c.observations);
        const std::vector<EntryCheck> all = CheckMonth(std::span(&source, 1), {2024, c.month}, Now);
        std::vector<EntryCheck> found;
        std::copy_if(all.begin(), all.end(), std::back_inserter(found),
                     [&](const EntryCheck& e) { return e.kind == c.kind; });
        ASSERT_EQ(int(found.size()), c.expected);
        if (found.empty()) continue;
        EXPECT_EQ(found[0].observation.index, c.index);
        EXPECT_EQ(found[0].slot, c.slot);
        const std::vector<std::string> names{"m.zor"};
        if (c.sentence) {
            EXPECT_EQ(DescribeCheck(found[0], names), c.sentence);
        }
    }
}

TEST(CheckMonth, OnlyTheMonthIsCheckedAndNothingIsChanged) {
    ObservationPlan may = At(5, 3, 9, 0, {{true, 0, 0, 1}});
    may.observer = "unknow";
    MonthFiles files;
    const SeriesSource source = files.writeAndRead("m.zor", {may});
    EXPECT_TRUE(CheckMonth(std::span(&source, 1), {2024, 4}, Now).empty());
    EXPECT_EQ(CheckMonth(std::span(&source, 1), {2024, 5}, Now).size(), 2u);  // no spots, unknow
    EXPECT_EQ(source.first->spot(1).groupSpots, 0);
    EXPECT_EQ(source.first->observerName(), "unknow");
    EXPECT_FALSE(source.first->series->modified);
}

TEST(DescribeCheck, InCzechForTheProgramsWindows) {
    ObservationPlan o = At(5, 7, 9, 0, {{true, 2, 0, 5}, {false, 0, 0, 5}});
    o.observer = "unknow";
    MonthFiles files;
    const SeriesSource source = files.writeAndRead("m.zor", {o});
    const std::vector<std::string> names{"m.zor"};
    std::vector<std::string> sentences;
    for (const EntryCheck& c : CheckMonth(std::span(&source, 1), {2024, 5}, Now))
        sentences.push_back(DescribeCheck(c, names, Language::Czech));
    EXPECT_EQ(sentences, (std::vector<std::string>{
                             "m.zor, pozorování 1 (2024-05-07 09:00 UT): skupina 5 (záznam 2) nemá skvrny (starší "
                             "soubory počty neukládají); ve f a r chybějí.",
                             "m.zor, pozorování 1 (2024-05-07 09:00 UT): skupina 5 (záznam 2) má stejné číslo jako "
                             "záznam 1.",
                             "m.zor, pozorování 1 (2024-05-07 09:00 UT): pozorovatel není uveden („unknow“).",
                         }));
}

TEST(CheckMonth, SameTimeAcrossTwoFiles) {
    MonthFiles files;
    const SeriesSource sources[] = {files.writeAndRead("a.zor", {At(5, 9, 7, 30)}),
                                    files.writeAndRead("b.zor", {At(5, 9, 7, 30)})};
    const std::vector<EntryCheck> checks = CheckMonth(sources, {2024, 5}, Now);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].observation.source, 1);
    EXPECT_EQ(checks[0].other.source, 0);
}

}  // namespace
}  // namespace mg::reports
