// The drawn limb found in a scan.
#include "scan/limb.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "scan/circlefit.h"
#include "scan/sampling.h"

namespace mg::scan {

double Limb::radius() const { return std::sqrt(a * b); }

// The map is the symmetric stretch R(angle) diag(1/a, 1/b) R(-angle): it undoes the
// ellipse without turning the disk, so that the unit disk's axes stay those of the image.
cv::Point2d Limb::toUnit(cv::Point2d pixel) const {
    const double c = std::cos(angle), s = std::sin(angle);
    const double dx = pixel.x - x, dy = pixel.y - y;
    const double p = (c * dx + s * dy) / a, q = (-s * dx + c * dy) / b;
    return {c * p - s * q, s * p + c * q};
}

cv::Point2d Limb::directionToImage(cv::Point2d unit) const {
    const double c = std::cos(angle), s = std::sin(angle);
    const double p = (c * unit.x + s * unit.y) * a, q = (-s * unit.x + c * unit.y) * b;
    return {c * p - s * q, s * p + c * q};
}

cv::Point2d Limb::toImage(cv::Point2d unit) const {
    const cv::Point2d d = directionToImage(unit);
    return {x + d.x, y + d.y};
}

Limb CircleLimb(double x, double y, double r) { return Limb{x, y, r, r, 0}; }

std::optional<Limb> LimbThroughPoints(cv::Point2d p1, cv::Point2d p2, cv::Point2d p3) {
    // The centre is where the perpendicular bisectors of p1p2 and p1p3 meet.
    const double bx = p2.x - p1.x, by = p2.y - p1.y, cx = p3.x - p1.x, cy = p3.y - p1.y;
    const double d = 2 * (bx * cy - by * cx);
    const double scale = std::max({std::abs(bx), std::abs(by), std::abs(cx), std::abs(cy)});
    if (scale == 0 || std::abs(d) < 1e-9 * scale * scale) return std::nullopt;
    const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    const double ux = (cy * b2 - by * c2) / d, uy = (bx * c2 - cx * b2) / d;
    return CircleLimb(p1.x + ux, p1.y + uy, std::hypot(ux, uy));
}

namespace {

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

// Keeps the points whose residual lies within three robust deviations (1.4826 median
// absolute residual), but never fewer than those within `floor`.
std::vector<cv::Point2d> Keep(const std::vector<cv::Point2d>& pts, const std::vector<double>& residual, double floor) {
    std::vector<double> absr(residual.size());
    std::transform(residual.begin(), residual.end(), absr.begin(), [](double e) { return std::abs(e); });
    const double limit = std::max(floor, 3 * 1.4826 * Median(absr));
    std::vector<cv::Point2d> kept;
    for (std::size_t i = 0; i < pts.size(); ++i)
        if (absr[i] <= limit) kept.push_back(pts[i]);
    return kept;
}

std::optional<Limb> EllipseFit(const std::vector<cv::Point2d>& pts, cv::Point2d origin) {
    if (pts.size() < 6) return std::nullopt;
    std::vector<cv::Point2f> rel(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i)
        rel[i] = cv::Point2f(static_cast<float>(pts[i].x - origin.x), static_cast<float>(pts[i].y - origin.y));
    const cv::RotatedRect e = cv::fitEllipseDirect(rel);
    if (!(e.size.width > 0 && e.size.height > 0)) return std::nullopt;
    return Limb{origin.x + e.center.x, origin.y + e.center.y, e.size.width / 2.0, e.size.height / 2.0,
                e.angle * std::numbers::pi / 180.0};
}

// The residual of a point from a limb, in image pixels along the radius.
double Residual(const Limb& l, cv::Point2d p) {
    const cv::Point2d u = l.toUnit(p);
    return (std::hypot(u.x, u.y) - 1) * l.radius();
}

// A robust ellipse through the points when the circle's points call for one (an axis
// ratio within 5 %, as a scanner's or a camera's skew gives), else the circle.
Limb RobustLimb(const std::vector<cv::Point2d>& pts, const Circle& c, double floor, std::vector<cv::Point2d>* kept) {
    std::vector<double> e(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) e[i] = std::hypot(pts[i].x - c.x, pts[i].y - c.y) - c.r;
    std::vector<cv::Point2d> in = Keep(pts, e, floor);
    Limb best = CircleLimb(c.x, c.y, c.r);
    for (int pass = 0; pass < 3; ++pass) {
        const std::optional<Limb> el = EllipseFit(in, {c.x, c.y});
        if (!el || std::abs(el->a / el->b - 1) > 0.05 || std::hypot(el->x - c.x, el->y - c.y) > 0.02 * c.r) break;
        best = *el;
        std::vector<double> r(pts.size());
        for (std::size_t i = 0; i < pts.size(); ++i) r[i] = Residual(best, pts[i]);
        in = Keep(pts, r, floor);
    }
    if (kept) *kept = in;
    return best;
}

struct RayHit {
    cv::Point2d point;
    double width, peak;
};

// The middle of the drawn line across the limb along `rays` rays, each sampled from
// `halfWidth` pixels inside to as far outside the limb, every half pixel.
std::vector<RayHit> Rays(const cv::Mat& grey, const Limb& limb, int rays, double halfWidth) {
    constexpr double step = 0.5;
    const int n = 2 * static_cast<int>(std::ceil(halfWidth / step)) + 1;
    std::vector<RayHit> hits;
    std::vector<double> g(static_cast<std::size_t>(n)), sorted;
    for (int k = 0; k < rays; ++k) {
        const double phi = 2 * std::numbers::pi * k / rays;
        const cv::Point2d p0 = limb.toImage({std::cos(phi), std::sin(phi)});
        const double nx = p0.x - limb.x, ny = p0.y - limb.y, len = std::hypot(nx, ny);
        const double ux = nx / len, uy = ny / len;
        bool inside = true;
        for (int i = 0; i < n && inside; ++i) {
            const double s = (i - n / 2) * step;
            const auto v = Bilinear(grey, p0.x + s * ux, p0.y + s * uy);
            if (!v)
                inside = false;
            else
                g[static_cast<std::size_t>(i)] = *v;
        }
        if (!inside) continue;
        sorted = g;
        const double paper = Median(sorted);
        int ip = 0;
        for (int i = 1; i < n; ++i)
            if (g[static_cast<std::size_t>(i)] < g[static_cast<std::size_t>(ip)]) ip = i;
        const double peak = paper - g[static_cast<std::size_t>(ip)];
        if (peak < 12) continue;
        const double half = paper - peak / 2;
        int lo = ip, hi = ip;
        while (lo > 0 && g[static_cast<std::size_t>(lo - 1)] < half) --lo;
        while (hi < n - 1 && g[static_cast<std::size_t>(hi + 1)] < half) ++hi;
        if (lo == 0 || hi == n - 1) continue;
        double sw = 0, ss = 0;
        for (int i = lo; i <= hi; ++i) {
            const double w = half - g[static_cast<std::size_t>(i)];
            sw += w, ss += w * (i - n / 2) * step;
        }
        const double s = ss / sw;
        hits.push_back({{p0.x + s * ux, p0.y + s * uy}, (hi - lo + 1) * step, peak});
    }
    if (hits.empty()) return hits;
    // A ray is trusted when its line is as dark and as narrow as the limb's in the mean.
    std::vector<double> peaks, widths;
    for (const auto& h : hits) peaks.push_back(h.peak), widths.push_back(h.width);
    const double mp = Median(peaks), mw = Median(widths);
    std::erase_if(hits, [&](const RayHit& h) { return h.peak < 0.5 * mp || h.width > 1.8 * mw + 2 * step; });
    return hits;
}

// A coarse circle from a reduced copy: the circle through three dark pixels that most
// dark pixels lie on, among random choices, then Kasa's fit to the pixels near it.
std::optional<Circle> CoarseCircle(const cv::Mat& grey) {
    const double scale = std::min(1.0, 900.0 / std::max(grey.cols, grey.rows));
    cv::Mat small;
    if (scale < 1)
        cv::resize(grey, small, cv::Size(), scale, scale, cv::INTER_AREA);
    else
        small = grey;
    cv::Mat paper, dark;
    const cv::Mat box = cv::getStructuringElement(cv::MORPH_RECT, {15, 15});
    cv::dilate(small, paper, box);
    cv::blur(paper, paper, {15, 15});
    cv::subtract(paper, small, dark);
    // The ink's darkness: what the darkest ten-thousandth of the pixels reach.
    int hist[256] = {};
    for (int r = 0; r < dark.rows; ++r) {
        const auto* row = dark.ptr<std::uint8_t>(r);
        for (int c = 0; c < dark.cols; ++c) ++hist[row[c]];
    }
    const double total = static_cast<double>(dark.total());
    int top = 255;
    for (double above = 0; top > 0 && above + hist[top] <= total * 1e-4; --top) above += hist[top];
    if (top < 40) return std::nullopt;
    std::vector<cv::Point> dp;
    cv::findNonZero(dark > 0.4 * top, dp);
    if (dp.size() < 30) return std::nullopt;
    std::vector<cv::Point2d> pts;
    const std::size_t stride = dp.size() / 6000 + 1;
    for (std::size_t i = 0; i < dp.size(); i += stride) pts.emplace_back(dp[i].x, dp[i].y);

    const double minR = std::min(small.cols, small.rows) / 6.0, maxR = 0.75 * std::max(small.cols, small.rows);
    std::mt19937 rng(20240415u);
    std::uniform_int_distribution<std::size_t> pick(0, pts.size() - 1);
    constexpr double tol = 1.5;
    Circle best;
    int bestScore = 0;
    for (int it = 0; it < 1500; ++it) {
        const auto l = LimbThroughPoints(pts[pick(rng)], pts[pick(rng)], pts[pick(rng)]);
        if (!l || l->a < minR || l->a > maxR || l->x < 0 || l->y < 0 || l->x > small.cols || l->y > small.rows)
            continue;
        int score = 0;
        for (const auto& p : pts)
            if (std::abs(std::hypot(p.x - l->x, p.y - l->y) - l->a) < tol) ++score;
        // A larger circle has room for more dark pixels; it has to hold a fair share of its
        // circumference to count.
        if (score > bestScore && score > 0.25 * l->a / static_cast<double>(stride)) {
            bestScore = score;
            best = {l->x, l->y, l->a};
        }
    }
    if (bestScore == 0) return std::nullopt;
    std::vector<cv::Point2d> near;
    for (const auto& p : pts)
        if (std::abs(std::hypot(p.x - best.x, p.y - best.y) - best.r) < 2 * tol) near.push_back(p);
    const auto fit = RobustCircle(near, 0.5);
    if (!fit) return std::nullopt;
    return Circle{fit->x / scale, fit->y / scale, fit->r / scale};
}

LimbFit Summary(const Limb& limb, const std::vector<RayHit>& hits, const std::vector<cv::Point2d>& kept) {
    LimbFit f{limb, 0, 0, static_cast<int>(kept.size()), 0};
    std::vector<double> w, p;
    for (const auto& h : hits) w.push_back(h.width), p.push_back(h.peak);
    f.lineWidth = Median(w);
    f.contrast = Median(p);
    double s = 0;
    for (const auto& q : kept) s += Residual(limb, q) * Residual(limb, q);
    f.residual = kept.empty() ? 0 : std::sqrt(s / static_cast<double>(kept.size()));
    return f;
}

}  // namespace

// By linear least squares about the points' mean, for conditioning (I. Kasa, IEEE
// Trans. Instrum. Meas. 25 (1976) 8-14).
std::optional<Circle> KasaFit(const std::vector<cv::Point2d>& pts) {
    if (pts.size() < 3) return std::nullopt;
    double mx = 0, my = 0;
    for (const auto& p : pts) mx += p.x, my += p.y;
    mx /= static_cast<double>(pts.size());
    my /= static_cast<double>(pts.size());
    double suu = 0, suv = 0, svv = 0, suz = 0, svz = 0, sz = 0;
    for (const auto& p : pts) {
        const double u = p.x - mx, v = p.y - my, z = u * u + v * v;
        suu += u * u, suv += u * v, svv += v * v, suz += u * z, svz += v * z, sz += z;
    }
    // With centred coordinates the normal equations split: [suu suv; suv svv] (D, E) = -(suz, svz).
    const double det = suu * svv - suv * suv;
    if (std::abs(det) < 1e-12 * (suu + svv) * (suu + svv)) return std::nullopt;
    const double dd = -(svv * suz - suv * svz) / det, ee = -(suu * svz - suv * suz) / det;
    const double ff = -sz / static_cast<double>(pts.size());
    const double r2 = dd * dd / 4 + ee * ee / 4 - ff;
    if (!(r2 > 0)) return std::nullopt;
    return Circle{mx - dd / 2, my - ee / 2, std::sqrt(r2)};
}

std::optional<Circle> RobustCircle(std::vector<cv::Point2d> pts, double floor) {
    std::optional<Circle> c = KasaFit(pts);
    for (int pass = 0; pass < 4 && c; ++pass) {
        std::vector<double> e(pts.size());
        for (std::size_t i = 0; i < pts.size(); ++i) e[i] = std::hypot(pts[i].x - c->x, pts[i].y - c->y) - c->r;
        pts = Keep(pts, e, floor);
        c = KasaFit(pts);
    }
    return c;
}

std::optional<LimbFit> FindLimb(const cv::Mat& grey) {
    CV_Assert(grey.type() == CV_8UC1);
    const std::optional<Circle> coarse = CoarseCircle(grey);
    if (!coarse) return std::nullopt;
    constexpr int rays = 1440;
    Limb limb = CircleLimb(coarse->x, coarse->y, coarse->r);
    double halfWidth = std::max(10.0, 0.03 * coarse->r);
    std::vector<RayHit> hits;
    std::vector<cv::Point2d> kept;
    for (int pass = 0; pass < 2; ++pass) {
        hits = Rays(grey, limb, rays, halfWidth);
        if (hits.size() < rays / 8) return std::nullopt;
        std::vector<cv::Point2d> pts;
        for (const auto& h : hits) pts.push_back(h.point);
        const auto c = RobustCircle(pts, 0.3);
        if (!c) return std::nullopt;
        limb = RobustLimb(pts, *c, 0.3, &kept);
        std::vector<double> w;
        for (const auto& h : hits) w.push_back(h.width);
        halfWidth = std::max(6.0, 2 * Median(w) + 0.004 * limb.radius());
    }
    // A drawn circle is seen along most rays, and its points lie on it within a fraction
    // of its line's width; the dark grains of a blank sheet's noise make neither.
    LimbFit fit = Summary(limb, hits, kept);
    if (kept.size() < rays / 2 || fit.residual > std::max(1.0, 0.5 * fit.lineWidth)) return std::nullopt;
    if (limb.radius() < std::min(grey.cols, grey.rows) / 6.0) return std::nullopt;
    return fit;
}

LimbFit MeasureLimb(const cv::Mat& grey, const Limb& limb) {
    // A limb given by hand lies near the drawn one, within some percent of its radius.
    const std::vector<RayHit> hits = Rays(grey, limb, 360, std::max(10.0, 0.08 * limb.radius()));
    return Summary(limb, hits, {});
}

}  // namespace mg::scan
