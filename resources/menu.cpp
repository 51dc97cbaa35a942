// The menu and accelerator table MACULOGRAF.
#include "resources/commands.h"
#include "resources/templates.h"

namespace mg::res {

const std::vector<MenuPopup>& MainMenu() {
    static const std::vector<MenuPopup> menu = {
        {"&Soubor",
         false,
         {
             {CM_NEWDRAWING, "&Nová data", "Ctrl+N", false},
             {CM_OPEN, "&Otevření dat", "Ctrl+L", false},
             {CM_SAVE, "&Ulož data", "Ctrl+S", true},
             {CM_SAVEAS, "Ulož &jako..", "Ctrl+A", true},
             {0, nullptr, nullptr, false},
             {CM_PRINT, "&Tisk…", "Ctrl+P", true},
             {CM_PRINTPDF, "Tisk do PD&F…", nullptr, true},
             {CM_SHEET, "P&rotokol pro kresbu…", nullptr, true},
             {0, nullptr, nullptr, false},
             {CM_MONTHREPORT, "&Měsíční přehled…", nullptr, true},
             {CM_OBSERVERCODES, "Kó&dy pozorovatele…", nullptr, false},
             {CM_OBSERVERS, "Po&zorovatelé…", nullptr, false},
             {0, nullptr, nullptr, false},
             {CM_ABOUT, "O &programu", nullptr, false},
             // The recent files: their texts ("&1 " and the path) are set while the program
             // runs, and an entry without a file is not shown.
             {0, nullptr, nullptr, false},
             {CM_RECENTFILE1, "&1", nullptr, false},
             {CM_RECENTFILE1 + 1, "&2", nullptr, false},
             {CM_RECENTFILE1 + 2, "&3", nullptr, false},
             {CM_RECENTFILE1 + 3, "&4", nullptr, false},
             {0, nullptr, nullptr, false},
             {CM_EXIT, "&Konec", nullptr, false},
         }},
        {"S&kvrna",
         false,
         {
             {CM_EDITSPOT, "&Zadej hodnoty", "Enter", true},
             {CM_ADDSPOT, "&Přidej skvrnu", "Insert", true},
             {CM_DELETESPOT, "&Smaž skvrnu", "Delete", true},
             {0, nullptr, nullptr, false},
             {CM_NEXTSPOT, "&Další skvrna", "TAB", true},
             {CM_PREVSPOT, "Př&edchozí skvrna", "Shift+TAB", true},
         }},
        {"S&lunce",
         false,
         {
             {CM_HEADER, "&Datum", nullptr, true},
             {CM_ALMANACVALUES, "&Iterace hodnot", nullptr, true},
             {CM_EVALUATE, "&Vyhodnotit kresbu", nullptr, true},
             {0, nullptr, nullptr, false},
             {CM_NEWOBSERVATION, "&Nové pozorování", nullptr, true},
             {CM_DELETEOBSERVATION, "&Smaž pozorování", "Shift+F1", true},
             {CM_PREVOBSERVATION, "&Předchozí pozorování", "PgUp", true},
             {CM_NEXTOBSERVATION, "Da&lší pozorování", "PgDn", true},
             {0, nullptr, nullptr, false},
             {CM_GRID, "&Heliografická síť", "Ctrl+G", true},
             {CM_PREVIOUSGROUPS, "S&kupiny předchozího pozorování", nullptr, true},
             {0, nullptr, nullptr, false},
             {CM_PLOTS, "&Grafy…", nullptr, false},
         }},
        // The window menu (position 3); the open drawing windows are listed after its items.
        {"&Okno",
         true,
         {
             {CM_TILE, "&Dlaždice", nullptr, true},
             {CM_CASCADE, "&Kaskáda", nullptr, true},
             {CM_ARRANGEICONS, "&Uspořádej", nullptr, true},
             {CM_CLOSEWINDOW, "Zavři &okno", "Ctrl+F4", true},
             {CM_CLOSEALL, "&Zavři všechny okna", nullptr, true},
             {CM_SERIESLIST, "&Seznam pozorování", nullptr, false},
         }},
        {"&Pomoc",
         false,
         {
             {CM_HELPINDEX, "&Pomoc!", "F1", false},
             // Each label names the page its command shows: the controls are the help's
             // topic 101, the use of the help is the viewer's own page. Shift+F1 deletes
             // an observation, so its text stands by that item.
             {CM_HELPTOPIC, "&Ovládání", nullptr, false},
             {0, nullptr, nullptr, false},
             {CM_HELPONHELP, "Použití &nápovědy", nullptr, false},
         }},
    };
    return menu;
}

const std::vector<Accelerator>& Accelerators() {
    // Shift+F1 deletes the current observation, after its question.
    static const std::vector<Accelerator> table = {
        {Key::Insert, NoModifier, CM_ADDSPOT},
        {Key::Delete, NoModifier, CM_DELETESPOT},
        {Key::Tab, NoModifier, CM_NEXTSPOT},
        {Key::Tab, Shift, CM_PREVSPOT},
        {Key::Enter, NoModifier, CM_ENTERSPOT},
        {Key::F1, NoModifier, CM_HELPINDEX},
        {Key::N, Control, CM_NEWDRAWING},
        {Key::L, Control, CM_OPEN},
        {Key::S, Control, CM_SAVE},
        {Key::A, Control, CM_SAVEAS},
        {Key::P, Control, CM_PRINT},
        {Key::G, Control, CM_GRID},
        {Key::F1, Shift, CM_DELETEOBSERVATION},
        {Key::PageUp, NoModifier, CM_PREVOBSERVATION},
        {Key::PageDown, NoModifier, CM_NEXTOBSERVATION},
    };
    return table;
}

}  // namespace mg::res
