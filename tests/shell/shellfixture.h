#pragma once
// A frame window on the offscreen platform, with a scripted Ui answering every question.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <QApplication>
#include <QWidget>

#include "app/drawingwindowmaker.h"
#include "data/observers.h"
#include "shell/framewindow.h"
#include "tests/support/scriptedui.h"

namespace mg::test {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = std::make_unique<FrameWindow>(observers, drawings, userObserversFile);
        // Nothing a test does reaches the person's own settings file.
        frame->settingsFile.clear();
        frame->create();
        frame->widget()->resize(640, 480);
        frame->widget()->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        frame.reset();
        QApplication::processEvents();
    }

    ObserverList observers{{std::string(UnknownObserver)}};
    std::filesystem::path userObserversFile;  // where the observers editor writes; set before SetUp
    DrawingWindowMaker drawings;
    fw::ScriptedUi ui;
    std::unique_ptr<FrameWindow> frame;
};

}  // namespace mg::test
