#pragma once
// The observer's codes dialog KODY: the AAVSO observer code, the station number in the
// Czech-Slovak-Polish network and the name as the networks know it. The program never
// makes a code up; what is left empty stays empty.
#include <string>

#include "reports/sheets.h"
#include "shell/framework/dialog.h"

namespace mg {

class ObserverCodesDialog : public fw::Dialog {
public:
    // `note` says why the dialog is open (the code an export needs), and `focus` is the
    // field it waits for; empty and 0 from the menu.
    ObserverCodesDialog(fw::Window* parent, const reports::ReportCodes& codes, std::string note = {}, int focus = 0);

    void setupDialog() override;
    void ok() override;  // refuses a code that is not 1 to 12 letters and digits

    reports::ReportCodes codes;  // the edited codes after OK

private:
    std::string note_;
    int focus_;
};

// Runs the dialog; after OK `codes` holds what was typed and the result is true.
bool EditObserverCodes(fw::Window* parent, reports::ReportCodes& codes, const std::string& note = {}, int focus = 0);

}  // namespace mg
