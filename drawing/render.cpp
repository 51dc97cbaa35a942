#include "drawing/render.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "data/carriedgroups.h"
#include "data/cp1250.h"
#include "geometry/calendar.h"
#include "geometry/ephemeris.h"
#include "geometry/grid.h"
#include "geometry/numtext.h"

namespace mg {
namespace {

using paint::Rgb;

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb DiskColour{255, 255, 175};
constexpr Rgb LegendBackground{240, 240, 240};
constexpr Rgb Green{0, 255, 0};

// Every number of the drawing goes through a 10-character text buffer.
constexpr std::size_t NumberTextSize = 10;

std::string Cut(std::string s) {
    if (s.size() > NumberTextSize) s.resize(NumberTextSize);
    return s;
}

// Rounded to tenths first, so that the text shows the rounded value with one decimal.
std::string Tenths(long double v) { return Cut(FormatFixed(static_cast<long double>(Round(v * 10)) / 10, 1)); }

std::string Degrees(double radians) {
    return Cut(FormatFixed(static_cast<long double>(Round(radians * 1800.0L / Pi)) / 10, 1));
}

// Each component wraps in 8 bits: spot 4 is 44, 132, 90.
Rgb SpotColour(int i) {
    return Rgb{static_cast<std::uint8_t>(100 + 50 * i), static_cast<std::uint8_t>(44 + 22 * i),
               static_cast<std::uint8_t>(30 + 15 * i)};
}

void Line(paint::PaintDevice& dc, int x1, int y1, int x2, int y2) {
    dc.moveTo(x1, y1);
    dc.lineTo(x2, y2);
}

void Circle(paint::PaintDevice& dc, int x, int y, int radius) {
    dc.ellipse(x - radius, y - radius, x + radius, y + radius);
}

void PaintSpots(paint::PaintDevice& dc, const Observation& o, const DrawingLayout& l, std::uint8_t selectedSpot, int n,
                int h) {
    const int cx = l.centreX, cy = l.centreY, r = l.drawnRadius, w = l.columnWidth;
    for (int i = 1; i <= n; ++i) {
        if (!o.spots[i]) continue;
        const Spot& s = o.spot(i);
        const Rgb colour = i == selectedSpot ? Black : SpotColour(i);
        dc.setBkColor(colour);
        dc.setBrush(colour);

        const long double q = s.positionAngle.value();
        const long double d = s.distance.value();
        const int x = cx + static_cast<int>(Round(std::sin(q) * d * r));
        const int y = cy - static_cast<int>(Round(std::cos(q) * d * r));
        Circle(dc, x, y, 5);

        const int left = i * w + TableLeft;
        dc.rectangle(left, h - TableHeight, (i + 1) * w + TableLeft, h);
        dc.textOut(left, h - TableHeight, Cut(FormatInt(s.number, 2)));
        dc.textOut(left, h - 2 * TableRowHeight, Tenths(s.latitude.value()));
        dc.textOut(left, h - TableRowHeight, Tenths(s.longitude.value()));
    }
}

void PaintLegend(paint::PaintDevice& dc, const Observation& o) {
    dc.setBkColor(LegendBackground);
    dc.setTextColor(Black);
    const std::string rows[6][2] = {
        {"O:", Cp1250ToUtf8(o.observerName())},
        // Cut, not rounded: the 8-decimal text keeps its first 10 characters.
        {"J:", Cut(FormatFixed(o.julianDate, 8))},
        {"R:", Cut(FormatInt(o.rotationNumber))},
        {"L:", Degrees(o.angles.l0)},
        {"B:", Degrees(o.angles.b0)},
        {"P:", Degrees(o.angles.p)},
    };
    for (int row = 0; row < 6; ++row) {
        dc.textOut(5, 20 * row, rows[row][0]);
        dc.textOut(20, 20 * row, rows[row][1]);
    }
}

// Ticks start on the limb and point outwards; the rounded limb point is scaled and
// rounded again, so that every tick of a direction lies on one ray of whole pixels.
void PaintLimbScale(paint::PaintDevice& dc, const DrawingLayout& l) {
    const int cx = l.centreX, cy = l.centreY;
    const long double r = l.drawnRadius;
    for (int i = 0; i <= 360; ++i) {
        const long double a = i * Pi / 180;
        const auto x = Round(std::sin(a) * r);
        const auto y = Round(std::cos(a) * r);
        const long double f = i % 5 == 0 ? 1.1L : 1.05L;
        Line(dc, cx + static_cast<int>(x), cy + static_cast<int>(y), cx + static_cast<int>(Round(f * x)),
             cy + static_cast<int>(Round(f * y)));
    }
}

void PaintCross(paint::PaintDevice& dc, const DrawingLayout& l) {
    const int cx = l.centreX, cy = l.centreY;
    const int r12 = static_cast<int>(Round(1.2L * l.drawnRadius));
    const int r11 = static_cast<int>(Round(1.1L * l.drawnRadius));
    Line(dc, cx - r12, cy, cx + r12, cy);
    Line(dc, cx, cy, cx, cy - r11);
    dc.textOut(cx - r12, cy - 8, "W");
    dc.textOut(cx + r12, cy - 8, "E");
    dc.textOut(cx - 5, cy + r11, "S");
    dc.textOut(cx - 5, cy - r12, "N");
}

// The axis and the equator ends turn with P; a positive P turns them clockwise.
void PaintAxis(paint::PaintDevice& dc, const DrawingLayout& l, double p) {
    const int cx = l.centreX, cy = l.centreY;
    const long double r = l.drawnRadius;
    const long double minusP = -static_cast<long double>(p);
    const int dx = static_cast<int>(Round(std::sin(minusP) * 1.2L * r));
    const int dy = static_cast<int>(Round(std::cos(minusP) * 1.2L * r));

    Line(dc, cx + dx, cy + dy, cx - dx, cy - dy);
    dc.setBrush(Green);
    dc.setBkColor(Green);
    Circle(dc, cx + dx, cy + dy, 10);
    dc.textOut(cx + dx - 5, cy + dy - 8, "S");
    Circle(dc, cx - dx, cy - dy, 10);
    dc.textOut(cx - dx - 4, cy - dy - 8, "N");

    const int ix = static_cast<int>(Round(dx / 1.2L));
    const int iy = static_cast<int>(Round(dy / 1.2L));
    Line(dc, cx - dy, cy + dx, cx - iy, cy + ix);
    Line(dc, cx + dy, cy - dx, cx + iy, cy - ix);
    Circle(dc, cx - dy, cy + dx, 10);
    dc.textOut(cx - dy - 4, cy + dx - 8, "W");
    Circle(dc, cx + dy, cy - dx, 10);
    dc.textOut(cx + dy - 7, cy - dx - 8, "E");
}

// A point of the disk in radius units to client pixels, as the spots are placed.
std::pair<int, int> ToPixels(const DrawingLayout& l, double x, double y) {
    return {l.centreX + static_cast<int>(Round(static_cast<long double>(x) * l.drawnRadius)),
            l.centreY - static_cast<int>(Round(static_cast<long double>(y) * l.drawnRadius))};
}

void PaintGrid(paint::PaintDevice& dc, const Observation& o, const DrawingLayout& l, int step) {
    for (const GridLine& line : HeliographicGrid(o.angles, step)) {
        dc.setPen(line.heavy ? GridHeavyColour : GridColour);
        dc.setLineWidth(line.heavy ? 2 : 1);
        for (const auto& run : line.runs) {
            auto [x0, y0] = ToPixels(l, run.front().x, run.front().y);
            dc.moveTo(x0, y0);
            for (std::size_t i = 1; i < run.size(); ++i) {
                const auto [x, y] = ToPixels(l, run[i].x, run[i].y);
                if (x == x0 && y == y0) continue;  // nothing to draw, and no dot of a wide pen
                dc.lineTo(x, y);
                x0 = x, y0 = y;
            }
        }
    }
    dc.setLineWidth(1);
    dc.setPen(Black);
}

// Hollow rings with the group numbers, where the previous observation's groups stand now.
void PaintCarriedGroups(paint::PaintDevice& dc, const Observation& previous, const Observation& o,
                        const DrawingLayout& l) {
    dc.setPen(CarriedColour);
    dc.setTextColor(CarriedColour);
    dc.setBkColor(DiskColour);
    for (const CarriedGroup& g : CarryGroups(previous, o)) {
        const long double q = g.place.positionAngle * Pi / 180;
        const long double d = g.place.distance;
        const int x = l.centreX + static_cast<int>(Round(std::sin(q) * d * l.drawnRadius));
        const int y = l.centreY - static_cast<int>(Round(std::cos(q) * d * l.drawnRadius));
        dc.ellipseOutline(x - CarriedRingRadius, y - CarriedRingRadius, x + CarriedRingRadius, y + CarriedRingRadius);
        dc.textOut(x + CarriedRingRadius, y - CarriedRingRadius - 8, FormatInt(g.number));
    }
    dc.setPen(Black);
}

void PaintTableFrame(paint::PaintDevice& dc, int w, int h) {
    dc.setBkColor(White);
    dc.setTextColor(Black);
    dc.textOut(0, h - TableHeight, "číslo");
    dc.textOut(0, h - 2 * TableRowHeight, "b:");
    dc.textOut(0, h - TableRowHeight, "l:");
    for (int i = 1; i <= TableColumns; ++i) Line(dc, i * w + TableLeft, h - TableHeight, i * w + TableLeft, h);
    for (int y : {h - TableRowHeight, h - 2 * TableRowHeight, h - TableHeight})
        Line(dc, 0, y, TableColumns * w + TableLeft, y);
}

}  // namespace

DrawingLayout ComputeLayout(std::uint16_t clientWidth, std::uint16_t clientHeight) {
    DrawingLayout l;
    l.centreX = static_cast<std::int16_t>(clientWidth / 2);
    l.centreY = static_cast<std::int16_t>(clientHeight / 2 - 25);
    const int smaller = std::min<int>(l.centreX, l.centreY);
    l.drawnRadius = static_cast<std::int16_t>(Round(0.8L * smaller));
    // Truncating division: widths below 26 pixels, and below 5, give 0.
    l.columnWidth = static_cast<std::uint8_t>((static_cast<int>(clientWidth) - TableLeft) / TableColumns);
    return l;
}

std::string DrawingCaption(const Observation& o) {
    return "Maculograf " + FormatDate(o.date) + " " + FormatInt(o.time.hour, 2) + ":" + FormatInt(o.time.minute, 2) +
           " UT";
}

void PaintDrawing(paint::PaintDevice& dc, const Observation& o, const DrawingLayout& layout, std::uint8_t selectedSpot,
                  int clientWidth, int clientHeight) {
    PaintDrawing(dc, o, layout, selectedSpot, clientWidth, clientHeight, DrawingOverlays{});
}

void PaintDrawing(paint::PaintDevice& dc, const Observation& o, const DrawingLayout& layout, std::uint8_t selectedSpot,
                  int clientWidth, int clientHeight, const DrawingOverlays& overlays) {
    (void)clientWidth;  // the table and the disk follow the layout; only H places the table
    const int h = clientHeight;
    const int w = layout.columnWidth;
    // The record holds at most 20 spots whatever its count says.
    const int n = std::clamp<int>(o.spotCount, 0, MaxSpots);

    dc.setPen(Black);
    dc.setBrush(DiskColour);
    Circle(dc, layout.centreX, layout.centreY, layout.drawnRadius);
    if (overlays.gridStep > 0) PaintGrid(dc, o, layout, overlays.gridStep);
    if (overlays.previous) PaintCarriedGroups(dc, *overlays.previous, o, layout);
    dc.setTextColor(White);

    PaintSpots(dc, o, layout, selectedSpot, n, h);

    dc.setBrush(White);
    // The blank column after the last spot reaches one pixel past the column and five
    // below the client area, as it always has.
    dc.rectangle((n + 1) * w + TableLeft, h - TableHeight, (n + 2) * w + TableLeft + 1, h + 5);

    PaintLegend(dc, o);

    dc.setPen(Black);
    PaintLimbScale(dc, layout);
    PaintCross(dc, layout);
    PaintAxis(dc, layout, o.angles.p);
    PaintTableFrame(dc, w, h);
}

}  // namespace mg
