#include <algorithm>
#include <array>
#include <cctype>

#include "resources/dialogs_internal.h"

namespace mg::res {

namespace {
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::toupper(x) == std::toupper(y);
           });
}
}  // namespace

const DialogTemplate* FindDialogTemplate(std::string_view name) {
    const std::array<const DialogTemplate*, 9> all = {&AboutTemplate(),      &DatumTemplate(),    &IterTemplate(),
                                                      &SouradniceTemplate(), &DeleteTemplate(),   &KodyTemplate(),
                                                      &PrehledTemplate(),    &ProtokolTemplate(), &ObserversTemplate()};
    for (const DialogTemplate* t : all)
        if (SameName(t->name, name)) return t;
    return nullptr;
}

}  // namespace mg::res
