#pragma once
// The drawing and the protocol sheet on paper: PDF pages and printer pages through a
// QPainter, shared by the drawing window's commands and the command line.
#include <cstdint>
#include <string>

#include "data/observation.h"
#include "drawing/render.h"
#include "drawing/sheet.h"

class QPainter;
class QRectF;

namespace mg {

// Writes the protocol sheet as one PDF page of the layout's paper in real size: the
// page's device unit is the sheet's hundredth of a millimetre. False when the file
// cannot be written.
bool WriteSheetPdf(const std::string& path, const Observation& o, const SheetLayout& layout, int gridStep);

// Paints the drawing as a window of clientWidth x clientHeight shows it, on a white
// ground, scaled evenly to fit `target` (in the painter's device units) and centred in it.
void PaintDrawingFitted(QPainter& painter, const QRectF& target, const Observation& o, std::uint8_t selectedSpot,
                        const DrawingOverlays& overlays, int clientWidth, int clientHeight);

// Writes the drawing fitted to one A4 page with margins of 10 mm. False when the file
// cannot be written.
bool WriteDrawingPdf(const std::string& path, const Observation& o, std::uint8_t selectedSpot,
                     const DrawingOverlays& overlays, int clientWidth, int clientHeight);

}  // namespace mg
