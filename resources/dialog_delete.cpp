// The delete confirmation DELETE: run by the plain dialog object, no code of its own.
#include "resources/dialogs_internal.h"

namespace mg::res {

const DialogTemplate& DeleteTemplate() {
    static const DialogTemplate t{
        "DELETE",
        MG_TR_NOOP("dialog", "Potvrzení"),
        18,
        18,
        157,
        52,
        false,
        {
            {-1, ControlKind::Label, MG_TR_NOOP("dialog", "Chcete opravdu smazat tuto skvrnu?"), 10, 10, 130, 20},
            {1, ControlKind::PushButton, MG_TR_NOOP("dialog", "&Ano"), 10, 40, 50, 10},
            {2, ControlKind::PushButton, MG_TR_NOOP("dialog", "&Ne"), 70, 40, 60, 10},
        }};
    return t;
}

}  // namespace mg::res
