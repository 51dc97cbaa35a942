// The heliographic grid and the carried groups over the drawing, as paint-device calls.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/observation.h"
#include "data/observation_geometry.h"
#include "drawing/render.h"
#include "geometry/inverse.h"
#include "geometry/rotation.h"
#include "tests/support/recordingpaintdevice.h"

namespace mg {
namespace {

using paint::RecordingPaintDevice;
using Op = RecordingPaintDevice::Op;
using Call = RecordingPaintDevice::Call;

constexpr int W = 464, H = 440;
constexpr DrawingLayout Layout{232, 195, 156, 21};
constexpr double Rad = static_cast<double>(Pi / 180.0L);

// Two observations of a series, a day and a quarter apart: 14 March 2024 7:30 UT with
// three spots, 15 March 2024 13:30 UT (B0 -7.15, P -24.62) with one.
struct TwoDays {
    TwoDays() {
        first = Observation::create(series, nullptr);
        first->setHeader(CalendarDate{14, 2024, 2}, ClockTime{7, 30, 0, 0}, Real48(12.5L), 1, 1);
        ComputeObservationGeometry(*first);
        first->addSpot(Real48(60.0L), Real48(0.5L), 7, 3, 1);
        first->addSpot(Real48(250.0L), Real48(0.3L), 8, 1, 0);
        first->addSpot(Real48(280.0L), Real48(0.995L), 9, 1, 0);  // at the west limb: gone by tomorrow
        second = Observation::create(series, first);
        second->setHeader(CalendarDate{15, 2024, 2}, ClockTime{13, 30, 0, 0}, Real48(12.5L), 1, 1);
        ComputeObservationGeometry(*second);
        second->addSpot(Real48(75.0L), Real48(0.62L), 10, 2, 1);
    }
    ~TwoDays() { Observation::destroySeries(first); }

    RecordingPaintDevice paint(const DrawingOverlays& overlays) const {
        RecordingPaintDevice dc;
        PaintDrawing(dc, *second, Layout, 0, W, H, overlays);
        return dc;
    }

    Series series;
    Observation* first;
    Observation* second;
};

// Pixel of a protocol place, as the drawing places spots.
std::pair<double, double> Pixel(const ProtocolPlace& p) {
    return {Layout.centreX + std::sin(p.positionAngle * Rad) * p.distance * Layout.drawnRadius,
            Layout.centreY - std::cos(p.positionAngle * Rad) * p.distance * Layout.drawnRadius};
}

double DistanceToSegment(double px, double py, const Call& c) {
    const double dx = c.x2 - c.x1, dy = c.y2 - c.y1;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((px - c.x1) * dx + (py - c.y1) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(c.x1 + t * dx - px, c.y1 + t * dy - py);
}

std::vector<Call> GridSegments(const RecordingPaintDevice& dc, paint::Rgb colour) {
    std::vector<Call> out;
    for (const Call& c : dc.ofKind(Op::LineTo))
        if (c.pen == colour) out.push_back(c);
    return out;
}

// The calls of a drawing without the overlay's own: what is left is the plain drawing.
std::vector<Call> WithoutOverlay(const RecordingPaintDevice& dc) {
    std::vector<Call> out;
    for (const Call& c : dc.calls()) {
        const bool overlayPen = c.pen == GridColour || c.pen == GridHeavyColour || c.pen == CarriedColour;
        const bool overlayOp = c.op == Op::SetLineWidth || c.op == Op::EllipseOutline;
        const bool overlayState =
            c.op == Op::SetPen && (c.colour == GridColour || c.colour == GridHeavyColour || c.colour == CarriedColour);
        if (!overlayPen && !overlayOp && !overlayState) out.push_back(c);
    }
    return out;
}

bool SameCall(const Call& a, const Call& b) {
    return a.op == b.op && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.colour == b.colour &&
           a.text == b.text;
}

TEST(DrawingGrid, LinesPassThroughTheInverseReducedPoints) {
    const TwoDays days;
    const RecordingPaintDevice dc = days.paint(DrawingOverlays{10, nullptr});
    const std::vector<Call> thin = GridSegments(dc, GridColour);
    std::vector<Call> all = thin;
    for (const Call& c : GridSegments(dc, GridHeavyColour)) all.push_back(c);
    ASSERT_GT(thin.size(), 500u);
    const double l0 = days.second->angles.l0 / Rad;
    int checked = 0;
    // Points along the parallels and meridians at odd degrees, between the sampled nodes.
    for (int b = -80; b <= 80; b += 10) {
        for (int d = -85; d <= 85; d += 7) {
            for (const auto& [lat, cmd] : {std::pair{b, d}, std::pair{d, b}}) {
                const bool onParallel = lat % 10 == 0, onMeridian = cmd % 10 == 0;
                if (!onParallel && !onMeridian) continue;
                const auto place = InverseSpotReduction(days.second->angles, lat, l0 + cmd);
                if (!place || place->distance > 0.98) continue;
                const auto [px, py] = Pixel(*place);
                double nearest = 1e9;
                for (const Call& c : all) nearest = std::min(nearest, DistanceToSegment(px, py, c));
                // Whole pixels at both ends of each segment: within a pixel of the true line.
                EXPECT_LE(nearest, 1.0) << "b " << lat << " d " << cmd;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
    // The equator and the central meridian are heavier and darker.
    const std::vector<Call> heavy = GridSegments(dc, GridHeavyColour);
    ASSERT_FALSE(heavy.empty());
    for (const Call& c : heavy) EXPECT_EQ(c.lineWidth, 2);
    for (const Call& c : thin) EXPECT_EQ(c.lineWidth, 1);
    const auto centre = InverseSpotReduction(days.second->angles, 0, l0);
    const auto [cx, cy] = Pixel(*centre);
    double nearest = 1e9;
    for (const Call& c : heavy) nearest = std::min(nearest, DistanceToSegment(cx, cy, c));
    EXPECT_LE(nearest, 1.0) << "the heavy lines cross at b 0 on the central meridian";
    // Nothing of the grid leaves the disk.
    for (const Call& c : all)
        EXPECT_LE(std::hypot(c.x2 - Layout.centreX, c.y2 - Layout.centreY), Layout.drawnRadius + 1.0);
}

// The overlays go under the spots and leave the rest of the drawing exactly as it was.
TEST(DrawingGrid, SpotsAndTableStayOnTopAndTheRestIsUnchanged) {
    const TwoDays days;
    const RecordingPaintDevice plain = days.paint(DrawingOverlays{});
    const RecordingPaintDevice both = days.paint(DrawingOverlays{15, days.first});
    const std::vector<Call> rest = WithoutOverlay(both);
    // The carried groups' numbers are texts of their own, on the disk's colour.
    std::vector<Call> restWithoutNumbers;
    for (const Call& c : rest) {
        const bool number = c.op == Op::TextOut && c.textColour == CarriedColour;
        const bool numberState = (c.op == Op::SetTextColor && c.colour == CarriedColour) ||
                                 (c.op == Op::SetBkColor && c.colour == paint::Rgb{255, 255, 175});
        if (!number && !numberState) restWithoutNumbers.push_back(c);
    }
    ASSERT_EQ(restWithoutNumbers.size(), plain.calls().size());
    for (std::size_t i = 0; i < plain.calls().size(); ++i)
        ASSERT_TRUE(SameCall(restWithoutNumbers[i], plain.calls()[i])) << i;

    // Every overlay call comes after the disk and before the first spot symbol.
    const auto& calls = both.calls();
    std::ptrdiff_t disk = -1, firstSpot = -1, lastOverlay = -1;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Call& c = calls[i];
        if (c.op == Op::Ellipse && disk < 0) disk = static_cast<std::ptrdiff_t>(i);
        if (c.op == Op::Ellipse && c.x2 - c.x1 == 10 && firstSpot < 0) firstSpot = static_cast<std::ptrdiff_t>(i);
        if (c.op == Op::EllipseOutline || (c.op == Op::LineTo && c.pen == GridColour))
            lastOverlay = static_cast<std::ptrdiff_t>(i);
    }
    EXPECT_LT(disk, lastOverlay);
    EXPECT_LT(lastOverlay, firstSpot);
}

TEST(CarriedGroups, RingsWhereTheRotationTakesYesterdaysGroups) {
    const TwoDays days;
    const RecordingPaintDevice dc = days.paint(DrawingOverlays{0, days.first});
    const std::vector<Call> rings = dc.ofKind(Op::EllipseOutline);
    const double elapsed = days.second->julianDate - days.first->julianDate;
    ASSERT_NEAR(elapsed, 1.25, 1e-9);
    // Groups 7 and 8 carried by the rotation law, 9 carried behind the west limb.
    std::vector<int> drawn;
    for (int i = 1; i <= 3; ++i) {
        const Spot& s = days.first->spot(i);
        const double b = static_cast<double>(s.latitude.value());
        const double l = CarryLongitude(b, static_cast<double>(s.longitude.value()), elapsed);
        const auto place = InverseSpotReduction(days.second->angles, b, l);
        if (!place) continue;
        drawn.push_back(s.number);
        const auto [px, py] = Pixel(*place);
        const int x = static_cast<int>(std::lround(px)), y = static_cast<int>(std::lround(py));
        const int r = CarriedRingRadius;
        EXPECT_GE(dc.find(Op::EllipseOutline, x - r, y - r, x + r, y + r), 0) << s.number;
        const auto texts = dc.textsEqual(std::to_string(s.number));
        ASSERT_EQ(texts.size(), 1u) << s.number;
        EXPECT_EQ(texts[0].textColour, CarriedColour);
    }
    EXPECT_EQ(drawn, (std::vector<int>{7, 8}));
    EXPECT_EQ(rings.size(), 2u);
    for (const Call& c : rings) EXPECT_EQ(c.pen, CarriedColour);
    // A day and a quarter of rotation moves a group about 16.5 degrees west: group 7,
    // east of the central meridian yesterday, is now nearer to it (smaller |x|).
    const Spot& seven = days.first->spot(1);
    const double before = std::sin(static_cast<double>(seven.positionAngle.value())) * 0.5;
    EXPECT_LT(std::fabs((rings[0].x1 + CarriedRingRadius - Layout.centreX) / double(Layout.drawnRadius)),
              std::fabs(before));
}

// Every group of yesterday's drawing is carried, beyond the twentieth too.
TEST(CarriedGroups, EveryGroupOfADrawingOfMoreThanTwenty) {
    const TwoDays days;
    for (std::uint16_t i = 1; i <= 25; ++i) {
        Spot s;
        s.number = static_cast<std::uint16_t>(100 + i);
        s.positionAngle = Real48(0.25L * i);
        s.distance = Real48(0.01L * i);  // near the centre: none goes behind the limb in a day
        ASSERT_TRUE(days.first->appendGroup(s));
    }
    const RecordingPaintDevice dc = days.paint(DrawingOverlays{0, days.first});
    EXPECT_EQ(dc.textsEqual("125").size(), 1u);
    EXPECT_EQ(dc.ofKind(Op::EllipseOutline).size(), 2u + 25u);
}

TEST(CarriedGroups, NothingWithoutComputedDates) {
    Series series;
    Observation* a = Observation::create(series, nullptr);
    a->addSpot(Real48(60.0L), Real48(0.5L), 1, 1, 0);
    Observation* b = Observation::create(series, a);
    RecordingPaintDevice dc;
    PaintDrawing(dc, *b, Layout, 0, W, H, DrawingOverlays{0, a});
    EXPECT_TRUE(dc.ofKind(Op::EllipseOutline).empty());
    Observation::destroySeries(a);
}

}  // namespace
}  // namespace mg
