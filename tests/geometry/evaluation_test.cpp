#include "geometry/evaluation.h"

#include <gtest/gtest.h>

#include <vector>

namespace mg {
namespace {

DrawingEvaluation Evaluate(const std::vector<GroupCount>& groups) { return EvaluateGroups(groups); }

// Expected values: counted by hand from the rules (g records, f their spots, r = 10 g + f;
// central groups with at least one central spot; b >= 0 north).
TEST(EvaluateGroups, CountsGroupsSpotsAndRelativeNumbers) {
    struct Case {
        const char* name;
        std::vector<GroupCount> groups;
        DrawingEvaluation e;
    };
    const Case cases[] = {
        {"no spots", {}, {}},
        {"one spot on the equator counts as northern", {{0.0L, 1, 1}}, {1, 1, 11, 1, 1, 11, 1, 1, 11, 0, 0, 0}},
        {"worked example: 4 spots (3 central) and 1 in the north, 2 in the south",
         {{12.0L, 4, 3}, {30.5L, 1, 0}, {-8.0L, 2, 0}},
         {3, 7, 37, 1, 3, 13, 2, 5, 25, 1, 2, 12}},
        {"5 spots of which 2 central", {{-1.0L, 5, 2}}, {1, 5, 15, 1, 2, 12, 0, 0, 0, 1, 5, 15}},
        {"groupSpots 0 of an older file still counts as a group",
         {{3.0L, 0, 0}},
         {1, 0, 10, 0, 0, 0, 1, 0, 10, 0, 0, 0}},
        {"just south of the equator", {{-1e-30L, 2, 0}}, {1, 2, 12, 0, 0, 0, 0, 0, 0, 1, 2, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Evaluate(c.groups), c.e);
    }
}

TEST(EvaluateGroups, SumsBeyondSixteenBitsAreHeldAtTheLimit) {
    // 20 groups of 32767 spots: f would be 655340, r 655540.
    const std::vector<GroupCount> big(20, GroupCount{5.0L, 32767, 32767});
    const DrawingEvaluation e = Evaluate(big);
    EXPECT_EQ(e.g, 20);
    EXPECT_EQ(e.f, 32767);
    EXPECT_EQ(e.r, 32767);
    EXPECT_EQ(e.fc, 32767);
    EXPECT_EQ(e.gn, 20);
    EXPECT_EQ(e.rn, 32767);
    EXPECT_EQ(e.rs, 0);
    const std::vector<GroupCount> negative(3, GroupCount{-5.0L, -32768, 0});
    EXPECT_EQ(Evaluate(negative).f, -32768);
    EXPECT_EQ(Evaluate(negative).fs, -32768);
}

// Expected texts: the report layout written out by hand (labels with "=", seven spaces,
// a carriage return after every line).
TEST(FormatEvaluationReport, FourLinesEndedByCarriageReturns) {
    const DrawingEvaluation e{3, 7, 37, 1, 3, 13, 2, 5, 25, 1, 2, 12};
    EXPECT_EQ(FormatEvaluationReport(e),
              "g=3       f=7       r=37\r"
              "gc=1       fc=3       rc=13\r"
              "gn=2       fn=5       rn=25\r"
              "gs=1       fs=2       rs=12\r");
    EXPECT_EQ(FormatEvaluationReport({}),
              "g=0       f=0       r=0\rgc=0       fc=0       rc=0\r"
              "gn=0       fn=0       rn=0\rgs=0       fs=0       rs=0\r");
    DrawingEvaluation worst;
    worst.f = -32768;
    worst.r = 32767;
    EXPECT_EQ(FormatEvaluationReport(worst).substr(0, 27), "g=0       f=-32768       r=");
}

}  // namespace
}  // namespace mg
