#include "shell/dialogs/languagedialog.h"

#include "i18n/translate.h"
#include "resources/controls.h"

namespace mg {

using ctl::language::ChoiceList;

LanguageDialog::LanguageDialog(fw::Window* parent, Entry initial) : fw::Dialog(parent, "JAZYK"), choice(initial) {}

void LanguageDialog::setupDialog() {
    addString(ChoiceList, i18n::Tr("dialog", "Podle prostředí (LANG)"));
    // Each language by its own name, so that it is found whatever the program speaks.
    addString(ChoiceList, "Čeština");
    addString(ChoiceList, "English");
    setCurSel(ChoiceList, choice);
}

void LanguageDialog::ok() {
    const int index = curSel(ChoiceList);
    if (index >= Locale && index <= English) choice = static_cast<Entry>(index);
    endDialog(1);
}

}  // namespace mg
