#include "geometry/rotation.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

// Worked by hand from Newton & Nunn's law omega = 14.377 - 2.77 sin^2 b (degrees a day,
// sidereal) against the 25.38-day system of L0 (14.18439716 degrees a day):
//   equator: 14.377 - 14.18439716 = +0.19260284 degrees a day;
//   30 degrees: 14.377 - 2.77 * 0.25 - 14.18439716 = -0.49989716 degrees a day.
TEST(CarryLongitude, OneDayAtTheEquatorAndAtThirtyDegrees) {
    struct Case {
        const char* name;
        double b, l, days, expected;
    };
    const Case cases[] = {
        {"equator, one day", 0, 100, 1, 100.19260284},
        {"30 north, one day", 30, 100, 1, 99.50010284},
        {"30 south, one day", -30, 100, 1, 99.50010284},
        {"30 north, one day back", 30, 100, -1, 100.49989716},
        {"equator, over 360", 0, 359.9, 1, 0.09260284},
        {"30 north, below 0", 30, 0.2, 1, 359.70010284},
        {"equator, no time", 0, 42, 0, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(CarryLongitude(c.b, c.l, c.days), c.expected, 1e-9);
    }
    EXPECT_NEAR(SpotGroupRotationRate(0), 14.377, 1e-12);
    EXPECT_NEAR(SpotGroupRotationRate(90), 14.377 - 2.77, 1e-12);
}

}  // namespace
}  // namespace mg
