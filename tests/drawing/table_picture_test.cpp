// The spot table as a person reads it: painted into an image by the device the window
// uses, then measured on the pixels (not on the colours and faces the code asks for):
// the height of the digits, the contrast every pixel of a text reaches against its cell,
// and a blank pixel between every text and the lines around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <QImage>
#include <QPainter>

#include "data/observation.h"
#include "drawing/render.h"
#include "shell/framework/qpainterdevice.h"

namespace mg {
namespace {

struct TwentySpots {
    // The widest values a cell must hold, a southern latitude whose minus must stay apart
    // from the cell's line, and its northern twin.
    TwentySpots() : o(Observation::create(series, nullptr)) {
        o->date = CalendarDate{30, 2024, 3};
        const long double b[] = {-8.4L, 8.4L,  -88.8L, 0.0L,   12.3L, -32.0L, 45.6L, -5.5L, 1.0L,  -17.9L,
                                 23.4L, -0.4L, 67.8L,  -11.1L, 9.9L,  -40.2L, 3.3L,  -7.7L, 55.5L, -1.2L};
        const long double l[] = {64.9L,  359.9L, 0.0L,  123.4L, 180.0L, 271.8L, 99.9L,  10.1L, 300.3L, 111.1L,
                                 222.2L, 333.3L, 44.4L, 5.5L,   250.0L, 199.9L, 109.1L, 88.8L, 17.0L,  360.0L};
        for (int i = 1; i <= 20; ++i) {
            o->spots[i] = std::make_unique<Spot>();
            Spot& s = *o->spots[i];
            s.positionAngle = Real48(0.31L * i);
            s.distance = Real48(0.04L * i);
            s.number = static_cast<std::uint8_t>(i == 20 ? 255 : i);
            s.latitude = Real48(b[i - 1]);
            s.longitude = Real48(l[i - 1]);
        }
        o->spotCount = 20;
    }
    ~TwentySpots() { Observation::destroy(o); }
    Series series;
    Observation* o;
};

QImage Paint(const Observation& o, int w, int h, std::uint8_t selected) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    fw::QPainterDevice dc(painter);
    PaintDrawing(dc, o, ComputeLayout(static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h)), selected, w, h);
    return image;
}

paint::Rgb At(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
            static_cast<std::uint8_t>(qBlue(p))};
}

// What a text leaves in the box between a cell's lines (x0..x1, y0..y1 inclusive): the
// ground is the colour of the box's first pixel inside the lines' neighbours, the ink every
// other pixel.
struct Ink {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    double weakestContrast = 21;
    bool any() const { return right >= 0; }
    int height() const { return bottom - top + 1; }
    int width() const { return right - left + 1; }
};

Ink InkIn(const QImage& image, int x0, int y0, int x1, int y1) {
    const paint::Rgb ground = At(image, x0, y1);  // a corner the text never reaches
    Ink ink;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const paint::Rgb p = At(image, x, y);
            if (p == ground) continue;
            ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
            ink.weakestContrast = std::min(ink.weakestContrast, ContrastRatio(p, ground));
        }
    return ink;
}

// The default window, a window of the MDI child's outer default, and a maximised one.
constexpr struct { int w, h; } Sizes[] = {{464, 440}, {480, 480}, {1020, 660}};

TEST(SpotTablePicture, DigitsAreHighAndEveryPixelContrastsWithItsCell) {
    const TwentySpots spots;
    for (const auto& size : Sizes) {
        for (std::uint8_t selected : {std::uint8_t{0}, std::uint8_t{3}}) {
            const QImage image = Paint(*spots.o, size.w, size.h, selected);
            const int w =
                ComputeLayout(static_cast<std::uint16_t>(size.w), static_cast<std::uint16_t>(size.h)).columnWidth;
            for (int column = 0; column <= 20; ++column) {
                for (int row = 0; row < 3; ++row) {
                    SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h) + ", selected " +
                                 std::to_string(selected) + ", column " + std::to_string(column) + ", row " +
                                 std::to_string(row));
                    // Inside the lines: the column's line at its left (the header column has
                    // none), the next column's line at its right, a row line above and below.
                    const int lineLeft = column * w + TableLeft, lineRight = (column + 1) * w + TableLeft;
                    const int lineTop = size.h - TableHeight + row * TableRowHeight;
                    // The last row ends with the client area.
                    const int lineBottom = lineTop + TableRowHeight;
                    const int x0 = column == 0 ? 0 : lineLeft + 1;
                    const Ink ink = InkIn(image, x0, lineTop + 1, lineRight - 1, lineBottom - 1);
                    ASSERT_TRUE(ink.any());
                    EXPECT_GE(ink.height(), ReadableDigitHeight);
                    EXPECT_GE(ink.weakestContrast, 4.5);
                    // A blank pixel between the text and each line: a minus stays a minus and
                    // no row is cut at the top or the bottom.
                    if (column > 0) {
                        EXPECT_GT(ink.left, lineLeft + 1);
                    }
                    EXPECT_LT(ink.right, lineRight - 1);
                    EXPECT_GT(ink.top, lineTop + 1);
                    EXPECT_LT(ink.bottom, lineBottom - 1);
                }
            }
        }
    }
}

// -8.4 and 8.4 side by side (spots 1 and 2) differ by the minus: the southern text's ink
// starts further left in its cell, at the same height as the digits' middle.
TEST(SpotTablePicture, TheMinusOfASouthernLatitudeIsSeen) {
    const TwentySpots spots;
    for (const auto& size : Sizes) {
        SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
        const QImage image = Paint(*spots.o, size.w, size.h, 0);
        const int w = ComputeLayout(static_cast<std::uint16_t>(size.w), static_cast<std::uint16_t>(size.h)).columnWidth;
        const int top = size.h - 2 * TableRowHeight + 1, bottom = size.h - TableRowHeight - 1;
        const Ink south = InkIn(image, w + TableLeft + 1, top, 2 * w + TableLeft - 1, bottom);
        const Ink north = InkIn(image, 2 * w + TableLeft + 1, top, 3 * w + TableLeft - 1, bottom);
        ASSERT_TRUE(south.any() && north.any());
        EXPECT_GE(south.width() - north.width(), 3);
        // The minus: the first inked column has ink between the digits' top and bottom
        // rows, not in them.
        const paint::Rgb ground = At(image, w + TableLeft + 1, bottom);
        bool inside = false;
        for (int y = south.top + 1; y < south.bottom; ++y) inside = inside || At(image, south.left, y) != ground;
        EXPECT_TRUE(inside);
        EXPECT_EQ(At(image, south.left, south.top), ground);
        EXPECT_EQ(At(image, south.left, south.bottom), ground);
    }
}

// Groups 21-40 hold the same values as 1-20: their band reads as the first does, in a
// window that shows it under its strip and on paper below the first band.
TEST(SpotTablePicture, AFurtherBandReadsAsTheFirst) {
    const TwentySpots spots;
    Observation& o = *spots.o;
    for (int i = 1; i <= 20; ++i) {
        o.spots[20 + i] = std::make_unique<Spot>(*o.spots[i]);
        if (i < 20) o.spots[20 + i]->number = static_cast<std::uint16_t>(20 + i);
    }
    o.spotCount = 40;
    for (const auto& size : Sizes) {
        const DrawingLayout layout =
            ComputeLayout(static_cast<std::uint16_t>(size.w), static_cast<std::uint16_t>(size.h));
        const int w = layout.columnWidth;
        for (const bool paper : {false, true}) {
            DrawingOverlays overlays;
            overlays.tableBand = paper ? DrawingOverlays::AllBands : 1;
            const int height = paper ? PaperDrawingHeight(o, size.h) : size.h;
            QImage image(size.w, height, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                fw::QPainterDevice dc(painter);
                PaintDrawing(dc, o, layout, 23, size.w, height, overlays);
            }
            // The band of groups 21-40 ends with the picture either way.
            for (int column = 0; column <= 20; ++column) {
                for (int row = 0; row < 3; ++row) {
                    SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h) + (paper ? ", paper" : "") +
                                 ", column " + std::to_string(column) + ", row " + std::to_string(row));
                    const int lineLeft = column * w + TableLeft, lineRight = (column + 1) * w + TableLeft;
                    const int lineTop = height - TableHeight + row * TableRowHeight;
                    const int lineBottom = lineTop + TableRowHeight;
                    const Ink ink =
                        InkIn(image, column == 0 ? 0 : lineLeft + 1, lineTop + 1, lineRight - 1, lineBottom - 1);
                    ASSERT_TRUE(ink.any());
                    EXPECT_GE(ink.height(), ReadableDigitHeight);
                    EXPECT_GE(ink.weakestContrast, 4.5);
                    if (column > 0) {
                        EXPECT_GT(ink.left, lineLeft + 1);
                    }
                    EXPECT_LT(ink.right, lineRight - 1);
                    EXPECT_GT(ink.top, lineTop + 1);
                    EXPECT_LT(ink.bottom, lineBottom - 1);
                }
            }
            // The window's strip names the band in readable digits, clear of the table's line.
            if (!paper) {
                const int bandTop = height - TableHeight;
                const Ink label =
                    InkIn(image, w + TableLeft, bandTop - BandLabelHeight, 7 * w + TableLeft, bandTop - 1);
                ASSERT_TRUE(label.any());
                EXPECT_GE(label.height(), ReadableDigitHeight);
                EXPECT_LT(label.bottom, bandTop - 1);
            }
        }
    }
}

}  // namespace
}  // namespace mg
