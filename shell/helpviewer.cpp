#include "shell/helpviewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/framework/bitmaps.h"
#include "shell/framework/ui.h"
#include "shell/framework/window.h"
#include "shell/language.h"

namespace mg {
namespace {

// Pages in the folder of the program's language (HelpFolder()): the English pages have the
// Czech pages' names.
const char* const ContentsPage = "index.html";
const char* const ViewerPage = "prohlizec.html";

// Topics by context number.
struct Topic {
    unsigned long context;
    const char* page;
};
constexpr Topic Topics[] = {
    {101, "ovladani.html"},
};

}  // namespace

QString HelpPage(unsigned command, unsigned long data) {
    if (command == fw::HELP_HELPONHELP) return HelpFolder() + QString::fromLatin1(ViewerPage);
    if (command == fw::HELP_CONTEXT)
        for (const Topic& t : Topics)
            if (t.context == data) return HelpFolder() + QString::fromLatin1(t.page);
    return HelpFolder() + QString::fromLatin1(ContentsPage);
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setWindowTitle(QCoreApplication::translate("window", "Nápověda Maculograf"));
    setWindowIcon(fw::LoadIcon("TRIVONEL"));
    resize(640, 560);

    auto* contents = new QPushButton(QCoreApplication::translate("window", "&Obsah"), this);
    auto* back = new QPushButton(QCoreApplication::translate("window", "&Zpět"), this);
    auto* forward = new QPushButton(QCoreApplication::translate("window", "&Vpřed"), this);
    auto* closeButton = new QPushButton(QCoreApplication::translate("window", "Za&vřít"), this);
    back->setEnabled(false);
    forward->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    browser_->setOpenLinks(true);
    connect(contents, &QPushButton::clicked, this,
            [this] { browser_->setSource(QUrl(HelpFolder() + QString::fromLatin1(ContentsPage))); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        setWindowTitle(
            QCoreApplication::translate("window", "Nápověda Maculograf – %1").arg(browser_->documentTitle()));
    });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { QWidget::close(); });
    new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this, [this] { browser_->backward(); });
    new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this, [this] { browser_->forward(); });
}

void HelpViewer::showHelp(unsigned command, unsigned long context) {
    browser_->setSource(QUrl(HelpPage(command, context)));
    show();
    raise();
    activateWindow();
}

QString HelpViewer::currentPage() const { return browser_->source().toString(); }

QString HelpViewer::currentTitle() const { return browser_->documentTitle(); }

void InstallHelpViewer() {
    fw::setHelpHandler([](fw::Window*, std::string_view file, unsigned command, unsigned long data) {
        // Our one help file; the viewer lives on its own, beside the frame, until the program ends.
        const QString name = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
        if (name.compare(QLatin1String("ZOR.HLP"), Qt::CaseInsensitive) != 0) return;
        static QPointer<HelpViewer> viewer;
        if (viewer.isNull()) {
            viewer = new HelpViewer;
            viewer->setAttribute(Qt::WA_QuitOnClose, false);
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete viewer.data(); });
        }
        viewer->showHelp(command, data);
    });
}

}  // namespace mg
