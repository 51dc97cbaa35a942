#pragma once
// What the frame needs of drawing windows: making a new one, opening a data file into one
// and the series they hold. The program hands the frame an implementation; the shell never
// sees the windows' own type.
#include <string>
#include <vector>

#include "data/observers.h"
#include "reports/summary.h"
#include "shell/framework/window.h"

namespace mg {

// The frame's open-dialog settings: the chosen path and the preset of the file-name field.
struct OpenDialogState {
    std::string openFileName;
    std::string openFileTitle = "*.zor";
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
    // The series of every open drawing window in the order the windows were made, each
    // named as its caption names it (the file's name, or "Bez názvu n"). Valid until a
    // window changes or closes.
    virtual std::vector<reports::SeriesSource> openSeries(fw::MdiFrame& frame) = 0;
};

}  // namespace mg
