// The heliographic grid of an observation on the projected disk.
#include "geometry/grid.h"

#include <cmath>
#include <functional>

#include "geometry/inverse.h"

namespace mg {

namespace {

constexpr long double Rad = Pi / 180.0L;

// Walks a line given by its parameter t in degrees from `from` to `to` and cuts it into
// visible runs.
void Trace(GridLine& line, const std::function<DiskPoint(double)>& at, int from, int to) {
    std::vector<DiskXY> run;
    double previousT = from;
    DiskPoint previous = at(from);
    const auto limbBetween = [&](double t0, double t1) {  // z(t0) and z(t1) of opposite signs
        const bool firstVisible = at(t0).z >= 0;
        for (int i = 0; i < 60; ++i) {
            const double mid = (t0 + t1) / 2;
            if ((at(mid).z >= 0) == firstVisible)
                t0 = mid;
            else
                t1 = mid;
        }
        const DiskPoint p = at(firstVisible ? t0 : t1);
        // On the limb itself: the point scaled onto the unit circle.
        const double r = std::hypot(p.x, p.y);
        return r > 0 ? DiskXY{p.x / r, p.y / r} : DiskXY{p.x, p.y};
    };
    if (previous.z >= 0) run.push_back({previous.x, previous.y});
    for (int t = from + 1; t <= to; ++t) {
        const DiskPoint p = at(t);
        const bool was = previous.z >= 0, is = p.z >= 0;
        if (was && is) {
            run.push_back({p.x, p.y});
        } else if (was != is) {
            const DiskXY limb = limbBetween(previousT, t);
            if (was) {
                run.push_back(limb);
                if (run.size() >= 2) line.runs.push_back(std::move(run));
                run.clear();
            } else {
                run.push_back(limb);
                run.push_back({p.x, p.y});
            }
        }
        previous = p;
        previousT = t;
    }
    if (run.size() >= 2) line.runs.push_back(std::move(run));
}

}  // namespace

std::vector<GridLine> HeliographicGrid(const SolarAngles& angles, double step) {
    std::vector<GridLine> lines;
    if (!(step >= 1 && step <= 90)) return lines;
    const double l0 = static_cast<double>(angles.l0 / Rad);
    // Parallels, from the south to the north; the poles themselves are points, not lines.
    const int count = static_cast<int>(std::floor(90 / step));
    for (int k = -count; k <= count; ++k) {
        const double b = k * step;
        if (std::fabs(b) >= 90) continue;
        GridLine line;
        line.kind = GridLine::Kind::Parallel;
        line.degrees = b;
        line.heavy = k == 0;
        Trace(
            line, [&](double d) { return HeliographicToDisk(angles, b, l0 + d); }, -180, 180);
        lines.push_back(std::move(line));
    }
    // Meridians from the central meridian both ways, the one opposite it once.
    const int meridians = static_cast<int>(std::floor(180 / step));
    for (int k = -meridians; k <= meridians; ++k) {
        const double d = k * step;
        if (d <= -180) continue;
        GridLine line;
        line.kind = GridLine::Kind::Meridian;
        line.degrees = d;
        line.heavy = k == 0;
        Trace(
            line, [&](double b) { return HeliographicToDisk(angles, b, l0 + d); }, -90, 90);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace mg
