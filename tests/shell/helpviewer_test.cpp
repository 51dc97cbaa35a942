#include "shell/helpviewer.h"

#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include "shell/framework/ui.h"

namespace mg::test {
namespace {

TEST(HelpViewerTest, EachHelpRequestShowsItsPage) {
    struct Row {
        unsigned command;
        unsigned long data;
        const char* page;
        const char* title;
    };
    const Row rows[] = {
        {fw::HELP_INDEX, 0, "qrc:/help/index.html", "Maculograf – obsah nápovědy"},
        {fw::HELP_HELPONHELP, 0, "qrc:/help/prohlizec.html", "Jak používat nápovědu"},
        {fw::HELP_CONTEXT, 101, "qrc:/help/ovladani.html", "Ovládání programu"},
        {fw::HELP_CONTEXT, 999, "qrc:/help/index.html", "Maculograf – obsah nápovědy"},  // no such topic
    };
    HelpViewer viewer;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.page);
        viewer.showHelp(row.command, row.data);
        EXPECT_EQ(viewer.currentPage(), row.page);
        EXPECT_EQ(viewer.currentTitle(), QString::fromUtf8(row.title));  // the page was found and read
        EXPECT_TRUE(viewer.isVisible());
    }
}

TEST(HelpViewerTest, TheProgramsHelpRequestsReachTheViewer) {
    InstallHelpViewer();
    auto shownViewers = [] {
        std::vector<HelpViewer*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<HelpViewer*>(w); v && v->isVisible()) shown.push_back(v);
        return shown;
    };
    fw::ui().help(nullptr, "OTHER.HLP", fw::HELP_INDEX, 0);  // not ours
    EXPECT_TRUE(shownViewers().empty());

    fw::ui().help(nullptr, "zor.hlp", fw::HELP_CONTEXT, 101);
    auto shown = shownViewers();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->currentPage(), "qrc:/help/ovladani.html");

    fw::ui().help(nullptr, "ZOR.HLP", fw::HELP_INDEX, 0);  // the same viewer, another page
    shown = shownViewers();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->currentPage(), "qrc:/help/index.html");
    fw::setHelpHandler(nullptr);
    delete shown[0];
}

TEST(HelpViewerTest, EveryLinkOfTheHelpLeadsToAPage) {
    int pages = 0;
    QDirIterator it(QStringLiteral(":/help"), {QStringLiteral("*.html")});
    while (it.hasNext()) {
        const QString path = it.next();
        ++pages;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString html = QString::fromUtf8(file.readAll());
        const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#]*)(#[^\"]*)?\""));
        for (auto m = link.globalMatch(html); m.hasNext();) {
            const QString target = m.next().captured(1);
            if (target.isEmpty()) continue;
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + target))
                << path.toStdString() << " -> " << target.toStdString();
        }
    }
    EXPECT_GE(pages, 9);
}

}  // namespace
}  // namespace mg::test
