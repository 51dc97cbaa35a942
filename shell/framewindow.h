#pragma once
// The multiple-document frame "Maculograf": menu MACULOGRAF, toolbar, status bar and the
// MDI client with the drawing windows; counts the drawing windows to enable its menu.
#include <cstdint>

#include <QString>

#include "data/observation.h"
#include "data/observers.h"
#include "resources/commands.h"
#include "shell/drawingwindows.h"
#include "shell/framework/window.h"

namespace mg {

class StatusBar;
class Toolbar;

inline constexpr const char* ApplicationName = "Maculograf";
inline constexpr const char* HelpFile = "ZOR.HLP";
inline constexpr unsigned long HelpTopicContext = 101;

class FrameWindow : public fw::MdiFrame {
public:
    FrameWindow(const ObserverList& observers, DrawingWindows& drawings);
    ~FrameWindow() override;

    fw::WindowClass classDescription() const override;
    void setupWindow() override;

    Toolbar* toolbar = nullptr;
    StatusBar* statusBar = nullptr;
    std::uint8_t drawingWindowCount = 0;
    OpenDialogState openDialog;
    int windowWidth = 0, windowHeight = 0;  // outer size when last restored
    // Where a change of the observer's codes is written at once; empty: nowhere.
    QString settingsFile;
    const Clock* clock;  // today's date for the monthly summary's checks

private:
    void onDrawingCount(fw::Message& m);
    void onSize(fw::Message& m);
    void onStatusText(fw::Message& m);

    void newDrawing();
    void openData();
    void about();
    void closeActiveDrawing();
    void monthReport();
    void observerCodes();
    void saveObserverCodes();

    const ObserverList& observers_;
    DrawingWindows& drawings_;
};

}  // namespace mg
