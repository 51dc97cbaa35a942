#pragma once
// What the frame needs of drawing windows: making a new one, opening a data file into one,
// the series they hold and the one a window shows. The program hands the frame an
// implementation; the shell never sees the windows' own type.
#include <functional>
#include <string>
#include <vector>

#include "data/observation.h"
#include "data/observers.h"
#include "reports/summary.h"
#include "shell/framework/window.h"

namespace mg {

// The frame's open-dialog settings: the chosen path and the preset of the file-name field.
struct OpenDialogState {
    std::string openFileName;
    std::string openFileTitle = "*.zor";
};

// A drawing window's series as the series list reads it: its observations in order, the
// one it shows, and a word after every change. A drawing window is one; the frame asks the
// program's DrawingWindows which of its MDI children are.
class ShownSeries {
public:
    enum class Change {
        Series,  // anything in the series may be different: an entry, a spot, an observation
        Shown,   // only the shown observation moved
        Gone,    // the window is being destroyed; its series must not be read any more
    };
    using Listener = std::function<void(Change)>;

    virtual const Observation& seriesHead() const = 0;
    virtual const Observation& shownObservation() const = 0;
    // Makes `o`, an observation of this series, the shown one; others are ignored.
    virtual void showObservation(const Observation& o) = 0;
    // One listener per window; an empty one removes it. The listener must not set another.
    virtual void setSeriesListener(Listener listener) = 0;

protected:
    ~ShownSeries() = default;
};

class DrawingWindows {
public:
    virtual ~DrawingWindows() = default;
    // Command 113: a new drawing window with one observation, created on screen.
    virtual fw::MdiChild* newDrawing(fw::MdiFrame& frame, const ObserverList& observers) = 0;
    // Command 116: the open dialog, reading, messages and the new window. nullptr when
    // nothing was opened.
    virtual fw::MdiChild* openDrawing(fw::MdiFrame& frame, const ObserverList& observers, OpenDialogState& state) = 0;
    // A data file named on the command line: as the open command after its dialog. nullptr
    // when nothing was opened (the reason has been shown).
    virtual fw::MdiChild* openDrawingFile(fw::MdiFrame& frame, const ObserverList& observers,
                                          const std::string& path) = 0;
    // The series `child` shows when it is a drawing window; nullptr for none or another window.
    virtual ShownSeries* seriesOf(fw::MdiChild* child) const = 0;
    // The series of every open drawing window in the order the windows were made, each
    // named as its caption names it (the file's name, or "Bez názvu n"). Valid until a
    // window changes or closes.
    virtual std::vector<reports::SeriesSource> openSeries(fw::MdiFrame& frame) = 0;
    // Command 142: the plot window over the open series, created on screen; nullptr when
    // none was made.
    virtual fw::MdiChild* openPlots(fw::MdiFrame& frame) = 0;
};

}  // namespace mg
