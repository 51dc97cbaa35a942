// Placeholder until the template is written.
#include "resources/dialogs_internal.h"
namespace mg::res {
const DialogTemplate& DatumTemplate() {
    static const DialogTemplate t{"DATUM", "", 0, 0, 100, 100, false, {}};
    return t;
}
}  // namespace mg::res
