// Spots and groups found in a scanned drawing.
#include "scan/spots.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

#include <opencv2/imgproc.hpp>

#include "geometry/real48.h"
#include "geometry/reduction.h"
#include "scan/circlefit.h"
#include "scan/sampling.h"

namespace mg::scan {

namespace {

// The copy's radius in pixels: 12 a millimetre at 12.5 cm.
constexpr double WorkRadius = 1500;
// The thinnest spot kept and the paper's reach, as fractions of the radius (0.4 mm and
// 7 mm at 12.5 cm).
constexpr double OpeningDiameter = 0.0032;
constexpr double PaperReach = 0.056;
constexpr double SpotThreshold = 0.45;
constexpr double LimbRho = 0.998;
// Directions looked along for a line passing a spot: every 7.5 degrees.
constexpr int LineDirections = 24;

// The odd size nearest below v + 1, at least 3.
int Odd(double v) { return std::max(3, 2 * static_cast<int>(std::floor(v / 2)) + 1); }

// A work pixel's share of a spot: how much of it the ink covers, and whether it lies in
// the band of a line taken away.
struct Share {
    int x = 0, y = 0;
    double f = 0;
    bool inBand = false;
};

// The part of a spot under a line taken away, where the line was wider than the spot's
// chord across it. The spot is taken as a circle whose radius makes it show, outside the
// band, the area seen there. Its middle along the band is that of what is seen; across
// the band, where the spot shows on both sides, the one at which the circle shows each
// side's area, and where on one side only, that of the circle fitted to its edge there.
// The band's pixels then take their share of that circle (by 4 x 4 points each) in place
// of what the sides gave them. An edge that is no circle keeps what the sides gave.
// `nearBand` is the band widened by a pixel, whose edge the line's blur still darkens.
void RestoreUnderLine(std::vector<Share>& shares, const cv::Mat& band, const cv::Mat& nearBand, const cv::Mat& labels,
                      int id) {
    std::vector<cv::Point2d> edge;
    double outside = 0, mx = 0, my = 0;
    for (const Share& q : shares) {
        if (q.inBand) continue;
        outside += q.f, mx += q.f * q.x, my += q.f * q.y;
        if (q.f > 0.2 && q.f < 0.8 && !nearBand.at<std::uint8_t>(q.y, q.x)) edge.emplace_back(q.x, q.y);
    }
    if (outside <= 0) return;
    // The band's pixels that the spot could reach: within half its size again around
    // what the sides gave.
    int bx0 = shares.front().x, bx1 = bx0, by0 = shares.front().y, by1 = by0;
    for (const Share& q : shares)
        bx0 = std::min(bx0, q.x), bx1 = std::max(bx1, q.x), by0 = std::min(by0, q.y), by1 = std::max(by1, q.y);
    const int grow = (std::max(bx1 - bx0, by1 - by0) + 1) / 2 + 4;
    std::vector<cv::Point> under;
    for (int y = std::max(0, by0 - grow); y <= std::min(band.rows - 1, by1 + grow); ++y)
        for (int x = std::max(0, bx0 - grow); x <= std::min(band.cols - 1, bx1 + grow); ++x) {
            const int l = labels.at<int>(y, x);
            if (band.at<std::uint8_t>(y, x) && (l == 0 || l == id)) under.emplace_back(x, y);
        }
    if (under.size() < 3) return;
    // The band's middle line here: the principal axis of its pixels; `n` across it.
    cv::Point2d m(0, 0);
    for (const auto& p : under) m += cv::Point2d(p.x, p.y);
    m *= 1.0 / static_cast<double>(under.size());
    double sxx = 0, sxy = 0, syy = 0;
    for (const auto& p : under) {
        const double dx = p.x - m.x, dy = p.y - m.y;
        sxx += dx * dx, sxy += dx * dy, syy += dy * dy;
    }
    const double along = 0.5 * std::atan2(2 * sxy, sxx - syy);
    const cv::Point2d u(std::cos(along), std::sin(along)), n(-u.y, u.x);
    auto across = [&](cv::Point2d p) { return (p - m).dot(n); };
    double seenPlus = 0;
    for (const Share& q : shares)
        if (!q.inBand && across({static_cast<double>(q.x), static_cast<double>(q.y)}) > 0) seenPlus += q.f;
    const double seenMinus = outside - seenPlus;
    // A pixel's share of a circle, by 4 x 4 points, and the part of it on the band's plus side.
    struct Cover {
        double all = 0, plus = 0;
    };
    auto cover = [&](cv::Point p, cv::Point2d c, double r) {
        Cover k;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const cv::Point2d q(p.x + (i + 0.5) / 4 - 0.5, p.y + (j + 0.5) / 4 - 0.5);
                if ((q - c).dot(q - c) > r * r) continue;
                k.all += 1.0 / 16;
                if (across(q) > 0) k.plus += 1.0 / 16;
            }
        return k;
    };
    // What a circle shows outside the band, in all and on the plus side.
    auto shows = [&](cv::Point2d c, double r) {
        Cover hidden;
        for (const auto& p : under) {
            const Cover k = cover(p, c, r);
            hidden.all += k.all, hidden.plus += k.plus;
        }
        const double o = std::clamp(across(c) / r, -1.0, 1.0);
        const double plus = r * r * (std::numbers::pi - std::acos(o) + o * std::sqrt(1 - o * o));
        return Cover{std::numbers::pi * r * r - hidden.all, plus - hidden.plus};
    };
    const double largest = grow + 0.5 * std::max(bx1 - bx0, by1 - by0);
    // The radius about a middle whose circle shows the area seen outside the band.
    auto radius = [&](cv::Point2d c) -> std::optional<double> {
        double lo = 0.5, hi = largest;
        if (shows(c, lo).all > outside || shows(c, hi).all < outside) return std::nullopt;
        for (int k = 0; k < 24; ++k) (shows(c, 0.5 * (lo + hi)).all < outside ? lo : hi) = 0.5 * (lo + hi);
        return 0.5 * (lo + hi);
    };
    // The middle along the band: that of what is seen, which the band cuts alike on either
    // side of it.
    cv::Point2d c(mx / outside, my / outside);
    std::optional<double> r;
    if (seenPlus >= 1 && seenMinus >= 1) {
        // Seen on both sides: the middle across the band is where the circle shows each
        // side's area, which a circle's edge fitted to two short arcs gives poorly.
        double lo = -largest, hi = largest;
        auto at = [&](double o) { return c + (o - across(c)) * n; };
        for (int k = 0; k < 24; ++k) {
            const double o = 0.5 * (lo + hi);
            const auto ro = radius(at(o));
            if (!ro) break;
            (shows(at(o), *ro).plus < seenPlus ? lo : hi) = o;
        }
        c = at(0.5 * (lo + hi));
        r = radius(c);
    } else if (edge.size() >= 8) {
        // Seen on one side: the circle through its edge, where it has about that radius.
        const auto circle = RobustCircle(edge, 0.5);
        if (circle && circle->r >= 1) {
            double rms = 0;
            for (const auto& p : edge) rms += std::pow(std::hypot(p.x - circle->x, p.y - circle->y) - circle->r, 2);
            // A spread edge is no circle: it keeps what the sides gave.
            if (std::sqrt(rms / static_cast<double>(edge.size())) > std::max(0.7, 0.15 * circle->r)) return;
            r = radius({circle->x, circle->y});
            if (r && std::abs(*r - circle->r) <= 0.2 * circle->r + 0.5)
                c = {circle->x, circle->y};
            else
                r.reset();
        }
    }
    if (!r) r = radius(c);
    if (!r) return;
    std::erase_if(shares, [](const Share& q) { return q.inBand; });
    for (const auto& p : under)
        if (const double f = cover(p, c, *r).all; f > 0) shares.push_back({p.x, p.y, f, true});
}

}  // namespace

std::vector<FoundSpot> FindSpots(const cv::Mat& grey, const DiskFrame& frame, const LimbFit& fit) {
    CV_Assert(grey.type() == CV_8UC1);
    const Limb& limb = frame.limb;
    const double r = limb.radius(), big = std::max(limb.a, limb.b);
    const cv::Rect roi =
        cv::Rect(static_cast<int>(std::floor(limb.x - big - 4)), static_cast<int>(std::floor(limb.y - big - 4)),
                 static_cast<int>(std::ceil(2 * big + 9)), static_cast<int>(std::ceil(2 * big + 9))) &
        cv::Rect(0, 0, grey.cols, grey.rows);
    if (roi.width < 8 || roi.height < 8) return {};
    const double w = std::min(1.0, WorkRadius / r);
    cv::Mat work;
    if (w < 1)
        cv::resize(grey(roi), work, cv::Size(), w, w, cv::INTER_AREA);
    else
        work = grey(roi);
    const double sx = static_cast<double>(work.cols) / roi.width, sy = static_cast<double>(work.rows) / roi.height;
    auto toWork = [&](cv::Point2d p) {
        return cv::Point2d((p.x - roi.x + 0.5) * sx - 0.5, (p.y - roi.y + 0.5) * sy - 0.5);
    };
    auto toFull = [&](double x, double y) {
        return cv::Point2d((x + 0.5) / sx - 0.5 + roi.x, (y + 0.5) / sy - 0.5 + roi.y);
    };
    const double rw = r * w;

    // The paper: the brightest within reach on a copy of about a millimetre a pixel.
    cv::Mat low, paper, dark, opened;
    const double s2 = std::min(1.0, 125.0 / rw);
    cv::resize(work, low, cv::Size(), s2, s2, cv::INTER_AREA);
    const int reach = Odd(PaperReach * rw * s2);
    cv::dilate(low, low, cv::getStructuringElement(cv::MORPH_RECT, {reach, reach}));
    cv::blur(low, low, {reach, reach});
    cv::resize(low, paper, work.size(), 0, 0, cv::INTER_LINEAR);
    // A shadow dims the ink as much as the paper: the darkness is taken as a fraction of
    // the local paper's grey, in grey levels of the sheet's typical paper, so that a spot
    // in the shadow keeps its area.
    {
        std::vector<std::uint8_t> sample;
        for (int y = 0; y < low.rows; ++y)
            for (int x = 0; x < low.cols; ++x) sample.push_back(low.at<std::uint8_t>(y, x));
        const auto mid = sample.begin() + static_cast<std::ptrdiff_t>(sample.size() / 2);
        std::nth_element(sample.begin(), mid, sample.end());
        const double typical = std::max<double>(*mid, 1);
        cv::Mat lit;
        cv::divide(work, cv::max(paper, 1), lit, typical);
        cv::subtract(cv::Scalar(typical), lit, dark, cv::noArray(), CV_8U);
    }
    // The brightest within reach lies above the paper's mean by what the noise adds: the
    // paper's typical darkness, taken off again so that it does not add to the areas.
    {
        std::vector<std::uint8_t> sample;
        for (int y = 0; y < dark.rows; y += 7)
            for (int x = y % 5; x < dark.cols; x += 7) sample.push_back(dark.at<std::uint8_t>(y, x));
        const auto mid = sample.begin() + static_cast<std::ptrdiff_t>(sample.size() / 2);
        std::nth_element(sample.begin(), mid, sample.end());
        cv::subtract(dark, cv::Scalar(*mid), dark);
    }
    // The N-S line and an E-W line square to it, where one is drawn, taken away where they
    // run over the paper: inside the line's band the darkness is the lesser of the two
    // sides' just beyond it, so that a spot drawn over the line keeps what lies on it.
    const double north = frame.northUnit;
    cv::Mat band = cv::Mat::zeros(work.size(), CV_8U);
    for (const double angle : {north, north + std::numbers::pi / 2}) {
        const auto line = MeasureLine(grey, limb, angle);
        if (!line || line->support < 60) continue;
        const cv::Mat before = dark.clone();
        const double d[2] = {std::sin(line->angle), -std::cos(line->angle)};
        const double e[2] = {std::cos(line->angle), std::sin(line->angle)};
        const double half = line->width / 2 + 0.7 / rw, reachOut = half + 0.3 / rw;
        auto workOf = [&](double t, double o) {
            return toWork(limb.toImage({t * d[0] + o * e[0], t * d[1] + o * e[1]}));
        };
        const double step = 0.5 / rw;
        for (double t = -1; t <= 1; t += step)
            for (double o = line->offset - half; o <= line->offset + half; o += step) {
                const cv::Point2d p = workOf(t, o);
                const int px = static_cast<int>(std::lround(p.x)), py = static_cast<int>(std::lround(p.y));
                if (px < 0 || py < 0 || px >= dark.cols || py >= dark.rows) continue;
                // The band holds the pixels whose middles lie within it, however the line
                // runs across the pixels.
                const cv::Point2d u = limb.toUnit(toFull(px, py));
                if (std::abs(u.x * e[0] + u.y * e[1] - line->offset) > half) continue;
                const cv::Point2d a = workOf(t, line->offset - reachOut), b = workOf(t, line->offset + reachOut);
                const auto va = Bilinear(before, a.x, a.y), vb = Bilinear(before, b.x, b.y);
                dark.at<std::uint8_t>(py, px) =
                    static_cast<std::uint8_t>(std::lround(std::min(va.value_or(0.0), vb.value_or(0.0))));
                band.at<std::uint8_t>(py, px) = 255;
            }
    }
    // Where the thinnest spot is under three pixels across, an opening would take it away
    // with the grid: there the threshold alone keeps the grid's lighter lines out.
    if (OpeningDiameter * rw >= 3) {
        const int k = Odd(OpeningDiameter * rw);
        cv::morphologyEx(dark, opened, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, {k, k}));
    } else {
        opened = dark;
    }

    // Inside the limb, clear of its line.
    cv::Mat inside = cv::Mat::zeros(work.size(), CV_8U);
    const double margin = fit.lineWidth / 2 + 3;
    const cv::Point2d c = toWork({limb.x, limb.y});
    cv::ellipse(inside,
                cv::RotatedRect(cv::Point2f(static_cast<float>(c.x), static_cast<float>(c.y)),
                                cv::Size2f(static_cast<float>(2 * (limb.a - margin) * sx),
                                           static_cast<float>(2 * (limb.b - margin) * sy)),
                                static_cast<float>(limb.angle * 180 / std::numbers::pi)),
                cv::Scalar(255), cv::FILLED);
    const double contrast = std::max(fit.contrast, 40.0);
    cv::Mat bin = (opened > SpotThreshold * contrast) & inside;

    cv::Mat labels, stats, centroids;
    const int n = cv::connectedComponentsWithStats(bin, labels, stats, centroids, 8, CV_32S);
    // The ink: the middle darkness of the spots' cores, two pixels and more inside their
    // edge, where noise scatters both ways about it; without such cores, the limb line's
    // contrast, or what the spots reach when darker.
    cv::Mat deep;
    cv::erode(bin, deep, cv::getStructuringElement(cv::MORPH_RECT, {5, 5}));
    std::vector<std::uint8_t> core, inner;
    for (int y = 0; y < bin.rows; ++y) {
        const auto* b = bin.ptr<std::uint8_t>(y);
        const auto* e = deep.ptr<std::uint8_t>(y);
        const auto* o = opened.ptr<std::uint8_t>(y);
        const auto* d = dark.ptr<std::uint8_t>(y);
        for (int x = 0; x < bin.cols; ++x) {
            if (b[x]) core.push_back(o[x]);
            if (e[x]) inner.push_back(d[x]);
        }
    }
    double ink = contrast;
    if (inner.size() > 50) {
        const auto at = inner.begin() + static_cast<std::ptrdiff_t>(inner.size() / 2);
        std::nth_element(inner.begin(), at, inner.end());
        ink = std::max(0.5 * contrast, static_cast<double>(*at));
    } else if (core.size() > 50) {
        const auto at = core.begin() + static_cast<std::ptrdiff_t>(core.size() * 9 / 10);
        std::nth_element(core.begin(), at, core.end());
        ink = std::max(ink, static_cast<double>(*at));
    }

    const double pixelArea = limb.pixelArea() / (sx * sy);
    const cv::Mat ring = cv::getStructuringElement(cv::MORPH_RECT, {3, 3});
    cv::Mat nearBand;
    cv::dilate(band, nearBand, ring);
    std::vector<FoundSpot> spots;
    for (int id = 1; id < n; ++id) {
        if (stats.at<int>(id, cv::CC_STAT_AREA) < 3) continue;
        const cv::Rect box =
            cv::Rect(stats.at<int>(id, cv::CC_STAT_LEFT) - 3, stats.at<int>(id, cv::CC_STAT_TOP) - 3,
                     stats.at<int>(id, cv::CC_STAT_WIDTH) + 6, stats.at<int>(id, cv::CC_STAT_HEIGHT) + 6) &
            cv::Rect(0, 0, work.cols, work.rows);
        const cv::Mat own = labels(box) == id;
        cv::Mat near;
        cv::dilate(own, near, ring);
        const double mx = centroids.at<double>(id, 0), my = centroids.at<double>(id, 1);
        double reach2 = 0;
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x)
                if (own.at<std::uint8_t>(y, x))
                    reach2 = std::max(reach2, std::pow(box.x + x - mx, 2) + std::pow(box.y + y - my, 2));
        const double clear = std::sqrt(reach2) + 2.5;
        // A pixel of the spot's edge, or beside it, may lie on a grid line that runs past
        // or through the spot. The line's own darkness there is read where the line leaves
        // the spot's reach on either side, in the direction along which both ends are
        // darkest; only the darkness above it is the spot's, as a share of the ink above it.
        auto ringShare = [&](double d, double vx, double vy) {
            const double rest = clear * clear - (vx * vx + vy * vy);
            double bg = 0;
            for (int k = 0; k < LineDirections && rest > 0; ++k) {
                const double t = std::numbers::pi * k / LineDirections, ex = std::cos(t), ey = std::sin(t);
                const double along = vx * ex + vy * ey, root = std::sqrt(along * along + rest);
                const auto va = Bilinear(dark, mx + vx + (root - along) * ex, my + vy + (root - along) * ey);
                const auto vb = Bilinear(dark, mx + vx - (root + along) * ex, my + vy - (root + along) * ey);
                bg = std::max(bg, std::min(va.value_or(0.0), vb.value_or(0.0)));
            }
            if (bg < 0.1 * ink) return std::min(1.0, d / ink);
            return bg < ink ? std::clamp((d - bg) / (ink - bg), 0.0, 1.0) : 0.0;
        };
        std::vector<Share> shares;
        bool onLine = false;
        for (int y = 0; y < box.height; ++y) {
            const auto* nr = near.ptr<std::uint8_t>(y);
            const auto* lr = labels.ptr<int>(box.y + y) + box.x;
            const auto* orow = opened.ptr<std::uint8_t>(box.y + y) + box.x;
            const auto* drow = dark.ptr<std::uint8_t>(box.y + y) + box.x;
            const auto* brow = band.ptr<std::uint8_t>(box.y + y) + box.x;
            for (int x = 0; x < box.width; ++x) {
                if (!nr[x] || (lr[x] != 0 && lr[x] != id)) continue;
                onLine = onLine || brow[x];
                // The opened darkness says where the spot is; the darkness itself how much
                // of the pixel it covers, which the opening would shave off a small spot.
                // Not cut at 1: inside the spot the noise then averages out.
                double f = orow[x] > 0.1 * ink ? drow[x] / ink : 0.0;
                if (f > 0 && f < 1) f = ringShare(drow[x], box.x + x - mx, box.y + y - my);
                if (f > 0) shares.push_back({box.x + x, box.y + y, f, brow[x] != 0});
            }
        }
        if (onLine) RestoreUnderLine(shares, band, nearBand, labels, id);
        FoundSpot s;
        double cx = 0, cy = 0;
        for (const Share& q : shares) {
            const cv::Point2d p = toFull(q.x, q.y);
            const cv::Point2d u = limb.toUnit(p);
            const double rho2 = std::min(u.x * u.x + u.y * u.y, LimbRho * LimbRho);
            const double a = q.f * pixelArea;
            s.drawn += a;
            s.corrected += a / std::sqrt(1 - rho2);
            cx += a * p.x, cy += a * p.y;
        }
        if (s.drawn <= 0) continue;
        s.centre = {cx / s.drawn, cy / s.drawn};
        s.place = frame.toProtocol(s.centre);
        std::vector<std::vector<cv::Point>> contours;
        cv::findContours(own, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
        for (const auto& contour : contours)
            for (const auto& q : contour) s.outline.push_back(toFull(box.x + q.x, box.y + q.y));
        spots.push_back(std::move(s));
    }
    return spots;
}

double HeliographicDistance(ProtocolPoint a, ProtocolPoint b) {
    const double za = std::sqrt(std::max(0.0, 1 - a.x * a.x - a.y * a.y));
    const double zb = std::sqrt(std::max(0.0, 1 - b.x * b.x - b.y * b.y));
    // The angle between the two unit vectors, by atan2 of the cross and dot products
    // (well conditioned for small and large angles alike).
    const double cx = a.y * zb - za * b.y, cy = za * b.x - a.x * zb, cz = a.x * b.y - a.y * b.x;
    const double dot = a.x * b.x + a.y * b.y + za * zb;
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot) * 180 / std::numbers::pi;
}

FoundGroup MakeGroup(const std::vector<FoundSpot>& spots, std::vector<int> members, double radiusMm) {
    FoundGroup g;
    std::sort(members.begin(), members.end());
    g.spots = std::move(members);
    double drawn = 0, corrected = 0, x = 0, y = 0;
    std::vector<cv::Point2f> hull, all;
    for (int i : g.spots) {
        const FoundSpot& s = spots[static_cast<std::size_t>(i)];
        drawn += s.drawn, corrected += s.corrected;
        x += s.drawn * s.place.x, y += s.drawn * s.place.y;
        for (const auto& p : s.outline) all.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    }
    if (drawn > 0) g.place = {x / drawn, y / drawn};
    g.polar = PolarOf(g.place);
    g.areaMm2 = drawn * radiusMm * radiusMm;
    g.pl = 1e6 * drawn / std::numbers::pi;
    g.pk = 1e6 * corrected / (2 * std::numbers::pi);
    if (!all.empty()) cv::convexHull(all, hull);
    for (const auto& p : hull) g.outline.emplace_back(p.x, p.y);
    return g;
}

namespace {

// The links of a minimum spanning tree of the spots by heliographic distance (Prim).
struct Link {
    int a, b;
    double degrees;
};

std::vector<Link> SpanningTree(const std::vector<FoundSpot>& spots, const std::vector<int>& members) {
    const std::size_t m = members.size();
    std::vector<Link> tree;
    if (m < 2) return tree;
    std::vector<bool> in(m, false);
    std::vector<double> best(m, 1e9);
    std::vector<std::size_t> from(m, 0);
    in[0] = true;
    for (std::size_t j = 1; j < m; ++j)
        best[j] = HeliographicDistance(spots[static_cast<std::size_t>(members[0])].place,
                                       spots[static_cast<std::size_t>(members[j])].place);
    for (std::size_t step = 1; step < m; ++step) {
        std::size_t next = 0;
        double d = 1e18;
        for (std::size_t j = 0; j < m; ++j)
            if (!in[j] && best[j] < d) d = best[j], next = j;
        in[next] = true;
        tree.push_back({members[from[next]], members[next], d});
        for (std::size_t j = 0; j < m; ++j) {
            if (in[j]) continue;
            const double e = HeliographicDistance(spots[static_cast<std::size_t>(members[next])].place,
                                                  spots[static_cast<std::size_t>(members[j])].place);
            if (e < best[j]) best[j] = e, from[j] = next;
        }
    }
    return tree;
}

// The sets joined by the links: a small union-find over spot indices.
std::vector<std::vector<int>> Components(const std::vector<int>& members, const std::vector<Link>& links) {
    std::vector<int> parent(members.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto index = [&](int spot) {
        return static_cast<int>(std::find(members.begin(), members.end(), spot) - members.begin());
    };
    auto root = [&](int i) {
        while (parent[static_cast<std::size_t>(i)] != i) i = parent[static_cast<std::size_t>(i)];
        return i;
    };
    for (const Link& l : links) parent[static_cast<std::size_t>(root(index(l.a)))] = root(index(l.b));
    std::vector<std::vector<int>> sets;
    std::vector<int> slot(members.size(), -1);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const int ro = root(static_cast<int>(i));
        if (slot[static_cast<std::size_t>(ro)] < 0) {
            slot[static_cast<std::size_t>(ro)] = static_cast<int>(sets.size());
            sets.emplace_back();
        }
        sets[static_cast<std::size_t>(slot[static_cast<std::size_t>(ro)])].push_back(members[i]);
    }
    return sets;
}

void NorthToSouth(std::vector<FoundGroup>& groups) {
    std::stable_sort(groups.begin(), groups.end(),
                     [](const FoundGroup& a, const FoundGroup& b) { return a.place.y > b.place.y; });
}

}  // namespace

std::vector<FoundGroup> GroupSpots(const std::vector<FoundSpot>& spots, double linkDegrees, double radiusMm) {
    std::vector<int> all(spots.size());
    std::iota(all.begin(), all.end(), 0);
    // Single linkage keeps exactly the spanning tree's links that are short enough.
    std::vector<Link> links = SpanningTree(spots, all);
    std::erase_if(links, [&](const Link& l) { return l.degrees > linkDegrees; });
    std::vector<FoundGroup> groups;
    for (auto& set : Components(all, links)) groups.push_back(MakeGroup(spots, std::move(set), radiusMm));
    NorthToSouth(groups);
    return groups;
}

std::vector<FoundGroup> SplitGroup(const std::vector<FoundSpot>& spots, const FoundGroup& group, double radiusMm) {
    std::vector<Link> links = SpanningTree(spots, group.spots);
    if (links.empty()) return {group};
    links.erase(std::max_element(links.begin(), links.end(),
                                 [](const Link& a, const Link& b) { return a.degrees < b.degrees; }));
    std::vector<FoundGroup> parts;
    for (auto& set : Components(group.spots, links)) parts.push_back(MakeGroup(spots, std::move(set), radiusMm));
    NorthToSouth(parts);
    return parts;
}

Heliographic HeliographicOf(const SolarAngles& angles, PolarPlace place) {
    const long double q = static_cast<long double>(place.positionAngle) * std::numbers::pi_v<long double> / 180;
    const SpotReduction r =
        ReduceSpotPosition(angles, Real48(q), Real48(static_cast<long double>(std::min(place.distance, 1.0))));
    return {static_cast<double>(r.latitude.value()), static_cast<double>(r.longitude.value())};
}

}  // namespace mg::scan
