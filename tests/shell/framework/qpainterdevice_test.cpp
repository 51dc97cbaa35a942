// The paint device over QPainter on an image: the platform's pixel rules, checked pixel
// by pixel.
#include "shell/framework/qpainterdevice.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/observation.h"
#include "drawing/render.h"
#include "shell/framework/font.h"

namespace mg::fw {
namespace {

constexpr QRgb WhitePx = 0xFFFFFFFF;
constexpr QRgb BlackPx = 0xFF000000;

QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(QPainterDevice, RectangleExcludesRightAndBottomEdges) {
    QImage image = Blank(12, 10);
    {
        QPainter painter(&image);
        QPainterDevice dc(painter);
        dc.setBrush({128, 128, 128});
        dc.rectangle(2, 3, 8, 7);
    }
    const QRgb grey = qRgb(128, 128, 128);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= 2 && x <= 7 && y >= 3 && y <= 6;
            const bool edge = inside && (x == 2 || x == 7 || y == 3 || y == 6);
            const QRgb expected = !inside ? WhitePx : edge ? BlackPx : grey;
            EXPECT_EQ(image.pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(QPainterDevice, EllipseFitsTheBoxWithoutItsLastColumnAndRow) {
    QImage image = Blank(14, 14);
    {
        QPainter painter(&image);
        QPainterDevice dc(painter);
        dc.setBrush({0, 255, 0});
        dc.ellipse(1, 1, 11, 11);  // a circle of radius 5 around (6, 6)
    }
    EXPECT_EQ(image.pixel(1, 6), BlackPx);
    EXPECT_EQ(image.pixel(10, 6), BlackPx);
    EXPECT_EQ(image.pixel(6, 1), BlackPx);
    EXPECT_EQ(image.pixel(6, 10), BlackPx);
    EXPECT_EQ(image.pixel(6, 6), qRgb(0, 255, 0));
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(image.pixel(11, i), WhitePx) << i;
        EXPECT_EQ(image.pixel(i, 11), WhitePx) << i;
        EXPECT_EQ(image.pixel(0, i), WhitePx) << i;
    }
}

TEST(QPainterDevice, LinesLeaveOutTheirEndPixel) {
    struct Row {
        const char* name;
        int x0, y0, x1, y1;
        int lastX, lastY;  // last pixel drawn
    };
    const Row rows[] = {
        {"to the right", 1, 1, 7, 1, 6, 1}, {"to the left", 7, 3, 1, 3, 2, 3},         {"down", 9, 1, 9, 7, 9, 6},
        {"up", 11, 7, 11, 1, 11, 2},        {"diagonal down-left", 7, 5, 2, 10, 3, 9},
    };
    for (const Row& r : rows) {
        QImage image = Blank(14, 12);
        {
            QPainter painter(&image);
            QPainterDevice dc(painter);
            dc.moveTo(r.x0, r.y0);
            dc.lineTo(r.x1, r.y1);
        }
        EXPECT_EQ(image.pixel(r.x0, r.y0), BlackPx) << r.name << ": start";
        EXPECT_EQ(image.pixel(r.lastX, r.lastY), BlackPx) << r.name << ": last";
        EXPECT_EQ(image.pixel(r.x1, r.y1), WhitePx) << r.name << ": end";
    }
    // A second lineTo goes on from the first one's end point, which it draws.
    QImage image = Blank(10, 10);
    {
        QPainter painter(&image);
        QPainterDevice dc(painter);
        dc.setPen({255, 0, 0});
        dc.moveTo(1, 1);
        dc.lineTo(5, 1);
        dc.lineTo(5, 5);
    }
    EXPECT_EQ(image.pixel(5, 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 4), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), WhitePx);
}

TEST(QPainterDevice, TextIsOpaqueFromTheTopLeftOfItsCell) {
    const QFontMetrics metrics(WindowFont());
    EXPECT_EQ(metrics.height(), 16);  // the height the drawing's text offsets were made for
    const int width = metrics.horizontalAdvance(QStringLiteral("W:"));
    QImage image = Blank(60, 40);
    {
        QPainter painter(&image);
        QPainterDevice dc(painter);
        dc.setBkColor({240, 240, 240});
        dc.setTextColor({0, 0, 255});
        dc.textOut(10, 12, "W:");
    }
    const QRgb grey = qRgb(240, 240, 240), blue = qRgb(0, 0, 255);
    int ink = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            const bool cell = x >= 10 && x < 10 + width && y >= 12 && y < 12 + 16;
            const QRgb p = image.pixel(x, y);
            if (!cell) {
                EXPECT_EQ(p, WhitePx) << x << "," << y;
            } else {
                EXPECT_TRUE(p == grey || p == blue) << "antialiased or unfilled at " << x << "," << y;
                ink += p == blue;
            }
        }
    }
    EXPECT_GT(ink, 10);
}

// The text colour is its own setting: after a text, lines and outlines keep the pen's colour.
TEST(QPainterDevice, TextLeavesThePenAlone) {
    QImage image = Blank(60, 40);
    {
        QPainter painter(&image);
        QPainterDevice dc(painter);
        dc.setPen({255, 0, 0});
        dc.setBrush({0, 255, 0});
        dc.setTextColor({255, 255, 255});
        dc.setBkColor({0, 0, 0});
        dc.textOut(0, 0, "1");
        dc.moveTo(30, 30);
        dc.lineTo(50, 30);
        dc.ellipse(4, 20, 24, 40);
        dc.rectangle(30, 32, 40, 38);
    }
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(image.pixel(30, 30), red);
    EXPECT_EQ(image.pixel(49, 30), red);
    EXPECT_EQ(image.pixel(4, 30), red);  // ellipse outline
    EXPECT_EQ(image.pixel(14, 30), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(30, 35), red);  // rectangle outline
    EXPECT_EQ(image.pixel(35, 35), qRgb(0, 255, 0));
}

TEST(QPainterDevice, PaintsTheDrawingOnAnImage) {
    Series series;
    Observation* o = Observation::create(series, nullptr);
    o->spotCount = 2;
    for (int i = 1; i <= 2; ++i) {
        o->spots[i] = std::make_unique<Spot>();
        o->spots[i]->distance = Real48(0.5L);
    }
    o->spots[1]->positionAngle = Real48(Pi / 2);  // centre (232 + 78, 195)
    o->spots[2]->positionAngle = Real48(Pi);      // centre (232, 195 + 78)
    const DrawingLayout layout = ComputeLayout(464, 440);
    QImage image = Blank(464, 440);
    {
        QPainter painter(&image);
        QPainterDevice dc(painter);
        PaintDrawing(dc, *o, layout, 2, 464, 440);
    }
    EXPECT_EQ(image.pixel(232 + 40, 195 + 40), qRgb(255, 255, 175));  // disk
    EXPECT_EQ(image.pixel(232 + 78, 195 - 2), qRgb(150, 66, 45));     // spot 1
    EXPECT_EQ(image.pixel(232 + 2, 195 + 78), BlackPx);               // spot 2, selected
    EXPECT_EQ(image.pixel(232 + 78 + 4, 195 - 1), BlackPx);           // spot 1 outline: box right - 1
    EXPECT_EQ(image.pixel(232 + 78 + 5, 195 - 1), qRgb(255, 255, 175));
    EXPECT_EQ(image.pixel(232, 195), BlackPx);                  // the cross
    EXPECT_EQ(image.pixel(3 * 21 + 5 + 10, 440 - 2), WhitePx);  // blank column 3
    EXPECT_EQ(image.pixel(3 * 21 + 5, 440 - 2), BlackPx);       // its outline
    EXPECT_EQ(image.pixel(463, 0), WhitePx);                    // untouched background
    Observation::destroy(o);
}

// The window font measured for real: every text of the spot table, the widest values
// included, fits its cell (w - 2 for the spots, w + 3 for the row names, 16 high) at
// the default size, maximised, and narrow.
class MeasuringDevice : public QPainterDevice {
public:
    using QPainterDevice::QPainterDevice;
    struct Text {
        int x, y;
        std::string text;
        paint::TextExtent extent;
    };
    void textOut(int x, int y, std::string_view utf8) override {
        texts.push_back({x, y, std::string(utf8), textExtent(utf8)});
        QPainterDevice::textOut(x, y, utf8);
    }
    std::vector<Text> texts;
};

TEST(QPainterDevice, SpotTableTextsFitTheirCellsInTheWindowFont) {
    Series series;
    Observation* o = Observation::create(series, nullptr);
    const struct {
        long double b, l;
        std::uint16_t number;
    } spots[] = {{-88.8L, 359.9L, 255}, {-10.0L, 360.0L, 88}, {88.8L, 0.0L, 1}};
    for (const auto& s : spots) {
        const int i = ++o->spotCount;
        o->spots[i] = std::make_unique<Spot>();
        o->spots[i]->latitude = Real48(s.b);
        o->spots[i]->longitude = Real48(s.l);
        o->spots[i]->number = s.number;
    }
    for (auto [w, h] : {std::pair{464, 440}, std::pair{1016, 680}, std::pair{300, 300}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        QImage image = Blank(w, h);
        QPainter painter(&image);
        MeasuringDevice dc(painter);
        const DrawingLayout layout = ComputeLayout(static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h));
        PaintDrawing(dc, *o, layout, 0, w, h);
        const int column = layout.columnWidth;
        int tableTexts = 0;
        for (const auto& t : dc.texts) {
            if (t.y < h - TableHeight) continue;
            ++tableTexts;
            EXPECT_LE(t.extent.width, t.x == 0 ? column + 3 : column - 3) << t.text;
            EXPECT_LE(t.extent.height, TableTextHeight) << t.text;
        }
        EXPECT_EQ(tableTexts, 3 + 3 * 3);
        // The default window shows whole degrees in a readable face, a maximised one tenths.
        std::vector<std::string> shown;
        for (const auto& t : dc.texts)
            if (t.y >= h - TableHeight) shown.push_back(t.text);
        const std::vector<const char*> expected =
            w == 464    ? std::vector<const char*>{"-89", "360", "255", "-10", "89", "88", " 1", "číslo"}
            : w == 1016 ? std::vector<const char*>{"-88.8", "359.9", "255", "-10.0", "360.0", "88.8", "číslo"}
                        : std::vector<const char*>{};
        for (const char* text : expected) EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
    }
    Observation::destroy(o);
}

// The plot calls change the painter only while they draw: a drawing painted after them, on
// the same device, has exactly the pixels of one painted alone.
TEST(QPainterDevice, PlotCallsLeaveTheDrawingsPixelsAlone) {
    Series series;
    Observation* o = Observation::create(series, nullptr);
    o->spotCount = 1;
    o->spots[1] = std::make_unique<Spot>();
    o->spots[1]->distance = Real48(0.6L);
    o->spots[1]->positionAngle = Real48(Pi / 3);
    const DrawingLayout layout = ComputeLayout(464, 440);
    QImage alone = Blank(464, 440), after = Blank(464, 440);
    {
        QPainter painter(&alone);
        QPainterDevice dc(painter);
        PaintDrawing(dc, *o, layout, 1, 464, 440);
    }
    {
        QPainter painter(&after);
        QPainterDevice dc(painter);
        dc.setPen({10, 20, 30});
        dc.setBrush({40, 50, 60});
        dc.setAntialiasing(true);
        const paint::PointF line[] = {{0.5, 0.5}, {400.25, 300.75}, {20, 430}};
        dc.polyline(line, {200, 0, 0}, 3.5);
        dc.disk(100.3, 100.6, 7.2, {0, 200, 0});
        dc.fillRect(10.5, 10.5, 90.5, 60.5, {0, 0, 200});
        dc.setFont(22, true);
        dc.text(200, 200, "Motýlkový diagram", paint::Align::Centre, paint::Align::Centre, {90, 90, 90}, true);
        // The drawing repaints all of its client area, white first, as the window erases it.
        painter.fillRect(0, 0, 464, 440, Qt::white);
        dc.setPen({0, 0, 0});
        dc.setBrush({255, 255, 255});
        PaintDrawing(dc, *o, layout, 1, 464, 440);
    }
    EXPECT_TRUE(alone == after);
    Observation::destroy(o);
}

// A scan under the disk draws its outlines and labels between the drawing's texts: the
// table's small face, set again after them, still measures and writes as before them.
TEST(QPainterDevice, TheTextFaceOutlastsPlotCalls) {
    QImage before = Blank(200, 40), after = Blank(200, 40);
    const paint::TextFace small{9, true};
    paint::TextExtent measured[2];
    QImage* images[2] = {&before, &after};
    for (int i = 0; i < 2; ++i) {
        QPainter painter(images[i]);
        QPainterDevice dc(painter);
        dc.setTextFace(small);
        if (i == 1) {
            const paint::PointF line[] = {{0, 0}, {50, 30}};
            dc.polyline(line, paint::Rgb{0, 140, 255}, 2);
            dc.setFont(11, false);
            dc.text(60, 5, "3: 3, 96", paint::Align::Start, paint::Align::Start, paint::Rgb{230, 80, 0}, false);
            painter.fillRect(0, 0, 200, 40, Qt::white);
            dc.setTextFace(small);
        }
        measured[i] = dc.textExtent("-153");
        dc.textOut(4, 4, "-153");
    }
    EXPECT_EQ(measured[1].width, measured[0].width);
    EXPECT_EQ(measured[1].height, measured[0].height);
    EXPECT_TRUE(before == after);
}

}  // namespace
}  // namespace mg::fw
