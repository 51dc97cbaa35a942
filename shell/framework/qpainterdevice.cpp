#include "shell/framework/qpainterdevice.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QString>

#include "shell/framework/bitmaps.h"
#include "shell/framework/font.h"

namespace mg::fw {
namespace {

constexpr int SmallestAliasedFace = 10;

QColor ToQColor(paint::Rgb c) { return QColor(c.r, c.g, c.b); }

// Box corners in either order, as the platform accepts them.
void Normalise(int& left, int& top, int& right, int& bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
}

// The pixels of a line from (x0, y0) towards (x1, y1), the end pixel excluded
// (Bresenham's algorithm, all octants).
std::vector<QPoint> LinePixels(int x0, int y0, int x1, int y1) {
    std::vector<QPoint> points;
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    points.reserve(static_cast<std::size_t>(std::max(dx, -dy)));
    int err = dx + dy;
    int x = x0, y = y0;
    while (x != x1 || y != y1) {
        points.emplace_back(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return points;
}

}  // namespace

QPainterDevice::QPainterDevice(QPainter& painter) : painter_(painter) {
    const QPaintEngine* engine = painter.paintEngine();
    const auto type = engine ? engine->type() : QPaintEngine::Raster;
    vector_ = type == QPaintEngine::Pdf || type == QPaintEngine::Picture || type == QPaintEngine::SVG;
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setFont(WindowFont());
    plotFont_ = WindowFont();
    cellFont_ = WindowFont();
    textFont_ = WindowFont();
    applyPen();
    painter_.setBrush(brush_);
}

void QPainterDevice::applyPen() {
    if (lineWidth_ == 1)
        painter_.setPen(QPen(pen_, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    else
        painter_.setPen(QPen(pen_, lineWidth_, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
}

void QPainterDevice::setPen(paint::Rgb colour) {
    pen_ = ToQColor(colour);
    applyPen();
}

void QPainterDevice::setBrush(paint::Rgb colour) {
    brush_ = ToQColor(colour);
    painter_.setBrush(brush_);
}

void QPainterDevice::ellipse(int left, int top, int right, int bottom) {
    leavePlotState();
    Normalise(left, top, right, bottom);
    const int w = right - left, h = bottom - top;
    if (w == 0 || h == 0) return;
    if (w <= 2 || h <= 2) {  // too small for a ring: all outline
        painter_.fillRect(QRect(left, top, w, h), pen_);
        return;
    }
    if (vector_)
        painter_.drawEllipse(QRectF(left + 0.5, top + 0.5, w - 1, h - 1));
    else
        painter_.drawEllipse(QRect(left, top, w - 1, h - 1));  // outline on the last column and row
}

void QPainterDevice::rectangle(int left, int top, int right, int bottom) {
    leavePlotState();
    Normalise(left, top, right, bottom);
    const int w = right - left, h = bottom - top;
    if (w == 0 || h == 0) return;
    // Filled cells for the outline too, so that images and PDF pages get the same edges.
    painter_.fillRect(QRect(left, top, w, h), brush_);
    painter_.fillRect(QRect(left, top, w, 1), pen_);
    painter_.fillRect(QRect(left, bottom - 1, w, 1), pen_);
    painter_.fillRect(QRect(left, top, 1, h), pen_);
    painter_.fillRect(QRect(right - 1, top, 1, h), pen_);
}

void QPainterDevice::moveTo(int x, int y) {
    x_ = x;
    y_ = y;
}

void QPainterDevice::lineTo(int x, int y) {
    leavePlotState();
    if (lineWidth_ != 1) {
        painter_.drawLine(QPointF(x_ + 0.5, y_ + 0.5), QPointF(x + 0.5, y + 0.5));
    } else if (vector_) {
        // Through the pixel centres; the flat cap stops at the end pixel's centre.
        painter_.drawLine(QPointF(x_ + 0.5, y_ + 0.5), QPointF(x + 0.5, y + 0.5));
    } else {
        // Runs of pixels in one row or column as filled cells: far cheaper than points.
        const std::vector<QPoint> points = LinePixels(x_, y_, x, y);
        std::size_t start = 0;
        while (start < points.size()) {
            std::size_t end = start + 1;
            const QPoint first = points[start];
            if (end < points.size() && points[end].y() == first.y()) {
                while (end < points.size() && points[end].y() == first.y()) ++end;
            } else {
                while (end < points.size() && points[end].x() == first.x()) ++end;
            }
            const QPoint last = points[end - 1];
            painter_.fillRect(QRect(QPoint(std::min(first.x(), last.x()), std::min(first.y(), last.y())),
                                    QPoint(std::max(first.x(), last.x()), std::max(first.y(), last.y()))),
                              pen_);
            start = end;
        }
    }
    x_ = x;
    y_ = y;
}

void QPainterDevice::setTextColor(paint::Rgb colour) { text_ = ToQColor(colour); }

void QPainterDevice::setBkColor(paint::Rgb colour) { background_ = ToQColor(colour); }

void QPainterDevice::textOut(int x, int y, std::string_view utf8) {
    leavePlotState();
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFontMetrics metrics(painter_.font());
    painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), background_);
    painter_.setPen(text_);
    painter_.drawText(QPoint(x, y + metrics.ascent()), text);
    applyPen();
}

void QPainterDevice::setTextFace(paint::TextFace face) {
    if (face == face_) return;
    face_ = face;
    QFont font = WindowFont();
    if (face.condensed) {
        font.setFamily(QStringLiteral("DejaVu Sans Condensed"));
    }
    if (face.pixelSize > 0) font.setPixelSize(face.pixelSize);
    // Below 10 pixels the hinted outlines lose their points and the strokes of 1 and l
    // meet; grey edges keep such small digits apart. From 10 up the glyphs stay aliased, in
    // the full text colour: grey edges on thin strokes never reach it, and lose contrast.
    const bool small = face.pixelSize > 0 && face.pixelSize < SmallestAliasedFace;
    font.setStyleStrategy(small ? QFont::PreferAntialias : QFont::NoAntialias);
    textAntialiased_ = small;
    textFont_ = font;
    if (plotState_) return;
    painter_.setRenderHint(QPainter::TextAntialiasing, small);
    painter_.setFont(font);
}

paint::TextExtent QPainterDevice::textExtent(std::string_view utf8) const {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFontMetrics metrics(textFont_);
    // Where the digits' ink stands, from the tight box of their hinted outlines.
    const QRect digits = metrics.tightBoundingRect(QStringLiteral("0123456789"));
    return paint::TextExtent{metrics.horizontalAdvance(text), metrics.height(), metrics.ascent() + digits.top(),
                             digits.height()};
}

void QPainterDevice::setLineWidth(int width) {
    lineWidth_ = width < 1 ? 1 : width;
    applyPen();
}

void QPainterDevice::setTextHeight(int height) {
    leavePlotState();
    QFont font = WindowFont();
    if (height > 0) {
        // The pixel size that gives a cell of about `height`.
        font.setPixelSize(height);
        const int cell = QFontMetrics(font).height();
        if (cell > 0) font.setPixelSize(std::max(1, height * height / cell));
    }
    cellFont_ = font;
    textFont_ = font;
    painter_.setFont(font);
}

int QPainterDevice::cellTextWidth(std::string_view utf8) {
    return QFontMetrics(cellFont_).horizontalAdvance(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void QPainterDevice::ellipseOutline(int left, int top, int right, int bottom) {
    Normalise(left, top, right, bottom);
    const int w = right - left, h = bottom - top;
    if (w == 0 || h == 0) return;
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    if (vector_ || lineWidth_ != 1)
        painter_.drawEllipse(QRectF(left + 0.5, top + 0.5, w - 1, h - 1));
    else
        painter_.drawEllipse(QRect(left, top, w - 1, h - 1));
    painter_.restore();
}

void QPainterDevice::drawBitmap(int x, int y, std::string_view name) {
    leavePlotState();
    const QImage bitmap = LoadBitmap(name);
    if (!bitmap.isNull()) painter_.drawImage(QPoint(x, y), bitmap);
}

void QPainterDevice::greyImage(const std::uint8_t* pixels, int width, int height, int stride,
                               const std::array<double, 6>& m) {
    leavePlotState();
    const QImage image(pixels, width, height, stride, QImage::Format_Grayscale8);
    painter_.save();
    // QImage's pixel centres lie at half coordinates: (u, v) is (u + 0.5, v + 0.5) there.
    painter_.setTransform(QTransform(m[0], m[3], m[1], m[4], m[2] - 0.5 * (m[0] + m[1]), m[5] - 0.5 * (m[3] + m[4])),
                          true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawImage(QPointF(0, 0), image);
    painter_.restore();
}

// ---- Plots -----------------------------------------------------------------------------

void QPainterDevice::enterPlotState() {
    if (plotState_) return;
    plotState_ = true;
    painter_.setRenderHint(QPainter::Antialiasing, antialiasing_);
    painter_.setRenderHint(QPainter::TextAntialiasing, antialiasing_);
    painter_.setFont(plotFont_);
}

void QPainterDevice::leavePlotState() {
    if (!plotState_) return;
    plotState_ = false;
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, textAntialiased_);
    painter_.setFont(textFont_);
    applyPen();
    painter_.setBrush(brush_);
}

void QPainterDevice::setAntialiasing(bool on) {
    antialiasing_ = on;
    if (plotState_) {
        painter_.setRenderHint(QPainter::Antialiasing, on);
        painter_.setRenderHint(QPainter::TextAntialiasing, on);
    }
}

void QPainterDevice::polyline(std::span<const paint::PointF> points, paint::Rgb colour, double width) {
    if (points.size() < 2) return;
    enterPlotState();
    painter_.setPen(QPen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(Qt::NoBrush);
    std::vector<QPointF> q;
    q.reserve(points.size());
    for (const paint::PointF& p : points) q.emplace_back(p.x, p.y);
    painter_.drawPolyline(q.data(), static_cast<int>(q.size()));
}

void QPainterDevice::fillRect(double left, double top, double right, double bottom, paint::Rgb colour) {
    enterPlotState();
    painter_.fillRect(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized(), ToQColor(colour));
}

void QPainterDevice::disk(double cx, double cy, double radius, paint::Rgb colour) {
    enterPlotState();
    // Set only on a change: a vector device opens a new group for every change of state.
    if (painter_.pen().style() != Qt::NoPen) painter_.setPen(Qt::NoPen);
    const QColor c = ToQColor(colour);
    if (painter_.brush().style() != Qt::SolidPattern || painter_.brush().color() != c) painter_.setBrush(c);
    painter_.drawEllipse(QPointF(cx, cy), radius, radius);
}

void QPainterDevice::setFont(double pixelSize, bool bold) {
    plotFont_ = QFont(QStringLiteral("DejaVu Sans"));
    plotFont_.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    plotFont_.setBold(bold);
    if (plotState_) painter_.setFont(plotFont_);
}

double QPainterDevice::textWidth(std::string_view utf8) const {
    return QFontMetricsF(plotFont_, painter_.device())
        .horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

double QPainterDevice::textHeight() const { return QFontMetricsF(plotFont_, painter_.device()).height(); }

void QPainterDevice::text(double x, double y, std::string_view utf8, paint::Align h, paint::Align v, paint::Rgb colour,
                          bool upright) {
    enterPlotState();
    const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFontMetricsF m(plotFont_, painter_.device());
    const double w = m.horizontalAdvance(s);
    const double dx = h == paint::Align::Start ? 0 : h == paint::Align::Centre ? -w / 2 : -w;
    const double top = v == paint::Align::Start ? 0 : v == paint::Align::Centre ? -m.height() / 2 : -m.height();
    painter_.setPen(ToQColor(colour));
    if (upright) {
        painter_.save();
        painter_.translate(x, y);
        painter_.rotate(-90);
        painter_.drawText(QPointF(dx, top + m.ascent()), s);
        painter_.restore();
    } else {
        painter_.drawText(QPointF(x + dx, y + top + m.ascent()), s);
    }
}

}  // namespace mg::fw
