#include "shell/framework/ui.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "shell/framework/dialog.h"
#include "shell/framework/dialoghost.h"
#include "shell/framework/window.h"

namespace mg::fw {

namespace {

QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QWidget* OwnerWidget(Window* owner) {
    if (owner && owner->widget()) return owner->widget()->window();
    if (Application* app = Application::instance(); app && app->mainWindow()) return app->mainWindow()->widget();
    return nullptr;
}

// Qt takes the patterns of a filter from the parentheses at the end of its text.
QString FilterText(const std::string& label, const std::string& pattern) {
    const QString l = QString::fromStdString(label);
    QString p = QString::fromStdString(pattern);
    p.replace(QLatin1Char(';'), QLatin1Char(' '));
    if (l.endsWith(QLatin1Char('(') + p + QLatin1Char(')'))) return l;
    return l + QStringLiteral(" (") + p + QLatin1Char(')');
}

std::optional<std::string> RunFileDialog(Window* owner, const FileDialogRequest& r, bool save) {
    QFileDialog dialog(OwnerWidget(owner), FromUtf8(r.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The program asks about overwriting itself.
    if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const auto& [label, pattern] : r.filters) filters << FilterText(label, pattern);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) dialog.selectNameFilter(filters[r.filterIndex - 1]);
    }
    if (!r.defaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(r.defaultExt));
    // A preset with wildcards is a filter on the platform, and the chosen filter does that here.
    const QString preset = QString::fromStdString(r.fileName);
    if (!preset.isEmpty() && !preset.contains(QLatin1Char('*')) && !preset.contains(QLatin1Char('?')))
        dialog.selectFile(preset);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    QString path = dialog.selectedFiles().front();
    if (!r.defaultExt.empty() && !QFileInfo(path).fileName().contains(QLatin1Char('.')))
        path += QLatin1Char('.') + QString::fromStdString(r.defaultExt);
    return path.toStdString();
}

HelpHandler& TheHelpHandler() {
    static HelpHandler handler;
    return handler;
}

class RealUi : public Ui {
public:
    int runModal(Dialog& dialog) override {
        if (!dialog.isCreated()) dialog.create();
        if (dialog.ended()) return dialog.result();
        std::unique_ptr<QDialog> host = MakeDialogHost(dialog);
        host->exec();
        host.reset();
        return dialog.ended() ? dialog.result() : IDCANCEL;
    }

    int messageBox(Window* owner, std::string_view text, std::string_view caption, MessageButtons buttons) override {
        QMessageBox box(OwnerWidget(owner));
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowTitle(FromUtf8(caption));
        box.setTextFormat(Qt::PlainText);
        box.setText(FromUtf8(text));
        if (buttons == MessageButtons::YesNoCancel) {
            QPushButton* yes = box.addButton(QStringLiteral("&Ano"), QMessageBox::YesRole);
            QPushButton* no = box.addButton(QStringLiteral("&Ne"), QMessageBox::NoRole);
            QPushButton* cancel = box.addButton(QStringLiteral("Storno"), QMessageBox::RejectRole);
            box.setDefaultButton(yes);
            box.setEscapeButton(cancel);
            box.exec();
            if (box.clickedButton() == yes) return IDYES;
            if (box.clickedButton() == no) return IDNO;
            return IDCANCEL;
        }
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
        return IDOK;
    }

    std::optional<std::string> openFileName(Window* owner, const FileDialogRequest& request) override {
        return RunFileDialog(owner, request, false);
    }
    std::optional<std::string> saveFileName(Window* owner, const FileDialogRequest& request) override {
        return RunFileDialog(owner, request, true);
    }

    void help(Window* owner, std::string_view file, unsigned command, unsigned long data) override {
        if (const HelpHandler& handler = TheHelpHandler()) handler(owner, file, command, data);
    }
};

Ui* installed = nullptr;

}  // namespace

namespace detail {
Ui* InstalledUi() { return installed; }
}  // namespace detail

Ui& ui() {
    static RealUi real;
    return installed ? *installed : real;
}

void setUi(Ui* replacement) { installed = replacement; }

void setHelpHandler(HelpHandler handler) { TheHelpHandler() = std::move(handler); }

}  // namespace mg::fw
