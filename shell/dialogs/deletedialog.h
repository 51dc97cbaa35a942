#pragma once
// The delete confirmation DELETE, run by the plain dialog object.
#include "shell/framework/dialog.h"

namespace mg {

bool ConfirmSpotDelete(fw::Window* parent);  // runs DELETE modally through fw::Dialog::execute(); true for "&Ano"

}  // namespace mg
