#pragma once
// Where everything of a plot goes on a canvas of W x H pixels (or points): the title, the
// legend, the panels with their value axes, the shared time axis. Standard library only;
// the painting (plots/plotpaint.h) and the plot window's hovering and zooming both use it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plots/axes.h"
#include "plots/plotdata.h"

namespace mg::plots {

enum class PlotKind { Relative, Butterfly, Asymmetry };

struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// One value axis over a frame; the relative numbers have three, one above the other.
struct Panel {
    Rect frame;
    double lo = 0, hi = 1;  // values at the frame's bottom and top
    std::vector<Tick> ticks;
    std::string label;  // along the axis, turned upright
    double toPixel(double v) const { return frame.bottom - (v - lo) / (hi - lo) * frame.height(); }
    double toValue(double y) const { return lo + (frame.bottom - y) / frame.height() * (hi - lo); }
};

enum class LegendSymbol { DailyPoints, MonthlyLine, SmoothedLine, NorthMark, SouthMark, NorthExcess, SouthExcess };

struct LegendEntry {
    LegendSymbol symbol = LegendSymbol::DailyPoints;
    std::string label;
    double x = 0, y = 0;  // the symbol's centre; the label follows it on the right
};

// Text extents in the units of the canvas, for a font of a given pixel size.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double width(std::string_view utf8, double size) const = 0;
    virtual double height(double size) const = 0;
};
// Without a font: DejaVu Sans's average advance, for tests and the sizes of the layout.
class ApproximateMeasure : public TextMeasure {
public:
    double width(std::string_view utf8, double size) const override;
    double height(double size) const override { return size * 1.17; }
};

struct PlotLayout {
    PlotKind kind = PlotKind::Relative;
    Rect canvas;
    double fontSize = 12, titleSize = 15;
    std::string title, subtitle;
    double titleY = 0, subtitleY = 0;  // tops of the lines, centred on the canvas
    int from = 0, to = 0;              // the months shown, inclusive
    double dayLo = 0, dayHi = 1;       // day numbers at the frames' left and right edges
    TimeTicks timeTicks;
    std::string timeLabel;
    double timeLabelY = 0;  // top of the time axis label
    std::vector<Panel> panels;
    std::vector<LegendEntry> legend;

    double dayToPixel(double day) const;
    double pixelToDay(double x) const;
    Rect timeAxis() const;  // the band under the lowest frame where the time labels stand
};

struct PlotRequest {
    PlotKind kind = PlotKind::Relative;
    std::optional<int> from, to;  // month indices; default: the months with data
    double width = 1200, height = 800;
};

// The months a request shows: as given, or those of the data (the current month when there
// is none).
std::pair<int, int> MonthRange(const PlotData& data, const PlotRequest& request);

PlotLayout LayoutPlot(const PlotData& data, const PlotRequest& request, const TextMeasure& measure);

// Texts of the plots, UTF-8.
std::string KindTitle(PlotKind kind);
// "leden 1996 – prosinec 2006".
std::string RangeText(int from, int to);
// A day number as "5. 1. 1997".
std::string DayText(int day);

}  // namespace mg::plots
