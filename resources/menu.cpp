// The menu and accelerator table MACULOGRAF.
#include "resources/templates.h"

namespace mg::res {

const std::vector<MenuPopup>& MainMenu() {
    static const std::vector<MenuPopup> menu = {
        {"&Soubor",
         false,
         {
             {113, "&Nová data", "Ctrl+N", false},
             {116, "&Otevření dat", "Ctrl+L", false},
             {115, "&Ulož data", "Ctrl+S", true},
             {117, "Ulož &jako..", "Ctrl+A", true},
             {101, "O &programu", nullptr, false},
             {0, nullptr, nullptr, false},
             {24340, "&Konec", nullptr, false},
         }},
        {"S&kvrna",
         false,
         {
             {103, "&Zadej hodnoty", "Enter", true},
             {108, "&Přidej skvrnu", "Insert", true},
             {109, "&Smaž skvrnu", "Delete", true},
             {0, nullptr, nullptr, false},
             {110, "&Další skvrna", "TAB", true},
             {111, "Př&edchozí skvrna", "Shift+TAB", true},
         }},
        {"S&lunce",
         false,
         {
             {105, "&Datum", nullptr, true},
             {106, "&Iterace hodnot", nullptr, true},
             {170, "&Vyhodnotit kresbu", nullptr, true},
             {0, nullptr, nullptr, false},
             {118, "&Nové pozorování", nullptr, true},
             {119, "&Smaž pozorování", nullptr, true},
             {120, "&Předchozí pozorování", nullptr, true},
             {121, "&Další pozorování", nullptr, true},
         }},
        // The window menu (position 3); the open drawing windows are listed after its items.
        {"&Okno",
         true,
         {
             {24336, "&Dlaždice", nullptr, true},
             {24337, "&Kaskáda", nullptr, true},
             {24335, "&Uspořádej", nullptr, true},
             {102, "Zavři &okno", "Alt+F4", true},
             {24338, "&Zavři všechny okna", nullptr, true},
         }},
        {"&Pomoc",
         false,
         {
             {107, "&Pomoc!", "F1", false},
             {150, "&Ovládání", "Shift+F1", false},
             {0, nullptr, nullptr, false},
             {151, "P&oužítí nápovědy", nullptr, false},
         }},
    };
    return menu;
}

const std::vector<Accelerator>& Accelerators() {
    // Shift+F1 is bound to 119, a menu item that stays grayed, so it does nothing.
    static const std::vector<Accelerator> table = {
        {Key::Insert, NoModifier, 108}, {Key::Delete, NoModifier, 109}, {Key::Tab, NoModifier, 110},
        {Key::Tab, Shift, 111},         {Key::Enter, NoModifier, 112},  {Key::F1, NoModifier, 107},
        {Key::N, Control, 113},         {Key::L, Control, 116},         {Key::S, Control, 115},
        {Key::A, Control, 117},         {Key::F1, Shift, 119},
    };
    return table;
}

}  // namespace mg::res
