#include "geometry/reduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "geometry/arcsine.h"

namespace mg {
namespace {

constexpr long double Rad = Pi / 180.0L;

SpotReduction Reduce(const SolarAngles& a, long double qDegrees, long double rho) {
    return ReduceSpotPosition(a, Real48(qDegrees * Rad), Real48(rho));
}

// Expected values: the cosine and sine rules of the spherical triangle evaluated
// independently in double precision with the library's asin (three decimals, so 0.0006
// degrees; the bisection moves them by less than 1e-4). Without tilt the rows follow by
// hand: sigma of a spot half way to the limb is asin 0.5 = 30 degrees, and the arcsine of
// 0 by bisection is about -7.5e-7 radians, hence 359.99996. The disk centre gives B0 and
// L0 of 1 January 2000 (ephemeris_test).
TEST(ReduceSpotPosition, WorkedExamples) {
    const SolarAngles zero{};
    const SolarAngles jan2000 = SolarEphemeris(2451544.5);  // 1 January 2000, 0 h UT
    struct Case {
        const char* name;
        SolarAngles a;
        double q, rho, b, l;
    };
    const Case cases[] = {
        {"east of the centre, no tilt", zero, 90, 0.5, 0.0, 330.0},
        {"west of the centre, no tilt", zero, 270, 0.5, 0.0, 30.0},
        {"north of the centre: l just below 360", zero, 0, 0.5, 30.0, 359.99996},
        {"1 January 2000, Q 45, rho 0.6", jan2000, 45, 0.6, 23.550, 341.736},
        {"1 January 2000, Q 200, rho 0.3", jan2000, 200, 0.3, -19.554, 13.591},
        {"disk centre: b0 and l0", jan2000, 123, 0.0, -2.955, 8.054},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpotReduction r = Reduce(c.a, c.q, c.rho);
        EXPECT_NEAR(static_cast<double>(r.latitude.value()), c.b, 0.0006);
        EXPECT_NEAR(static_cast<double>(r.longitude.value()), c.l, 0.0006);
    }
    EXPECT_NEAR(static_cast<double>(Reduce(zero, 90, 0.5).centreAngle.value()), 0.5236, 0.00005);
    EXPECT_NEAR(static_cast<double>(Reduce(jan2000, 0, 0.0).centreAngle.value()), 0.0, 1e-6);
}

TEST(ReduceSpotPosition, LongitudeStaysWithinOneTurn) {
    // A spot 30 degrees east of the central meridian (no tilt, Q 90, rho 0.5): L0 - 30
    // degrees brought into one turn, by hand.
    for (auto [l0, expected] : {std::pair{350.0L, 320.0}, {10.0L, 340.0}, {-725.0L, 325.0}, {1090.0L, 340.0}}) {
        SCOPED_TRACE(static_cast<double>(l0));
        const SolarAngles a{0.0, 0.0, static_cast<double>(l0 * Rad)};
        EXPECT_NEAR(static_cast<double>(Reduce(a, 90, 0.5).longitude.value()), expected, 0.0006);
    }
    for (double q = -360; q <= 360; q += 7.5) {
        for (double rho : {0.0, 0.3, 0.999, 1.0}) {
            const long double l = Reduce(SolarEphemeris(2451063.5), q, rho).longitude.value();
            ASSERT_GE(l, 0.0L) << q << " " << rho;
            ASSERT_LT(l, 360.0L) << q << " " << rho;
        }
    }
}

TEST(ReduceSpotPosition, DamagedDistancesStillGiveNumbers) {
    // At the pole (cos b = 0) and beyond the limb: a defined result, not NaN.
    const SolarAngles zero{};
    for (double rho : {1.0, 1.5, 1e30}) {
        const SpotReduction r = Reduce(zero, 0, rho);
        EXPECT_FALSE(std::isnan(static_cast<double>(r.latitude.value()))) << rho;
        EXPECT_FALSE(std::isnan(static_cast<double>(r.longitude.value()))) << rho;
    }
    const SpotReduction pole = Reduce(SolarAngles{static_cast<double>(Pi / 2), 0.0, 0.0}, 0, 0.0);
    EXPECT_NEAR(static_cast<double>(pole.latitude.value()), 90.0, 0.1);
}

// The reduction in one piece, as first written: every sine and cosine where the formula has
// it and the step-by-step bisection for every arcsine. The reduction in halves and with
// remembered centre angles must give its results bit for bit.
SpotReduction ReduceInOnePiece(const SolarAngles& angles, Real48 positionAngle, Real48 distance) {
    long long sines = 0;
    const auto arcsine = [&sines](long double s) { return ArcSineBisectionStepByStep(static_cast<double>(s), sines); };
    const long double b0 = angles.b0, p = angles.p, l0 = angles.l0, q = positionAngle.value();
    SpotReduction r;
    r.centreAngle = Real48(arcsine(distance.value()));
    const long double sigma = r.centreAngle.value();
    r.latitude = Real48(arcsine(std::sin(b0) * std::cos(sigma) + std::cos(b0) * std::sin(sigma) * std::cos(p - q)));
    const long double b = r.latitude.value();
    r.longitude = Real48(arcsine(std::sin(sigma) * std::sin(p - q) / std::cos(b)) + l0);
    long double l = r.longitude.value();
    r.latitude = Real48(b * 180.0L / Pi);
    if (l < 0) {
        l = l - (2.0L * std::trunc(l / (2.0L * Pi))) * Pi;
        if (l < 0) l += 2.0L * Pi;
    }
    if (l > 2.0L * Pi) l = l - (2.0L * std::trunc(l / (2.0L * Pi))) * Pi;
    r.longitude = Real48(l * 180.0L / Pi);
    return r;
}

// Random orientations within the ephemeris' ranges; distances typed as the spot dialog
// takes them (tenths of a centimetre on protocols of 5 to 12.5 cm, so that they repeat and
// fall on the same places of the memo) and drawn at random, the limb, the centre and beyond.
TEST(ReduceSpotPosition, InHalvesAndRememberedSameAsInOnePiece) {
    std::mt19937_64 rng(31);
    std::uniform_real_distribution<double> b0(-0.1266, 0.1266), p(-0.461, 0.461), l0(0, 6.283);
    std::uniform_int_distribution<int> tenthDegree(-3600, 3600), tenthCm(0, 125), radiusMm(50, 125);
    std::uniform_real_distribution<long double> rho(0.0L, 1.0L);
    CentreAngleMemo memo;
    for (int k = 0; k < 8000; ++k) {
        const SolarAngles a{b0(rng), p(rng), l0(rng)};
        const DiskOrientation disk = OrientationOf(a);
        for (int spot = 0; spot < 10; ++spot) {
            const Real48 q(tenthDegree(rng) / 10.0L * Rad);
            const long double radius = radiusMm(rng) / 10.0L;
            Real48 d;
            switch (spot % 4) {
            case 0:
                d = Real48(rho(rng));
                break;
            case 1:
                d = Real48(std::min(radius, tenthCm(rng) / 10.0L) / radius);
                break;
            case 2:
                d = Real48(std::min(7.5L, tenthCm(rng) / 10.0L) / 7.5L);
                break;
            default:
                d = Real48(std::array{0.0L, 1.0L, 1.5L}[std::size_t(k % 3)]);
                break;
            }
            const SpotReduction expected = ReduceInOnePiece(a, q, d);
            for (const SpotReduction& got : {ReduceSpotPosition(a, q, d), ReduceSpotPosition(disk, memo.of(d), q)}) {
                ASSERT_EQ(got.centreAngle, expected.centreAngle) << k;
                ASSERT_EQ(got.latitude, expected.latitude) << k;
                ASSERT_EQ(got.longitude, expected.longitude) << k;
            }
        }
    }
}

// Where the reduction's results could first part from the library's: the doubles handed to
// the two arcsines. A near sine or cosine differs from the library's in its last place for
// about every other argument, and the double then rounds otherwise about once in two
// thousand times, so a bound too narrow for the errors shows here long before it shows in a
// latitude. Centre angles with near sines and cosines and with the library's.
TEST(SpotSines, TheDoublesOfTheLibrarysSinesAndCosines) {
    std::mt19937_64 rng(44);
    std::uniform_real_distribution<double> b0(-0.1266, 0.1266), p(-0.461, 0.461), angle(-6.3, 6.3), rho(0.0, 1.0);
    for (int k = 0; k < 200000; ++k) {
        const SolarAngles a{b0(rng), p(rng), 0};
        const DiskOrientation disk = OrientationOf(a);
        const Real48 distance(rho(rng));
        const long double q = RoundToReal48(angle(rng));
        const CentreAngle centre = CentreAngleOf(distance, k % 2 == 0);
        const long double sigma = centre.sigma.value(), pq = a.p - q;
        SpotSines sines(disk, centre, q);
        const double latitude = sines.latitude();
        const long double expected = std::sin(static_cast<long double>(a.b0)) * std::cos(sigma) +
                                     std::cos(static_cast<long double>(a.b0)) * std::sin(sigma) * std::cos(pq);
        ASSERT_EQ(latitude, static_cast<double>(expected)) << k;
        const long double b = RoundToReal48(ArcSineBisection(latitude));
        ASSERT_EQ(sines.longitude(b), static_cast<double>(std::sin(sigma) * std::sin(pq) / std::cos(b))) << k;
    }
}

// Yearbook interpolation: (N - S) f + S with f the fraction of the UT day; the expected
// values are that arithmetic done by hand.
TEST(InterpolateAngles, LinearWithinTheDayWithoutReduction) {
    const auto at = [](double s, double n, int minutes) {
        const SolarAngles a =
            InterpolateAngles({0, 0, static_cast<double>(s * Rad)}, {0, 0, static_cast<double>(n * Rad)},
                              static_cast<std::int16_t>(minutes));
        return static_cast<double>(a.l0 / Rad);
    };
    EXPECT_NEAR(at(100, 86.8, 720), 93.4, 1e-9);
    EXPECT_EQ(at(100, 86.8, 0), at(100, 100, 0));  // exactly S at 0 h
    EXPECT_NEAR(at(5, 351.8, 720), 178.4, 1e-9);   // through 180, not through 0
    EXPECT_NEAR(at(5, -8.2, 720), -1.6, 1e-9);     // not reduced to a circle
    const SolarAngles mid = InterpolateAngles({1.0, 2.0, 3.0}, {2.0, 4.0, 6.0}, 360);
    EXPECT_NEAR(mid.b0, 1.25, 1e-12);
    EXPECT_NEAR(mid.p, 2.5, 1e-12);
    EXPECT_NEAR(mid.l0, 3.75, 1e-12);
    // The fraction of the day is held as a Real48: 7 minutes is 7/1440 to 40 bits only.
    const SolarAngles seven = InterpolateAngles({0, 0, 0}, {0, 0, 1.0}, 7);
    EXPECT_EQ(seven.l0, static_cast<double>(RoundToReal48(7 / 1440.0L)));
    EXPECT_NE(seven.l0, 7 / 1440.0);
}

}  // namespace
}  // namespace mg
