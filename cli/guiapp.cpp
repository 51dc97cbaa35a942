#include "cli/guiapp.h"

#include <cstdlib>

#include <QGuiApplication>

namespace mg::cli {

void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "maculograf-cli";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace mg::cli
