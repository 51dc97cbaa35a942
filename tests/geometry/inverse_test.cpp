// The inverse reduction against a forward reduction with exact arcsines, both ways, and
// against the program's own bisection-based reduction.
#include "geometry/inverse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/reduction.h"

namespace mg {
namespace {

constexpr long double Rad = Pi / 180.0L;

long double Wrap360(long double v) {
    v = std::fmod(v, 360.0L);
    return v < 0 ? v + 360.0L : v;
}

// The reduction of a protocol position with exact arcsines, in extended precision: the
// spherical triangle pole - disk centre - spot, written here apart from the program.
struct Heliographic {
    long double b, l;          // degrees
    long double sinB, sinCmd;  // the arguments of the two arcsines
};
Heliographic ForwardExact(const SolarAngles& a, long double qDeg, long double sigmaDeg) {
    const long double q = qDeg * Rad, sigma = sigmaDeg * Rad;
    const long double b0 = a.b0, p = a.p;
    Heliographic h;
    h.sinB = std::sin(b0) * std::cos(sigma) + std::cos(b0) * std::sin(sigma) * std::cos(p - q);
    const long double b = std::asin(std::clamp(h.sinB, -1.0L, 1.0L));
    h.sinCmd = std::clamp(std::sin(sigma) * std::sin(p - q) / std::cos(b), -1.0L, 1.0L);
    h.b = b / Rad;
    h.l = Wrap360(a.l0 / Rad + std::asin(h.sinCmd) / Rad);
    return h;
}

// The arc between two points of a sphere given by latitude and longitude, degrees
// (haversine form: exact for small arcs, at the poles too).
long double Arc(long double lat1, long double lon1, long double lat2, long double lon2) {
    const long double h = std::pow(std::sin((lat2 - lat1) * Rad / 2), 2) +
                          std::cos(lat1 * Rad) * std::cos(lat2 * Rad) * std::pow(std::sin((lon2 - lon1) * Rad / 2), 2);
    return 2 * std::asin(std::sqrt(std::min(h, 1.0L))) / Rad;
}

// What an arcsine of a double argument s can resolve: near +-1 an error of a few units
// in the last place of s moves the angle by up to sqrt(2 * 8 eps) radians (3.4e-6
// degrees); elsewhere by about 8 eps / cos. Added to the 1e-9 degrees of agreement.
long double ArcsineResolution(long double s) {
    const long double a = std::min(std::fabs(s), 1.0L);
    return (std::asin(a) - std::asin(std::max(a - 8 * DBL_EPSILON, 0.0L))) / Rad;
}

constexpr long double Agreement = 1e-9;  // degrees

struct Orientation {
    const char* name;
    SolarAngles a;
};
std::vector<Orientation> Orientations() {
    const auto deg = [](double v) { return static_cast<double>(v * Rad); };
    return {
        {"no tilt", {0.0, 0.0, 0.0}},
        {"B0 +7.25, P +26.3, L0 100", {deg(7.25), deg(26.3), deg(100)}},
        {"B0 -7.25, P -26.3, L0 359.9", {deg(-7.25), deg(-26.3), deg(359.9)}},
        {"B0 +7.25, P -24.6, L0 0.05", {deg(7.25), deg(-24.6), deg(0.05)}},
        {"B0 -7.25, P +2.36, L0 8.05", {deg(-7.25), deg(2.36), deg(8.05)}},
    };
}

// From the sphere to the protocol and back: every visible point, the poles and the limb.
TEST(InverseSpotReduction, ForwardOfTheInverseGivesThePointBack) {
    for (const Orientation& o : Orientations()) {
        SCOPED_TRACE(o.name);
        const long double b0 = o.a.b0 / Rad, l0 = o.a.l0 / Rad;
        std::vector<std::pair<long double, long double>> points;  // b, l
        for (int b = -90; b <= 90; b += 5)
            for (int d = -180; d < 180; d += 5) points.emplace_back(b, l0 + d);
        // The limb itself: cos sigma = 0 where tan b = -cos d / tan B0 (every d when B0 = 0).
        for (int d = -175; d < 180; d += 5) {
            const long double b = b0 == 0 ? 0.0L : std::atan(-std::cos(d * Rad) / std::tan(b0 * Rad)) / Rad;
            points.emplace_back(b, l0 + d);
            if (b0 == 0) points.emplace_back(47.5L, l0 + 90), points.emplace_back(-81.25L, l0 - 90);
        }
        int visible = 0;
        for (const auto& [b, l] : points) {
            const auto place = InverseSpotReduction(o.a, static_cast<double>(b), static_cast<double>(l));
            const DiskPoint p = HeliographicToDisk(o.a, static_cast<double>(b), static_cast<double>(l));
            if (!place) {
                EXPECT_LT(p.z, -LimbTolerance) << b << " " << l;
                continue;
            }
            ++visible;
            SCOPED_TRACE("b " + std::to_string(static_cast<double>(b)) + " l " +
                         std::to_string(static_cast<double>(l)));
            EXPECT_NEAR(place->distance, std::sin(place->centreAngle * static_cast<double>(Rad)), 1e-15);
            EXPECT_GE(place->positionAngle, 0.0);
            EXPECT_LT(place->positionAngle, 360.0);

            const Heliographic h = ForwardExact(o.a, place->positionAngle, place->centreAngle);
            // Farther than 90 degrees from the central meridian the reduction's arcsine
            // gives the mirror point: the same latitude, the longitude mirrored at 90 degrees.
            const long double d = std::remainder(l - l0, 360.0L);
            const long double expectedL = std::fabs(d) <= 90 ? l : l0 + std::copysign(180.0L, d) - d;
            const long double tolerance = Agreement + ArcsineResolution(h.sinB) + ArcsineResolution(h.sinCmd);
            EXPECT_LE(Arc(h.b, h.l, b, expectedL), tolerance)
                << "forward gives b " << static_cast<double>(h.b) << " l " << static_cast<double>(h.l);
        }
        EXPECT_GT(visible, 1000);
    }
}

// From the protocol to the sphere and back: a polar grid of the disk, centre and limb.
TEST(InverseSpotReduction, InverseOfTheForwardGivesThePositionBack) {
    for (const Orientation& o : Orientations()) {
        SCOPED_TRACE(o.name);
        for (int q = 0; q < 360; q += 5) {
            for (long double rho : {0.0L, 1e-9L, 0.1L, 0.5L, 0.9L, 0.99L, 0.999999L, 1.0L}) {
                SCOPED_TRACE("Q " + std::to_string(q) + " rho " + std::to_string(static_cast<double>(rho)));
                const long double sigma = std::asin(rho) / Rad;
                const Heliographic h = ForwardExact(o.a, q, sigma);
                // Beyond 90 degrees from the central meridian the forward reduction mirrors
                // (see the test above): those disk points are not its image.
                const long double b0 = o.a.b0, t = sigma * Rad, th = (q - o.a.p / Rad) * Rad;
                if (std::cos(t) * std::cos(b0) - std::sin(t) * std::cos(th) * std::sin(b0) < 0) continue;

                const auto place = InverseSpotReduction(o.a, static_cast<double>(h.b), static_cast<double>(h.l));
                ASSERT_TRUE(place.has_value());
                const long double tolerance = Agreement + ArcsineResolution(h.sinB) + ArcsineResolution(h.sinCmd);
                // The two positions as points of the sphere seen from the disk centre.
                EXPECT_LE(Arc(90 - sigma, q, 90.0L - place->centreAngle, place->positionAngle), tolerance);
                EXPECT_NEAR(place->distance, static_cast<double>(rho), 1e-12);
            }
        }
    }
}

TEST(InverseSpotReduction, BehindTheLimbIsAnAnswerOfItsOwn) {
    const SolarAngles none{};
    struct Case {
        const char* name;
        double b, l;
        bool visible;
    };
    const Case cases[] = {
        {"the far side of the equator", 0, 180, false},
        {"just behind the east limb", 0, 270 - 1e-6, false},
        {"on the east limb", 0, 270, true},
        {"on the west limb", 0, 90, true},
        {"just inside the west limb", 0, 90 - 1e-6, true},
        {"north pole, no tilt: on the limb", 90, 0, true},
        {"south pole, no tilt: on the limb", -90, 123, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto place = InverseSpotReduction(none, c.b, c.l);
        EXPECT_EQ(place.has_value(), c.visible);
        if (place) {
            EXPECT_NEAR(place->distance, 1.0, 1e-12);
        }
    }
    // Tilted towards the observer, the north pole is on the disk and the south pole behind.
    const SolarAngles tilted{static_cast<double>(7.25L * Rad), 0.0, 0.0};
    EXPECT_TRUE(InverseSpotReduction(tilted, 90, 0).has_value());
    EXPECT_FALSE(InverseSpotReduction(tilted, -90, 0).has_value());
}

// Where the inverse puts a point, worked by hand: no tilt, a point 30 degrees east of the
// central meridian on the equator lies at Q 90, rho sin 30 = 0.5; turned by P = 20 it is
// at Q 110; the north pole tilted by B0 = 7.25 lies on the axis at rho cos 7.25.
TEST(InverseSpotReduction, WorkedPositions) {
    struct Case {
        const char* name;
        SolarAngles a;
        double b, l, q, rho;
    };
    const double p20 = static_cast<double>(20 * Rad), b0 = static_cast<double>(7.25L * Rad);
    const Case cases[] = {
        {"30 east, no tilt", {}, 0, 330, 90, 0.5},
        {"30 west, no tilt", {}, 0, 30, 270, 0.5},
        {"30 north on the central meridian", {}, 30, 0, 0, 0.5},
        {"30 east, P 20", {0, p20, 0}, 0, 330, 110, 0.5},
        {"north pole, B0 7.25, P 20", {b0, p20, 0}, 90, 0, 20, std::cos(b0)},
        {"disk centre, P 20: Q is P", {b0, p20, 1.0}, 7.25, 1.0 / static_cast<double>(Rad), 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto place = InverseSpotReduction(c.a, c.b, c.l);
        ASSERT_TRUE(place.has_value());
        EXPECT_NEAR(place->positionAngle, c.q, 1e-9);
        EXPECT_NEAR(place->distance, c.rho, 1e-12);
        EXPECT_NEAR(place->distanceOn(7.5), c.rho * 7.5, 1e-11);
    }
}

// Against the program's own reduction, whose arcsines stop within 1e-6 in the sine. The
// sine of b is off by that and by what the centre angle's 1e-6 carries into it, which
// grows to 1 + tan sigma |sin B0| towards the limb. The central-meridian distance's sine
// is off by its own 1e-6, by 1e-6 / cos b from sin sigma, and by the error of cos b,
// which is that of sin b times tan b, over cos b.
TEST(InverseSpotReduction, AgreesWithTheProgramsReduction) {
    for (const Orientation& o : Orientations()) {
        SCOPED_TRACE(o.name);
        const long double l0 = o.a.l0 / Rad;
        for (int b = -85; b <= 85; b += 5) {
            for (int d = -90; d <= 90; d += 5) {
                const auto place = InverseSpotReduction(o.a, b, static_cast<double>(l0 + d));
                if (!place || place->distance > 0.99) continue;
                SCOPED_TRACE("b " + std::to_string(b) + " d " + std::to_string(d));
                const SpotReduction r = ReduceSpotPosition(o.a, Real48(place->positionAngle * Rad),
                                                           Real48(static_cast<long double>(place->distance)));
                const long double sigma = place->centreAngle * Rad;
                const long double spread = 1 + std::tan(sigma) * std::fabs(std::sin(static_cast<long double>(o.a.b0)));
                EXPECT_NEAR(static_cast<double>(std::sin(r.latitude.value() * Rad)),
                            static_cast<double>(std::sin(b * Rad)), static_cast<double>(1e-6L * (1 + spread)));
                const long double cmd = r.longitude.value() - l0;
                EXPECT_NEAR(static_cast<double>(std::sin(cmd * Rad)), static_cast<double>(std::sin(d * Rad)),
                            static_cast<double>(
                                1e-6L * (1 + (1 + (1 + spread) * std::fabs(std::sin(d * Rad) * std::tan(b * Rad))) /
                                                 std::cos(b * Rad))));
            }
        }
    }
}

}  // namespace
}  // namespace mg
