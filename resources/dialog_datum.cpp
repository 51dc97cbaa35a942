// The observation header dialog DATUM.
#include "resources/dialogs_internal.h"

namespace mg::res {

const DialogTemplate& DatumTemplate() {
    static const DialogTemplate t{"DATUM",
                                  "Zadejte datum a čas pozorování",
                                  31,
                                  50,
                                  226,
                                  123,
                                  false,
                                  {
                                      {201, ControlKind::Edit, "", 5, 13, 16, 12},
                                      {200, ControlKind::DropDownList, "", 31, 13, 49, 48},
                                      {202, ControlKind::Edit, "", 87, 13, 30, 12},
                                      {203, ControlKind::Edit, "", 124, 13, 16, 12},
                                      {204, ControlKind::Edit, "", 150, 13, 16, 12},
                                      {230, ControlKind::Edit, "", 56, 41, 20, 12},
                                      {1, ControlKind::DefPushButton, "&OK", 33, 105, 70, 10},
                                      {2, ControlKind::PushButton, "&Zruš", 112, 105, 75, 10},
                                      {-1, ControlKind::Label, ":", 144, 14, 3, 11},
                                      {-1, ControlKind::Label, ".", 25, 13, 3, 11},
                                      {-1, ControlKind::Label, ".", 82, 13, 3, 12},
                                      {-1, ControlKind::Label, "Den", 5, 3, 16, 8},
                                      {-1, ControlKind::Label, "Měsíc", 35, 3, 32, 10},
                                      {-1, ControlKind::Label, "Rok", 90, 3, 22, 10},
                                      {-1, ControlKind::Label, "Hodin", 125, 3, 21, 9},
                                      {-1, ControlKind::Label, "Minut", 148, 3, 21, 9},
                                      {-1, ControlKind::Label, "R protokolu:", 11, 42, 40, 8},
                                      {-1, ControlKind::Label, "cm", 82, 42, 16, 10},
                                      {-1, ControlKind::Label, "Pozorovatel:", 11, 66, 43, 10},
                                      {231, ControlKind::DropDownCombo, "", 65, 65, 98, 48},
                                      {205, ControlKind::Edit, "", 88, 87, 16, 12},
                                      {206, ControlKind::Edit, "", 148, 87, 16, 12},
                                      {-1, ControlKind::Label, "Pozorovací podmínky:", 10, 89, 75, 8},
                                      {-1, ControlKind::Label, "Obraz:", 122, 89, 22, 8},
                                      {207, ControlKind::DropDownList, "", 153, 40, 49, 33},
                                      {-1, ControlKind::Label, "Časová zóna", 106, 42, 46, 8},
                                  }};
    return t;
}

}  // namespace mg::res
