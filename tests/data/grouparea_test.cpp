#include "data/grouparea.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

// Expected values by hand: R = 12.5 cm = 125 mm, pi R^2 = 49087.385 mm^2, so 10 mm^2 is
// Pl = 10^7 / 49087.385 = 203.7183; Pk = Pl / (2 sqrt(1 - d^2)).
TEST(GroupArea, AgainstHandComputation) {
    const struct {
        const char* name;
        double area, radius, distance;
        double pl, pk;  // pk < 0: refused
    } cases[] = {
        {"centre", 10.0, 12.5, 0.0, 203.71833, 101.85916},
        {"halfway out, cos rho = 0.6", 10.0, 12.5, 0.8, 203.71833, 169.76527},
        {"just inside 85 degrees", 10.0, 12.5, 0.996, 203.71833, 1139.9606},
        {"beyond 85 degrees", 10.0, 12.5, 0.997, 203.71833, -1},
        {"beyond the limb", 10.0, 12.5, 1.2, 203.71833, -1},
        {"small disk", 2.5, 7.5, 0.0, 141.47106, 70.73553},
        {"no area", 0.0, 12.5, 0.5, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GroupAreas a = ComputeGroupAreas(c.area, c.radius, c.distance);
        ASSERT_TRUE(a.pl.has_value());
        EXPECT_NEAR(*a.pl, c.pl, 1e-4);
        if (c.pk < 0) {
            EXPECT_FALSE(a.pk.has_value());
            EXPECT_TRUE(a.beyondLimit);
        } else {
            ASSERT_TRUE(a.pk.has_value());
            EXPECT_NEAR(*a.pk, c.pk, 1e-3);
            EXPECT_FALSE(a.beyondLimit);
        }
    }
}

TEST(GroupArea, NothingWithoutAreaOrRadius) {
    EXPECT_FALSE(ComputeGroupAreas(10.0, 0.0, 0.1).pl.has_value());
    EXPECT_FALSE(ComputeGroupAreas(-1.0, 12.5, 0.1).pl.has_value());
    Series series;
    Observation* o = Observation::create(series, nullptr);
    Spot s;
    s.distance = Real48(0.5L);
    EXPECT_FALSE(ComputeGroupAreas(*o, s).pl.has_value());  // not recorded is not 0
    s.details.edit().areaMm2 = 10.0;
    EXPECT_NEAR(*ComputeGroupAreas(*o, s).pk, 203.71833 / (2 * 0.8660254), 1e-3);
    Observation::destroy(o);
}

}  // namespace
}  // namespace mg
