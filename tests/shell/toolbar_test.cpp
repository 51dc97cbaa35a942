#include "shell/toolbar.h"

#include <string>

#include <gtest/gtest.h>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
#include <QWidget>

#include "shell/framework/bitmaps.h"
#include "shell/framework/window.h"
#include "shell/statusbar.h"
#include "shellfixture.h"
#include "tests/support/recordingpaintdevice.h"

namespace mg::test {
namespace {

using Op = paint::RecordingPaintDevice::Op;
constexpr paint::Rgb Black{0, 0, 0}, White{255, 255, 255}, LightGray{192, 192, 192};

class ToolbarTest : public ShellTest {
protected:
    // Positions are given in client coordinates; the window's own border adds one pixel.
    void mouse(std::uint32_t message, int x, int y) {
        frame->toolbar->sendMessage(message, 0, fw::MakeLParam(x + 1, y + 1));
    }
    std::string statusText() const {
        const char* t = frame->statusBar->text();
        return t == nullptr ? "<null>" : t;
    }
};

TEST_F(ToolbarTest, ButtonsTakeTheirRectanglesFromThePictures) {
    const ToolbarButton& open = frame->toolbar->button(1);
    const ToolbarButton& save = frame->toolbar->button(2);
    EXPECT_EQ(fw::LoadBitmap(open.bitmap).size(), QSize(23, 23));
    EXPECT_EQ(fw::LoadBitmap(save.bitmap).size(), QSize(23, 23));
    EXPECT_EQ((std::array{open.left, open.top, open.right, open.bottom}), (std::array<std::int16_t, 4>{1, 1, 26, 26}));
    EXPECT_EQ((std::array{save.left, save.top, save.right, save.bottom}), (std::array<std::int16_t, 4>{28, 1, 53, 26}));
    EXPECT_EQ(open.command, 116);
    EXPECT_EQ(save.command, 115);
}

// Resting the mouse on a button tells what it does.
TEST_F(ToolbarTest, ButtonsHaveTooltips) {
    EXPECT_EQ(frame->toolbar->toolTipAt(10, 10), "Otevření souboru");
    EXPECT_EQ(frame->toolbar->toolTipAt(40, 20), "Uložení souboru");
    EXPECT_EQ(frame->toolbar->toolTipAt(27, 10), "") << "between the buttons";
    EXPECT_EQ(frame->toolbar->toolTipAt(100, 10), "");
    QWidget* client = frame->toolbar->clientWidget();
    QHelpEvent help(QEvent::ToolTip, QPoint(40, 20), client->mapToGlobal(QPoint(40, 20)));
    QApplication::sendEvent(client, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Uložení souboru"));
    QToolTip::hideText();
}

TEST_F(ToolbarTest, PressHitTestGoesByColumnsOfThirtyPixels) {
    struct Row {
        int x, y;
        int pressed;
    };
    const Row rows[] = {{2, 10, 0},  {3, 10, 1},  {27, 10, 1}, {28, 10, 0}, {30, 10, 0}, {32, 10, 0}, {33, 10, 2},
                        {40, 10, 2}, {57, 10, 2}, {58, 10, 0}, {63, 10, 0}, {10, 0, 1},  {40, 30, 2},  // whatever y is
                        {-1, 10, 0}};  // the border pixel
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "x = " << row.x << ", y = " << row.y);
        mouse(fw::WM_LBUTTONDOWN, row.x, row.y);
        EXPECT_EQ(frame->toolbar->pressedButton, row.pressed);
        EXPECT_EQ(statusText(), row.pressed == 1   ? "Otevření souboru"
                                : row.pressed == 2 ? "Uložení souboru"
                                                   : "<null>");
        if (row.pressed != 0) {
            EXPECT_EQ(frame->toolbar->button(row.pressed).state, ToolbarButton::Down);
            mouse(fw::WM_MOUSEMOVE, 200, 200);  // let go without a command
        }
    }
    EXPECT_TRUE(ui.calls().empty());
}

TEST_F(ToolbarTest, DraggingOffTheButtonReleasesItWithoutTheCommand) {
    mouse(fw::WM_LBUTTONDOWN, 10, 10);
    mouse(fw::WM_MOUSEMOVE, 26, 26);  // still on the rectangle, edges included
    EXPECT_EQ(frame->toolbar->pressedButton, 1);
    EXPECT_EQ(statusText(), "Otevření souboru");

    mouse(fw::WM_MOUSEMOVE, 10, 27);
    EXPECT_EQ(frame->toolbar->pressedButton, 0);
    EXPECT_EQ(frame->toolbar->button(1).state, ToolbarButton::Up);
    EXPECT_EQ(statusText(), "<null>");

    mouse(fw::WM_LBUTTONUP, 10, 27);
    EXPECT_TRUE(ui.calls().empty());  // no open dialog
}

TEST_F(ToolbarTest, ReleaseSendsTheCommandAsFromTheMenu) {
    ui.onOpenFile(std::nullopt);
    mouse(fw::WM_LBUTTONDOWN, 10, 10);
    mouse(fw::WM_LBUTTONUP, 10, 10);
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].kind, fw::ScriptedUi::Call::OpenFile);
    EXPECT_EQ(frame->toolbar->pressedButton, 0);
    EXPECT_EQ(frame->toolbar->button(1).state, ToolbarButton::Up);
    EXPECT_EQ(statusText(), "<null>");

    // Save with no drawing window: nothing handles it.
    mouse(fw::WM_LBUTTONDOWN, 40, 10);
    mouse(fw::WM_LBUTTONUP, 40, 10);
    EXPECT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(statusText(), "<null>");

    // With one, the active drawing window saves: its save dialog comes up.
    frame->command(CM_NEWDRAWING);
    ui.onSaveFile(std::nullopt);
    mouse(fw::WM_LBUTTONDOWN, 40, 10);
    mouse(fw::WM_LBUTTONUP, 40, 10);
    ASSERT_EQ(ui.calls().size(), 2u);
    EXPECT_EQ(ui.calls()[1].kind, fw::ScriptedUi::Call::SaveFile);

    mouse(fw::WM_LBUTTONUP, 40, 10);  // no button down: nothing
    EXPECT_EQ(ui.calls().size(), 2u);
    ui.onMessageBox(fw::IDNO);  // the modified window may go at tear-down
}

TEST_F(ToolbarTest, PaintsRaisedAndSunkenButtons) {
    paint::RecordingPaintDevice up;
    frame->toolbar->paintClient(up);
    mouse(fw::WM_LBUTTONDOWN, 40, 10);
    paint::RecordingPaintDevice down;
    frame->toolbar->paintClient(down);
    mouse(fw::WM_MOUSEMOVE, 200, 200);

    struct Line {
        int x1, y1, x2, y2;
        paint::Rgb upPen, downPen;
    };
    // Light from the top left: white top and left edges when up, black when down.
    for (const auto& [left, right] : {std::pair{1, 26}, std::pair{28, 53}}) {
        const Line lines[] = {{right, 1, left, 1, White, Black},
                              {left, 1, left, 26, White, Black},
                              {right, 1, right, 26, Black, White},
                              {right, 26, left, 26, Black, White}};
        for (const Line& l : lines) {
            SCOPED_TRACE(testing::Message() << l.x1 << "," << l.y1 << " -> " << l.x2 << "," << l.y2);
            const auto iu = up.find(Op::LineTo, l.x1, l.y1, l.x2, l.y2);
            ASSERT_GE(iu, 0);
            EXPECT_EQ(up.calls()[iu].pen, l.upPen);
            const auto id = down.find(Op::LineTo, l.x1, l.y1, l.x2, l.y2);
            ASSERT_GE(id, 0);
            EXPECT_EQ(down.calls()[id].pen, left == 28 ? l.downPen : l.upPen);
        }
    }
    const auto upBitmaps = up.ofKind(Op::DrawBitmap);
    ASSERT_EQ(upBitmaps.size(), 2u);
    EXPECT_EQ(std::pair(upBitmaps[0].x1, upBitmaps[0].y1), std::pair(2, 2));
    EXPECT_EQ(std::pair(upBitmaps[1].x1, upBitmaps[1].y1), std::pair(29, 2));
    const auto downBitmaps = down.ofKind(Op::DrawBitmap);
    ASSERT_EQ(downBitmaps.size(), 2u);
    EXPECT_EQ(std::pair(downBitmaps[1].x1, downBitmaps[1].y1), std::pair(30, 3));  // one pixel right and down
    EXPECT_EQ(downBitmaps[0].text, "FILEOPEN");
    EXPECT_EQ(downBitmaps[1].text, "FILESAVE");
}

// The window on screen: border, the raised edges and the picture copied pixel for pixel.
TEST_F(ToolbarTest, ScreenShowsThePicturesInsideTheBorder) {
    const QImage shot = frame->toolbar->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage open = fw::LoadBitmap("FILEOPEN").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(open.isNull());
    // Client (2, 2) is outer (3, 3).
    EXPECT_EQ(shot.copy(3, 3, 23, 23), open);
    EXPECT_EQ(QColor(shot.pixel(0, 10)), QColor(Qt::black));        // border
    EXPECT_EQ(QColor(shot.pixel(2, 10)), QColor(Qt::white));        // left edge of button 1 (client x 1)
    EXPECT_EQ(QColor(shot.pixel(27, 10)), QColor(Qt::black));       // right edge (client x 26)
    EXPECT_EQ(QColor(shot.pixel(100, 10)), QColor(192, 192, 192));  // background
}

TEST_F(ToolbarTest, StatusBarPaintsItsPanelAndText) {
    paint::RecordingPaintDevice empty;
    frame->statusBar->paintClient(empty);
    const auto boxes = empty.ofKind(Op::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ((std::array{boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2}), (std::array{1, 1, 200, 17}));
    EXPECT_EQ(boxes[0].brush, LightGray);
    EXPECT_EQ(boxes[0].pen, Black);
    EXPECT_TRUE(empty.ofKind(Op::TextOut).empty());

    mouse(fw::WM_LBUTTONDOWN, 10, 10);
    paint::RecordingPaintDevice hint;
    frame->statusBar->paintClient(hint);
    const auto texts = hint.textsAt(2, 2);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Otevření souboru");
    EXPECT_EQ(texts[0].background, LightGray);
    // The panel keeps its bottom edge (client y 16) under the hint too.
    const QImage shot = frame->statusBar->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int x : {3, 20, 60, 100, 199}) EXPECT_EQ(QColor(shot.pixel(x + 1, 17)), QColor(Qt::black)) << "x " << x;

    // A wider frame leaves the panel as it was.
    frame->widget()->resize(1000, 400);
    QApplication::processEvents();
    paint::RecordingPaintDevice wide;
    frame->statusBar->paintClient(wide);
    EXPECT_EQ(wide.ofKind(Op::Rectangle)[0].x2, 200);
}

// The place in the series on screen: its panel keeps its whole outline under the text.
TEST_F(ToolbarTest, StatusBarShowsThePlaceInAWholePanel) {
    frame->statusBar->setSeriesPlace({3, 30});
    EXPECT_EQ(frame->statusBar->seriesPlaceText(), "Pozorování 3 z 30");
    const QImage shot = frame->statusBar->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Client (x, y) is outer (x + 1, y + 1); the panel spans client x 204 to 373, its bottom
    // edge is client y 16, and the text starts at x 206.
    for (int x : {205, 210, 240, 300, 372}) EXPECT_EQ(QColor(shot.pixel(x + 1, 17)), QColor(Qt::black)) << "x " << x;

    // A sentence longer than the hint panel widens it; the place panel moves aside, whole.
    const char* sentence = "Sken /srv/skeny/2024/kresba.jpg se od usazení změnil; pod kresbu se nevrací.";
    frame->statusBar->setText(sentence);
    paint::RecordingPaintDevice widened;
    frame->statusBar->paintClient(widened);
    const auto boxes = widened.ofKind(Op::Rectangle);
    ASSERT_EQ(boxes.size(), 2u);
    ASSERT_EQ(widened.textsAt(2, 2).size(), 1u);
    EXPECT_GT(boxes[0].x2, 200);
    EXPECT_GE(boxes[0].x2, 2 + widened.textExtent(widened.textsAt(2, 2)[0].text).width);
    EXPECT_EQ(boxes[1].x1, boxes[0].x2 + 4);
    EXPECT_EQ(boxes[1].x2 - boxes[1].x1, 190);

    // One longer than the bar leaves beside the place loses its middle, and the place stays
    // whole on the bar.
    const std::string longer =
        "Sken /srv/" + std::string(400, 'x') + "/kresba.jpg se od usazení změnil; pod kresbu se nevrací.";
    frame->statusBar->setText(longer.c_str());
    paint::RecordingPaintDevice cut;
    frame->statusBar->paintClient(cut);
    const auto cutBoxes = cut.ofKind(Op::Rectangle);
    ASSERT_EQ(cutBoxes.size(), 2u);
    EXPECT_LE(cutBoxes[1].x2, frame->statusBar->clientRect().width());
    EXPECT_EQ(cutBoxes[1].x2 - cutBoxes[1].x1, 190);
    const auto shown = cut.textsAt(2, 2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text.substr(0, 10), "Sken /srv/");
    EXPECT_NE(shown[0].text.find("…"), std::string::npos);
    const std::string end = "kresbu se nevrací.";
    ASSERT_GT(shown[0].text.size(), end.size());
    EXPECT_EQ(shown[0].text.substr(shown[0].text.size() - end.size()), end);
    EXPECT_LE(2 + cut.textExtent(shown[0].text).width, cutBoxes[0].x2);
    frame->statusBar->setText(nullptr);

    // A place of an archive of a million widens the panel over the whole text; a shorter
    // one after it leaves no digit of it behind.
    frame->statusBar->setSeriesPlace({1000000, 1000000});
    paint::RecordingPaintDevice million;
    frame->statusBar->paintClient(million);
    ASSERT_EQ(million.ofKind(Op::Rectangle).size(), 2u);
    EXPECT_GE(million.ofKind(Op::Rectangle)[1].x2, 206 + million.textExtent("Pozorování 1000000 z 1000000").width);
    frame->statusBar->updateWindow();
    frame->statusBar->setSeriesPlace({3, 30});
    frame->statusBar->updateWindow();
    EXPECT_EQ(frame->statusBar->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32), shot);

    // No place (the last drawing window closed): the panel is gone from the picture too.
    frame->statusBar->setSeriesPlace({});
    frame->statusBar->updateWindow();
    const QImage empty = frame->statusBar->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int x : {205, 240, 372}) EXPECT_NE(QColor(empty.pixel(x + 1, 17)), QColor(Qt::black)) << "x " << x;
}

}  // namespace
}  // namespace mg::test
