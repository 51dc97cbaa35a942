// The drawing as a sequence of paint-device calls: coordinates, colours and texts.
// Expected values are worked by hand from the drawing's rules unless a row says otherwise.
#include "drawing/render.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/observation.h"
#include "geometry/ephemeris.h"
#include "tests/support/recordingpaintdevice.h"

namespace mg {
namespace {

using paint::RecordingPaintDevice;
using paint::Rgb;
using Op = paint::RecordingPaintDevice::Op;

constexpr paint::Rgb Black{0, 0, 0};
constexpr paint::Rgb White{255, 255, 255};
constexpr paint::Rgb Green{0, 255, 0};
constexpr paint::Rgb LegendGrey{240, 240, 240};
constexpr paint::Rgb Disk{255, 255, 175};

// The default client area of the render command: 464 x 440 gives centre (232, 195),
// radius Round(0.8 * 195) = 156 and columns of (464 - 5) div 21 = 21 pixels.
constexpr int W = 464, H = 440;
constexpr DrawingLayout Layout{232, 195, 156, 21};

struct Drawing {
    Drawing() : o(Observation::create(series, nullptr)) {
        o->date = CalendarDate{25, 1997, 0};
        o->time.hour = 14;
        o->time.minute = 35;
        o->angles = SolarAngles{};
    }
    ~Drawing() { Observation::destroy(o); }

    Spot& addSpot(long double qRadians, long double d, std::uint16_t number = 1, long double b = 0, long double l = 0) {
        const int i = ++o->spotCount;
        o->spots[i] = std::make_unique<Spot>();
        Spot& s = *o->spots[i];
        s.positionAngle = Real48(qRadians);
        s.distance = Real48(d);
        s.number = number;
        s.latitude = Real48(b);
        s.longitude = Real48(l);
        return s;
    }
    void addSpots(int n) {
        for (int i = 0; i < n; ++i) addSpot(0.3L * i, 0.5L, static_cast<std::uint16_t>(i + 1));
    }

    paint::RecordingPaintDevice paint(std::uint8_t selected = 0, DrawingLayout layout = Layout, int h = H) const {
        paint::RecordingPaintDevice dc;
        PaintDrawing(dc, *o, layout, selected, W, h);
        return dc;
    }

    Series series;
    Observation* o;
};

// Spot symbols: the ellipses with a box of 10 pixels.
std::vector<paint::RecordingPaintDevice::Call> SpotSymbols(const paint::RecordingPaintDevice& dc) {
    std::vector<paint::RecordingPaintDevice::Call> out;
    for (const auto& c : dc.ofKind(Op::Ellipse))
        if (c.x2 - c.x1 == 10) out.push_back(c);
    return out;
}
// Table cells of the spots: rectangles whose bottom is the client bottom.
std::vector<paint::RecordingPaintDevice::Call> SpotCells(const paint::RecordingPaintDevice& dc, int h = H) {
    std::vector<paint::RecordingPaintDevice::Call> out;
    for (const auto& c : dc.ofKind(Op::Rectangle))
        if (c.y2 == h) out.push_back(c);
    return out;
}

// The texts of one table cell: column 0 is the row names, 1 to 20 the spots; the row by
// the y of its line (H - 45 numbers, H - 30 b, H - 15 l). A text stands somewhere in its
// cell, where its face puts it.
std::vector<paint::RecordingPaintDevice::Call> CellTexts(const paint::RecordingPaintDevice& dc, int column, int rowTop,
                                                         int w = 21) {
    const int left = column == 0 ? 0 : column * w + TableLeft, right = (column + 1) * w + TableLeft;
    std::vector<paint::RecordingPaintDevice::Call> out;
    for (const auto& c : dc.ofKind(Op::TextOut))
        if (c.x1 >= left && c.x1 < right && c.y1 >= rowTop && c.y1 < rowTop + TableRowHeight) out.push_back(c);
    return out;
}

// ---- Layout and caption ---------------------------------------------------------------

TEST(ComputeLayout, FollowsTheClientSize) {
    struct Row {
        const char* name;
        std::uint16_t w, h;
        DrawingLayout expected;
    };
    const Row rows[] = {
        {"render default", 464, 440, {232, 195, 156, 21}},
        {"tall: width decides", 300, 900, {150, 425, 120, 14}},
        {"odd sizes: div truncates", 465, 441, {232, 195, 156, 21}},
        {"narrowest with a column", 26, 200, {13, 75, 10, 1}},
        {"too narrow for a column", 25, 200, {12, 75, 10, 0}},
        {"empty window", 0, 0, {0, -25, -20, 0}},
        {"below 5 pixels wide", 4, 60, {2, 5, 2, 0}},
        {"column width kept in 8 bits", 5386, 600, {2693, 275, 220, 0}},
    };
    for (const Row& r : rows) EXPECT_EQ(ComputeLayout(r.w, r.h), r.expected) << r.name;
}

TEST(DrawingLayout, DefaultsAreThoseOfANewWindow) { EXPECT_EQ(DrawingLayout{}, (DrawingLayout{220, 220, 180, 22})); }

TEST(DrawingCaption, TheDateAsWrittenTheTimeRightAlignedWithSpaces) {
    struct Row {
        const char* name;
        int day, hour, minute;
        const char* expected;
    };
    const Row rows[] = {
        {"two digits each", 25, 14, 35, "Maculograf 25. ledna 1997 14:35 UT"},
        {"day below 10: one space after the title", 5, 14, 35, "Maculograf 5. ledna 1997 14:35 UT"},
        {"hour below 10", 25, 9, 35, "Maculograf 25. ledna 1997  9:35 UT"},
        {"minute below 10", 25, 14, 5, "Maculograf 25. ledna 1997 14: 5 UT"},
        {"midnight", 1, 0, 0, "Maculograf 1. ledna 1997  0: 0 UT"},
    };
    for (const Row& r : rows) {
        Drawing d;
        d.o->date.day = static_cast<std::uint16_t>(r.day);
        d.o->time.hour = static_cast<std::uint16_t>(r.hour);
        d.o->time.minute = static_cast<std::int16_t>(r.minute);
        EXPECT_EQ(DrawingCaption(*d.o), r.expected) << r.name;
    }
}

// ---- Disk, spots and the spot table ---------------------------------------------------

TEST(PaintDrawing, StartsWithTheDiskInBlack) {
    Drawing d;
    const auto dc = d.paint();
    const auto ellipses = dc.ofKind(Op::Ellipse);
    ASSERT_FALSE(ellipses.empty());
    const auto& disk = ellipses.front();
    EXPECT_EQ(disk.x1, 232 - 156);
    EXPECT_EQ(disk.y1, 195 - 156);
    EXPECT_EQ(disk.x2, 232 + 156);
    EXPECT_EQ(disk.y2, 195 + 156);
    EXPECT_EQ(disk.brush, Disk);
    EXPECT_EQ(disk.pen, Black);
    // Nothing but colour settings before the disk.
    for (const auto& c : dc.calls()) {
        if (c.op == Op::Ellipse) break;
        EXPECT_TRUE(c.op == Op::SetPen || c.op == Op::SetBrush) << static_cast<int>(c.op);
    }
}

TEST(PaintDrawing, WithoutSpotsTheBlankColumnIsColumnOne) {
    Drawing d;
    const auto dc = d.paint();
    EXPECT_TRUE(SpotSymbols(dc).empty());
    EXPECT_TRUE(SpotCells(dc).empty());
    const auto rects = dc.ofKind(Op::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].x1, 21 + 5);
    EXPECT_EQ(rects[0].y1, H - 45);
    EXPECT_EQ(rects[0].x2, 2 * 21 + 6);
    EXPECT_EQ(rects[0].y2, H + 5);
    EXPECT_EQ(rects[0].brush, White);
    // The header and the legend all the same.
    EXPECT_EQ(CellTexts(dc, 0, H - 45).size(), 1u);
    EXPECT_EQ(dc.textsAt(5, 100).size(), 1u);
}

TEST(PaintDrawing, SpotPositionRoundsHalvesToEven) {
    struct Row {
        const char* name;
        long double q, dist;
        std::int16_t radius;
        int x, y;  // centre of the symbol
    };
    const Row rows[] = {
        // d * R = 90.5 and 91.5: halves go to the even neighbour.
        {"top, 90.5 down to 90", 0, 0.5L, 181, 232, 195 - 90},
        {"top, 91.5 up to 92", 0, 0.5L, 183, 232, 195 - 92},
        {"right of the centre", Pi / 2, 0.5L, 156, 232 + 78, 195},
        {"on the limb at the bottom", Pi, 1, 156, 232, 195 + 156},
        {"centre", 0, 0, 156, 232, 195},
    };
    for (const Row& r : rows) {
        Drawing d;
        d.addSpot(r.q, r.dist);
        DrawingLayout layout = Layout;
        layout.drawnRadius = r.radius;
        const auto symbols = SpotSymbols(d.paint(0, layout));
        ASSERT_EQ(symbols.size(), 1u) << r.name;
        EXPECT_EQ(symbols[0].x1, r.x - 5) << r.name;
        EXPECT_EQ(symbols[0].y1, r.y - 5) << r.name;
        EXPECT_EQ(symbols[0].x2, r.x + 5) << r.name;
        EXPECT_EQ(symbols[0].y2, r.y + 5) << r.name;
    }
}

TEST(PaintDrawing, TwentySpotsFillTheTable) {
    Drawing d;
    d.addSpots(20);
    const auto dc = d.paint();
    const auto cells = SpotCells(dc);
    ASSERT_EQ(cells.size(), 20u);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(cells[i - 1].x1, i * 21 + 5) << i;
        EXPECT_EQ(cells[i - 1].y1, H - 45) << i;
        EXPECT_EQ(cells[i - 1].x2, (i + 1) * 21 + 5) << i;
    }
    EXPECT_EQ(SpotSymbols(dc).size(), 20u);
    // The blank column lies right of the table's last vertical line.
    const auto rects = dc.ofKind(Op::Rectangle);
    ASSERT_EQ(rects.size(), 21u);
    EXPECT_EQ(rects.back().x1, 21 * 21 + 5);
    EXPECT_EQ(rects.back().x2, 22 * 21 + 6);
    EXPECT_EQ(rects.back().y2, H + 5);
    EXPECT_EQ(rects.back().brush, White);
}

TEST(PaintDrawing, ACountAboveItsSlotsDrawsTheSlotsThereAre) {
    Drawing d;
    d.addSpots(20);
    d.o->spotCount = 25;  // a damaged record; the slots end at 20
    const auto dc = d.paint(0, Layout, H + TableHeight);
    EXPECT_EQ(SpotCells(dc, H).size(), 20u) << "the first band, above the second";
    EXPECT_EQ(SpotCells(dc, H + TableHeight).size(), 0u);
    EXPECT_EQ(SpotSymbols(dc).size(), 20u);
    d.o->spotCount = 20;
}

// Groups beyond twenty fill bands of twenty. Paper (every band) puts the first band where
// a window has its table and each further one below it; a window shows one band, named in
// the strip above it. Every group is on the disk either way.
TEST(PaintDrawing, GroupsBeyondTwentyFillFurtherBands) {
    Drawing d;
    d.addSpots(45);
    ASSERT_EQ(TableBands(*d.o), 3);
    const int paper = PaperDrawingHeight(*d.o, H);
    ASSERT_EQ(paper, H + 2 * TableHeight);
    const auto all = d.paint(0, Layout, paper);
    EXPECT_EQ(SpotSymbols(all).size(), 45u);
    for (const auto& [bottom, count] : {std::pair{H, 20u}, {H + TableHeight, 20u}, {paper, 5u}}) {
        const auto cells = SpotCells(all, bottom);
        ASSERT_EQ(cells.size(), count) << bottom;
        EXPECT_EQ(cells.front().x1, 21 + 5) << bottom;
    }
    ASSERT_EQ(CellTexts(all, 5, paper - TableHeight).size(), 1u);
    EXPECT_EQ(CellTexts(all, 5, paper - TableHeight)[0].text, "45");
    EXPECT_EQ(CellTexts(all, 20, H - TableHeight)[0].text, "20");
    EXPECT_EQ(all.textsEqual("b:").size(), 3u) << "each band names its rows";
    EXPECT_TRUE(all.textsEqual("skupiny 41–45 z 45").empty()) << "paper names no band";
    EXPECT_EQ(all.ofKind(Op::Rectangle).back().x1, 6 * 21 + 5) << "the blank column after group 45";

    DrawingOverlays window;
    for (int band : {2, 7}) {  // a band beyond the last shows the last
        window.tableBand = band;
        RecordingPaintDevice dc;
        PaintDrawing(dc, *d.o, Layout, 3, W, H, window);
        EXPECT_EQ(SpotSymbols(dc).size(), 45u);
        const auto cells = SpotCells(dc, H);
        ASSERT_EQ(cells.size(), 5u) << band;
        EXPECT_EQ(CellTexts(dc, 1, H - TableHeight)[0].text, "41");
        EXPECT_EQ(CellTexts(dc, 5, H - TableHeight)[0].text, "45");
        EXPECT_EQ(dc.textsEqual("b:").size(), 1u);
        const auto label = dc.textsEqual("skupiny 41–45 z 45");
        ASSERT_EQ(label.size(), 1u);
        EXPECT_EQ(label[0].y1, H - TableHeight - 1 - RecordingPaintDevice::extentOf(label[0].text, {}).height);
        EXPECT_EQ(label[0].x1, 21 + TableLeft + CellTextInset);
        ASSERT_EQ(dc.textsEqual("\u25C0").size(), 1u);
        ASSERT_EQ(dc.textsEqual("\u25B6").size(), 1u);
        EXPECT_LT(dc.textsEqual("\u25C0")[0].x1, 21 + TableLeft) << "in the first column";
        EXPECT_GE(dc.textsEqual("\u25B6")[0].x1, 20 * 21 + TableLeft) << "in the last column";
        // Group 3, selected, is black on the disk though its band is not shown.
        const auto symbols = SpotSymbols(dc);
        EXPECT_EQ(symbols[2].brush, Black);
    }
}

// Up to twenty groups a window's band 0 paints what paper and every earlier caller paint,
// call for call, and names no band.
TEST(PaintDrawing, TheFirstBandOfAWindowIsTheTableAsItWas) {
    for (int n : {0, 7, 20}) {
        Drawing d;
        d.addSpots(n);
        DrawingOverlays window;
        window.tableBand = 0;
        RecordingPaintDevice shown;
        PaintDrawing(shown, *d.o, Layout, 2, W, H, window);
        const auto paper = d.paint(2);
        ASSERT_EQ(shown.calls().size(), paper.calls().size()) << n;
        for (std::size_t i = 0; i < paper.calls().size(); ++i) {
            const auto &a = shown.calls()[i], &b = paper.calls()[i];
            EXPECT_TRUE(a.op == b.op && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
                        a.text == b.text && a.colour == b.colour)
                << n << ", call " << i;
        }
    }
}

// With the check item on, a classified group's number and class stand beside its symbol
// (McIntosh before Zurich); an unclassified one gets none. Off, nothing.
TEST(PaintDrawing, GroupClassesBesideTheirNumbersWhenAsked) {
    Drawing d;
    d.addSpot(0, 0, 3).details.edit().mcintosh = McIntoshClass::parse("Dao");  // at the centre (232, 195)
    d.addSpot(Pi / 2, 0.5L, 4).details.edit().zurich = ZurichClass::J;         // (232 + 78, 195)
    d.addSpot(Pi, 0.5L, 5);
    DrawingOverlays overlays;
    overlays.groupClasses = true;
    paint::RecordingPaintDevice dc;
    PaintDrawing(dc, *d.o, Layout, 0, W, H, overlays);
    ASSERT_EQ(dc.textsEqual("3 Dao").size(), 1u);
    EXPECT_EQ(dc.textsEqual("3 Dao")[0].x1, 232 + 7);
    EXPECT_EQ(dc.textsEqual("3 Dao")[0].y1, 195 - 8);
    ASSERT_EQ(dc.textsEqual("4 J").size(), 1u);
    EXPECT_EQ(dc.textsEqual("4 J")[0].x1, 310 + 7);
    EXPECT_TRUE(dc.textsEqual("5 –").empty());
    EXPECT_TRUE(d.paint().textsEqual("3 Dao").empty());
}

TEST(PaintDrawing, ACountOnlyDayDrawsNoDisk) {
    Drawing d;
    d.o->details.edit().kind = ObservationKind::CountOnly;
    d.o->details.edit().counts = DayCounts{4, 17, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    const auto dc = d.paint();
    for (const auto& e : dc.ofKind(Op::Ellipse)) EXPECT_NE(e.x2 - e.x1, 2 * 156) << "the disk";
    EXPECT_EQ(dc.textsEqual("Jen počty, bez kresby: g 4, f 17").size(), 1u);
}

// The texts of spot i stand at x = i * w + 5 + 1, a pixel clear of the cell's left line.
TEST(PaintDrawing, SpotColoursWrapInEightBits) {
    struct Row {
        int spot;
        paint::Rgb colour;
        paint::Rgb text;  // the better contrast of the two, from the table of SpotTextContrast
    };
    const Row rows[] = {
        {1, {150, 66, 45}, White}, {3, {250, 110, 75}, Black}, {4, {44, 132, 90}, White},  // red 300 wraps to 44
        {10, {88, 8, 180}, White}, {20, {76, 228, 74}, Black},
    };
    Drawing d;
    d.addSpots(20);
    const auto dc = d.paint();
    const auto symbols = SpotSymbols(dc);
    const auto cells = SpotCells(dc);
    for (const Row& r : rows) {
        const auto& symbol = symbols[r.spot - 1];
        const auto& cell = cells[r.spot - 1];
        EXPECT_EQ(symbol.brush, r.colour) << "spot " << r.spot;
        EXPECT_EQ(cell.brush, r.colour) << "spot " << r.spot;
        EXPECT_EQ(cell.pen, r.colour) << "spot " << r.spot;  // the table's own lines part the cells
        for (const auto& t : CellTexts(dc, r.spot, H - 45)) {
            EXPECT_EQ(t.background, r.colour) << "spot " << r.spot;
            EXPECT_EQ(t.textColour, r.text) << "spot " << r.spot;
        }
    }
}

TEST(PaintDrawing, OnlyTheSelectedSpotIsBlack) {
    struct Row {
        const char* name;
        std::uint8_t selected;
        int blackSpot;  // 0: none
    };
    const Row rows[] = {
        {"no selection", 0, 0},     {"spot 3 of 5", 3, 3},        {"last spot", 5, 5},
        {"beyond spotCount", 6, 0}, {"beyond every slot", 20, 0},
    };
    for (const Row& r : rows) {
        Drawing d;
        d.addSpots(5);
        const auto dc = d.paint(r.selected);
        const auto symbols = SpotSymbols(dc);
        const auto cells = SpotCells(dc);
        ASSERT_EQ(symbols.size(), 5u) << r.name;
        for (int i = 1; i <= 5; ++i) {
            const bool black = i == r.blackSpot;
            EXPECT_EQ(symbols[i - 1].brush == Black, black) << r.name << ", spot " << i;
            EXPECT_EQ(cells[i - 1].brush == Black, black) << r.name << ", spot " << i;
            for (int y : {H - 45, H - 30, H - 15}) {
                const auto texts = CellTexts(dc, i, y);
                ASSERT_EQ(texts.size(), 1u) << r.name << ", spot " << i;
                EXPECT_EQ(texts[0].background == Black, black) << r.name << ", spot " << i;
                // White on the black cell; on spots 1 to 5 white for 1 and 4, black for the others.
                const bool whiteText = black || i == 1 || i == 4;
                EXPECT_EQ(texts[0].textColour, whiteText ? White : Black) << r.name << ", spot " << i;
            }
        }
    }
}

TEST(PaintDrawing, SpotTextsShowNumberLatitudeAndLongitude) {
    struct Row {
        const char* name;
        std::uint16_t number;
        long double b, l;
        const char *numberText, *bText, *lText;
    };
    const Row rows[] = {
        {"one-digit number in two characters", 7, 12.34L, 123.46L, " 7", "12.3", "123.5"},
        {"zero shows one decimal", 12, 0, 0, "12", "0.0", "0.0"},
        {"small negative rounds to 0.0, no sign", 3, -0.04L, 0.04L, " 3", "0.0", "0.0"},
        {"halves to even on tenths", 255, 12.25L, -5.25L, "255", "12.2", "-5.2"},
        {"rounding carries", 99, -9.96L, 359.96L, "99", "-10.0", "360.0"},
    };
    // Columns of 48 (a maximised window) have the room for tenths.
    const DrawingLayout wide = ComputeLayout(1020, H);
    for (const Row& r : rows) {
        Drawing d;
        d.addSpot(0, 0.5L, r.number, r.b, r.l);
        const auto dc = d.paint(0, wide);
        const auto number = CellTexts(dc, 1, H - 45, wide.columnWidth);
        const auto b = CellTexts(dc, 1, H - 30, wide.columnWidth);
        const auto l = CellTexts(dc, 1, H - 15, wide.columnWidth);
        ASSERT_EQ(number.size(), 1u) << r.name;
        ASSERT_EQ(b.size(), 1u) << r.name;
        ASSERT_EQ(l.size(), 1u) << r.name;
        EXPECT_EQ(number[0].text, r.numberText) << r.name;
        EXPECT_EQ(b[0].text, r.bText) << r.name;
        EXPECT_EQ(l[0].text, r.lText) << r.name;
    }
}

// The ratio of WCAG 2.1 (success criterion 1.4.3, relative luminance of sRGB), worked
// here on its own so that the drawing's routine is checked against it.
double Wcag(paint::Rgb a, paint::Rgb b) {
    auto luminance = [](paint::Rgb c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(PaintDrawing, SpotTextContrast) {
    // Which of black and white contrasts more on each spot colour, from the ratios in the
    // comments (worked with the formula above): 1 and 4 are close calls.
    const struct {
        int spot;
        paint::Rgb text;
    } rows[] = {
        {1, White},  {2, Black},  {3, Black},  {4, White},  {5, Black},  // 6.74 : 3.11, 4.27 : 4.92, ..., 4.61 : 4.56
        {6, Black},  {7, Black},  {8, Black},  {9, Black},  {10, White}, {11, White}, {12, White}, {13, Black},
        {14, White}, {15, Black}, {16, Black}, {17, Black}, {18, Black}, {19, Black}, {20, Black},
    };
    Drawing d;
    d.addSpots(20);
    const auto dc = d.paint();
    for (const auto& r : rows) {
        SCOPED_TRACE("spot " + std::to_string(r.spot));
        const paint::Rgb cell = SpotColour(r.spot);
        EXPECT_EQ(ReadableTextColour(cell), r.text);
        EXPECT_GE(Wcag(r.text, cell), 4.5);
        EXPECT_NEAR(ContrastRatio(r.text, cell), Wcag(r.text, cell), 1e-9);
        for (int y : {H - 45, H - 30, H - 15}) {
            const auto texts = CellTexts(dc, r.spot, y);
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].textColour, r.text);
        }
    }
    EXPECT_NEAR(ContrastRatio(Black, White), 21.0, 1e-9);
}

// Every table text in the face it was drawn in, against its cell: the spot cells of w - 3
// pixels from their text's start two after the line, and the header column of w + 3, both
// 16 high.
void ExpectTableTextsFit(const paint::RecordingPaintDevice& dc, int w, int h, const std::string& name) {
    for (const auto& c : dc.ofKind(Op::TextOut)) {
        if (c.y1 < h - 45) continue;
        const int room = c.x1 == 0 ? w + 3 : w - 3;
        const paint::TextExtent e = paint::RecordingPaintDevice::extentOf(c.text, c.face);
        EXPECT_LE(e.width, room) << name << ": \"" << c.text << "\" at " << c.x1 << ", " << c.y1;
        EXPECT_LE(e.height, 16) << name << ": \"" << c.text << "\"";
    }
}

TEST(PaintDrawing, TableTextsFitTheirCells) {
    // With the recorder's made-up font (0.6 em, condensed em div 2, em + 2 high, digits
    // Round(0.7 em) high), worked by hand. Readable digits (8 rows) need 11 px and up.
    const struct {
        const char* name;
        std::uint16_t clientWidth;
        paint::TextFace numbers, header;
        const char *b, *l, *headerText;
    } rows[] = {
        // Default 21-pixel columns leave 18: "-88.8" takes 25 at 11 px condensed, so whole
        // degrees, "-89" 18 at 13 px condensed (digits 9 high). "číslo" takes 25 at 11 px
        // in the 24 of the header column; its initial fits in the device's own face.
        {"default window", 464, {13, true}, {0, false}, "-89", "360", "č"},
        // Columns of 48 leave 45: 5 x 8 = 40 in the 14-pixel face, 16 high, digits 10.
        {"maximised in 1024 x 768", 1016, {0, false}, {0, false}, "-88.8", "359.9", "číslo"},
        // Columns of 14 leave 11: no readable face holds even "-89" (15 at 11 px), so the
        // smallest face stays, each text shown as far as it fits; the initial stays readable.
        {"narrow", 300, {6, true}, {0, false}, "-89", "360", "č"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Drawing d;
        d.addSpot(0, 0.5L, 255, -88.8L, 359.9L);
        d.addSpot(0.5L, 0.5L, 7, 12.3L, 0.0L);
        const DrawingLayout layout = ComputeLayout(r.clientWidth, H);
        paint::RecordingPaintDevice dc;
        PaintDrawing(dc, *d.o, layout, 0, r.clientWidth, H);
        const int w = layout.columnWidth;
        ExpectTableTextsFit(dc, w, H, r.name);
        const auto b = CellTexts(dc, 1, H - 30, w);
        const auto header = CellTexts(dc, 0, H - 45, w);
        ASSERT_EQ(b.size(), 1u);
        ASSERT_EQ(header.size(), 1u);
        EXPECT_EQ(b[0].text, r.b);
        EXPECT_EQ(CellTexts(dc, 1, H - 15, w)[0].text, r.l);
        EXPECT_EQ(header[0].text, r.headerText);
        EXPECT_EQ(b[0].face, r.numbers);
        EXPECT_EQ(header[0].face, r.header);
        // The legend and the letters of the cross keep the device's own face.
        EXPECT_EQ(dc.textsAt(5, 0)[0].face, paint::TextFace{});
    }
}

TEST(PaintDrawing, CellsTooNarrowForTenthsShowWholeDegreesOrNothing) {
    // Columns of 14 pixels leave 11: "-88.8" is 15 wide even at 6 px condensed (3 px a
    // character), "-89" 9; columns of 5 leave 2 for numbers, too little for any, and 8 for
    // the row names, where "číslo" (15) gives way to its first letter.
    const struct {
        const char* name;
        std::uint16_t clientWidth;
        const char *b, *l, *number, *header;
    } rows[] = {
        {"columns of 14", 300, "-89", "360", "255", "č"},
        {"columns of 5", 110, "", "", "", "č"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Drawing d;
        d.addSpot(0, 0.5L, 255, -88.8L, 359.9L);
        const DrawingLayout layout = ComputeLayout(r.clientWidth, H);
        const int w = layout.columnWidth;
        const auto dc = [&] {
            paint::RecordingPaintDevice rec;
            PaintDrawing(rec, *d.o, layout, 0, r.clientWidth, H);
            return rec;
        }();
        EXPECT_EQ(CellTexts(dc, 1, H - 30, w)[0].text, r.b);
        EXPECT_EQ(CellTexts(dc, 1, H - 15, w)[0].text, r.l);
        EXPECT_EQ(CellTexts(dc, 1, H - 45, w)[0].text, r.number);
        EXPECT_EQ(CellTexts(dc, 0, H - 45, w)[0].text, r.header);
        ExpectTableTextsFit(dc, w, H, r.name);
    }
}

// ---- Legend ---------------------------------------------------------------------------

// The legend's values start after the widest label: "CR" takes 2 x 8 = 16 in the
// recorder's 14-pixel face, so the column is 5 + 16 + 3 = 24.
constexpr int LegendValues = 24;

std::string LegendValue(const paint::RecordingPaintDevice& dc, int row) {
    const auto texts = dc.textsAt(LegendValues, 20 * row);
    return texts.empty() ? "<none>" : texts.front().text;
}

TEST(PaintDrawing, LegendRowsAndColours) {
    Drawing d;
    d.o->setObserverName("Nov\xE1k \x9E\xE8\xF8");  // code page 1250: á, ž, č, ř
    d.o->julianDate = 2450474.10764;
    d.o->rotationNumber = 1918;
    d.o->angles = SolarAngles{-0.1, 0.25, 1.0};  // b0, p, l0 in radians
    const auto dc = d.paint();
    const char* labels[] = {"O:", "J:", "CR", "L:", "B:", "P:"};
    for (int row = 0; row < 6; ++row) {
        const auto label = dc.textsAt(5, 20 * row);
        ASSERT_EQ(label.size(), 1u) << row;
        EXPECT_EQ(label[0].text, labels[row]);
        EXPECT_EQ(label[0].background, LegendGrey);
        EXPECT_EQ(label[0].textColour, Black);
        const auto value = dc.textsAt(LegendValues, 20 * row);
        ASSERT_EQ(value.size(), 1u) << row;
        EXPECT_EQ(value[0].background, LegendGrey);
        EXPECT_EQ(value[0].textColour, Black);
    }
    EXPECT_EQ(LegendValue(dc, 0), "Nov\u00E1k \u017E\u010D\u0159");
    EXPECT_EQ(LegendValue(dc, 1), "2450474.10");
    EXPECT_EQ(LegendValue(dc, 2), "1918");
    // 1 rad = 57.2958 deg, 0.25 rad = 14.3239 deg, -0.1 rad = -5.7296 deg.
    EXPECT_EQ(LegendValue(dc, 3), "57.3");
    EXPECT_EQ(LegendValue(dc, 4), "-5.7");
    EXPECT_EQ(LegendValue(dc, 5), "14.3");
}

TEST(PaintDrawing, JulianDateIsCutToTenCharacters) {
    struct Row {
        const char* name;
        double jd;
        const char* expected;
    };
    const Row rows[] = {
        {"cut, not rounded", 2450000.456, "2450000.45"},
        {"8-decimal rounding carries into the shown digits", 2450000.499999999, "2450000.50"},
        {"just below the carry", 2450000.4999999, "2450000.49"},
        {"whole day", 2451545.0, "2451545.00"},
        {"short number", 0.0, "0.00000000"},
    };
    for (const Row& r : rows) {
        Drawing d;
        d.o->julianDate = r.jd;
        EXPECT_EQ(LegendValue(d.paint(), 1), r.expected) << r.name;
    }
}

TEST(PaintDrawing, LegendAnglesRoundToTenthsOfADegree) {
    struct Row {
        const char* name;
        double radians;
        const char* expected;
    };
    const Row rows[] = {
        {"zero", 0.0, "0.0"},
        {"small negative loses its sign", -0.0001, "0.0"},
        {"near a full turn", 6.2831, "360.0"},
        {"negative", -0.12, "-6.9"},  // -6.8755 deg
    };
    for (const Row& r : rows) {
        Drawing d;
        d.o->angles.l0 = r.radians;
        EXPECT_EQ(LegendValue(d.paint(), 3), r.expected) << r.name;
    }
}

// ---- Limb scale, cross, axis, equator -------------------------------------------------

TEST(PaintDrawing, LimbScaleTicksRoundTwice) {
    Drawing d;
    const DrawingLayout layout{220, 220, 180, 22};
    const auto dc = d.paint(0, layout, 480);  // the table clear of the limb
    // Regression values from an independent computation: at 5 degrees the limb point is
    // (16, 179); 1.1 * 16 = 17.6 gives 18, where 1.1 * sin(5 deg) * 180 = 17.26 would give 17.
    EXPECT_TRUE(dc.hasLine(220, 220 + 180, 220, 220 + 198));            // 0 deg, long
    EXPECT_TRUE(dc.hasLine(220 + 6, 220 + 180, 220 + 6, 220 + 189));    // 2 deg, short
    EXPECT_TRUE(dc.hasLine(220 + 13, 220 + 180, 220 + 14, 220 + 189));  // 4 deg: 13.65 -> 14
    EXPECT_TRUE(dc.hasLine(220 + 16, 220 + 179, 220 + 18, 220 + 197));  // 5 deg, long
    EXPECT_TRUE(dc.hasLine(220 + 180, 220, 220 + 198, 220));            // 90 deg
    EXPECT_TRUE(dc.hasLine(220, 220 - 180, 220, 220 - 198));            // 180 deg
    // 361 ticks (360 repeats 0) drawn with the black pen, all starting on the limb.
    int ticks = 0;
    for (const auto& c : dc.ofKind(Op::LineTo)) {
        if (c.pen != Black) ADD_FAILURE() << "line not black";
        const int ax = c.x1 - 220, ay = c.y1 - 220;
        const int r2 = ax * ax + ay * ay;
        if (r2 >= 179 * 179 && r2 <= 181 * 181 && (c.x2 - 220) * (c.x2 - 220) + (c.y2 - 220) * (c.y2 - 220) > r2)
            ++ticks;
    }
    EXPECT_EQ(ticks, 361);
}

TEST(PaintDrawing, CrossHasNoLineBelowTheCentre) {
    Drawing d;
    const auto dc = d.paint();
    // Round(1.2 * 156) = 187, Round(1.1 * 156) = 172.
    EXPECT_TRUE(dc.hasLine(232 - 187, 195, 232 + 187, 195));
    EXPECT_TRUE(dc.hasLine(232, 195, 232, 195 - 172));
    for (const auto& c : dc.ofKind(Op::LineTo))
        EXPECT_FALSE(c.x1 == 232 && c.y1 == 195 && c.x2 == 232 && c.y2 > 195) << "line below the centre";
    struct Letter {
        const char* text;
        int x, y;
    };
    const Letter letters[] = {
        {"W", 232 - 187, 195 - 8}, {"E", 232 + 187, 195 - 8}, {"S", 232 - 5, 195 + 172}, {"N", 232 - 5, 195 - 187}};
    for (const Letter& l : letters) {
        const auto texts = dc.textsAt(l.x, l.y);
        ASSERT_EQ(texts.size(), 1u) << l.text;
        EXPECT_EQ(texts[0].text, l.text);
        EXPECT_EQ(texts[0].background, LegendGrey) << l.text;
        EXPECT_EQ(texts[0].textColour, Black) << l.text;
    }
}

struct CircleMark {
    const char* letter;
    int cx, cy;  // centre of the circle
    int textDx;  // letter offset in x; y offset is always -8
};

void ExpectGreenCircle(const paint::RecordingPaintDevice& dc, const CircleMark& m, const char* name) {
    const auto at = dc.find(Op::Ellipse, m.cx - 10, m.cy - 10, m.cx + 10, m.cy + 10);
    ASSERT_GE(at, 0) << name << " " << m.letter;
    EXPECT_EQ(dc.calls()[at].brush, Green) << name << " " << m.letter;
    const auto texts = dc.textsAt(m.cx + m.textDx, m.cy - 8);
    ASSERT_FALSE(texts.empty()) << name << " " << m.letter;
    EXPECT_EQ(texts.back().text, m.letter) << name;
    EXPECT_EQ(texts.back().background, Green) << name << " " << m.letter;
    EXPECT_EQ(texts.back().textColour, Black) << name << " " << m.letter;
}

TEST(PaintDrawing, AxisAndEquatorTurnWithP) {
    struct Row {
        const char* name;
        double p;
        int dx, dy;          // Round(sin(-P) * 1.2 R), Round(cos(-P) * 1.2 R) for R = 180
        int innerX, innerY;  // Round(dy / 1.2), Round(dx / 1.2)
    };
    const Row rows[] = {
        {"P = 0: vertical axis", 0.0, 0, 216, 180, 0},
        // 30 deg: sin = -0.5, cos = 0.866; 216 * 0.866 = 187.06; 187 / 1.2 = 155.8, -108 / 1.2 = -90.
        {"P = +30 deg turns clockwise", static_cast<double>(Pi / 6), -108, 187, 156, -90},
        {"P = -26.3 deg", -0.459, 96, 194, 162, 80},  // 95.70, 193.64; 161.67, 80
    };
    const DrawingLayout layout{220, 220, 180, 22};
    for (const Row& r : rows) {
        Drawing d;
        d.o->angles.p = r.p;
        const auto dc = d.paint(0, layout);
        const int cx = 220, cy = 220;
        EXPECT_TRUE(dc.hasLine(cx + r.dx, cy + r.dy, cx - r.dx, cy - r.dy)) << r.name;
        EXPECT_TRUE(dc.hasLine(cx - r.dy, cy + r.dx, cx - r.innerX, cy + r.innerY)) << r.name;
        EXPECT_TRUE(dc.hasLine(cx + r.dy, cy - r.dx, cx + r.innerX, cy - r.innerY)) << r.name;
        ExpectGreenCircle(dc, {"S", cx + r.dx, cy + r.dy, -5}, r.name);
        ExpectGreenCircle(dc, {"N", cx - r.dx, cy - r.dy, -4}, r.name);
        ExpectGreenCircle(dc, {"W", cx - r.dy, cy + r.dx, -4}, r.name);
        ExpectGreenCircle(dc, {"E", cx + r.dy, cy - r.dx, -7}, r.name);
    }
}

TEST(PaintDrawing, AtPZeroTheCircledNorthCoversTheCrossLetter) {
    Drawing d;
    const auto dc = d.paint();
    // Round(1.2 * 156) = 187: both N marks sit at the top, the circle drawn later.
    const auto crossN = dc.find(Op::TextOut, 232 - 5, 195 - 187, 0, 0);
    const auto poleCircle = dc.find(Op::Ellipse, 232 - 10, 195 - 187 - 10, 232 + 10, 195 - 187 + 10);
    ASSERT_GE(crossN, 0);
    ASSERT_GE(poleCircle, 0);
    EXPECT_LT(crossN, poleCircle);
    // The equator marks lie on the cross's horizontal line.
    EXPECT_TRUE(dc.hasLine(232 - 187, 195, 232 - 156, 195));
    EXPECT_TRUE(dc.hasLine(232 + 187, 195, 232 + 156, 195));
}

// Later elements cover earlier ones, so the order of the steps is part of the picture.
TEST(PaintDrawing, ElementsComeInTheirOrder) {
    Drawing d;
    d.addSpot(0, 0.5L);  // symbol around (232, 195 - 78)
    const auto dc = d.paint();
    auto textAt = [&](int x, int y, const char* text) {
        for (std::size_t i = 0; i < dc.calls().size(); ++i) {
            const auto& c = dc.calls()[i];
            if (c.op == Op::TextOut && c.x1 == x && c.y1 == y && c.text == text) return static_cast<std::ptrdiff_t>(i);
        }
        return std::ptrdiff_t{-1};
    };
    auto lastLine = [&](int x1, int y1, int x2, int y2) {
        std::ptrdiff_t at = -1;
        for (std::size_t i = 0; i < dc.calls().size(); ++i) {
            const auto& c = dc.calls()[i];
            if (c.op == Op::LineTo && c.x1 == x1 && c.y1 == y1 && c.x2 == x2 && c.y2 == y2)
                at = static_cast<std::ptrdiff_t>(i);
        }
        return at;
    };
    // A table text where its face puts it in its cell.
    auto cellTextAt = [&](int column, int rowTop, const char* text) {
        for (const auto& c : CellTexts(dc, column, rowTop))
            if (c.text == text) return textAt(c.x1, c.y1, text);
        return std::ptrdiff_t{-1};
    };
    const struct {
        const char* name;
        std::ptrdiff_t at;
    } steps[] = {
        {"disk", dc.find(Op::Ellipse, 232 - 156, 195 - 156, 232 + 156, 195 + 156)},
        {"spot symbol", dc.find(Op::Ellipse, 232 - 5, 117 - 5, 232 + 5, 117 + 5)},
        {"spot cell", dc.find(Op::Rectangle, 26, H - 45, 47, H)},
        {"spot number", cellTextAt(1, H - 45, " 1")},
        {"spot longitude", cellTextAt(1, H - 15, "0")},
        {"blank column", dc.find(Op::Rectangle, 47, H - 45, 69, H + 5)},
        {"legend first row", textAt(5, 0, "O:")},
        {"legend last row", textAt(LegendValues, 100, "0.0")},
        {"first tick", dc.find(Op::LineTo, 232, 195 + 156, 232, 195 + 172)},
        // i = 360 repeats the tick of i = 0.
        {"last tick", lastLine(232, 195 + 156, 232, 195 + 172)},
        {"cross", dc.find(Op::LineTo, 232 - 187, 195, 232 + 187, 195)},
        {"cross letters", textAt(232 - 5, 195 - 187, "N")},
        {"axis", dc.find(Op::LineTo, 232, 195 + 187, 232, 195 - 187)},
        {"pole circles", dc.find(Op::Ellipse, 222, 195 + 177, 242, 195 + 197)},
        {"equator ends", dc.find(Op::LineTo, 232 - 187, 195, 232 - 156, 195)},
        {"equator circles", dc.find(Op::Ellipse, 232 + 177, 185, 232 + 197, 205)},
        {"table header", cellTextAt(0, H - 45, "č")},
    };
    for (const auto& s : steps) ASSERT_GE(s.at, 0) << s.name;
    for (std::size_t k = 1; k < std::size(steps); ++k)
        EXPECT_LT(steps[k - 1].at, steps[k].at) << steps[k - 1].name << " before " << steps[k].name;
}

// ---- Table header and lines -----------------------------------------------------------

TEST(PaintDrawing, TableHeaderAndLinesComeLast) {
    Drawing d;
    d.addSpots(3);
    const auto dc = d.paint(2);
    const struct {
        int y;
        const char* text;
    } header[] = {{H - 45, "č"}, {H - 30, "b:"}, {H - 15, "l:"}};  // no readable face of the recorder holds "číslo"
    for (const auto& h : header) {
        const auto texts = CellTexts(dc, 0, h.y);
        ASSERT_EQ(texts.size(), 1u) << h.text;
        EXPECT_EQ(texts[0].text, h.text);
        EXPECT_EQ(texts[0].background, White) << h.text;
        EXPECT_EQ(texts[0].textColour, Black) << h.text;
    }
    const auto lines = dc.ofKind(Op::LineTo);
    ASSERT_GE(lines.size(), 24u);
    // The last 24 lines: 21 verticals, then the three horizontals.
    const std::size_t first = lines.size() - 24;
    for (int i = 1; i <= 21; ++i) {
        const auto& l = lines[first + i - 1];
        EXPECT_EQ(l.x1, i * 21 + 5) << i;
        EXPECT_EQ(l.x2, i * 21 + 5) << i;
        EXPECT_EQ(l.y1, H - 45) << i;
        EXPECT_EQ(l.y2, H) << i;
    }
    const int ys[] = {H - 15, H - 30, H - 45};
    for (int k = 0; k < 3; ++k) {
        const auto& l = lines[first + 21 + k];
        EXPECT_EQ(l.x1, 0);
        EXPECT_EQ(l.x2, 21 * 21 + 5);
        EXPECT_EQ(l.y1, ys[k]);
        EXPECT_EQ(l.y2, ys[k]);
    }
    // 361 ticks, the cross (2), the axis (1), the equator ends (2) and the table (24).
    EXPECT_EQ(lines.size(), 361u + 2 + 1 + 2 + 24);
}

TEST(PaintDrawing, TinyWindowPaintsWithoutFault) {
    Drawing d;
    d.addSpots(20);
    for (auto [w, h] : {std::pair<std::uint16_t, std::uint16_t>{0, 0}, {1, 1}, {25, 30}}) {
        paint::RecordingPaintDevice dc;
        PaintDrawing(dc, *d.o, ComputeLayout(w, h), 1, w, h);
        EXPECT_FALSE(dc.calls().empty());
    }
}

}  // namespace
}  // namespace mg
