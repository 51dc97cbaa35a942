// The drawing fitted to a page, and the PDF files of the drawing and of the sheet.
#include "drawing/print.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "data/observation_geometry.h"
#include "shell/framework/qpainterdevice.h"

namespace mg {
namespace {

namespace fs = std::filesystem;

struct OneObservation {
    OneObservation() : o(Observation::create(series, nullptr)) {
        o->setHeader(CalendarDate{15, 2024, 2}, ClockTime{13, 30, 0, 0}, Real48(7.5L), 1, 1);
        ComputeObservationGeometry(*o);
        o->addSpot(Real48(75.0L), Real48(0.62L), 5, 2, 1);
    }
    ~OneObservation() { Observation::destroySeries(o); }
    Series series;
    Observation* o;
};

QImage Window(const Observation& o, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    fw::QPainterDevice dc(painter);
    PaintDrawing(dc, o, ComputeLayout(static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h)), 1, w, h,
                 DrawingOverlays{10, nullptr});
    return image;
}

TEST(PaintDrawingFitted, AtItsOwnSizeItIsTheWindowsPicture) {
    const OneObservation one;
    QImage fitted(464, 440, QImage::Format_RGB32);
    fitted.fill(Qt::red);
    {
        QPainter painter(&fitted);
        PaintDrawingFitted(painter, QRectF(0, 0, 464, 440), *one.o, 1, DrawingOverlays{10, nullptr}, 464, 440);
    }
    EXPECT_EQ(fitted, Window(*one.o, 464, 440));

    // On a page twice as wide and twice as high plus 200 pixels, the picture is twice as
    // large and centred: the 100-pixel bands left and right stay as they were.
    QImage page(2 * 464 + 200, 2 * 440, QImage::Format_RGB32);
    page.fill(Qt::red);
    {
        QPainter painter(&page);
        PaintDrawingFitted(painter, QRectF(0, 0, page.width(), page.height()), *one.o, 1, DrawingOverlays{}, 464, 440);
    }
    EXPECT_EQ(page.pixel(99, 400), QColor(Qt::red).rgb());
    EXPECT_EQ(page.pixel(100, 400), QColor(Qt::white).rgb());
    EXPECT_EQ(page.pixel(100 + 2 * 464 - 1, 5), QColor(Qt::white).rgb());
    EXPECT_EQ(page.pixel(100 + 2 * 464, 400), QColor(Qt::red).rgb());
}

// Whichever band the window shows, paper has every band, below the drawing laid out as the
// window lays it out: 25 groups, one band more than a window's height holds.
TEST(PaintDrawingFitted, PaperShowsEveryBandBelowTheDrawing) {
    const OneObservation one;
    for (std::uint16_t i = 2; i <= 25; ++i) {
        Spot s;
        s.number = i;
        s.positionAngle = Real48(0.25L * i);
        s.distance = Real48(0.03L * i);
        ASSERT_TRUE(one.o->appendGroup(s));
    }
    const int height = PaperDrawingHeight(*one.o, 440);
    ASSERT_EQ(height, 440 + TableHeight);
    QImage expected(464, height, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        fw::QPainterDevice dc(painter);
        PaintDrawing(dc, *one.o, ComputeLayout(464, 440), 1, 464, height, DrawingOverlays{});
    }
    DrawingOverlays window;
    window.tableBand = 1;
    QImage fitted(464, height, QImage::Format_RGB32);
    fitted.fill(Qt::red);
    {
        QPainter painter(&fitted);
        PaintDrawingFitted(painter, QRectF(0, 0, 464, height), *one.o, 1, window, 464, 440);
    }
    EXPECT_EQ(fitted, expected);
}

TEST(PrintFiles, DrawingAndSheetArePdfPages) {
    const OneObservation one;
    const fs::path dir = fs::temp_directory_path() / ("mg_print_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path drawing = dir / "drawing.pdf", sheet = dir / "sheet.pdf";
    ASSERT_FALSE(WriteDrawingPdf(drawing, *one.o, 0, DrawingOverlays{}, 464, 440));
    ASSERT_FALSE(WriteSheetPdf(sheet, *one.o, *ComputeSheetLayout(Paper::A4, 75), 10));
    for (const fs::path& p : {drawing, sheet}) {
        std::ifstream in(p, std::ios::binary);
        const std::string pdf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-") << p;
        // A4 in points: 595 x 842.
        EXPECT_NE(pdf.find("/MediaBox [0 0 595"), std::string::npos) << p;
    }
    EXPECT_EQ(WriteDrawingPdf(dir / "no" / "x.pdf", *one.o, 0, DrawingOverlays{}, 464, 440),
              std::errc::no_such_file_or_directory);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace mg
