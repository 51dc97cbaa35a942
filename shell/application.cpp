#include "shell/application.h"

#include <string>
#include <system_error>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "shell/framewindow.h"
#include "shell/framework/ui.h"
#include "shell/helpviewer.h"

namespace mg {

MaculografApplication::MaculografApplication(int& argc, char** argv, const ObserverList& observers,
                                             DrawingWindows& drawings)
    : fw::Application(argc, argv, ApplicationName),
      observers_(observers),
      drawings_(drawings),
      platformTexts_(new QTranslator) {
    // Without the translation file Qt's own texts stay English; nothing else depends on it.
    if (platformTexts_->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(platformTexts_.get());
}

MaculografApplication::~MaculografApplication() = default;

fw::MdiFrame* MaculografApplication::initMainWindow() { return new FrameWindow(observers_, drawings_); }

std::filesystem::path ObserversFilePath(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec && argv0 != nullptr) exe = std::filesystem::absolute(argv0, ec);
    return exe.parent_path() / "obsrvs.dat";
}

void ReportUnreadableObservers(const std::filesystem::path& file) {
    // The system's reason is left out: it comes in English.
    const std::string text = "Seznam pozorovatelů nelze přečíst:\n" + file.string() +
                             "\n\nV seznamu bude jen pozorovatel „" + std::string(UnknownObserver) + "“.";
    fw::ui().messageBox(nullptr, text, ApplicationName, fw::MessageButtons::Ok);
}

int RunMaculograf(int argc, char** argv, DrawingWindows& drawings) {
    // The list is read before anything else; a failure can only be shown once the
    // application (and with it the display) exists.
    const std::filesystem::path observersFile = ObserversFilePath(argc > 0 ? argv[0] : nullptr);
    const ObserverListLoad observers = LoadObserverList(observersFile);
    MaculografApplication app(argc, argv, observers.list, drawings);
    if (!observers.error.empty()) ReportUnreadableObservers(observersFile);
    InstallHelpViewer();
    app.start();
    app.loadAccelerators(ApplicationName);
    return app.run();
}

}  // namespace mg
