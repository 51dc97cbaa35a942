#include "shell/framework/qpainterdevice.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QString>

#include "shell/framework/bitmaps.h"
#include "shell/framework/font.h"

namespace mg::fw {
namespace {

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
    applyPen();
    painter_.setBrush(brush_);
}

void QPainterDevice::applyPen() { painter_.setPen(QPen(pen_, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)); }

void QPainterDevice::setPen(paint::Rgb colour) {
    pen_ = ToQColor(colour);
    applyPen();
}

void QPainterDevice::setBrush(paint::Rgb colour) {
    brush_ = ToQColor(colour);
    painter_.setBrush(brush_);
}

void QPainterDevice::ellipse(int left, int top, int right, int bottom) {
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
    if (vector_) {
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
    // Below the window font's size the hinted outlines lose their points and the strokes
    // of 1 and l meet; grey edges keep small digits apart.
    const bool small = face.pixelSize > 0 && face.pixelSize < WindowFont().pixelSize();
    font.setStyleStrategy(small ? QFont::PreferAntialias : QFont::NoAntialias);
    painter_.setRenderHint(QPainter::TextAntialiasing, small);
    painter_.setFont(font);
}

paint::TextExtent QPainterDevice::textExtent(std::string_view utf8) const {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFontMetrics metrics(painter_.font());
    return paint::TextExtent{metrics.horizontalAdvance(text), metrics.height()};
}

void QPainterDevice::drawBitmap(int x, int y, std::string_view name) {
    const QImage bitmap = LoadBitmap(name);
    if (!bitmap.isNull()) painter_.drawImage(QPoint(x, y), bitmap);
}

}  // namespace mg::fw
