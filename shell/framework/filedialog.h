#pragma once
// The open and save file dialogs of the real Ui, as widgets that a test can drive.
#include <memory>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

namespace mg::fw {

struct FileDialogRequest;

// The dialog for `request`, not yet shown. Its file-name field shows the preset as given,
// "*.zor" included; confirming a name with wildcards lists the files that match it and
// keeps the dialog open, as on the platform.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* owner, const FileDialogRequest& request, bool save);

// The path chosen in an accepted dialog (UTF-8), the default extension added to a name
// without one; nullopt when the dialog was not accepted.
// An accepted dialog's folder becomes the one the next dialog opens in.
std::optional<std::string> ChosenFile(const QFileDialog& dialog, const FileDialogRequest& request);

// The folder (UTF-8) a dialog opens in when its preset names none: that of the last
// accepted dialog, or what the program's settings remembered. Empty: the working folder.
std::string FileDialogFolder();
void SetFileDialogFolder(std::string utf8);

}  // namespace mg::fw
