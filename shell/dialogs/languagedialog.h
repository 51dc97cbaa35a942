#pragma once
// The language dialog JAZYK: the language the program speaks from its next start on.
#include "shell/framework/dialog.h"

namespace mg {

class LanguageDialog : public fw::Dialog {
public:
    // The entries of the list, in its order.
    enum Entry : int { Locale = 0, Czech = 1, English = 2 };

    LanguageDialog(fw::Window* parent, Entry initial);

    void setupDialog() override;
    void ok() override;

    Entry choice;  // after OK: the chosen entry
};

}  // namespace mg
