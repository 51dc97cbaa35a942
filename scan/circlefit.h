#pragma once
// Circles fitted to points of a drawn outline: the limb, and a spot's edge beside a line.
#include <optional>
#include <vector>

#include <opencv2/core.hpp>

namespace mg::scan {

struct Circle {
    double x = 0, y = 0, r = 0;
};

// Kasa's fit x^2 + y^2 + D x + E y + F = 0; nothing for fewer than three points or points
// on one line.
std::optional<Circle> KasaFit(const std::vector<cv::Point2d>& pts);

// Kasa's fit repeated four times, each time keeping the points within three robust
// deviations of the circle (but never fewer than those within `floor`).
std::optional<Circle> RobustCircle(std::vector<cv::Point2d> pts, double floor);

}  // namespace mg::scan
