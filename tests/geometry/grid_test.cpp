#include "geometry/grid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/inverse.h"

namespace mg {
namespace {

constexpr double Rad = static_cast<double>(Pi / 180.0L);

// 15 March 2024, 13:30 UT, rounded: B0 -7.15, P -24.62, L0 325.51.
const SolarAngles March2024{-7.15 * Rad, -24.62 * Rad, 325.51 * Rad};

// Every node of the grid is a vertex of both its lines, at the place the inverse reduction
// gives for it; every run stays on the disk and leaves it only on the limb.
TEST(HeliographicGrid, NodesLieWhereTheInverseReductionPutsThem) {
    for (const SolarAngles& a : {SolarAngles{}, March2024, SolarAngles{7.25 * Rad, 26.3 * Rad, 1.0}}) {
        const auto lines = HeliographicGrid(a, 10);
        ASSERT_EQ(lines.size(), 17u + 36u);
        int nodes = 0;
        for (const GridLine& line : lines) {
            for (const auto& run : line.runs) {
                ASSERT_GE(run.size(), 2u);
                for (const DiskXY& p : run) ASSERT_LE(std::hypot(p.x, p.y), 1 + 1e-12);
            }
            for (int k = -8; k <= 8; ++k) {
                const double b = line.kind == GridLine::Kind::Parallel ? line.degrees : 10.0 * k;
                const double d = line.kind == GridLine::Kind::Meridian ? line.degrees : 10.0 * k;
                const auto place = InverseSpotReduction(a, b, a.l0 / Rad + d);
                if (!place || place->distance > 0.999) continue;  // hidden, or too close to the limb to bisect
                const double x = place->distance * std::sin(place->positionAngle * Rad);
                const double y = place->distance * std::cos(place->positionAngle * Rad);
                bool found = false;
                for (const auto& run : line.runs)
                    for (const DiskXY& p : run) found = found || std::hypot(p.x - x, p.y - y) < 1e-12;
                EXPECT_TRUE(found) << "b " << b << " d " << d;
                ++nodes;
            }
        }
        EXPECT_GT(nodes, 200);
    }
    // The heavy lines are the equator and the central meridian.
    int heavy = 0;
    for (const GridLine& line : HeliographicGrid(March2024, 15))
        if (line.heavy) {
            ++heavy;
            EXPECT_EQ(line.degrees, 0.0);
        }
    EXPECT_EQ(heavy, 2);
}

TEST(HeliographicGrid, RunsEndOnTheLimb) {
    // Without tilt the equator is visible from -90 to +90: one run from limb to limb,
    // from the west point (left, x = -1) to the east point.
    const auto lines = HeliographicGrid(March2024, 30);
    for (const GridLine& line : lines) {
        for (const auto& run : line.runs) {
            const DiskXY& first = run.front();
            const DiskXY& last = run.back();
            // A run is closed on the disk, or each of its ends is on the limb or, for a
            // meridian, at the pole turned towards the observer.
            const bool closed = std::hypot(first.x - last.x, first.y - last.y) < 1e-12;
            if (closed) continue;
            for (const DiskXY& end : {first, last}) {
                bool atPole = false;
                for (double pole : {-90.0, 90.0}) {
                    const DiskPoint p = HeliographicToDisk(March2024, pole, 0);
                    atPole = atPole || (line.kind == GridLine::Kind::Meridian && p.z > 0 &&
                                        std::hypot(end.x - p.x, end.y - p.y) < 1e-12);
                }
                if (!atPole) {
                    EXPECT_NEAR(std::hypot(end.x, end.y), 1.0, 1e-9) << line.degrees;
                }
            }
        }
    }
    const auto flat = HeliographicGrid(SolarAngles{}, 30);
    const GridLine& equator = flat[2];
    ASSERT_EQ(equator.degrees, 0.0);
    ASSERT_EQ(equator.runs.size(), 1u);
    EXPECT_NEAR(equator.runs[0].front().x, 1.0, 1e-9);  // d = -90: east
    EXPECT_NEAR(equator.runs[0].back().x, -1.0, 1e-9);
    EXPECT_TRUE(HeliographicGrid(SolarAngles{}, 0).empty());
}

}  // namespace
}  // namespace mg
