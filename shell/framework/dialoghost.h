#pragma once
// The on-screen form of a dialog: a QDialog built from its template, the controls in
// template order (the tab order) at their places converted from dialog units with the
// window font, mirroring the dialog's control model both ways.
#include <memory>

class QDialog;
class QWidget;

namespace mg::fw {

class Dialog;

// `dialog` is created (Dialog::create) when it was not yet. The host must not outlive it.
std::unique_ptr<QDialog> MakeDialogHost(Dialog& dialog);

// The widget of the control with `id` in a host, or nullptr. Each control widget is also
// named "control<id>" (controls without id: "control-1_<index in the template>").
QWidget* DialogControl(const QDialog& host, int id);

}  // namespace mg::fw
