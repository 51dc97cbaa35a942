#include "shell/dialogs/deletedialog.h"

#include <gtest/gtest.h>

#include "tests/support/scriptedui.h"

namespace mg {
namespace {

TEST(ConfirmSpotDelete, AnoDeletesNeAndClosingKeep) {
    struct Row {
        const char* name;
        int button;  // 0: Escape or closing the dialog; -1: no answer at all
        bool deletes;
    } rows[] = {{"Ano", 1, true}, {"Ne", 2, false}, {"Escape", 0, false}, {"no answer", -1, false}};
    for (const Row& r : rows) {
        fw::ScriptedUi ui;
        ui.onDialog("DELETE", [&](fw::Dialog& d) {
            if (r.button > 0) d.pressButton(r.button);
            if (r.button == 0) d.cancel();
        });
        EXPECT_EQ(ConfirmSpotDelete(nullptr), r.deletes) << r.name;
        EXPECT_TRUE(ui.allConsumed()) << r.name;
        EXPECT_TRUE(ui.unexpected().empty()) << r.name;
    }
}

}  // namespace
}  // namespace mg
