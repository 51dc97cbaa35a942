#include "shell/framework/filedialog.h"

#include <utility>

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>

#include "i18n/translate.h"
#include "shell/framework/ui.h"

namespace mg::fw {

namespace {

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Titles and filter labels are marked where they are written.
std::string Translated(const std::string& s) { return i18n::TrText("message", s); }

// Qt takes the patterns of a filter from the parentheses at the end of its text.
QString FilterText(const std::string& label, const std::string& pattern) {
    const QString l = QString::fromStdString(Translated(label));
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
    FileDialog(QWidget* owner, const QString& title) : QFileDialog(owner, title) {
        // Connected after the dialog's own handlers, so it runs after their completion.
        if (QLineEdit* edit = nameEdit())
            connect(edit, &QLineEdit::textChanged, this, [this] { dropSelectionNotTyped(); });
        connect(this, &QFileDialog::filesSelected, this, [this](const QStringList& files) { accepted = files; });
    }

    // What the dialog accepted. The list may change its selection once the dialog has
    // closed (a folder read late), and with it what selectedFiles() says.
    QStringList accepted;

protected:
    void accept() override {
        // On the platform a name with wildcards is no file but a pattern for the list.
        QLineEdit* edit = nameEdit();
        const QString text = edit ? edit->text().trimmed() : QString();
        if (HasWildcards(text)) {
            if (auto* model = findChild<QFileSystemModel*>()) {
                const QString pattern = QFileInfo(text).fileName();
                model->setNameFilters(pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts));
            }
            return;
        }
        dropSelectionNotTyped();
        QFileDialog::accept();
    }

private:
    QLineEdit* nameEdit() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    // While a path is typed, the dialog selects in its list the entry that the text names
    // so far: typing ".../x/exist" selects the folder "x" at its one letter. The list's
    // folder is not read along the path yet, so that entry stays selected while the name
    // grows, and the dialog prefers a selected entry to the typed text: Enter then opens
    // "x" instead of choosing the file. The typed text decides: a selected entry that is
    // not the file it names is no longer selected.
    void dropSelectionNotTyped() {
        QLineEdit* edit = nameEdit();
        auto* view = findChild<QAbstractItemView*>(QStringLiteral("listView"));
        if (!edit || !view || !view->selectionModel() || edit->text().trimmed().isEmpty()) return;
        const QString text = edit->text().trimmed();
        if (HasWildcards(text) || text.contains(QLatin1Char('"'))) return;
        const QString typed = QDir::cleanPath(directory().absoluteFilePath(text));
        const QString withSuffix = defaultSuffix().isEmpty() ? typed : typed + QLatin1Char('.') + defaultSuffix();
        const QModelIndexList rows = view->selectionModel()->selectedRows();
        for (const QModelIndex& row : rows) {
            const QString path = QDir::cleanPath(row.data(QFileSystemModel::FilePathRole).toString());
            if (path != typed && path != withSuffix)
                view->selectionModel()->select(row, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        }
    }
};

}  // namespace

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* owner, const FileDialogRequest& r, bool save) {
    auto dialog = std::make_unique<FileDialog>(owner, FromUtf8(Translated(r.title)));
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
    if (dialog.result() != QDialog::Accepted) return std::nullopt;
    const auto* own = dynamic_cast<const FileDialog*>(&dialog);
    const QStringList files = own && !own->accepted.isEmpty() ? own->accepted : dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    QString path = files.front();
    if (!r.defaultExt.empty() && !QFileInfo(path).fileName().contains(QLatin1Char('.')))
        path += QLatin1Char('.') + QString::fromStdString(r.defaultExt);
    LastFolder() = QFileInfo(path).absolutePath().toStdString();
    return path.toStdString();
}

std::string FileDialogFolder() { return LastFolder(); }

void SetFileDialogFolder(std::string utf8) { LastFolder() = std::move(utf8); }

}  // namespace mg::fw
