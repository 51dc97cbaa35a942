#include "shell/dialogs/deletedialog.h"

#include "shell/framework/ui.h"

namespace mg {

bool ConfirmSpotDelete(fw::Window* parent) {
    fw::Dialog dialog(parent, "DELETE");
    return dialog.execute() == fw::IDOK;
}

}  // namespace mg
