#include "shell/framework/ui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <exception>
#include <limits>
#include <thread>

#include "i18n/translate.h"
#include "shell/framework/dialog.h"
#include "shell/framework/dialoghost.h"
#include "shell/framework/filedialog.h"
#include "shell/framework/window.h"

namespace mg::fw {

namespace {

QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Captions and texts of message boxes are marked (MG_TR_NOOP) where they are written; a
// text made up of parts was translated as it was made and is taken as it is.
QString Translated(std::string_view s) { return FromUtf8(i18n::TrText("message", s)); }

QWidget* OwnerWidget(Window* owner) {
    if (owner && owner->widget()) return owner->widget()->window();
    if (Application* app = Application::instance(); app && app->mainWindow()) return app->mainWindow()->widget();
    return nullptr;
}

std::optional<std::string> RunFileDialog(Window* owner, const FileDialogRequest& r, bool save) {
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(OwnerWidget(owner), r, save);
    dialog->exec();
    return ChosenFile(*dialog, r);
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
        box.setWindowTitle(Translated(caption));
        box.setTextFormat(Qt::PlainText);
        box.setText(Translated(text));
        if (buttons == MessageButtons::YesNoCancel) {
            QPushButton* yes = box.addButton(QCoreApplication::translate("message", "&Ano"), QMessageBox::YesRole);
            QPushButton* no = box.addButton(QCoreApplication::translate("message", "&Ne"), QMessageBox::NoRole);
            QPushButton* cancel =
                box.addButton(QCoreApplication::translate("message", "Storno"), QMessageBox::RejectRole);
            box.setDefaultButton(yes);
            box.setEscapeButton(cancel);
            box.exec();
            if (box.clickedButton() == yes) return IDYES;
            if (box.clickedButton() == no) return IDNO;
            return IDCANCEL;
        }
        if (buttons == MessageButtons::YesNo) {
            QPushButton* yes = box.addButton(QCoreApplication::translate("message", "&Ano"), QMessageBox::YesRole);
            QPushButton* no = box.addButton(QCoreApplication::translate("message", "&Ne"), QMessageBox::NoRole);
            box.setDefaultButton(no);
            box.setEscapeButton(no);
            box.exec();
            return box.clickedButton() == yes ? IDYES : IDNO;
        }
        QPushButton* ok = box.addButton(QCoreApplication::translate("message", "OK"), QMessageBox::AcceptRole);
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

    bool runWithProgress(Window* owner, std::string_view text, const std::function<void(Progress&)>& work) override {
        Progress progress;
        std::atomic<bool> finished{false};
        std::exception_ptr failure;
        std::thread worker([&] {
            try {
                work(progress);
            } catch (...) {
                failure = std::current_exception();
            }
            finished.store(true);
            // Wakes the loop below at once rather than at its next tick.
            QMetaObject::invokeMethod(
                qApp, [] {}, Qt::QueuedConnection);
        });

        QProgressDialog dialog(FromUtf8(text), QStringLiteral("Storno"), 0, 1000, OwnerWidget(owner));
        dialog.setWindowTitle(QStringLiteral("Maculograf"));
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setAutoReset(false);
        dialog.setAutoClose(false);
        // Shown by the loop below, not by the dialog's own guess of the time left.
        dialog.setMinimumDuration(std::numeric_limits<int>::max());
        QTimer tick;
        tick.start(40);
        QElapsedTimer clock;
        clock.start();
        // Until the window is up, what the person types or clicks waits for the work to end;
        // from then on the modal window keeps it from the others, and its Cancel is live.
        while (!finished.load()) {
            if (!dialog.isVisible() && clock.elapsed() >= ProgressDelayMs) dialog.show();
            if (dialog.isVisible()) dialog.setValue(int(progress.fraction() * 1000.0));
            if (dialog.wasCanceled()) progress.cancel();
            QCoreApplication::processEvents(
                QEventLoop::WaitForMoreEvents |
                (dialog.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents));
        }
        worker.join();
        if (dialog.wasCanceled()) progress.cancel();
        dialog.hide();
        if (failure) std::rethrow_exception(failure);
        return !progress.cancelled();
    }

    bool printDialog(Window* owner, QPrinter& printer) override {
        QPrintDialog dialog(&printer, OwnerWidget(owner));
        // One page: the choice of pages means nothing here.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    // Shorter work ends without a window flashing up.
    static constexpr qint64 ProgressDelayMs = 400;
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
