#pragma once
// Moving series between drawing windows and data files: open (a frame command), and the
// file-dialog settings that open, save and save as share.
#include <string>
#include <string_view>

#include "data/observers.h"
#include "shell/drawingwindows.h"
#include "shell/framework/ui.h"
#include "shell/framework/window.h"

namespace mg {

class DrawingWindow;

// The data-file dialog: both filters, the first selected, extension "zor" added to a bare name.
fw::FileDialogRequest DataFileDialog(std::string_view title, std::string_view preset, bool mustExist);

// Command 116 of the frame: the open dialog, reading, messages, the new window (created on
// screen through frame.createMdiChild). nullptr when nothing was opened.
DrawingWindow* OpenDataFile(fw::MdiFrame& frame, const ObserverList& observers, OpenDialogState& state);

// The reading, messages and new window of the open command for a path chosen elsewhere
// (the command line). nullptr when the file gave nothing to show; its message has been shown.
DrawingWindow* OpenDataFilePath(fw::MdiFrame& frame, const ObserverList& observers, const std::string& path);

}  // namespace mg
