// The observers list editor POZOROVATELE: the list, the code and name of the chosen
// observer, and the buttons that add, change and remove one.
#include "resources/controls.h"
#include "resources/dialogs_internal.h"

namespace mg::res {

const DialogTemplate& ObserversTemplate() {
    using namespace ctl::observers;
    static const DialogTemplate t{
        "POZOROVATELE",
        MG_TR_NOOP("dialog", "Pozorovatelé"),
        30,
        20,
        200,
        112,
        false,
        {
            {-1, ControlKind::Label, MG_TR_NOOP("dialog", "&Pozorovatel:"), 8, 8, 80, 8},
            {List, ControlKind::DropDownList, "", 8, 18, 184, 80},
            {-1, ControlKind::Label, MG_TR_NOOP("dialog", "&Kód:"), 8, 38, 28, 8},
            {CodeEdit, ControlKind::Edit, "", 8, 48, 24, 12},
            {-1, ControlKind::Label, MG_TR_NOOP("dialog", "&Jméno:"), 40, 38, 60, 8},
            {NameEdit, ControlKind::Edit, "", 40, 48, 152, 12},
            {AddButton, ControlKind::PushButton, MG_TR_NOOP("dialog", "Př&idej"), 8, 68, 56, 14},
            {ChangeButton, ControlKind::PushButton, MG_TR_NOOP("dialog", "&Změň"), 72, 68, 56, 14},
            {RemoveButton, ControlKind::PushButton, MG_TR_NOOP("dialog", "&Odeber"), 136, 68, 56, 14},
            {ctl::Ok, ControlKind::DefPushButton, MG_TR_NOOP("dialog", "OK"), 72, 92, 56, 14},
            {ctl::Cancel, ControlKind::PushButton, MG_TR_NOOP("dialog", "Zruš"), 136, 92, 56, 14},
        }};
    return t;
}

}  // namespace mg::res
