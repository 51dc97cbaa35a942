#pragma once
// The drawing and the protocol sheet on paper: PDF pages and printer pages through a
// QPainter, shared by the drawing window's commands and the command line.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "data/observation.h"
#include "drawing/protocolsheet.h"
#include "drawing/render.h"

class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace mg {

// Writes the protocol sheet as a PDF page of the layout's paper in real size, and a second
// one for the table of groups when the layout puts it there: the page's device unit is the
// sheet's hundredth of a millimetre. Written through a StagedFile;
// returns why the file could not be written, {} when written.
std::error_code WriteSheetPdf(const std::filesystem::path& path, const Observation& o, const SheetLayout& layout,
                              int gridStep);

// Paints the drawing as a window of clientWidth x clientHeight shows it, on a white
// ground, scaled evenly to fit `target` (in the painter's device units) and centred in it;
// every band of a table of more than 20 groups, the further ones below the drawing.
void PaintDrawingFitted(QPainter& painter, const QRectF& target, const Observation& o, std::uint8_t selectedSpot,
                        const DrawingOverlays& overlays, int clientWidth, int clientHeight);

// Paints the drawing fitted to the printable area of one page of `device`, a printer or a
// PDF writer whose page layout is set. False when the device cannot be painted on.
bool PaintDrawingPage(QPagedPaintDevice& device, const Observation& o, std::uint8_t selectedSpot,
                      const DrawingOverlays& overlays, int clientWidth, int clientHeight);

// The page a drawing is printed on unless the person chooses another: A4 upright, margins
// of 10 mm.
QPageLayout DrawingPageLayout();

// Writes the drawing fitted to one page of DrawingPageLayout() through a StagedFile; returns
// why the file could not be written, {} when written.
std::error_code WriteDrawingPdf(const std::filesystem::path& path, const Observation& o, std::uint8_t selectedSpot,
                                const DrawingOverlays& overlays, int clientWidth, int clientHeight);

}  // namespace mg
