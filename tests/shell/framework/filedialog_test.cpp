// The real open and save dialogs: the preset pattern in the file-name field, the filter
// that decides the list, and wildcards that are never returned as the chosen file.
#include <fstream>

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "shell/framework/filedialog.h"
#include "shell/framework/ui.h"

namespace mg::fw {
namespace {

FileDialogRequest DataRequest(bool mustExist) {
    FileDialogRequest r;
    r.title = "Otevření dat";
    r.filters = {{"MACULOGRAF - data(*.zor)", "*.zor"}, {"Všechny soubory(*.*)", "*.*"}};
    r.filterIndex = 1;
    r.fileName = "*.zor";
    r.mustExist = mustExist;
    r.defaultExt = "zor";
    return r;
}

// The names the list shows, once the folder has been read, sorted and joined by commas.
std::string Listed(QFileDialog& dialog, int expected) {
    auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!view) return "no list";
    QStringList names;
    const QDeadlineTimer deadline(5000);
    do {
        QCoreApplication::processEvents();
        names.clear();
        const QModelIndex root = view->rootIndex();
        for (int i = 0; i < view->model()->rowCount(root); ++i)
            names << view->model()->index(i, 0, root).data().toString();
    } while (names.size() != expected && !deadline.hasExpired());
    names.sort();
    return names.join(QLatin1Char(',')).toStdString();
}

bool AcceptButtonEnabled(QFileDialog& dialog) {
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!box) return false;
    for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) return b->isEnabled();
    return false;
}

class FileDialogTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        for (const char* name : {"a.zor", "b.txt"})
            std::ofstream(QDir(folder.path()).filePath(name).toStdString()) << "x";
    }

    void type(QLineEdit* edit, const QString& text) {
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QTemporaryDir folder;
};

TEST_P(FileDialogTest, PresetPatternShowsInTheFieldIsNeverChosenAndAPlainNameIs) {
    const bool save = GetParam();
    const FileDialogRequest request = DataRequest(!save);
    const auto dialog = MakeFileDialog(nullptr, request, save);
    dialog->setDirectory(folder.path());
    dialog->show();
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("*.zor"));
    EXPECT_EQ(Listed(*dialog, 1), "a.zor");

    // Enter on the pattern keeps the dialog open; another pattern changes the list.
    type(edit, QStringLiteral("*.zor"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(ChosenFile(*dialog, request), std::nullopt);
    type(edit, QStringLiteral("*.txt"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Listed(*dialog, 1), "b.txt");

    // A plain name gets the extension: an existing file to open, a new one to save.
    type(edit, save ? QStringLiteral("nova") : QStringLiteral("a"));
    EXPECT_FALSE(dialog->isVisible());
    const QString expected = QDir(folder.path()).filePath(save ? "nova.zor" : "a.zor");
    EXPECT_EQ(ChosenFile(*dialog, request), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(OpenAndSave, FileDialogTest, ::testing::Values(false, true),
                         [](const auto& row) { return row.param ? "Save" : "Open"; });

// A full path typed into the save dialog is taken whatever the length of its folder names;
// with an existing file there the program's own overwrite question follows.
TEST(SaveDialogPath, TypedFullPathIsTakenInEveryFolder) {
    struct Case {
        const char* name;
        const char* folder;
        const char* typed;  // below the folder
        const char* chosen;
    };
    const Case cases[] = {
        {"one-letter folder, existing file", "x", "x/exist", "x/exist.zor"},
        {"one-letter folder, new file", "y", "y/nova", "y/nova.zor"},
        {"two-letter folder, existing file", "xy", "xy/exist", "xy/exist.zor"},
        {"one-letter folder, name with its extension", "z", "z/exist.zor", "z/exist.zor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QDir root(folder.path());
        ASSERT_TRUE(root.mkpath(QString::fromUtf8(c.folder)));
        std::ofstream(root.filePath(QString::fromUtf8(c.folder) + "/exist.zor").toStdString()) << "x";
        const FileDialogRequest request = DataRequest(false);
        const auto dialog = MakeFileDialog(nullptr, request, true);
        dialog->setDirectory(folder.path());
        dialog->show();
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        Listed(*dialog, 1);
        edit->setFocus();
        edit->clear();
        // Typed at once, as a person types who knows the path: the folders along it are
        // not read yet while the name grows.
        QTest::keyClicks(edit, root.filePath(QString::fromUtf8(c.typed)));
        EXPECT_TRUE(AcceptButtonEnabled(*dialog));
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(ChosenFile(*dialog, request), root.filePath(QString::fromUtf8(c.chosen)).toStdString());
    }
}

}  // namespace
}  // namespace mg::fw
