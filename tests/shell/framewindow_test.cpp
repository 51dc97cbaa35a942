#include "shell/framewindow.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "resources/controls.h"
#include "shell/framework/dialog.h"
#include "shell/framework/messages.h"
#include "shell/statusbar.h"
#include "shell/toolbar.h"
#include "shellfixture.h"

namespace mg::test {
namespace {

const std::vector<std::uint16_t> AlwaysEnabled = {CM_NEWDRAWING, CM_OPEN,       CM_ABOUT,     CM_EXIT,
                                                  CM_HELPINDEX,  CM_HELPONHELP, CM_HELPTOPIC, CM_OBSERVERCODES};
const std::vector<std::uint16_t> WithDrawing = {CM_EVALUATE, CM_SAVEAS,        CM_SAVE,        CM_ADDSPOT,
                                                CM_HEADER,   CM_ALMANACVALUES, CM_CLOSEWINDOW, CM_ARRANGEICONS,
                                                CM_TILE,     CM_CASCADE,       CM_CLOSEALL,    CM_MONTHREPORT};
// Enabled by the drawing windows themselves when they are activated.
const std::vector<std::uint16_t> NotTheFrames = {CM_EDITSPOT,        CM_DELETESPOT,     CM_NEXTSPOT,
                                                 CM_PREVSPOT,        CM_NEWOBSERVATION, CM_DELETEOBSERVATION,
                                                 CM_PREVOBSERVATION, CM_NEXTOBSERVATION};

using FrameWindowTest = ShellTest;

void ExpectEnabled(const FrameWindow& frame, const std::vector<std::uint16_t>& items, bool enabled) {
    for (std::uint16_t item : items) EXPECT_EQ(frame.isMenuItemEnabled(item), enabled) << "item " << item;
}

TEST_F(FrameWindowTest, AtStartOnlyTheCommandsWithoutADrawingCanBeChosen) {
    EXPECT_EQ(frame->drawingWindowCount, 0);
    ExpectEnabled(*frame, AlwaysEnabled, true);
    ExpectEnabled(*frame, WithDrawing, false);
    ExpectEnabled(*frame, NotTheFrames, false);
}

TEST_F(FrameWindowTest, DrawingItemsFollowTheNumberOfDrawingWindows) {
    ASSERT_TRUE(frame->command(CM_NEWDRAWING));
    EXPECT_EQ(frame->drawingWindowCount, 1);
    EXPECT_EQ(frame->mdiChildren().size(), 1u);
    ExpectEnabled(*frame, WithDrawing, true);
    ExpectEnabled(*frame, {118, 119, 120, 121}, true);
    EXPECT_EQ(frame->statusBar->seriesPlaceText(), "Pozorování 1 z 1");

    frame->command(CM_NEWDRAWING);
    EXPECT_EQ(frame->drawingWindowCount, 2);
    // Two windows of the same minute are told apart by their names.
    const std::vector<fw::MdiChild*> two = frame->mdiChildren();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0]->caption(), two[1]->caption());
    EXPECT_NE(two[0]->caption().find("Bez názvu 1*"), std::string::npos) << two[0]->caption();
    EXPECT_NE(two[1]->caption().find("Bez názvu 2*"), std::string::npos) << two[1]->caption();

    // Each new window is modified; "No" lets it close without saving.
    ui.onMessageBox(fw::IDNO);
    ASSERT_TRUE(frame->mdiChildren().front()->closeWindow());
    EXPECT_EQ(frame->drawingWindowCount, 1);
    ExpectEnabled(*frame, WithDrawing, true);

    ui.onMessageBox(fw::IDNO);
    ASSERT_TRUE(frame->mdiChildren().front()->closeWindow());
    EXPECT_EQ(frame->drawingWindowCount, 0);
    ExpectEnabled(*frame, WithDrawing, false);
    ExpectEnabled(*frame, NotTheFrames, false);
    ExpectEnabled(*frame, AlwaysEnabled, true);
    EXPECT_EQ(frame->statusBar->seriesPlaceText(), "") << "no window, no place";
}

TEST_F(FrameWindowTest, DrawingCountIgnoresOtherWordsAndNeverWraps) {
    frame->sendMessage(UM_DRAWINGCOUNT, 2);  // no window to lose
    EXPECT_EQ(frame->drawingWindowCount, 0);
    ExpectEnabled(*frame, WithDrawing, false);
    frame->sendMessage(UM_DRAWINGCOUNT, 1);
    frame->sendMessage(UM_DRAWINGCOUNT, 3);
    EXPECT_EQ(frame->drawingWindowCount, 1);
    ExpectEnabled(*frame, WithDrawing, true);
}

TEST_F(FrameWindowTest, CloseWindowAsksTheActiveDrawingWindowFirst) {
    frame->command(CM_NEWDRAWING);
    ui.onMessageBox(fw::IDCANCEL);
    frame->command(CM_CLOSEWINDOW);
    EXPECT_EQ(frame->mdiChildren().size(), 1u);
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].kind, fw::ScriptedUi::Call::MessageBox);
    EXPECT_EQ(ui.calls()[0].caption, "Chcete ztratit data?");

    ui.onMessageBox(fw::IDNO);
    frame->command(CM_CLOSEWINDOW);
    EXPECT_TRUE(frame->mdiChildren().empty());
    EXPECT_EQ(frame->drawingWindowCount, 0);
    EXPECT_TRUE(ui.allConsumed());

    frame->command(CM_CLOSEWINDOW);  // nothing left to close
    EXPECT_EQ(ui.calls().size(), 2u);
}

TEST_F(FrameWindowTest, HelpCommandsAskForZorHlp) {
    struct Row {
        std::uint16_t command;
        unsigned helpCommand;
        unsigned long data;
    };
    const Row rows[] = {{CM_HELPINDEX, fw::HELP_INDEX, 0},
                        {CM_HELPONHELP, fw::HELP_HELPONHELP, 0},
                        {CM_HELPTOPIC, fw::HELP_CONTEXT, 101}};
    for (const Row& row : rows) frame->command(row.command);
    ASSERT_EQ(ui.calls().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& call = ui.calls()[i];
        EXPECT_EQ(call.kind, fw::ScriptedUi::Call::Help);
        EXPECT_EQ(call.name, "ZOR.HLP");
        EXPECT_EQ(call.helpCommand, rows[i].helpCommand);
        EXPECT_EQ(call.helpData, rows[i].data);
        EXPECT_EQ(call.owner, frame.get());
    }
}

TEST_F(FrameWindowTest, AboutRunsTheAboutBox) {
    ui.onDialog("ABOUT", [](fw::Dialog& d) {
        EXPECT_EQ(d.itemText(ctl::Ok), "&OK");
        d.pressButton(ctl::Ok);
    });
    frame->command(CM_ABOUT);
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].kind, fw::ScriptedUi::Call::DialogRun);
    EXPECT_TRUE(ui.unexpected().empty());
}

TEST_F(FrameWindowTest, OpenAsksForADataFile) {
    ui.onOpenFile(std::nullopt);
    frame->command(CM_OPEN);
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].kind, fw::ScriptedUi::Call::OpenFile);
    EXPECT_EQ(ui.calls()[0].request.fileName, "*.zor");
    EXPECT_TRUE(ui.calls()[0].request.mustExist);
    EXPECT_TRUE(frame->mdiChildren().empty());
}

TEST_F(FrameWindowTest, ExitAsksEveryDrawingWindowAndClosesTheFrame) {
    frame->command(CM_NEWDRAWING);
    frame->command(CM_NEWDRAWING);
    ui.onMessageBox(fw::IDNO);
    ui.onMessageBox(fw::IDCANCEL);  // the second window refuses: nothing closes
    frame->command(CM_EXIT);
    EXPECT_EQ(ui.calls().size(), 2u);
    ASSERT_TRUE(frame->isCreated());
    EXPECT_EQ(frame->mdiChildren().size(), 2u);

    // The first window was cleared by its "No"; only the second asks again.
    ui.onMessageBox(fw::IDNO);
    QPointer<QWidget> native = frame->widget();
    FrameWindow* closing = frame.release();
    closing->command(CM_EXIT);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui.calls().size(), 3u);
    EXPECT_TRUE(native.isNull());  // the frame object and its window are gone
}

// The free rectangle after the bands: toolbar 32 pixels at the top, status bar 18 at the bottom.
TEST_F(FrameWindowTest, LayoutFollowsEverySizeChange) {
    for (QSize size : {QSize(640, 480), QSize(900, 700), QSize(320, 240)}) {
        frame->widget()->resize(size);
        QApplication::processEvents();
        const fw::Rect client = frame->clientRect();
        const int w = client.width(), h = client.height();
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        EXPECT_EQ(frame->toolbar->widget()->geometry(), QRect(-1, -1, w + 2, 33));
        EXPECT_EQ(frame->statusBar->widget()->geometry(), QRect(-1, h - 20, w + 2, 22));
        EXPECT_EQ(frame->mdiClientWidget()->geometry(), QRect(0, 32, w, h - 18 - 32));
    }
}

TEST_F(FrameWindowTest, BandsShrinkTheFreeRectangle) {
    fw::Rect free{0, 0, 500, 300};
    frame->toolbar->sendMessage(UM_LAYOUT, 1, reinterpret_cast<std::intptr_t>(&free));
    EXPECT_EQ(free, (fw::Rect{0, 32, 500, 300}));
    frame->statusBar->sendMessage(UM_LAYOUT, 1, reinterpret_cast<std::intptr_t>(&free));
    EXPECT_EQ(free, (fw::Rect{0, 32, 500, 282}));
}

TEST_F(FrameWindowTest, StatusTextReachesTheStatusBar) {
    static const char hint[] = "Uložení souboru";
    frame->sendMessage(UM_STATUSTEXT, 1, reinterpret_cast<std::intptr_t>(hint));
    EXPECT_EQ(frame->statusBar->text(), hint);
    frame->sendMessage(UM_STATUSTEXT, 1, 0);
    EXPECT_EQ(frame->statusBar->text(), nullptr);
}

}  // namespace
}  // namespace mg::test
