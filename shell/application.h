#pragma once
// The application object and the start of the program.
#include <filesystem>
#include <memory>

#include "data/observers.h"
#include "shell/drawingwindows.h"
#include "shell/framework/window.h"

namespace mg {

class MaculografApplication : public fw::Application {
public:
    MaculografApplication(int& argc, char** argv, ObserverList& observers, DrawingWindows& drawings);
    ~MaculografApplication() override;
    fw::MdiFrame* initMainWindow() override;

private:
    ObserverList& observers_;
    DrawingWindows& drawings_;
};

// obsrvs.dat in the folder of the running executable (`argv0` when the system does not say).
std::filesystem::path ObserversFilePath(const char* argv0);

// The message box for an observers file that exists but cannot be read; the program then
// goes on with "unknow" alone.
void ReportUnreadableObservers(const std::filesystem::path& file);

// The whole program: observers list, application, frame, message loop. Returns the exit code.
int RunMaculograf(int argc, char** argv, DrawingWindows& drawings);

}  // namespace mg
