#include "app/drawingwindowmaker.h"

#include "drawing/drawingwindow.h"
#include "drawing/filecommands.h"
#include "plotwindow/plotwindow.h"

namespace mg {

fw::MdiChild* DrawingWindowMaker::newDrawing(fw::MdiFrame& frame, const ObserverList& observers) {
    auto* window = new DrawingWindow(&frame, observers);
    frame.createMdiChild(window);
    return window;
}

fw::MdiChild* DrawingWindowMaker::openDrawing(fw::MdiFrame& frame, const ObserverList& observers,
                                              OpenDialogState& state) {
    return OpenDataFile(frame, observers, state);
}

fw::MdiChild* DrawingWindowMaker::openDrawingFile(fw::MdiFrame& frame, const ObserverList& observers,
                                                  const std::string& path) {
    return OpenDataFilePath(frame, observers, path);
}

ShownSeries* DrawingWindowMaker::seriesOf(fw::MdiChild* child) const { return dynamic_cast<DrawingWindow*>(child); }

std::vector<reports::SeriesSource> DrawingWindowMaker::openSeries(fw::MdiFrame& frame) {
    std::vector<reports::SeriesSource> sources;
    for (fw::MdiChild* child : frame.mdiChildren()) {
        auto* window = dynamic_cast<DrawingWindow*>(child);
        // A series counts whole or not at all: an archive's rest still being read is waited for.
        if (window == nullptr || !window->wholeSeries() || window->firstObservation == nullptr) continue;
        sources.push_back({window->windowName(), window->firstObservation, {}, window->shownFile()});
    }
    return sources;
}

fw::MdiChild* DrawingWindowMaker::openPlots(fw::MdiFrame& frame) {
    auto* window = new PlotWindow(&frame, openSeries(frame));
    frame.createMdiChild(window);
    return window;
}

}  // namespace mg
