// Made-up scans of drawings.
#include "tests/support/scanmaker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "geometry/inverse.h"

namespace mg::test {

namespace {

constexpr double Deg = std::numbers::pi / 180;
constexpr int Shift = 8;  // sub-pixel bits of OpenCV's drawing

cv::Point Fixed(cv::Point2d p) {
    return {static_cast<int>(std::lround(p.x * (1 << Shift))), static_cast<int>(std::lround(p.y * (1 << Shift)))};
}

int Thickness(double mm, double dpi) { return std::max(1, static_cast<int>(std::lround(mm * dpi / 25.4))); }

void Polyline(cv::Mat& img, const std::vector<cv::Point2d>& pts, int grey, int thickness) {
    if (pts.size() < 2) return;
    std::vector<cv::Point> fixed;
    for (const auto& p : pts) fixed.push_back(Fixed(p));
    cv::polylines(img, std::vector<std::vector<cv::Point>>{fixed}, false, cv::Scalar(grey), thickness, cv::LINE_AA,
                  Shift);
}

}  // namespace

cv::Point2d ImageOf(const ScanRecipe& s, double xMm, double yMm) {
    // Protocol to sheet: east to the right (left when mirrored), north up; then the sheet
    // turned clockwise by the rotation, sheared and stretched.
    double X = s.mirrored ? -xMm : xMm, Y = -yMm;
    const double c = std::cos(s.rotationDeg * Deg), n = std::sin(s.rotationDeg * Deg);
    const double rx = X * c - Y * n, ry = X * n + Y * c;
    X = rx + s.skew * ry;
    Y = (1 + s.stretch) * ry;
    const double pxmm = s.dpi / 25.4;
    return {(s.paperWidthMm / 2 + X) * pxmm - 0.5, (s.paperHeightMm / 2 + Y) * pxmm - 0.5};
}

double NorthInImage(const ScanRecipe& s) {
    const cv::Point2d a = ImageOf(s, 0, 0), b = ImageOf(s, 0, 1);
    double deg = std::atan2(b.x - a.x, -(b.y - a.y)) / Deg;
    return deg < 0 ? deg + 360 : deg;
}

double RadiusInImage(const ScanRecipe& s) { return s.radiusMm * s.dpi / 25.4 * std::sqrt(1 + s.stretch); }

cv::Mat MakeScan(const ScanRecipe& s) {
    const double pxmm = s.dpi / 25.4;
    cv::Mat img(static_cast<int>(std::lround(s.paperHeightMm * pxmm)),
                static_cast<int>(std::lround(s.paperWidthMm * pxmm)), CV_8U, cv::Scalar(s.paper));
    const double R = s.radiusMm;
    auto at = [&](double x, double y) { return ImageOf(s, x, y); };

    if (s.grid) {
        const int t = Thickness(s.gridWidthMm, s.dpi);
        auto curve = [&](auto point) {
            std::vector<cv::Point2d> run;
            for (int i = 0; i <= 360; ++i) {
                const DiskPoint d = point(i);
                if (d.z < 0) {
                    Polyline(img, run, s.gridGrey, t);
                    run.clear();
                } else {
                    run.push_back(at(d.x * R, d.y * R));
                }
            }
            Polyline(img, run, s.gridGrey, t);
        };
        const double l0 = s.angles.l0 / Deg;
        for (int b = -80; b <= 80; b += 10) curve([&](int i) { return HeliographicToDisk(s.angles, b, l0 - 180 + i); });
        for (int l = 0; l < 360; l += 10)
            curve([&](int i) { return HeliographicToDisk(s.angles, -80 + i * 160.0 / 360, l0 + l); });
    }
    // The E-W line from limb to limb, the N-S line beyond it.
    Polyline(img, {at(-R, 0), at(R, 0)}, s.ink, Thickness(s.northSouthWidthMm, s.dpi));
    Polyline(img, {at(0, -R - s.beyondMm), at(0, R + s.beyondMm)}, s.ink, Thickness(s.northSouthWidthMm, s.dpi));
    // The limb, with its notch left out.
    std::vector<cv::Point2d> limb;
    auto inNotch = [&](double q) {
        const double d = std::fmod(q - s.notchFromDeg + 720, 360);
        return s.notchDeg > 0 && d < s.notchDeg;
    };
    for (int i = 0; i <= 3600; ++i) {
        const double q = i * 0.1;  // position angle
        if (inNotch(q)) {
            Polyline(img, limb, s.ink, Thickness(s.limbWidthMm, s.dpi));
            limb.clear();
            continue;
        }
        limb.push_back(at(R * std::sin(q * Deg), R * std::cos(q * Deg)));
    }
    Polyline(img, limb, s.ink, Thickness(s.limbWidthMm, s.dpi));
    // Spots by their coverage of each pixel, counted at 16 x 16 points of it taken back to
    // the protocol (the sheet's map is affine). A filled polygon, even at a finer
    // resolution, keeps the pixels its edge touches and draws a small spot too large.
    const cv::Point2d o = at(0, 0), ux = at(1, 0) - o, uy = at(0, 1) - o;
    const double det = ux.x * uy.y - ux.y * uy.x;
    constexpr int k = 16;
    for (const DrawnSpot& spot : s.spots) {
        const double r = spot.diameterMm / 2;
        const cv::Point2d c = at(spot.x, spot.y);
        const double reach = r * std::max(std::hypot(ux.x, uy.x), std::hypot(ux.y, uy.y)) + 2;
        const cv::Rect box =
            cv::Rect(
                cv::Point(static_cast<int>(std::floor(c.x - reach)), static_cast<int>(std::floor(c.y - reach))),
                cv::Point(static_cast<int>(std::ceil(c.x + reach)) + 1, static_cast<int>(std::ceil(c.y + reach)) + 1)) &
            cv::Rect(0, 0, img.cols, img.rows);
        for (int y = box.y; y < box.y + box.height; ++y)
            for (int x = box.x; x < box.x + box.width; ++x) {
                int in = 0;
                for (int i = 0; i < k; ++i)
                    for (int j = 0; j < k; ++j) {
                        const double px = x - 0.5 + (i + 0.5) / k - c.x, py = y - 0.5 + (j + 0.5) / k - c.y;
                        const double mx = (px * uy.y - py * uy.x) / det, my = (py * ux.x - px * ux.y) / det;
                        in += mx * mx + my * my <= r * r;
                    }
                if (in == 0) continue;
                auto& v = img.at<std::uint8_t>(y, x);
                const double drawn = s.paper - static_cast<double>(in) / (k * k) * (s.paper - s.ink);
                v = static_cast<std::uint8_t>(std::min<long>(v, std::lround(drawn)));
            }
    }

    if (s.blurPx > 0) cv::GaussianBlur(img, img, {0, 0}, s.blurPx);
    if (s.shadow > 0 || s.noise > 0) {
        cv::Mat f;
        img.convertTo(f, CV_32F);
        if (s.shadow > 0) {
            // Darker towards the left edge and the top, as a book's spine or a lid's gap.
            for (int y = 0; y < f.rows; ++y) {
                auto* row = f.ptr<float>(y);
                for (int x = 0; x < f.cols; ++x) {
                    const double u = 1.0 - static_cast<double>(x) / f.cols, v = 1.0 - static_cast<double>(y) / f.rows;
                    row[x] *= static_cast<float>(1 - s.shadow * std::pow(0.5 * (u + v), 2));
                }
            }
        }
        if (s.noise > 0) {
            cv::Mat noise(f.size(), CV_32F);
            cv::RNG rng(4242);
            rng.fill(noise, cv::RNG::NORMAL, 0, s.noise);
            f += noise;
        }
        f.convertTo(img, CV_8U);
    }
    if (s.jpegQuality > 0) {
        std::vector<std::uint8_t> bytes;
        cv::imencode(".jpg", img, bytes, {cv::IMWRITE_JPEG_QUALITY, s.jpegQuality});
        img = cv::imdecode(bytes, cv::IMREAD_GRAYSCALE);
    }
    return img;
}

double CorrectedAreaMsh(const DrawnSpot& spot, double radiusMm) {
    constexpr int n = 200;
    const double r = spot.diameterMm / 2, cell = 2 * r / n;
    double sum = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double dx = -r + (i + 0.5) * cell, dy = -r + (j + 0.5) * cell;
            if (dx * dx + dy * dy > r * r) continue;
            const double x = (spot.x + dx) / radiusMm, y = (spot.y + dy) / radiusMm;
            sum += cell * cell / (radiusMm * radiusMm) / std::sqrt(std::max(1e-6, 1 - x * x - y * y));
        }
    return 1e6 * sum / (2 * std::numbers::pi);
}

}  // namespace mg::test
