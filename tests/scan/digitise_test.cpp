// The scan's limb, north, spots and groups against generated scans whose truth is known.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/calendar.h"
#include "geometry/ephemeris.h"
#include "scan/digitise.h"
#include "tests/support/scanmaker.h"

namespace mg::scan {
namespace {

constexpr double Deg = std::numbers::pi / 180;

// The drawing's groups, in millimetres of a 12.5 cm protocol: near the centre, near the
// limb, on the N-S line and touching it, across the E-W line, on grid lines, spots from
// 0.5 to 5 mm and a pair of the smallest 1 mm apart.
struct TrueGroup {
    std::vector<test::DrawnSpot> spots;
};

test::DrawnSpot At(double q, double rho, double d) {
    return {125 * rho * std::sin(q * Deg), 125 * rho * std::cos(q * Deg), d};
}

std::vector<TrueGroup> Groups() {
    return {
        {{{10, 20, 3}, {14.5, 22, 1.5}, {18, 19, 0.8}}},       // near the centre, three sizes
        {{At(250, 0.9, 2.0)}},                                 // near the limb
        {{At(120, 0.5, 5.0)}},                                 // the largest
        {{At(300, 0.3, 0.5), At(300, 0.3 + 1.5 / 125, 0.5)}},  // the smallest, 1 mm apart
        {{{0.1, -40, 2.0}}},                                   // on the N-S line
        {{At(30, 0.85, 1.0), At(32, 0.86, 1.2)}},              // near the limb, two
        {{At(180, 0.75, 1.5), At(186, 0.75, 0.7)}},
        {{{1.3, 60, 2.0}}},   // touching the N-S line from one side
        {{{-60, 0.2, 1.5}}},  // across the E-W line, off its middle
    };
}

struct Case {
    std::string name;
    double dpi, rotation, skew, stretch;
    bool mirrored;
    int jpeg;
    double noise, shadow, notchFrom, notch;
};

// Areas within 10 % at every resolution: at 150 dpi a spot of 0.5 mm covers 7 pixels, and
// the 1.5 mm spot on the N-S line lies mostly under the line's band.
constexpr double AreaTolerance = 0.10;

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DigitiseAccuracy : public ::testing::TestWithParam<Case> {};

double AngleGap(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

TEST_P(DigitiseAccuracy, LimbNorthGroupsAndAreasAsDrawn) {
    const Case& c = GetParam();
    test::ScanRecipe recipe;
    recipe.dpi = c.dpi;
    recipe.rotationDeg = c.rotation;
    recipe.skew = c.skew;
    recipe.stretch = c.stretch;
    recipe.mirrored = c.mirrored;
    recipe.jpegQuality = c.jpeg;
    recipe.noise = c.noise;
    recipe.shadow = c.shadow;
    recipe.notchFromDeg = c.notchFrom;
    recipe.notchDeg = c.notch;
    recipe.angles = SolarEphemeris(JulianDate({15, 2024, 3}, 13 * 60));
    const auto groups = Groups();
    for (const auto& g : groups) recipe.spots.insert(recipe.spots.end(), g.spots.begin(), g.spots.end());
    const cv::Mat scan = test::MakeScan(recipe);

    DigitiseOptions options;
    options.radiusMm = recipe.radiusMm;
    options.mirrored = c.mirrored;
    // The observer's rough idea of where north is; the line itself gives the angle.
    options.northHint = test::NorthInImage(recipe) + 40;
    const Digitised d = Digitise(scan, options);
    ASSERT_EQ(d.trouble, DigitiseTrouble::None);

    const cv::Point2d centre = test::ImageOf(recipe, 0, 0);
    const double r = test::RadiusInImage(recipe);
    EXPECT_LT(std::hypot(d.frame.limb.x - centre.x, d.frame.limb.y - centre.y), 0.002 * r) << "limb centre";
    EXPECT_NEAR(d.frame.limb.radius(), r, 0.002 * r);
    EXPECT_LT(AngleGap(d.frame.northDegrees(), test::NorthInImage(recipe)), 0.3) << "north";

    ASSERT_EQ(d.groups.size(), groups.size());
    for (const TrueGroup& g : groups) {
        // The truth: the area-weighted centre of the drawn circles, reduced as the program
        // reduces a typed position; areas integrated over the circles.
        double x = 0, y = 0, a = 0, pk = 0;
        for (const auto& s : g.spots) {
            const double area = s.diameterMm * s.diameterMm;
            x += area * s.x, y += area * s.y, a += area;
            pk += test::CorrectedAreaMsh(s, recipe.radiusMm);
        }
        const ProtocolPoint truth{x / a / recipe.radiusMm, y / a / recipe.radiusMm};
        const Heliographic want = HeliographicOf(recipe.angles, PolarOf(truth));
        const FoundGroup* found = nullptr;
        for (const auto& f : d.groups)
            if (!found || HeliographicDistance(f.place, truth) < HeliographicDistance(found->place, truth)) found = &f;
        SCOPED_TRACE("group at x " + std::to_string(truth.x) + ", y " + std::to_string(truth.y));
        const Heliographic got = HeliographicOf(recipe.angles, found->polar);
        EXPECT_EQ(found->spots.size(), g.spots.size());
        EXPECT_NEAR(got.b, want.b, 0.5);
        EXPECT_LT(AngleGap(got.l, want.l), 0.5);
        EXPECT_NEAR(found->pk, pk, AreaTolerance * pk);
        EXPECT_NEAR(found->areaMm2, a * std::numbers::pi / 4, AreaTolerance * a * std::numbers::pi / 4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    GeneratedScans, DigitiseAccuracy,
    ::testing::Values(Case{"clean_150dpi_upright", 150, 0, 0, 0, false, 0, 0, 0, 0, 0},
                      Case{"turned_37_jpeg_noise_shadow_300dpi", 300, 37, 0, 0, false, 80, 4, 0.25, 0, 0},
                      Case{"upside_down_skewed_notched_200dpi", 200, 200, 0.01, 0, false, 85, 3, 0.1, 60, 30},
                      Case{"skewed_notched_400dpi", 400, 143, 0.01, 0, false, 85, 3, 0.1, 60, 30},
                      Case{"mirrored_stretched_600dpi", 600, -12, 0, 0.01, true, 75, 5, 0.2, 0, 0},
                      Case{"worst_150dpi", 150, 95, 0.01, 0.005, false, 60, 6, 0.3, 300, 20},
                      // The N-S line along a column of pixels, where its band is widest.
                      Case{"worst_150dpi_line_along_the_pixels", 150, 0, 0.01, 0.005, false, 60, 6, 0.3, 300, 20}),
    [](const ::testing::TestParamInfo<Case>& row) { return row.param.name; });

// A spot little wider than the N-S or E-W line it lies on is still found, with its area,
// from 200 dpi up.
TEST(DigitiseSpotsOnLines, SmallSpotsOnTheLinesAreFoundWithTheirArea) {
    for (const double dpi : {200.0, 300.0, 600.0}) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        test::ScanRecipe recipe;
        recipe.dpi = dpi;
        recipe.rotationDeg = 23;
        recipe.noise = 4;
        recipe.jpegQuality = 80;
        recipe.angles = SolarEphemeris(JulianDate({15, 2024, 3}, 13 * 60));
        recipe.spots = {{0, 30, 0.8}, {-70, 0, 0.8}};
        DigitiseOptions options;
        options.northHint = test::NorthInImage(recipe) + 10;
        const Digitised d = Digitise(test::MakeScan(recipe), options);
        ASSERT_EQ(d.spots.size(), 2U);
        for (const FoundSpot& s : d.spots)
            EXPECT_NEAR(s.drawn * 125 * 125, 0.16 * std::numbers::pi, 0.1 * 0.16 * std::numbers::pi);
    }
}

}  // namespace
}  // namespace mg::scan
