// The drawing and the protocol sheet on paper.
#include "drawing/print.h"

#include <algorithm>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QString>

#include "shell/framework/qpainterdevice.h"
#include "shell/framework/stageddevice.h"

namespace mg {

namespace {

bool PaintSheetPdf(QIODevice& device, const Observation& o, const SheetLayout& layout, int gridStep) {
    QPdfWriter writer(&device);
    // 2540 dots an inch: a device unit of a hundredth of a millimetre.
    writer.setResolution(SheetUnitsPerMm * 254 / 10);
    writer.setPageSize(
        QPageSize(QSizeF(layout.page.width / double(SheetUnitsPerMm), layout.page.height / double(SheetUnitsPerMm)),
                  QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Protokol pro kresbu"));
    writer.setCreator(QStringLiteral("Maculograf"));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    {
        fw::QPainterDevice dc(painter);
        PaintSheet(dc, o, layout, gridStep);
    }
    if (layout.tablePage == 1) {
        if (!writer.newPage()) return false;
        fw::QPainterDevice dc(painter);
        PaintSheetTablePage(dc, o, layout);
    }
    return painter.end();
}

}  // namespace

std::error_code WriteSheetPdf(const std::filesystem::path& path, const Observation& o, const SheetLayout& layout,
                              int gridStep) {
    return fw::WriteThroughDevice(path, {},
                                  [&](QIODevice& device) { return PaintSheetPdf(device, o, layout, gridStep); });
}

void PaintDrawingFitted(QPainter& painter, const QRectF& target, const Observation& o, std::uint8_t selectedSpot,
                        const DrawingOverlays& overlays, int clientWidth, int clientHeight) {
    if (clientWidth <= 0 || clientHeight <= 0 || target.isEmpty()) return;
    // Paper shows every band of the table, below the drawing as the window lays it out.
    DrawingOverlays paper = overlays;
    paper.tableBand = DrawingOverlays::AllBands;
    const int height = PaperDrawingHeight(o, clientHeight);
    const double scale = std::min(target.width() / clientWidth, target.height() / height);
    painter.save();
    painter.translate(target.left() + (target.width() - scale * clientWidth) / 2,
                      target.top() + (target.height() - scale * height) / 2);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(0, 0, clientWidth, height));
    painter.fillRect(QRectF(0, 0, clientWidth, height), Qt::white);
    {
        fw::QPainterDevice dc(painter);
        PaintDrawing(dc, o,
                     ComputeLayout(static_cast<std::uint16_t>(clientWidth), static_cast<std::uint16_t>(clientHeight)),
                     selectedSpot, clientWidth, height, paper);
    }
    painter.restore();
}

bool PaintDrawingPage(QPagedPaintDevice& device, const Observation& o, std::uint8_t selectedSpot,
                      const DrawingOverlays& overlays, int clientWidth, int clientHeight) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The painter's origin is the corner of the printable area, inside the margins.
    const QRectF area(QPointF(0, 0), QSizeF(device.width(), device.height()));
    PaintDrawingFitted(painter, area, o, selectedSpot, overlays, clientWidth, clientHeight);
    return painter.end();
}

QPageLayout DrawingPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

std::error_code WriteDrawingPdf(const std::filesystem::path& path, const Observation& o, std::uint8_t selectedSpot,
                                const DrawingOverlays& overlays, int clientWidth, int clientHeight) {
    return fw::WriteThroughDevice(path, {}, [&](QIODevice& device) {
        QPdfWriter writer(&device);
        writer.setResolution(300);
        writer.setPageLayout(DrawingPageLayout());
        writer.setTitle(QString::fromStdString(DrawingCaption(o)));
        writer.setCreator(QStringLiteral("Maculograf"));
        return PaintDrawingPage(writer, o, selectedSpot, overlays, clientWidth, clientHeight);
    });
}

}  // namespace mg
