#pragma once
// A frame, scripted answers and helpers for driving drawing windows without a person.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QWidget>

#include "data/observation.h"
#include "data/observers.h"
#include "drawing/drawingwindow.h"
#include "geometry/zonetime.h"
#include "resources/controls.h"
#include "shell/framework/dialog.h"
#include "shell/framework/messages.h"
#include "shell/framework/window.h"
#include "tests/support/scriptedui.h"

namespace mg::testing {

// The least frame a drawing window needs: the menu, the MDI client, and a record of the
// drawing-count messages it gets.
class TestFrame : public fw::MdiFrame {
public:
    TestFrame() : fw::MdiFrame("Maculograf") {
        bindMessage(UM_DRAWINGCOUNT, [this](fw::Message& m) { counts.push_back(m.wParam); });
        bindMessage(UM_SERIESPLACE, [this](fw::Message& m) { place = fw::SeriesPlaceOf(m); });
        bindMessage(UM_STATUSTEXT, [this](fw::Message& m) {
            const char* text = fw::StatusText(m);
            status = text != nullptr ? text : "";
        });
    }
    // The drawing windows say goodbye to this frame while it still has its record.
    ~TestFrame() override {
        while (!children().empty()) delete children().front();
    }
    std::vector<std::uint32_t> counts;
    fw::SeriesPlace place;  // what the status bar would show
    std::string status;     // the status bar's last text
};

// A clock that stands still at a given UT.
class FixedClock : public Clock {
public:
    explicit FixedClock(UtDateTime ut) : instant(SystemTimeOfUt(ut)) {}
    std::chrono::system_clock::time_point now() const override { return instant; }
    std::chrono::system_clock::time_point instant;
};

// A drawing window that can tell whether its last repaint erased the background: it
// leaves a red mark in a corner that the drawing never covers, when asked.
class ProbeWindow : public DrawingWindow {
public:
    using DrawingWindow::DrawingWindow;
    void paint(paint::PaintDevice& dc) override {
        DrawingWindow::paint(dc);
        ++paints;
        if (markNext) {
            const fw::Rect r = clientRect();
            dc.setPen(Red);
            dc.moveTo(r.width() - 3, 1);
            dc.lineTo(r.width() - 1, 1);
            markNext = false;
        }
    }
    static constexpr paint::Rgb Red{255, 0, 0};
    int paints = 0;
    bool markNext = false;
};

enum class Repaint { None, Drawn, Erased };

inline const char* ToString(Repaint r) {
    return r == Repaint::None ? "none" : r == Repaint::Drawn ? "drawn over" : "erased";
}

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = std::make_unique<TestFrame>();
        frame->create();
        frame->widget()->resize(900, 700);
        frame->widget()->show();
        QApplication::processEvents();
        dir =
            std::filesystem::temp_directory_path() / ("mg-draw-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        frame.reset();
        std::filesystem::remove_all(dir);
    }

    ProbeWindow* newWindow() { return newWindow(clock); }
    ProbeWindow* newWindow(const Clock& stamp) {
        auto* w = new ProbeWindow(frame.get(), observers, stamp);
        frame->createMdiChild(w);
        QApplication::processEvents();
        return w;
    }

    // Spots given as position angle (degrees) and distance (fraction of the radius).
    static void addSpots(DrawingWindow& w, int count) {
        for (int i = 1; i <= count; ++i)
            w.currentObservation->addSpot(Real48(10.0L * i), Real48(0.04L * i), static_cast<std::uint8_t>(i), 1, 0);
    }

    // What the action did to the picture: nothing, a paint over it, or an erase and paint.
    static Repaint repaintOf(ProbeWindow& w, const std::function<void()>& action) {
        w.markNext = true;
        w.invalidate(false);
        w.updateWindow();
        const int before = w.paints;
        action();
        w.updateWindow();
        if (w.paints == before) return Repaint::None;
        const QImage picture = w.picture();
        const QColor mark = picture.pixelColor(picture.width() - 2, 1);
        return mark == QColor(255, 0, 0) ? Repaint::Drawn : Repaint::Erased;
    }

    // The spot dialog: types the five fields and presses OK.
    void answerSpot(std::string q, std::string vz, std::string number, std::string group, std::string central) {
        ui.onDialog("SOURADNICE", [=](fw::Dialog& d) {
            d.setItemText(ctl::spot::AngleEdit, q);
            d.setItemText(ctl::spot::DistanceEdit, vz);
            d.setItemText(ctl::spot::NumberEdit, number);
            d.setItemText(ctl::spot::GroupEdit, group);
            d.setItemText(ctl::spot::CentralEdit, central);
            d.pressButton(ctl::Ok);
        });
    }
    void cancelDialog(const std::string& name) {
        ui.onDialog(name, [](fw::Dialog& d) { d.pressButton(ctl::Cancel); });
    }

    static std::string readBytes(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary);
        out << bytes;
    }

    // The tests' "now": 31 March 2025, 9:07 UT, so that nothing depends on today's date.
    FixedClock clock{{{31, 2025, 2}, 9, 7}};
    fw::ScriptedUi ui;
    ObserverList observers{{"unknow", "Novák/Jan"}};
    std::unique_ptr<TestFrame> frame;
    std::filesystem::path dir;
};

}  // namespace mg::testing
