// Open, save and save as: file dialogs, the overwrite question, the file-name rules and
// the failures that are told to the user.
#include <algorithm>
#include <cerrno>

#include "data/archive.h"
#include "data/observation_geometry.h"
#include "data/zorfile.h"
#include "drawing/filecommands.h"
#include "drawing/texts.h"
#include "resources/commands.h"
#include "shell/recentfiles.h"
#include "tests/drawing/drawing_fixture.h"

namespace mg::testing {
namespace {

// Drives opening, saving and closing of drawings through a scripted user interface and checks what
// the person is asked, what the windows hold and what ends up on disk. A test queues its answers
// first (a path, a message-box button, a point at which progress is cancelled), then issues the
// command, because the dialogs take their answers from that queue while the command runs.
// Afterwards it reads the recorded calls and progress runs, the window's name and modified flag,
// and the files under dir. The helpers build small data files and open them; the later suites
// check only the texts of the messages.
class FileCommandsTest : public DrawingTest {
protected:
    // Queues one path for the open dialog and calls OpenDataFile directly. A test that expects a
    // message box must queue its answer before calling this. Pending Qt events are processed
    // before the return, so the caller sees the window settled; the result is null when nothing
    // was opened.
    DrawingWindow* open(const std::filesystem::path& file) {
        ui.onOpenFile(file.string());
        DrawingWindow* w = OpenDataFile(*frame, observers, openState);
        QApplication::processEvents();
        return w;
    }
    // A file of n observations labelled 1..n by their first spot's number, each with k spots.
    std::filesystem::path makeFile(const std::string& name, int n, int spots = 2) {
        // The series lives only long enough to be written: the observations are built in memory,
        // saved under dir and destroyed, so the caller gets just the path.
        Series series;
        Observation* first = nullptr;
        Observation* last = nullptr;
        for (int i = 1; i <= n; ++i) {
            // The previous observation is handed in so that the new one is chained behind it; the
            // first call passes null and starts the chain.
            last = Observation::create(series, last);
            // The head is kept because both the writer and destroySeries start from it.
            if (first == nullptr) first = last;
            // The first spot carries the label and later ones get 50 + k, so observation 3 with
            // three spots has the numbers 3, 52 and 53. The number is a single byte: labels are
            // distinct only up to 255, and 3000 would wrap to 184, so tests with long files
            // compare how many there are, not the labels.
            for (int k = 1; k <= spots; ++k)
                last->addSpot(Real48(20.0L * k), Real48(0.1L * k), static_cast<std::uint8_t>(k == 1 ? i : 50 + k), 2,
                              1);
        }
        const std::filesystem::path file = dir / name;
        // A non-fatal check, since the ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(writeSeries(file, *first).ok);
        Observation::destroySeries(first);
        return file;
    }
    // Follows the next links from the head and takes the number of spot 1, spots being counted
    // from 1. Every observation in the window must therefore have at least one spot.
    static std::vector<int> Labels(const DrawingWindow& w) {
        std::vector<int> labels;
        for (const Observation* o = w.firstObservation; o != nullptr; o = o->next) labels.push_back(o->spot(1).number);
        return labels;
    }
    // At least one dialog or message must have been recorded. The answer changes with the next
    // one, so checks on a call belong before the following command.
    const fw::ScriptedUi::Call& lastCall() { return ui.calls().back(); }

    // Kept across the opens of one test, as it would be across opens in a running program. It
    // remembers the last path, yet the dialog must still start from the pattern.
    OpenDialogState openState;
};

TEST_F(FileCommandsTest, SavedDrawingOpensAgainWithTheSameSpots) {
    ProbeWindow* w = newWindow();
    addSpots(*w, 3);
    ComputeObservationGeometry(*w->currentObservation);  // as the date command leaves it
    const std::filesystem::path file = dir / "den.zor";
    ui.onSaveFile(file.string());
    frame->command(CM_SAVE);  // no name yet: save as
    const auto& request = lastCall().request;
    EXPECT_EQ(request.title, "Uložení dat");
    EXPECT_EQ(request.fileName, "*.zor");
    EXPECT_EQ(request.filters.size(), 3u);  // data files, archives, all files
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.defaultExt, "zor");
    EXPECT_FALSE(request.mustExist);
    // The chosen path becomes the window's own name only through a successful save; later plain
    // saves rely on it.
    EXPECT_EQ(w->fileName, file.string());
    EXPECT_FALSE(w->modified());

    DrawingWindow* again = open(file);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(lastCall().kind, fw::ScriptedUi::Call::OpenFile);
    const auto openRequest = lastCall().request;
    EXPECT_EQ(openRequest.title, "Otevření dat");
    EXPECT_EQ(openRequest.fileName, "*.zor");
    EXPECT_TRUE(openRequest.mustExist);
    EXPECT_EQ(openRequest.defaultExt, "zor");
    // Both dialogs must offer the same list of file types, so the open dialog is compared with the
    // window's own save dialog.
    EXPECT_EQ(openRequest.filters, w->fileDialog.filters);
    EXPECT_EQ(openState.openFileName, file.string());

    ASSERT_EQ(again->currentObservation->spotCount, 3);
    for (int i = 1; i <= 3; ++i) {
        const Spot& a = w->currentObservation->spot(i);
        const Spot& b = again->currentObservation->spot(i);
        EXPECT_EQ(a.positionAngle, b.positionAngle) << i;
        EXPECT_EQ(a.distance, b.distance) << i;
        EXPECT_EQ(a.latitude, b.latitude) << i;
        EXPECT_EQ(a.longitude, b.longitude) << i;
    }
    EXPECT_EQ(again->selectedSpot, 0);
    EXPECT_FALSE(again->modified());
    EXPECT_EQ(again->fileName, file.string()) << "saving writes back to it";
    EXPECT_EQ(frame->activeChild(), again);
    EXPECT_TRUE(ui.unexpected().empty());
}

// An archive keeps what the record holds; a .zor file is written only after the question
// that names what it drops, and not at No.
TEST_F(FileCommandsTest, ArchivesKeepTheDetailsAndAZorSaveAsksFirst) {
    ProbeWindow* w = newWindow();
    addSpots(*w, 2);
    ComputeObservationGeometry(*w->currentObservation);
    // These two details, an area on a spot and a comment on the observation, are exactly what the
    // question further down has to name as lost.
    w->currentObservation->spot(1).details.edit().areaMm2 = 12.5;
    w->currentObservation->details.edit().comment = "oblaka";
    const std::filesystem::path archive = dir / "den.mgdb";
    ui.onSaveFile(archive.string());
    frame->command(CM_SAVEAS);
    // The content is examined, not the extension, to show that the name den.mgdb really led to an
    // archive being written.
    ASSERT_TRUE(LooksLikeArchive(archive));
    EXPECT_FALSE(w->modified());

    DrawingWindow* again = open(archive);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->currentObservation->spotCount, 2);
    EXPECT_EQ(again->currentObservation->spot(1).details->areaMm2, 12.5);
    EXPECT_EQ(again->currentObservation->details->comment, "oblaka");
    EXPECT_FALSE(again->modified());

    // Nothing but the path differs from the save above, so the name alone must switch the format
    // and bring up the question. The file does not exist yet, which is why one answer is enough:
    // there is no overwrite question.
    const std::filesystem::path zor = dir / "den.zor";
    ui.onSaveFile(zor.string());
    ui.onMessageBox(fw::IDNO);
    frame->command(CM_SAVEAS);
    EXPECT_EQ(lastCall().kind, fw::ScriptedUi::Call::MessageBox);
    // The list follows from the data: the area gives "plochy" and the comment gives "komentáře".
    EXPECT_EQ(lastCall().text, "Soubor .zor neuloží: plochy, komentáře. Přesto uložit?");
    EXPECT_FALSE(std::filesystem::exists(zor));
    ui.onSaveFile(zor.string());
    ui.onMessageBox(fw::IDYES);
    frame->command(CM_SAVEAS);
    EXPECT_TRUE(std::filesystem::exists(zor));
    EXPECT_TRUE(ui.unexpected().empty());
}

// One file, one window: opened again under another spelling of its path or through a link,
// the window that shows it comes to the front, its changes kept, nothing read.
TEST_F(FileCommandsTest, OpeningAnOpenFileActivatesItsWindow) {
    const std::filesystem::path file = makeFile("duben.zor", 2);
    DrawingWindow* w = open(file);
    ASSERT_NE(w, nullptr);
    // The unsaved deletion serves as a marker: reading the file again would bring the spot back
    // and clear the modified flag.
    w->currentObservation->deleteSpot(1);
    DrawingWindow* other = open(makeFile("kveten.zor", 1));
    ASSERT_NE(other, w);
    const std::filesystem::path link = dir / "odkaz.zor";
    std::filesystem::create_symlink(file, link);
    // The first path differs only in its spelling and the second has another name altogether, so
    // comparing path strings would miss the link; both have to be recognised as the same file.
    for (const std::filesystem::path& again : {dir / "." / "duben.zor", link}) {
        SCOPED_TRACE(again.string());
        // The other window is put in front each time, otherwise the check that w comes forward
        // would pass without anything happening.
        frame->activateChild(other);
        // Reading runs under a progress window, so an unchanged number of progress runs shows that
        // the file was not loaded again.
        const std::size_t reads = ui.progressRuns().size();
        EXPECT_EQ(open(again), w);
        EXPECT_EQ(frame->activeChild(), w);
        EXPECT_EQ(ui.progressRuns().size(), reads) << "nothing read";
        EXPECT_EQ(frame->mdiChildren().size(), 2u);
        EXPECT_TRUE(w->modified()) << "the changes stay";
    }
}

TEST_F(FileCommandsTest, OpenedSeriesKeepsFileOrderAndShowsTheLastBlock) {
    DrawingWindow* w = open(makeFile("abcd.zor", 4));
    ASSERT_NE(w, nullptr);
    // Labels 1 to 4 were written in that order; a chain built backwards while reading would give
    // 4, 3, 2, 1.
    EXPECT_EQ(Labels(*w), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(w->currentObservation->spot(1).number, 4);
    // The first observation must be the true head, since walks through the series start there.
    EXPECT_EQ(w->firstObservation->prev, nullptr);
}

TEST_F(FileCommandsTest, ShiftTabRightAfterOpeningSelectsTheLastSpot) {
    DrawingWindow* w = open(makeFile("three.zor", 1, 3));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(frame->isMenuItemEnabled(CM_NEXTSPOT)) << "the opened window is active and has spots";
    // With no spot selected yet, stepping back wraps round to the end: of three spots, number 3 is
    // chosen.
    frame->command(CM_PREVSPOT);
    EXPECT_EQ(w->selectedSpot, 3);
}

// Saving a window opened from a file writes that file without a dialog, exactly as a fresh
// write of the series would; save as keeps asking, and only an existing other file is
// asked about, No being the default.
TEST_F(FileCommandsTest, SaveWritesTheOpenedFileInPlaceAndSaveAsKeepsAsking) {
    const std::filesystem::path source = makeFile("a.zor", 2);
    DrawingWindow* w = open(source);
    ASSERT_NE(w, nullptr);
    w->currentObservation->deleteSpot(2);
    // The count is taken before the command so that a dialog of any kind would show up as a
    // difference.
    const std::size_t callsBefore = ui.calls().size();
    frame->command(CM_SAVE);
    EXPECT_EQ(ui.calls().size(), callsBefore) << "no dialog";
    EXPECT_FALSE(w->modified());
    const std::filesystem::path fresh = dir / "fresh.zor";
    // The same series is written straight from memory as the reference. Equal bytes prove that the
    // save in place left nothing of the longer old content behind.
    ASSERT_TRUE(writeSeries(fresh, *w->firstObservation).ok);
    EXPECT_EQ(readBytes(source), readBytes(fresh));

    // Save as asks for a name every time; onto another existing file it asks first.
    w->currentObservation->deleteSpot(1);
    // The reference file now plays the existing other file that must not be overwritten without
    // asking.
    ui.onSaveFile(fresh.string());
    ui.onMessageBox(fw::IDNO);
    frame->command(CM_SAVEAS);
    ASSERT_GE(ui.calls().size(), 2u);
    // The dialog comes first and the question second, so the save dialog is the last call but one.
    EXPECT_EQ(ui.calls()[ui.calls().size() - 2].kind, fw::ScriptedUi::Call::SaveFile);
    EXPECT_EQ(ui.calls()[ui.calls().size() - 2].request.fileName, "*.zor");
    EXPECT_EQ(lastCall().text, "Soubor již existuje! Chcete jej přepsat?");
    EXPECT_EQ(lastCall().buttons, fw::MessageButtons::YesNo) << "No is the default";
    EXPECT_TRUE(w->modified());
    EXPECT_EQ(w->fileName, source.string());

    // Onto its own file: nothing to lose, no question.
    ui.onSaveFile(source.string());
    // The file exists here too, but it is the window's own. No answer is queued for a question,
    // and the save dialog has to remain the last call.
    frame->command(CM_SAVEAS);
    EXPECT_EQ(lastCall().kind, fw::ScriptedUi::Call::SaveFile);
    EXPECT_FALSE(w->modified());
    Series check;
    // Read back without any window, so the check sees what is on disk and not what the window
    // remembers.
    SeriesRead read = readSeries(source, check);
    ASSERT_EQ(read.status, ReadStatus::Whole);
    // The last observation had two spots; spot 2 was deleted before the first save and spot 1
    // before this one, which leaves 0. An observation without spots must still be written and read
    // as a valid block.
    EXPECT_EQ(read.current->spotCount, 0);
    // The reader hands the chain over to the caller, who has to destroy it.
    Observation::destroySeries(read.first);
    EXPECT_TRUE(ui.allConsumed());
}

// The caption and the close question name the window by its file, and the caption marks
// changes until they are saved.
TEST_F(FileCommandsTest, CaptionsAndTheCloseQuestionNameTheFile) {
    const std::filesystem::path source = makeFile("brezen.zor", 3);
    DrawingWindow* w = open(source);
    ASSERT_NE(w, nullptr);
    // Taken once and reused: deleting a spot or saving under another name must not alter this part
    // of the caption, only the file name and the mark after it.
    const std::string drawing = DrawingCaption(*w->currentObservation);
    EXPECT_EQ(w->caption(), drawing + " – brezen.zor");
    ProbeWindow* fresh = newWindow();
    fresh->updateWindow();
    EXPECT_EQ(fresh->caption(), DrawingCaption(*fresh->currentObservation) + " – Bez názvu 1") << "nothing typed yet";

    // A change marks the caption at its repaint; the close question names the file.
    frame->command(CM_TILE);
    w->currentObservation->deleteSpot(2);
    // The spot is deleted directly on the data, behind the window's back. The caption is renewed
    // during painting, so the window is invalidated and then painted at once, without waiting for
    // the event loop.
    w->invalidate(true);
    w->updateWindow();
    EXPECT_EQ(w->caption(), drawing + " – brezen.zor*");
    ui.onMessageBox(fw::IDCANCEL);
    // Cancel must stop the closing; the window is still needed for the save below.
    EXPECT_FALSE(w->closeWindow());
    EXPECT_EQ(lastCall().text, "Data v okně „brezen.zor“ nejsou uložena. Chcete je uložit?");

    // Saved under another name: named after it, the mark gone at once.
    const std::filesystem::path target = dir / "duben.zor";
    ui.onSaveFile(target.string());
    ASSERT_TRUE(w->saveDataAs());
    // No repaint is forced before this check, so the save itself has to renew the caption.
    EXPECT_EQ(w->caption(), drawing + " – duben.zor");
    EXPECT_EQ(w->windowName(), "duben.zor");
    EXPECT_TRUE(ui.allConsumed());
}

TEST_F(FileCommandsTest, NewWindowsTakeTheFirstFreeUntitledNumber) {
    ProbeWindow* a = newWindow();
    ProbeWindow* b = newWindow();
    EXPECT_EQ(a->windowName(), "Bez názvu 1");
    EXPECT_EQ(b->windowName(), "Bez názvu 2");
    // The flag is cleared by hand so that closing asks nothing; no answer is queued.
    a->series().modified = false;
    ASSERT_TRUE(a->closeWindow());
    // Closing the first window frees 1 while 2 is still in use, so the next window gets 1 and the
    // one after it 3. A plain running counter would give 3 and 4.
    EXPECT_EQ(newWindow()->windowName(), "Bez názvu 1");
    EXPECT_EQ(newWindow()->windowName(), "Bez názvu 3");
}

// The parameter is the button pressed in the overwrite question.
class OverwriteAnswer : public FileCommandsTest, public ::testing::WithParamInterface<int> {};

TEST_P(OverwriteAnswer, OnlyYesOverwritesAnExistingFile) {
    const int answer = GetParam();
    const std::filesystem::path existing = dir / "old.zor";
    // The bytes need not form a valid data file; they only have to be recognisable, so that the
    // smallest change to the file is noticed.
    writeBytes(existing, "precious");
    ProbeWindow* w = newWindow();
    addSpots(*w, 1);
    // The name is set without saving, and that file never exists. It serves two checks: the dialog
    // must not offer it, and a refused overwrite must leave it in place.
    w->fileName = (dir / "named.zor").string();  // save as does not offer a former name

    ui.onSaveFile(existing.string());
    ui.onMessageBox(answer);
    frame->command(CM_SAVEAS);
    // The save dialog is the first call of this test, ahead of the question.
    EXPECT_EQ(ui.calls()[0].request.fileName, "*.zor") << "the former name is not offered";
    EXPECT_EQ(lastCall().caption, "Varování! Přepsat soubor?");
    EXPECT_EQ(lastCall().text, "Soubor již existuje! Chcete jej přepsat?");
    EXPECT_EQ(lastCall().buttons, fw::MessageButtons::YesNo) << "No is the default";
    EXPECT_EQ(lastCall().owner, w);
    // Cancel takes the same branch as No: any answer other than Yes leaves the file, the name and
    // the modified flag as they were.
    if (answer == fw::IDYES) {
        EXPECT_NE(readBytes(existing), "precious");
        EXPECT_FALSE(w->modified());
        EXPECT_EQ(w->fileName, existing.string());
    } else {
        EXPECT_EQ(readBytes(existing), "precious");
        EXPECT_TRUE(w->modified());
        EXPECT_EQ(w->fileName, (dir / "named.zor").string()) << "saving still writes to its own file";
    }
    EXPECT_TRUE(ui.allConsumed());
}

// The lambda turns the button into the end of the test name, for example
// OnlyYesOverwritesAnExistingFile/Yes, so a failure tells which answer went wrong.
INSTANTIATE_TEST_SUITE_P(
    Answers, OverwriteAnswer, ::testing::Values(fw::IDYES, fw::IDNO, fw::IDCANCEL), [](const auto& row) {
        return std::string(row.param == fw::IDYES ? "Yes" : row.param == fw::IDNO ? "No" : "Cancel");
    });

TEST_F(FileCommandsTest, CancelledOpenMakesNoWindow) {
    // An empty optional stands for a dialog closed without choosing. The helper open always
    // supplies a path, so OpenDataFile is called directly here.
    ui.onOpenFile(std::nullopt);
    EXPECT_EQ(OpenDataFile(*frame, observers, openState), nullptr);
    EXPECT_TRUE(frame->mdiChildren().empty());
    EXPECT_EQ(ui.calls().size(), 1u);
}

// The file is read off the interface thread under a progress window named after it; a
// person's Cancel there opens nothing, says nothing and leaves the recent files alone.
TEST_F(FileCommandsTest, CancelledLoadOpensNothing) {
    // The file must be long enough for progress to be reported several times, otherwise a cancel
    // at 0.3 could not fall in the middle of the reading.
    const std::filesystem::path file = makeFile("long.zor", 3000, 1);
    // The list of recent files is shared beyond this test, so it is emptied first; otherwise
    // entries from elsewhere would spoil the checks below.
    TheRecentFiles().set({});
    ui.cancelProgressAt(0.3);
    EXPECT_EQ(open(file), nullptr);
    EXPECT_TRUE(frame->mdiChildren().empty());
    EXPECT_TRUE(TheRecentFiles().files().empty());
    ASSERT_EQ(ui.calls().size(), 1u) << "the open dialog, and no message after it";
    ASSERT_EQ(ui.progressRuns().size(), 1u);
    const auto& cancelled = ui.progressRuns().back();
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.owner, frame.get());
    EXPECT_NE(cancelled.text.find(file.string()), std::string::npos) << cancelled.text;
    ASSERT_FALSE(cancelled.fractions.empty());
    // Reading happens on another thread and may get a little further before it notices the cancel,
    // so a range from 0.3 to below 0.6 is accepted rather than an exact value.
    EXPECT_GE(cancelled.fractions.back(), 0.3);
    EXPECT_LT(cancelled.fractions.back(), 0.6) << "the reading stopped soon after";

    // Not cancelled, the same file opens whole, its progress told up to the end.
    DrawingWindow* w = open(file);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Labels(*w).size(), 3000u);
    const auto& whole = ui.progressRuns().back();
    EXPECT_FALSE(whole.cancelled);
    // Progress may repeat a value but must not step back, and it has to end at exactly 1.0.
    EXPECT_TRUE(std::is_sorted(whole.fractions.begin(), whole.fractions.end()));
    EXPECT_EQ(whole.fractions.back(), 1.0);
    EXPECT_EQ(TheRecentFiles().files(), std::vector<std::string>{file.string()});
    EXPECT_TRUE(ui.allConsumed());
}

// Saving runs under a progress window too; cancelled, it leaves the old file, no temporary
// file and the window's changes to be saved.
TEST_F(FileCommandsTest, CancelledSaveKeepsTheOldFileAndTheChanges) {
    DrawingWindow* w = open(makeFile("long.zor", 3000, 1));
    ASSERT_NE(w, nullptr);
    const std::filesystem::path target = dir / "b.zor";
    // Saving under a second name first gives the window a target with known content, separate from
    // the file it was opened from.
    ui.onSaveFile(target.string());
    frame->command(CM_SAVEAS);
    ASSERT_TRUE(std::filesystem::exists(target));
    const std::string saved = readBytes(target);
    EXPECT_EQ(ui.progressRuns().back().text, texts::SavingText(target.string()));
    EXPECT_EQ(ui.progressRuns().back().owner, w);

    w->currentObservation->deleteSpot(1);
    const std::size_t callsBefore = ui.calls().size();
    // The window already has a name, so the only thing scripted for this save is the cancel.
    ui.cancelProgressAt(0.2);
    frame->command(CM_SAVE);
    EXPECT_TRUE(ui.progressRuns().back().cancelled);
    EXPECT_EQ(ui.calls().size(), callsBefore) << "no message";
    EXPECT_TRUE(w->modified());
    EXPECT_EQ(readBytes(target), saved);
    // The whole folder is listed, because a temporary file could have any name. The names are
    // sorted since a directory iterator gives no fixed order.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"b.zor", "long.zor"}));
}

// ---- each window its own modified flag ----

TEST_F(FileCommandsTest, SavingOneWindowLeavesTheOthersChangesToBeAskedAbout) {
    ProbeWindow* saved = newWindow();
    ProbeWindow* other = newWindow();
    addSpots(*saved, 1);
    addSpots(*other, 2);
    ui.onSaveFile((dir / "saved.zor").string());
    // The command goes to the window itself and not through the frame, so it does not matter which
    // child is active.
    saved->runCommand(CM_SAVE);
    EXPECT_FALSE(saved->modified());
    EXPECT_TRUE(other->modified());

    // Opening a file clears only the new window's flag.
    DrawingWindow* opened = open(dir / "saved.zor");
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(other->modified());

    ui.onMessageBox(fw::IDCANCEL);
    ASSERT_FALSE(other->closeWindow());
    EXPECT_EQ(lastCall().owner, other);
    EXPECT_EQ(lastCall().caption, "Uložit změny?");

    // No in one window clears that window's flag alone.
    ProbeWindow* third = newWindow();
    addSpots(*third, 1);
    // No means closing without saving: the window goes away and its changes are dropped, while the
    // other window keeps its mark.
    ui.onMessageBox(fw::IDNO);
    EXPECT_TRUE(third->closeWindow());
    EXPECT_TRUE(other->modified());
}

TEST_F(FileCommandsTest, ClosingAllAsksEachWindowWithChanges) {
    ProbeWindow* a = newWindow();
    ProbeWindow* b = newWindow();
    newWindow();  // untouched: closes without a question
    addSpots(*a, 1);
    addSpots(*b, 1);
    // Two answers for three windows: the untouched one must not use any up. The test does not
    // depend on which changed window is asked first.
    ui.onMessageBox(fw::IDNO);
    ui.onMessageBox(fw::IDCANCEL);
    frame->command(CM_CLOSEALL);
    int questions = 0;
    // Questions are counted by caption, each match adding 1, so other kinds of calls do not enter
    // the sum.
    for (const auto& call : ui.calls()) questions += call.caption == "Uložit změny?";
    EXPECT_EQ(questions, 2);
    // Of three windows the untouched one and the one answered No are gone, 3 - 2 = 1.
    EXPECT_EQ(frame->mdiChildren().size(), 1u) << "the window answered Cancel stays";
    EXPECT_TRUE(ui.allConsumed());
}

// ---- a file that cannot be written ----

TEST_F(FileCommandsTest, UnwritableFolderIsToldAndNothingIsLost) {
    ProbeWindow* w = newWindow();
    addSpots(*w, 2);
    // The parent folder is missing, so the write fails with the reason whose text contains
    // "neexistuje".
    const std::string path = (dir / "no-such-folder" / "den.zor").string();
    ui.onSaveFile(path);
    ui.onMessageBox(fw::IDOK);
    frame->command(CM_SAVEAS);
    const auto& box = lastCall();
    EXPECT_EQ(box.kind, fw::ScriptedUi::Call::MessageBox);
    EXPECT_EQ(box.owner, w);
    EXPECT_EQ(box.caption, std::string(texts::SaveErrorCaption));
    EXPECT_NE(box.text.find(path), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("neexistuje"), std::string::npos) << box.text;
    EXPECT_TRUE(w->modified());
    // The name is taken over only after the file has been written; otherwise the next plain save
    // would go to the failing path without asking.
    EXPECT_EQ(w->fileName, "") << "still no file to save to";

    // The close question's Yes tries again, fails again, and the window stays.
    ui.onMessageBox(fw::IDYES);
    ui.onSaveFile(path);
    ui.onMessageBox(fw::IDOK);
    ASSERT_FALSE(w->closeWindow());
    EXPECT_EQ(frame->mdiChildren().size(), 1u);
    // A failed save must leave the data in memory untouched, here both spots.
    EXPECT_EQ(w->currentObservation->spotCount, 2);
    EXPECT_TRUE(ui.allConsumed());
}

TEST_F(FileCommandsTest, FailedSaveUnderAKnownNameKeepsTheName) {
    ProbeWindow* w = newWindow();
    const std::filesystem::path folder = dir / "gone";
    std::filesystem::create_directories(folder);
    ui.onSaveFile((folder / "den.zor").string());
    frame->command(CM_SAVE);
    ASSERT_FALSE(w->modified());
    // Removing the folder after a good save makes the next write to the same, already known name
    // fail.
    std::filesystem::remove_all(folder);

    addSpots(*w, 1);
    // Only the error message is answered; with a known name no save dialog may appear.
    ui.onMessageBox(fw::IDOK);
    frame->command(CM_SAVE);
    EXPECT_EQ(lastCall().caption, std::string(texts::SaveErrorCaption));
    EXPECT_TRUE(w->modified());
    // The name stays, so saving works again without a dialog once the folder is back.
    EXPECT_EQ(w->fileName, (folder / "den.zor").string());
}

// One row of the table below: the end of the test name, an errno value and the whole sentence
// expected for it. The name may hold only letters, digits and underscores, as GoogleTest requires.
struct ReasonCase {
    const char* name;
    int error;
    const char* text;
};

class ErrorReason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(ErrorReason, CommonCausesAreSaidInCzech) {
    const ReasonCase c = GetParam();
    // The same errno value can arrive in the generic or in the system category. Both must give the
    // same sentence, so the lookup may not depend on one category alone.
    EXPECT_EQ(texts::FileErrorReason(std::error_code(c.error, std::generic_category())), c.text);
    EXPECT_EQ(texts::FileErrorReason(std::error_code(c.error, std::system_category())), c.text);
}

// The parameterized suite is registered as Errors/ErrorReason, so this plain test can share its
// name. A directory is not among these kinds because it arrives as EISDIR in the table below.
TEST(ErrorReason, WhatIsNotADataFileIsNamed) {
    EXPECT_EQ(texts::FileErrorReason(NotAFile::Fifo), "Zadaný název patří rouře (FIFO), ne datovému souboru.");
    EXPECT_EQ(texts::FileErrorReason(NotAFile::Device), "Zadaný název patří zařízení, ne datovému souboru.");
    EXPECT_EQ(texts::FileErrorReason(NotAFile::Socket), "Zadaný název patří soketu, ne datovému souboru.");
}

// EACCES and EPERM share one sentence. EIO stands for the errors without a sentence of their own:
// the message falls back to the number, here 5.
INSTANTIATE_TEST_SUITE_P(Errors, ErrorReason,
                         ::testing::Values(ReasonCase{"Missing", ENOENT, "Soubor nebo složka neexistuje."},
                                           ReasonCase{"Denied", EACCES, "Přístup byl odepřen."},
                                           ReasonCase{"NotPermitted", EPERM, "Přístup byl odepřen."},
                                           ReasonCase{"DiskFull", ENOSPC, "Na disku není dost místa."},
                                           ReasonCase{"ReadOnly", EROFS, "Disk je určen jen pro čtení."},
                                           ReasonCase{"Directory", EISDIR, "Zadaný název patří složce."},
                                           ReasonCase{"Other", EIO, "Operace se nezdařila (chyba č. 5)."}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- a file that cannot be read whole ----

TEST(DamagedFileText, CountAgreesWithItsWords) {
    // Czech has three forms: 1 takes the singular, 2 to 4 one plural and 5 upwards another. The
    // verb changes too, being "Načtena byla" for 2 to 4 and "Načteno bylo" otherwise. The 12
    // guards against choosing the form by the last digit.
    const struct {
        std::size_t intact;
        const char* sentence;
    } cases[] = {{1, "Načteno bylo jen 1 nepoškozené pozorování."},
                 {2, "Načtena byla jen 2 nepoškozená pozorování."},
                 {4, "Načtena byla jen 4 nepoškozená pozorování."},
                 {5, "Načteno bylo jen 5 nepoškozených pozorování."},
                 {12, "Načteno bylo jen 12 nepoškozených pozorování."}};
    for (const auto& c : cases) {
        const std::string text = texts::DamagedFileText("/data/den.zor", c.intact);
        EXPECT_NE(text.find(c.sentence), std::string::npos) << text;
        EXPECT_NE(text.find("„/data/den.zor“"), std::string::npos) << text;
    }
}

TEST_F(FileCommandsTest, MissingOrEmptyFileIsToldAndMakesNoWindow) {
    const std::filesystem::path empty = dir / "empty.zor";
    writeBytes(empty, "");
    // The empty file comes last on purpose: the check for "prázdný" after the loop reads the last
    // message.
    for (const std::filesystem::path& file : {dir / "missing.zor", empty}) {
        ui.onMessageBox(fw::IDOK);
        EXPECT_EQ(open(file), nullptr) << file;
        EXPECT_EQ(lastCall().kind, fw::ScriptedUi::Call::MessageBox);
        // No drawing window exists at this point, so the message has to belong to the frame.
        EXPECT_EQ(lastCall().owner, frame.get());
        EXPECT_NE(lastCall().text.find(file.string()), std::string::npos) << lastCall().text;
    }
    EXPECT_NE(lastCall().text.find("prázdný"), std::string::npos);
    for (const auto& call : ui.calls())
        if (call.kind == fw::ScriptedUi::Call::OpenFile) {
            EXPECT_EQ(call.request.fileName, "*.zor") << "each open starts from the pattern, not the last path";
        }
    EXPECT_TRUE(frame->mdiChildren().empty());
    EXPECT_EQ(frame->counts, std::vector<std::uint32_t>{});
}

TEST_F(FileCommandsTest, DamagedFileOpensTheIntactObservationsMarkedChanged) {
    const std::filesystem::path file = makeFile("cut.zor", 3);
    std::string bytes = readBytes(file);
    bytes.resize(bytes.size() - 10);  // the third block loses its end
    writeBytes(file, bytes);

    ui.onMessageBox(fw::IDOK);
    DrawingWindow* w = open(file);
    ASSERT_NE(w, nullptr);
    // Reading stops at the broken third block and keeps the two before it.
    EXPECT_EQ(Labels(*w), (std::vector<int>{1, 2}));
    EXPECT_TRUE(w->modified()) << "saving is offered";
    const auto& box = lastCall();
    EXPECT_EQ(box.kind, fw::ScriptedUi::Call::MessageBox);
    EXPECT_EQ(box.owner, w);
    EXPECT_EQ(box.caption, std::string(texts::DamagedCaption));
    // The spaces around the 2 keep a digit inside the path from passing for the count.
    EXPECT_NE(box.text.find(" 2 "), std::string::npos) << box.text;

    // A file damaged in its first block has nothing to show.
    bytes.resize(20);
    // Only 20 bytes remain, which ends inside the first block, so not one whole observation can be
    // recovered. The message still appears, but no window is made.
    const std::filesystem::path first = dir / "first.zor";
    writeBytes(first, bytes);
    ui.onMessageBox(fw::IDOK);
    EXPECT_EQ(open(first), nullptr);
    // The one window is that of the first damaged file, opened above.
    EXPECT_EQ(frame->mdiChildren().size(), 1u);
    EXPECT_TRUE(ui.allConsumed());
}

}  // namespace
}  // namespace mg::testing
