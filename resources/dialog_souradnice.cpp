// Placeholder until the template is written.
#include "resources/dialogs_internal.h"
namespace mg::res {
const DialogTemplate& SouradniceTemplate() {
    static const DialogTemplate t{"SOURADNICE", "", 0, 0, 100, 100, false, {}};
    return t;
}
}  // namespace mg::res
