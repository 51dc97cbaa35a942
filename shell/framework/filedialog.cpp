#include "shell/framework/filedialog.h"

#include <utility>

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>

#include "shell/framework/ui.h"

namespace mg::fw {

namespace {

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Qt takes the patterns of a filter from the parentheses at the end of its text.
QString FilterText(const std::string& label, const std::string& pattern) {
    const QString l = QString::fromStdString(label);
    QString p = QString::fromStdString(pattern);
    p.replace(QLatin1Char(';'), QLatin1Char(' '));
    if (l.endsWith(QLatin1Char('(') + p + QLatin1Char(')'))) return l;
    return l + QStringLiteral(" (") + p + QLatin1Char(')');
}

std::string& LastFolder() {
    static std::string folder;
    return folder;
}

bool HasWildcards(const QString& text) { return text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?')); }

class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        // On the platform a name with wildcards is no file but a pattern for the list.
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString text = edit ? edit->text().trimmed() : QString();
        if (HasWildcards(text)) {
            if (auto* model = findChild<QFileSystemModel*>()) {
                const QString pattern = QFileInfo(text).fileName();
                model->setNameFilters(pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts));
            }
            return;
        }
        QFileDialog::accept();
    }
};

}  // namespace

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* owner, const FileDialogRequest& r, bool save) {
    auto dialog = std::make_unique<FileDialog>(owner, FromUtf8(r.title));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The program asks about overwriting itself.
    if (save) dialog->setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const auto& [label, pattern] : r.filters) filters << FilterText(label, pattern);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) dialog->selectNameFilter(filters[r.filterIndex - 1]);
    }
    if (!r.defaultExt.empty()) dialog->setDefaultSuffix(QString::fromStdString(r.defaultExt));
    // The field shows the preset, a pattern such as "*.zor" as well; the chosen filter
    // decides what the list shows.
    const QString preset = FromUtf8(r.fileName);
    const QString folder = FromUtf8(LastFolder());
    if (!folder.isEmpty() && !preset.contains(QLatin1Char('/')) && QFileInfo(folder).isDir())
        dialog->setDirectory(folder);
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (edit && HasWildcards(preset))
        edit->setText(preset);
    else if (!preset.isEmpty())
        dialog->selectFile(preset);
    return dialog;
}

std::optional<std::string> ChosenFile(const QFileDialog& dialog, const FileDialogRequest& r) {
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    QString path = dialog.selectedFiles().front();
    if (!r.defaultExt.empty() && !QFileInfo(path).fileName().contains(QLatin1Char('.')))
        path += QLatin1Char('.') + QString::fromStdString(r.defaultExt);
    LastFolder() = QFileInfo(path).absolutePath().toStdString();
    return path.toStdString();
}

std::string FileDialogFolder() { return LastFolder(); }

void SetFileDialogFolder(std::string utf8) { LastFolder() = std::move(utf8); }

}  // namespace mg::fw
