#include "shell/dialogs/observersdialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "resources/controls.h"

namespace mg {
namespace {

using namespace ctl::observers;
using Names = std::vector<std::string>;

class ObserversDialogTest : public ::testing::Test {
protected:
    ObserversDialog& open(Names names) {
        dialog = std::make_unique<ObserversDialog>(nullptr, ObserverList{std::move(names)});
        dialog->create();
        return *dialog;
    }
    Names shown() const {
        Names out;
        for (int i = 0; i < dialog->itemCount(List); ++i) out.push_back(dialog->itemString(List, i));
        return out;
    }
    void fields(const std::string& code, const std::string& name) {
        dialog->setItemText(CodeEdit, code);
        dialog->setItemText(NameEdit, name);
    }
    std::unique_ptr<ObserversDialog> dialog;
};

// Names are kept in code page 1250 and shown in UTF-8; "unknow" is not offered for editing.
TEST_F(ObserversDialogTest, ShowsTheObserversAndTheFirstOnesFields) {
    open({"unknow", "017/Nov\xE1k Jan", "42 /Dvo\xF8\xE1k"});
    EXPECT_EQ(shown(), (Names{"017/Nov\xC3\xA1k Jan", "42 /Dvo\xC5\x99\xC3\xA1k"}));
    EXPECT_EQ(dialog->curSel(List), 0);
    EXPECT_EQ(dialog->itemText(CodeEdit), "017");
    EXPECT_EQ(dialog->itemText(NameEdit), "Nov\xC3\xA1k Jan");
    dialog->chooseItem(List, 1);
    EXPECT_EQ(dialog->itemText(CodeEdit), "42");  // the padding blank is not part of the code
    EXPECT_EQ(dialog->itemText(NameEdit), "Dvo\xC5\x99\xC3\xA1k");
}

TEST_F(ObserversDialogTest, AddsChangesAndRemoves) {
    open({"unknow", "017/Nov\xE1k Jan"});
    fields("5", "\xC5\xA0\xC5\xA5\xC3\xADhlov\xC3\xA1");  // Šťíhlová
    dialog->pressButton(AddButton);
    EXPECT_EQ(dialog->list.names, (Names{"unknow", "017/Nov\xE1k Jan", "5  /\x8A\x9D\xEDhlov\xE1"}));
    EXPECT_EQ(dialog->curSel(List), 1);

    dialog->chooseItem(List, 0);
    fields("018", "Nov\xC3\xA1k Petr");
    dialog->pressButton(ChangeButton);
    EXPECT_EQ(dialog->list.names, (Names{"unknow", "018/Nov\xE1k Petr", "5  /\x8A\x9D\xEDhlov\xE1"}));
    EXPECT_EQ(shown()[0], "018/Nov\xC3\xA1k Petr");

    dialog->pressButton(RemoveButton);
    EXPECT_EQ(dialog->list.names, (Names{"unknow", "5  /\x8A\x9D\xEDhlov\xE1"}));
    EXPECT_EQ(dialog->curSel(List), 0);  // the next one takes the removed one's place
    dialog->pressButton(RemoveButton);
    EXPECT_EQ(dialog->list.names, Names{"unknow"});
    EXPECT_EQ(dialog->curSel(List), -1);
    EXPECT_EQ(dialog->itemText(NameEdit), "");
    dialog->pressButton(RemoveButton);  // nothing left to remove
    EXPECT_EQ(dialog->list.names, Names{"unknow"});

    dialog->pressButton(ctl::Ok);
    EXPECT_TRUE(dialog->ended());
    EXPECT_EQ(dialog->result(), 1);
}

// What cannot be an entry is refused without a message: the focus goes to the code.
TEST_F(ObserversDialogTest, RefusesWhatNoEntryCanHold) {
    struct Row {
        const char* name;
        std::string code, text;
    };
    const Row rows[] = {
        {"both empty", "", ""},
        {"slash in the code", "0/1", "Jan"},
        {"a letter outside code page 1250", "001", "\xD0\x96"},  // Ж
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        open({"unknow", "017/Nov\xE1k Jan"});
        dialog->setFocus(NameEdit);
        fields(r.code, r.text);
        dialog->pressButton(AddButton);
        dialog->pressButton(ChangeButton);
        EXPECT_EQ(dialog->list.names, (Names{"unknow", "017/Nov\xE1k Jan"}));
        EXPECT_EQ(dialog->focusedItem(), CodeEdit);
    }
}

TEST_F(ObserversDialogTest, TypingKeepsToWhatTheFileHolds) {
    open({"unknow"});
    EXPECT_FALSE(dialog->typeText(CodeEdit, "0/12"));  // no slash, three characters
    EXPECT_EQ(dialog->itemText(CodeEdit), "012");
    EXPECT_FALSE(dialog->typeText(NameEdit, "Dvo\xC5\x99\xC3\xA1k \xD0\x96 Petr Pavel"));  // Ж is not in it
    EXPECT_EQ(dialog->itemText(NameEdit), "Dvo\xC5\x99\xC3\xA1k  Petr Pa");                // 15 characters
}

// A full list takes no more: the table holds 255 observers besides "unknow".
TEST_F(ObserversDialogTest, AFullListTakesNoMore) {
    Names names{"unknow"};
    for (int i = 1; i <= 255; ++i) names.push_back(std::to_string(100 + i) + "/N");
    open(names);
    fields("999", "Nad");
    dialog->pressButton(AddButton);
    EXPECT_EQ(dialog->list.names.size(), 256u);
    EXPECT_EQ(dialog->list.names.back(), "355/N");
}

TEST(ObserverEntry, CodePaddedSoThatTheFileGivesItBack) {
    struct Row {
        const char* name;
        std::string code, text;
        std::string entry;
    };
    const Row rows[] = {
        {"three-character code", "017", "Nov\xC3\xA1k", "017/Nov\xE1k"},
        {"short code", "5", "Jan", "5  /Jan"},
        {"no code", "", "Jan", "   /Jan"},
        {"code without a name", "017", "", "017/"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::optional<std::string> entry = ObserverEntry(r.code, r.text);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(*entry, r.entry);
        EXPECT_EQ(ObserverEntryFromLine(ObserverLineFromEntry(*entry)), *entry);
    }
}

}  // namespace
}  // namespace mg
