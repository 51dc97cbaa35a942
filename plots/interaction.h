#pragma once
// What the plot window asks of a plot laid out on the screen: the point under the mouse,
// the months after a turn of the wheel or a drag along the time axis. Standard library only.
#include <optional>
#include <string>
#include <utility>

#include "plots/layout.h"
#include "plots/plotdata.h"

namespace mg::plots {

struct PlotPoint {
    double x = 0, y = 0;  // where it is drawn
    std::string text;     // its date and value, UTF-8, e.g. "5. 3. 2001: R = 123"
};

// Given: a plot and a pointer position in its pixels; `radius`, how near a point must lie.
// Returned: the nearest drawn point (daily value, monthly or smoothed mean, butterfly mark,
//   a month's asymmetry bar) within `radius`, or nothing.
std::optional<PlotPoint> PointAt(const PlotData& data, const PlotLayout& layout, double x, double y, double radius);

// Given: the months shown, the day under the wheel, a factor (below 1 zooms in) and the
//   months there are to show.
// Returned: the months shown after zooming, the day under the wheel kept where it was as far
//   as whole months allow; at least 3 months, never beyond `limits`.
std::pair<int, int> ZoomMonths(std::pair<int, int> shown, double day, double factor, std::pair<int, int> limits);

// The whole months between two pixel positions on the time axis, in either order; nothing
// for a drag shorter than a month.
std::optional<std::pair<int, int>> MonthsBetween(const PlotLayout& layout, double x0, double x1);

}  // namespace mg::plots
