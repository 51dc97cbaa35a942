// The frame's lists that the user keeps: the recent files in the Soubor menu and the
// observers list that Soubor › Pozorovatelé… edits and writes.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "resources/controls.h"
#include "shell/framework/dialog.h"
#include "shell/recentfiles.h"
#include "shellfixture.h"

namespace mg::test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FrameUserListsTest : public ShellTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        folder = fs::path(temp.path().toStdString());
        userObserversFile = folder / "config" / "obsrvs.dat";
        TheRecentFiles().set({});
        ShellTest::SetUp();
    }
    void TearDown() override {
        ShellTest::TearDown();
        TheRecentFiles().set({});
    }
    // The active window saved under `name` in the temporary folder, through Ulož jako.
    std::string saveAs(const std::string& name) {
        const std::string path = (folder / name).string();
        ui.onSaveFile(path);
        frame->command(CM_SAVEAS);
        return path;
    }
    std::vector<std::string> shownRecentTexts() const {
        std::vector<std::string> texts;
        for (std::uint16_t c = CM_RECENTFILE1; c < CM_RECENTFILE1 + RecentFileCount; ++c)
            if (frame->isMenuItemShown(c)) texts.push_back(frame->menuItemText(c));
        return texts;
    }

    QTemporaryDir temp;
    fs::path folder;
};

TEST_F(FrameUserListsTest, RecentFilesFollowSavingAndOpeningAndLeadBackToTheirFiles) {
    EXPECT_TRUE(shownRecentTexts().empty()) << "no file yet, no entry";

    frame->command(CM_NEWDRAWING);
    const std::string a = saveAs("a.zor");
    frame->command(CM_NEWDRAWING);
    const std::string b = saveAs("b.zor");
    EXPECT_EQ(shownRecentTexts(), (std::vector<std::string>{"&1 " + b, "&2 " + a}));

    // Closed and opened again from the menu: the window shows the file, which comes first.
    for (fw::MdiChild* child : frame->mdiChildren()) ASSERT_TRUE(child->closeWindow());
    ASSERT_TRUE(frame->command(CM_RECENTFILE1 + 1));
    ASSERT_EQ(frame->mdiChildren().size(), 1u);
    EXPECT_NE(frame->activeChild()->caption().find("a.zor"), std::string::npos) << frame->activeChild()->caption();
    EXPECT_EQ(shownRecentTexts(), (std::vector<std::string>{"&1 " + a, "&2 " + b}));

    // A file gone since: its message, no window, and it leaves the menu.
    fs::remove(b);
    ui.onMessageBox(fw::IDOK);
    frame->command(CM_RECENTFILE1 + 1);
    EXPECT_EQ(frame->mdiChildren().size(), 1u);
    EXPECT_EQ(shownRecentTexts(), std::vector<std::string>{"&1 " + a});
    EXPECT_TRUE(ui.allConsumed());
    // An entry not shown does nothing.
    const std::size_t calls = ui.calls().size();
    frame->command(CM_RECENTFILE1 + 3);
    EXPECT_EQ(ui.calls().size(), calls);
    EXPECT_EQ(frame->mdiChildren().size(), 1u);
}

TEST_F(FrameUserListsTest, RecentFilesRememberedFromTheSettingsShowWithTheFrame) {
    // The settings are read before the frame exists: the menu shows them from the start.
    frame.reset();
    TheRecentFiles().set({"/data/den.zor", "/data/a&b.zor"});
    ShellTest::SetUp();
    EXPECT_EQ(shownRecentTexts(), (std::vector<std::string>{"&1 /data/den.zor", "&2 /data/a&&b.zor"}));
}

TEST_F(FrameUserListsTest, ObserversEditorWritesTheUsersListAndTheHeaderDialogOffersIt) {
    observers.names = {"unknow", "017/Nov\xE1k Jan"};
    ui.onDialog("POZOROVATELE", [](fw::Dialog& d) {
        d.setItemText(ctl::observers::CodeEdit, "42");
        d.setItemText(ctl::observers::NameEdit, "Dvo\xC5\x99\xC3\xA1k Petr");  // Dvořák Petr
        d.pressButton(ctl::observers::AddButton);
        d.pressButton(ctl::Ok);
    });
    frame->command(CM_OBSERVERS);
    const Names expected{"unknow", "017/Nov\xE1k Jan", "42 /Dvo\xF8\xE1k Petr"};
    EXPECT_EQ(observers.names, expected);
    // The line format and code page that other tools read.
    EXPECT_EQ(Contents(userObserversFile), " 017   Nov\xE1k Jan;\r\n 42    Dvo\xF8\xE1k Petr;\r\n");
    EXPECT_EQ(LoadObserverList(userObserversFile).list.names, expected);

    // A drawing window's header dialog offers the new list.
    frame->command(CM_NEWDRAWING);
    int offered = -1;
    ui.onDialog("DATUM", [&](fw::Dialog& d) { offered = d.itemCount(ctl::header::ObserverBox); });
    frame->command(CM_HEADER);
    EXPECT_EQ(offered, 3);
    EXPECT_TRUE(ui.unexpected().empty());
}

TEST_F(FrameUserListsTest, ObserversEditorCancelledOrUnchangedWritesNothing) {
    observers.names = {"unknow", "017/Nov\xE1k Jan"};
    ui.onDialog("POZOROVATELE", [](fw::Dialog& d) {
        d.setItemText(ctl::observers::CodeEdit, "42");
        d.setItemText(ctl::observers::NameEdit, "Petr");
        d.pressButton(ctl::observers::AddButton);
        d.pressButton(ctl::Cancel);
    });
    ui.onDialog("POZOROVATELE", [](fw::Dialog& d) { d.pressButton(ctl::Ok); });
    frame->command(CM_OBSERVERS);
    frame->command(CM_OBSERVERS);
    EXPECT_EQ(observers.names, (Names{"unknow", "017/Nov\xE1k Jan"}));
    EXPECT_FALSE(fs::exists(userObserversFile));
    EXPECT_TRUE(ui.allConsumed());
}

TEST_F(FrameUserListsTest, AListThatCannotBeWrittenIsSaidAndStillUsed) {
    // The configuration folder's place is taken by a file.
    frame.reset();
    std::ofstream(folder / "config") << "x";
    ShellTest::SetUp();
    ui.onDialog("POZOROVATELE", [](fw::Dialog& d) {
        d.setItemText(ctl::observers::NameEdit, "Petr");
        d.pressButton(ctl::observers::AddButton);
        d.pressButton(ctl::Ok);
    });
    ui.onMessageBox(fw::IDOK);
    frame->command(CM_OBSERVERS);
    EXPECT_EQ(observers.names, (Names{"unknow", "   /Petr"}));
    ASSERT_EQ(ui.calls().back().kind, fw::ScriptedUi::Call::MessageBox);
    EXPECT_NE(ui.calls().back().text.find(userObserversFile.string()), std::string::npos) << ui.calls().back().text;
    EXPECT_TRUE(ui.allConsumed());
}

}  // namespace
}  // namespace mg::test
