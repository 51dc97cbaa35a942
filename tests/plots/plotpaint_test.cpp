// The plots painted on a recording device: through the paint device's default calls, what
// each plot draws and where.
#include "plots/plotpaint.h"

#include <gtest/gtest.h>

#include "tests/support/recordingpaintdevice.h"

namespace mg::plots {
namespace {

using paint::RecordingPaintDevice;
using Op = RecordingPaintDevice::Op;

PlotRequest Request(PlotKind kind) {
    PlotRequest r;
    r.kind = kind;
    r.from = MonthIndex(2001, 1);
    r.to = MonthIndex(2001, 12);
    return r;
}

TEST(PaintPlot, ButterflyMarksInTheRangeNorthFirstInsideTheFrame) {
    PlotData data;
    const int jan1 = DayNumber({1, 2001, 0});
    data.days = {{jan1, MonthIndex(2001, 1), 11, 11, 0}};
    data.marks = {{jan1 + 3, -12.0, 5},
                  {jan1 + 3, 20.0, 6},
                  {jan1 + 40, 0.0, 7},
                  {jan1 + 364, -35.0, 8},
                  {jan1 + 365, 10.0, 9} /* 2002: outside */,
                  {jan1 - 1, 10.0, 4} /* 2000: outside */};
    RecordingPaintDevice dc;
    const DeviceMeasure measure(dc);
    const PlotLayout L = LayoutPlot(data, Request(PlotKind::Butterfly), measure);
    EXPECT_EQ(L.panels[0].hi, 40);  // |-35| rounded up to tens
    EXPECT_EQ(MarksShown(data, L), 4u);
    PaintPlot(dc, data, L);

    std::vector<RecordingPaintDevice::Call> marks;
    for (const auto& c : dc.ofKind(Op::Ellipse))
        if (L.panels[0].frame.contains(c.x1, c.y1)) marks.push_back(c);
    ASSERT_EQ(dc.ofKind(Op::Ellipse).size(), 4u + 2u);  // and the legend's two
    ASSERT_EQ(marks.size(), 4u);
    const paint::Rgb want[] = {NorthColour, NorthColour, SouthColour, SouthColour};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(marks[i].brush, want[i]) << i;
    // 20 degrees north lies above the equator mark, and that above the southern ones.
    const auto centreY = [](const RecordingPaintDevice::Call& c) { return (c.y1 + c.y2) / 2; };
    EXPECT_LT(centreY(marks[0]), centreY(marks[1]));
    EXPECT_LT(centreY(marks[1]), centreY(marks[2]));
    EXPECT_NEAR(centreY(marks[1]), L.panels[0].toPixel(0), 1.5);
}

TEST(PaintPlot, MonthlyLineBreaksAtEmptyMonths) {
    PlotData data;
    const int jan = MonthIndex(2001, 1);
    data.monthly.first = jan;
    data.monthly.days = {1, 0, 1, 1};
    data.monthly.r = {10.0, std::nullopt, 30.0, 40.0};  // a lone January, then March to April
    data.monthly.rn = data.monthly.rs = std::vector<std::optional<double>>(4);
    data.smoothedR = data.smoothedRn = data.smoothedRs = std::vector<std::optional<double>>(4);
    RecordingPaintDevice dc;
    const DeviceMeasure measure(dc);
    const PlotLayout L = LayoutPlot(data, Request(PlotKind::Relative), measure);
    PaintPlot(dc, data, L);
    std::vector<RecordingPaintDevice::Call> monthly, smoothed;
    for (const auto& c : dc.ofKind(Op::LineTo)) {
        if (c.pen == MonthlyColour) monthly.push_back(c);
        if (c.pen == SmoothedColour) smoothed.push_back(c);
    }
    ASSERT_EQ(monthly.size(), 2u);   // the legend's sample and March to April
    EXPECT_EQ(smoothed.size(), 1u);  // the legend's sample alone
    const auto& line = monthly[1];
    EXPECT_NEAR(line.x1, L.dayToPixel(MidMonth(jan + 2)), 0.5);
    EXPECT_NEAR(line.x2, L.dayToPixel(MidMonth(jan + 3)), 0.5);
    EXPECT_NEAR(line.y1, L.panels[0].toPixel(30), 0.5);
    EXPECT_NEAR(line.y2, L.panels[0].toPixel(40), 0.5);
}

TEST(PaintPlot, TitleNamesTheObserversAndTheRange) {
    PlotData data;
    data.observers = {"Svoboda", "unknow", "Král", "Polák", "Dvořák"};
    RecordingPaintDevice dc;
    const DeviceMeasure measure(dc);
    const PlotLayout L = LayoutPlot(data, Request(PlotKind::Asymmetry), measure);
    PaintPlot(dc, data, L);
    EXPECT_EQ(dc.textsEqual("Asymetrie polokoulí — Svoboda, Král, Polák a další (1)").size(), 1u);
    EXPECT_EQ(dc.textsEqual("leden 2001 – prosinec 2001, pozorovacích dní: 0").size(), 1u);
    EXPECT_EQ(dc.textsEqual("převaha severu").size(), 1u);
    EXPECT_EQ(dc.textsEqual("2001").size(), 1u);
    EXPECT_EQ(dc.textsEqual("\u22121,0").size(), 1u);
}

}  // namespace
}  // namespace mg::plots
