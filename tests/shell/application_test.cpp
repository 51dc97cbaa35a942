#include "shell/application.h"
#include "app/drawingwindowmaker.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "shell/framewindow.h"
#include "tests/support/scriptedui.h"

namespace mg::test {
namespace {

TEST(StartupTest, ObserversFileLiesBesideTheExecutable) {
    const std::filesystem::path file = ObserversFilePath(nullptr);
    EXPECT_EQ(file.filename(), "obsrvs.dat");
    EXPECT_EQ(file.parent_path(), std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
}

TEST(StartupTest, UnreadableObserversFileIsReportedAndTheListKeepsUnknow) {
    // A folder by the name of the file exists but cannot be read as text.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "maculograf-shell-test";
    const std::filesystem::path file = dir / "obsrvs.dat";
    std::filesystem::create_directories(file);

    const ObserverListLoad load = LoadObserverList(file);
    ASSERT_FALSE(load.error.empty());
    EXPECT_EQ(load.list.names, std::vector<std::string>{"unknow"});

    fw::ScriptedUi ui;
    ui.onMessageBox(fw::IDOK);
    ReportUnreadableObservers(file);
    ASSERT_EQ(ui.calls().size(), 1u);
    const auto& call = ui.calls()[0];
    EXPECT_EQ(call.kind, fw::ScriptedUi::Call::MessageBox);
    EXPECT_EQ(call.caption, "Maculograf");
    EXPECT_EQ(call.buttons, fw::MessageButtons::Ok);
    EXPECT_NE(call.text.find(file.string()), std::string::npos);
    EXPECT_NE(call.text.find("„unknow“"), std::string::npos);
    std::filesystem::remove_all(dir);
}

void PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

TEST(ApplicationTest, StartShowsTheFrameWhoseKeysGoThroughTheAccelerators) {
    int argc = 1;
    char name[] = "shell_tests";
    char* argv[] = {name, nullptr};
    const ObserverList observers{{"unknow"}};
    fw::ScriptedUi ui;
    DrawingWindowMaker drawings;
    MaculografApplication app(argc, argv, observers, drawings);
    app.start();
    app.loadAccelerators("MACULOGRAF");
    auto* frame = dynamic_cast<FrameWindow*>(app.mainWindow());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->caption(), "Maculograf");
    EXPECT_TRUE(frame->widget()->isVisible());
    ASSERT_NE(frame->toolbar, nullptr);
    ASSERT_NE(frame->statusBar, nullptr);

    PressKey(frame->widget(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(frame->drawingWindowCount, 1);
    QWidget* drawing = frame->activeChild()->widget();

    // Shift+F1 is bound to the grayed 119; F1 asks for the help contents.
    PressKey(drawing, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(frame->drawingWindowCount, 1);
    EXPECT_TRUE(ui.calls().empty());
    PressKey(drawing, Qt::Key_F1, Qt::NoModifier);
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].kind, fw::ScriptedUi::Call::Help);
    EXPECT_EQ(ui.calls()[0].helpCommand, fw::HELP_INDEX);
}

}  // namespace
}  // namespace mg::test
