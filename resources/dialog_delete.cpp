// Placeholder until the template is written.
#include "resources/dialogs_internal.h"
namespace mg::res {
const DialogTemplate& DeleteTemplate() {
    static const DialogTemplate t{"DELETE", "", 0, 0, 100, 100, false, {}};
    return t;
}
}  // namespace mg::res
