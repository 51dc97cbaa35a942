// The plot window's questions to a laid-out plot: the point under the mouse, zooming.
#include "plots/interaction.h"

#include <gtest/gtest.h>

namespace mg::plots {
namespace {

const ApproximateMeasure measure;

PlotLayout Layout(const PlotData& data, PlotKind kind, int from, int to) {
    PlotRequest r;
    r.kind = kind;
    r.from = from;
    r.to = to;
    return LayoutPlot(data, r, measure);
}

TEST(PointAt, NamesTheDateAndValueOfTheNearestPoint) {
    PlotData data;
    const int day = DayNumber({5, 2001, 2});
    data.marks = {{day, 12.0, 11}, {day, -20.3, 12}};
    data.monthly.first = MonthIndex(2001, 1);
    data.asymmetry = {0.5, std::nullopt, -0.25};
    const PlotLayout b = Layout(data, PlotKind::Butterfly, MonthIndex(2001, 1), MonthIndex(2001, 12));
    const double x = b.dayToPixel(day + 0.5), y = b.panels[0].toPixel(-20.3);
    const auto hit = PointAt(data, b, x + 2, y - 1, 6);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->text, "5. 3. 2001: skupina 12, b = \u221220,3°");
    EXPECT_DOUBLE_EQ(hit->y, y);
    EXPECT_FALSE(PointAt(data, b, x + 20, y, 6));

    const PlotLayout a = Layout(data, PlotKind::Asymmetry, MonthIndex(2001, 1), MonthIndex(2001, 12));
    const Panel& p = a.panels[0];
    const double jan = a.dayToPixel(MidMonth(MonthIndex(2001, 1)));
    const auto bar = PointAt(data, a, jan, p.toPixel(0.2), 4);  // along the bar, short of its end
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->text, "leden 2001: (Rn − Rs)/(Rn + Rs) = 0,50");
    EXPECT_FALSE(PointAt(data, a, jan, p.toPixel(-0.5), 4));  // the other side of zero
    EXPECT_FALSE(PointAt(data, a, a.dayToPixel(MidMonth(MonthIndex(2001, 2))), p.toPixel(0), 4));  // empty month
    EXPECT_TRUE(PointAt(data, a, a.dayToPixel(MidMonth(MonthIndex(2001, 3))), p.toPixel(-0.1), 4));
}

TEST(ZoomMonths, KeepsTheMonthUnderTheWheelWithinTheLimits) {
    const std::pair<int, int> all{MonthIndex(1996, 1), MonthIndex(2006, 12)};  // 132 months
    struct Case {
        const char* name;
        std::pair<int, int> shown;
        double day;
        double factor;
        std::pair<int, int> want;
    } const cases[] = {
        {"in, at the middle",
         all,
         static_cast<double>(DayNumber({1, 2001, 6})),
         0.5,
         {MonthIndex(1998, 10), MonthIndex(2004, 3)}},
        {"in, at the left edge",
         all,
         static_cast<double>(DayNumber({1, 1996, 0})),
         0.5,
         {MonthIndex(1996, 1), MonthIndex(2001, 6)}},
        {"out beyond everything", {MonthIndex(2000, 1), MonthIndex(2000, 12)}, 2451700.0, 100, all},
        {"never below three months",
         {MonthIndex(2000, 1), MonthIndex(2000, 4)},
         2451560.0,
         0.1,
         {MonthIndex(2000, 1), MonthIndex(2000, 3)}},
        {"out, pushed back inside at the right",
         {MonthIndex(2005, 1), MonthIndex(2006, 12)},
         static_cast<double>(DayNumber({20, 2006, 11})),
         2,
         {MonthIndex(2003, 1), MonthIndex(2006, 12)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZoomMonths(c.shown, c.day, c.factor, all), c.want);
    }
}

TEST(MonthsBetween, TheMonthsWhoseMiddleTheDragPasses) {
    const PlotData none;
    const PlotLayout L = Layout(none, PlotKind::Asymmetry, MonthIndex(2001, 1), MonthIndex(2001, 12));
    const double janMid = L.dayToPixel(MidMonth(MonthIndex(2001, 1)));
    const double marMid = L.dayToPixel(MidMonth(MonthIndex(2001, 3)));
    const std::pair<int, int> janToMar{MonthIndex(2001, 1), MonthIndex(2001, 3)};
    EXPECT_EQ(MonthsBetween(L, janMid - 1, marMid + 1), janToMar);
    EXPECT_EQ(MonthsBetween(L, marMid + 1, janMid - 1), janToMar);
    EXPECT_EQ(MonthsBetween(L, janMid + 1, marMid + 1), (std::pair{MonthIndex(2001, 2), MonthIndex(2001, 3)}));
    EXPECT_FALSE(MonthsBetween(L, janMid + 1, janMid + 5));
    EXPECT_EQ(MonthsBetween(L, -100, 5000), (std::pair{MonthIndex(2001, 1), MonthIndex(2001, 12)}));
}

}  // namespace
}  // namespace mg::plots
