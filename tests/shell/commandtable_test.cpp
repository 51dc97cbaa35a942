// Every command that the menu, the accelerator table and the toolbar can send reaches a
// handler: of the active drawing window or of the frame.
#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <QString>

#include "resources/commands.h"
#include "resources/templates.h"
#include "shell/toolbar.h"
#include "shellfixture.h"

namespace mg::test {
namespace {

using CommandTableTest = ShellTest;

bool Reaches(FrameWindow& frame, std::uint16_t command) {
    const fw::MdiChild* child = frame.activeChild();
    return (child != nullptr && child->handlesCommand(command)) || frame.handlesCommand(command);
}

TEST_F(CommandTableTest, EveryMenuItemAcceleratorAndButtonReachesAHandler) {
    ASSERT_TRUE(frame->command(CM_NEWDRAWING));
    ASSERT_NE(frame->activeChild(), nullptr);

    std::set<std::uint16_t> menuCommands;
    for (const res::MenuPopup& popup : res::MainMenu())
        for (const res::MenuItem& item : popup.items) {
            if (item.command == 0) continue;
            menuCommands.insert(item.command);
            SCOPED_TRACE(std::string(popup.text) + " › " + item.text);
            EXPECT_TRUE(frame->hasMenuItem(item.command));
            EXPECT_TRUE(Reaches(*frame, item.command));
        }
    for (const res::Accelerator& a : res::Accelerators()) {
        SCOPED_TRACE("accelerator for " + std::to_string(a.command));
        // A key whose menu item is grayed does nothing, whoever would handle it.
        if (menuCommands.count(a.command) != 0 && !frame->isMenuItemEnabled(a.command)) continue;
        EXPECT_TRUE(Reaches(*frame, a.command));
    }
    for (int i = 1; i <= 2; ++i) {
        const std::uint16_t command = frame->toolbar->button(i).command;
        SCOPED_TRACE("toolbar button " + std::to_string(i));
        EXPECT_TRUE(menuCommands.count(command) != 0) << "a button repeats a menu command";
        EXPECT_TRUE(Reaches(*frame, command));
    }
}

TEST_F(CommandTableTest, NoTwoMenuItemsShareACommand) {
    std::set<std::uint16_t> seen;
    for (const res::MenuPopup& popup : res::MainMenu())
        for (const res::MenuItem& item : popup.items) {
            if (item.command == 0) continue;
            EXPECT_TRUE(seen.insert(item.command).second) << item.text;
        }
}

// The letter after "&" (lower case), or nothing.
QString AccessLetter(const char* text) {
    const QString t = QString::fromUtf8(text);
    const qsizetype at = t.indexOf(QLatin1Char('&'));
    return at < 0 || at + 1 >= t.size() ? QString() : t.mid(at + 1, 1).toLower();
}

// An access letter shared within a menu only moves between its items: the key chooses
// none of them.
TEST(MenuAccessLetters, EachMenuAndEachMenuTitleHasItsOwnLetters) {
    std::set<QString> titles;
    for (const res::MenuPopup& popup : res::MainMenu()) {
        EXPECT_TRUE(titles.insert(AccessLetter(popup.text)).second) << popup.text;
        std::set<QString> letters;
        for (const res::MenuItem& item : popup.items) {
            if (item.command == 0) continue;
            const QString letter = AccessLetter(item.text);
            ASSERT_FALSE(letter.isEmpty()) << item.text;
            EXPECT_TRUE(letters.insert(letter).second) << popup.text << " › " << item.text;
        }
    }
}

}  // namespace
}  // namespace mg::test
