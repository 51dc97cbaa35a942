#pragma once
// The drawing windows the frame makes: the program's composition of the shell and drawing/.
#include "shell/drawingwindows.h"

namespace mg {

class DrawingWindowMaker : public DrawingWindows {
public:
    fw::MdiChild* newDrawing(fw::MdiFrame& frame, const ObserverList& observers) override;
    fw::MdiChild* openDrawing(fw::MdiFrame& frame, const ObserverList& observers, OpenDialogState& state) override;
    fw::MdiChild* openDrawingFile(fw::MdiFrame& frame, const ObserverList& observers, const std::string& path) override;
    ShownSeries* seriesOf(fw::MdiChild* child) const override;
    std::vector<reports::SeriesSource> openSeries(fw::MdiFrame& frame) override;
    fw::MdiChild* openPlots(fw::MdiFrame& frame) override;
};

}  // namespace mg
