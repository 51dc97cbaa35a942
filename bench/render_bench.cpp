// One paint of a drawing with 20 spots into an 800 x 800 image, against the floor of
// filling that image once; the same paint with the heliographic grid; and the same paint
// on the recorder, which leaves out the pixels.
#include <memory>

#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>

#include "data/observation.h"
#include "drawing/render.h"
#include "geometry/ephemeris.h"
#include "shell/framework/qpainterdevice.h"
#include "tests/support/recordingpaintdevice.h"

namespace {

constexpr int Side = 800;

struct TwentySpots {
    TwentySpots() : o(mg::Observation::create(series, nullptr)) {
        o->julianDate = 2450453.87;
        o->rotationNumber = 1917;
        o->angles = mg::SolarAngles{-0.06, -0.1, 0.8};
        for (int i = 1; i <= mg::MaxSpots; ++i) {
            o->spots[i] = std::make_unique<mg::Spot>();
            mg::Spot& s = *o->spots[i];
            s.number = static_cast<std::uint16_t>(i);
            s.positionAngle = mg::Real48(0.31L * i);
            s.distance = mg::Real48(0.045L * i);
            s.latitude = mg::Real48(-30.0L + 3 * i);
            s.longitude = mg::Real48(17.0L * i);
        }
        o->spotCount = mg::MaxSpots;
    }
    ~TwentySpots() { mg::Observation::destroy(o); }
    mg::Series series;
    mg::Observation* o;
};

void BM_FillImage(benchmark::State& state) {
    QImage image(Side, Side, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillImage)->Unit(benchmark::kMicrosecond);

void BM_PaintDrawing(benchmark::State& state) {
    const TwentySpots drawing;
    const mg::DrawingLayout layout = mg::ComputeLayout(Side, Side);
    QImage image(Side, Side, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&image);
        mg::fw::QPainterDevice dc(painter);
        mg::PaintDrawing(dc, *drawing.o, layout, 3, Side, Side);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintDrawing)->Unit(benchmark::kMicrosecond);

// The same paint with the heliographic grid every 10 degrees: what the grid adds to a
// repaint of the window.
void BM_PaintDrawingWithGrid(benchmark::State& state) {
    const TwentySpots drawing;
    const mg::DrawingLayout layout = mg::ComputeLayout(Side, Side);
    QImage image(Side, Side, QImage::Format_RGB32);
    image.fill(Qt::white);
    mg::DrawingOverlays overlays;
    overlays.gridStep = 10;
    for (auto _ : state) {
        QPainter painter(&image);
        mg::fw::QPainterDevice dc(painter);
        mg::PaintDrawing(dc, *drawing.o, layout, 3, Side, Side, overlays);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintDrawingWithGrid)->Unit(benchmark::kMicrosecond);

void BM_PaintDrawingRecorded(benchmark::State& state) {
    const TwentySpots drawing;
    const mg::DrawingLayout layout = mg::ComputeLayout(Side, Side);
    for (auto _ : state) {
        mg::paint::RecordingPaintDevice dc;
        mg::PaintDrawing(dc, *drawing.o, layout, 3, Side, Side);
        benchmark::DoNotOptimize(dc.calls().data());
    }
}
BENCHMARK(BM_PaintDrawingRecorded)->Unit(benchmark::kMicrosecond);

}  // namespace
