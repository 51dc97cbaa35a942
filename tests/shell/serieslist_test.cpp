// The series list over real drawing windows: its rows after every kind of change, a row
// chosen in it, and the window it follows.
#include "shell/serieslist.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include "app/drawingwindowmaker.h"
#include "resources/commands.h"
#include "tests/drawing/drawing_fixture.h"

namespace mg::testing {
namespace {

using Column = SeriesListModel::Column;

class SeriesListTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        list = std::make_unique<SeriesList>(*frame, drawings);
    }
    void TearDown() override {
        list.reset();
        DrawingTest::TearDown();
    }

    // A window of n observations, the k-th of which has k spots of one spot each, the
    // first shown; nothing left to save.
    ProbeWindow* windowOf(int n) {
        ProbeWindow* w = newWindow();
        Observation* o = w->currentObservation;
        for (int k = 1; k <= n; ++k) {
            if (k > 1) o = Observation::create(w->series(), o);
            o->setHeader({static_cast<std::uint16_t>(k), 2024, 2}, ClockTime{8, 30, 0, 0}, o->diskRadius, 2, 3);
            for (int s = 1; s <= k; ++s)
                o->addSpot(Real48(20.0L * s), Real48(0.1L * s), static_cast<std::uint8_t>(s), 1, 0);
        }
        w->series().modified = false;
        return w;
    }

    int rows() const { return list->model().rowCount(); }
    std::string cell(int row, int column) const {
        return list->model().data(list->model().index(row, column)).toString().toStdString();
    }
    std::vector<std::string> columnTexts(int column) const {
        std::vector<std::string> texts;
        for (int r = 0; r < rows(); ++r) texts.push_back(cell(r, column));
        return texts;
    }
    int selectedRow() const {
        const QModelIndexList selected = list->view().selectionModel()->selectedRows();
        return selected.size() == 1 ? selected.front().row() : -1;
    }

    DrawingWindowMaker drawings;
    std::unique_ptr<SeriesList> list;
};

TEST_F(SeriesListTest, ListsEveryObservationWithItsColumns) {
    ProbeWindow* w = windowOf(3);
    w->currentObservation->setObserverName("Nov\xE1k");
    list->show();
    ASSERT_EQ(rows(), 3);
    ASSERT_EQ(list->model().columnCount(), 14);
    std::vector<std::string> headers;
    for (int c = 0; c < 14; ++c)
        headers.push_back(list->model().headerData(c, Qt::Horizontal).toString().toStdString());
    EXPECT_EQ(headers, (std::vector<std::string>{"Datum", "UT", "Jméno", "S", "K", "Sk.", "g", "f", "r", "rc", "rn",
                                                 "rs", "Třídy", "Plocha"}));
    EXPECT_EQ(columnTexts(Column::Date), (std::vector<std::string>{"1. 3. 2024", "2. 3. 2024", "3. 3. 2024"}));
    EXPECT_EQ(cell(0, Column::Time), "8:30");
    EXPECT_EQ(cell(0, Column::Observer), "Novák");
    EXPECT_EQ(cell(0, Column::Seeing), "2");
    EXPECT_EQ(cell(0, Column::Quality), "3");
    EXPECT_EQ(columnTexts(Column::Groups), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(columnTexts(Column::R), (std::vector<std::string>{"11", "22", "33"}));
    EXPECT_EQ(columnTexts(Column::Classes), (std::vector<std::string>{"", "", ""}));  // none recorded
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(selectedRow(), 0);
}

// In a frame of the default width (three quarters of a 1280-pixel screen) the list shows
// every column of a series without classes or areas (every .zor series) beside a drawing
// window of the default size, each header whole; a long observer's name is elided rather
// than widening the list. A series that records classes and areas adds their two columns,
// with three classified groups' classes and a four-digit area whole.
TEST_F(SeriesListTest, FitsItsColumnsBesideADefaultWindowInTheDefaultFrame) {
    frame->widget()->resize(960, 768);
    frame->widget()->show();
    ProbeWindow* w = windowOf(60);  // enough rows for the vertical scroll bar
    Observation& o = *w->currentObservation;
    o.setObserverName("Nov\xE1kov\xE1 Ji\xF8ina Marie");
    list->show();
    QApplication::processEvents();
    QTableView& view = list->view();
    EXPECT_TRUE(view.isColumnHidden(Column::Classes));
    EXPECT_TRUE(view.isColumnHidden(Column::Area));
    std::string widths;
    int sum = 0;
    for (int c = 0; c < list->model().columnCount(); ++c) {
        if (view.isColumnHidden(c)) continue;
        EXPECT_GE(view.columnWidth(c), view.horizontalHeader()->sectionSizeHint(c)) << "header " << c << " cut";
        sum += view.columnWidth(c);
        widths += std::to_string(view.columnWidth(c)) + " ";
    }
    EXPECT_LE(sum, view.viewport()->width()) << widths << "in " << view.viewport()->width();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << widths;
    EXPECT_LE(list->dock().width(), 960 - 480) << "no room for the drawing window beside it";

    o.addSpot(Real48(30.0L), Real48(0.2L), 2, 1, 0);
    o.addSpot(Real48(40.0L), Real48(0.3L), 3, 1, 0);
    const char* const classes[] = {"Fkc", "Eki", "Dkc"};
    for (int s = 1; s <= 3; ++s) {
        o.spot(s).details.edit().mcintosh = McIntoshClass::parse(classes[s - 1]);
        o.spot(s).details.edit().areaMm2 = 1111.1;
    }
    list->show();  // shown again: the rows are made anew
    QApplication::processEvents();
    // The delegate's margins either side of a cell's text.
    const int cellMargin = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    for (int c : {int(Column::Classes), int(Column::Area)}) {
        EXPECT_FALSE(view.isColumnHidden(c));
        EXPECT_GE(view.columnWidth(c), view.horizontalHeader()->sectionSizeHint(c)) << "header " << c << " cut";
        const QString text = QString::fromStdString(cell(0, c));
        EXPECT_LE(view.fontMetrics().horizontalAdvance(text) + cellMargin, view.columnWidth(c))
            << text.toStdString() << " cut";
    }
}

// The classes of the groups (McIntosh before Zurich, "–" for an unclassified one) and their
// measured area added up.
TEST_F(SeriesListTest, ShowsTheClassesAndTheArea) {
    ProbeWindow* w = windowOf(1);
    Observation& o = *w->currentObservation;
    o.addSpot(Real48(30.0L), Real48(0.2L), 2, 1, 0);
    o.addSpot(Real48(40.0L), Real48(0.3L), 3, 1, 0);
    o.spot(1).details.edit().mcintosh = McIntoshClass::parse("Dao");
    o.spot(1).details.edit().zurich = ZurichClass::D;
    o.spot(1).details.edit().areaMm2 = 10.0;
    o.spot(3).details.edit().zurich = ZurichClass::H;
    o.spot(3).details.edit().areaMm2 = 2.5;
    list->show();
    EXPECT_EQ(cell(0, Column::Classes), "Dao – H");
    EXPECT_EQ(cell(0, Column::Area), "12.5 mm²");
}

// Each command that changes the series changes the rows at once; each step moves the
// selection with the window.
TEST_F(SeriesListTest, FollowsEveryChangeOfTheWindow) {
    ProbeWindow* w = windowOf(4);
    list->show();
    frame->command(CM_NEXTOBSERVATION);
    EXPECT_EQ(selectedRow(), 1) << "Page Down";

    ui.onDialog("DATUM", [](fw::Dialog& d) {
        d.setItemText(ctl::header::HourEdit, "14");
        d.setItemText(ctl::header::MinuteEdit, "5");
        d.pressButton(ctl::Ok);
    });
    frame->command(CM_HEADER);
    EXPECT_EQ(cell(1, Column::Time), "14:05") << "header edited";

    answerSpot("120", "6.25", "7", "4", "1");
    frame->command(CM_ADDSPOT);
    EXPECT_EQ(cell(1, Column::Groups), "3") << "spot added";
    EXPECT_EQ(cell(1, Column::F), "6");
    EXPECT_EQ(cell(1, Column::R), "36");
    EXPECT_EQ(cell(1, Column::Rc), "11");

    ui.onDialog("DELETE", [](fw::Dialog& d) { d.pressButton(1); });
    frame->command(CM_DELETESPOT);
    EXPECT_EQ(cell(1, Column::Groups), "2") << "spot deleted";

    frame->command(CM_NEWOBSERVATION);
    ASSERT_EQ(rows(), 5) << "observation added";
    EXPECT_EQ(cell(4, Column::Date), "31. 3. 2025") << "the clock's date";
    EXPECT_EQ(cell(4, Column::Time), "9:07");
    EXPECT_EQ(cell(4, Column::Groups), "0");
    EXPECT_EQ(selectedRow(), 4) << "the new one is current";

    frame->command(CM_PREVOBSERVATION);
    frame->command(CM_PREVOBSERVATION);
    EXPECT_EQ(selectedRow(), 2) << "Page Up twice";
    ui.onMessageBox(fw::IDYES);
    frame->command(CM_DELETEOBSERVATION);
    EXPECT_EQ(columnTexts(Column::Groups), (std::vector<std::string>{"1", "2", "4", "0"})) << "observation deleted";
    EXPECT_EQ(selectedRow(), 2) << "the following one takes its place";
    EXPECT_EQ(list->model().observationAt(2), w->currentObservation);
    EXPECT_TRUE(ui.allConsumed());
}

TEST_F(SeriesListTest, AChosenRowBecomesTheWindowsObservation) {
    ProbeWindow* w = windowOf(5);
    list->show();
    w->selectedSpot = 1;
    // A click on a row moves the view's current index.
    list->view().setCurrentIndex(list->model().index(3, Column::Observer));
    EXPECT_EQ(w->currentObservation->spotCount, 4);
    EXPECT_EQ(w->selectedSpot, 0) << "a spot of another day is not selected";
    EXPECT_EQ(frame->place, (fw::SeriesPlace{4, 5})) << "the status bar follows";
    EXPECT_FALSE(w->modified()) << "looking at a day changes nothing that is saved";
    EXPECT_EQ(selectedRow(), 3);

    // The keys of the list step through it too.
    list->view().setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&list->view(), &down);
    EXPECT_EQ(w->currentObservation->spotCount, 5);
    EXPECT_EQ(frame->place, (fw::SeriesPlace{5, 5}));
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::ControlModifier);
    QApplication::sendEvent(&list->view(), &home);
    EXPECT_EQ(w->currentObservation, w->firstObservation);
}

TEST_F(SeriesListTest, FollowsTheActiveWindowAndLetsGoOfAClosedOne) {
    ProbeWindow* a = windowOf(5);
    ProbeWindow* b = windowOf(2);
    list->show();
    EXPECT_EQ(list->followed(), b);
    EXPECT_EQ(rows(), 2);
    frame->activateNextChild(false);
    QApplication::processEvents();
    ASSERT_TRUE(a->isActive());
    EXPECT_EQ(list->followed(), a);
    EXPECT_EQ(rows(), 5);

    ASSERT_TRUE(a->closeWindow());
    QApplication::processEvents();
    EXPECT_EQ(list->followed(), b) << "the window that is active now";
    EXPECT_EQ(rows(), 2);
    // Deleting the only observations closes the window from inside its command.
    ui.onMessageBox(fw::IDYES);
    frame->command(CM_DELETEOBSERVATION);
    ui.onMessageBox(fw::IDYES);
    frame->command(CM_DELETEOBSERVATION);
    EXPECT_TRUE(frame->mdiChildren().empty());
    EXPECT_EQ(list->followed(), nullptr);
    EXPECT_EQ(rows(), 0);

    newWindow();
    EXPECT_EQ(rows(), 1) << "a new window is followed at once";
}

TEST_F(SeriesListTest, AClosedListKeepsNoRowsAndCatchesUpWhenShownAgain) {
    windowOf(3);
    EXPECT_EQ(rows(), 0) << "never shown";
    list->show();
    EXPECT_EQ(rows(), 3);
    list->dock().close();
    frame->command(CM_NEWOBSERVATION);
    EXPECT_EQ(rows(), 0);
    list->show();
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(selectedRow(), 3);
}

}  // namespace
}  // namespace mg::testing
