/*
 * Checks how prepared file dialogs treat their type filters, their default extension and their
 * layout. The pure checks call suffixOfNameFilter and prepareFileDialog on a dialog directly. The
 * save test runs QtPrompter::chooseSaveFile for real and answers its modal dialog from a queued
 * timer callback, which must be scheduled before the blocking call. The layout tests show
 * non-native dialogs in temporary folders and measure the detail view's columns and the sidebar.
 */
#include "platform/file_dialog_setup.h"
#include "platform/qt_prompter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The save types the save tests offer, in order: two whose shown names carry a pattern in
// full-width parentheses before the ASCII pattern list, and a third with only the list. Their
// indices 0, 1 and 2 are the filter numbers the cases pick.
const QStringList kSaveFilters = {QStringLiteral("文本文档（*.txt） (*.txt)"), QStringLiteral("Penmoor加密文档（*.qmf） (*.qmf)"),
                                  QStringLiteral("另一种文档 (*.pmx)")};

// Answers the save dialog the program shows, as a writer does: picks a file type from the list,
// types a name and presses save.
void answerSaveDialog(int filterIndex, const QString &typedName)
{
    // A zero-delay single shot runs only once an event loop spins, which here is the modal loop of
    // the dialog opened right after this call; the callback then finds that dialog as the active
    // modal widget.
    QTimer::singleShot(0, [filterIndex, typedName] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // Fatal assertions and FAIL inside the lambda return only from the lambda, not from the
        // test.
        ASSERT_NE(dialog, nullptr);
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!types || !name) {
            // Rejecting before failing ends the modal loop, so the dialog call returns instead of
            // leaving the test waiting on a dialog nobody answers.
            dialog->reject();
            FAIL() << "the save dialog has no file type list or name field";
        }
        // Down the list with the keyboard: each step is a choice the dialog hears of.
        for (int i = 0; i < filterIndex; ++i)
            QTest::keyClick(types, Qt::Key_Down);
        // The index check confirms that the key presses reached the wanted type, since each Down
        // moves the list by one entry.
        if (types->currentIndex() != filterIndex) {
            dialog->reject();
            FAIL() << "the file type list did not move to " << filterIndex;
        }
        name->setText(typedName);
        // The save button, as the writer presses it.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

}  // namespace

TEST(FileDialog, AFiltersExtensionIsItsFirstPlainPattern)
{
    const struct {
        QString filter;
        QString suffix;
    } cases[] = {
        {QStringLiteral("文本文档（*.txt） (*.txt)"), QStringLiteral("txt")},
        {QStringLiteral("Penmoor加密文档（*.qmf） (*.qmf)"), QStringLiteral("qmf")},
        {QStringLiteral("所有文档 (*.txt *.qmf)"), QStringLiteral("txt")},
        {QStringLiteral("任意文件 (*)"), QString()},
        {QStringLiteral("备份 (稿*.bak *.old)"), QStringLiteral("old")},
        {QStringLiteral("没有模式"), QString()},
    };
    // The cases trace the rule: a list of txt then qmf gives the first, txt; a bare star gives no
    // extension; 稿*.bak has text before its star, so it is skipped and *.old gives old; a filter
    // without a parenthesised list gives none.
    for (const auto &c : cases)
        EXPECT_EQ(suffixOfNameFilter(c.filter), c.suffix) << c.filter.toStdString();
}

TEST(FileDialog, ANameTypedWithoutExtensionTakesTheChosenTypesExtension)
{
    const struct {
        int filter;
        QString typed;
        QString saved;
    } cases[] = {
        {0, QStringLiteral("第一章"), QStringLiteral("第一章.txt")},
        {1, QStringLiteral("第一章"), QStringLiteral("第一章.qmf")},
        {2, QStringLiteral("第一章"), QStringLiteral("第一章.pmx")},
        {1, QStringLiteral("第一章.txt"), QStringLiteral("第一章.txt")},  // an extension typed stays
    };
    // Each case gets its own folder, prompter and request, so no file or dialog state from one
    // case reaches the next.
    for (const auto &c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QtPrompter prompter;
        FileDialogRequest request;
        request.directory = folder.path();
        request.fileName = QStringLiteral("标题");
        request.filters = kSaveFilters;
        request.defaultSuffix = QStringLiteral("txt");
        // Queued before chooseSaveFile, which blocks inside the dialog until the callback accepts
        // it.
        answerSaveDialog(c.filter, c.typed);
        const std::optional<QString> chosen = prompter.chooseSaveFile(request);
        ASSERT_TRUE(chosen.has_value()) << c.typed.toStdString();
        // Worked cases: type 1 with 第一章 saves as 第一章.qmf in the folder, while 第一章.txt typed under
        // type 1 keeps .txt, because a default suffix is added only to names without an extension.
        EXPECT_EQ(*chosen, folder.filePath(c.saved)) << c.filter << " " << c.typed.toStdString();
    }
}

TEST(FileDialog, TheSaveDialogStartsOnTheFirstTypeAndItsExtension)
{
    QFileDialog dialog;
    FileDialogRequest request;
    request.filters = kSaveFilters;
    request.defaultSuffix = QStringLiteral("txt");
    // The third argument is true for this save dialog and false for the open dialog below, which
    // gets no default extension even though the request names one.
    prepareFileDialog(dialog, request, true);
    // The type's name is shown without its patterns, and the dialog reports it so.
    EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("文本文档（*.txt）"));
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("txt"));
    // Choosing a type by its shown name, or below by its full filter text, switches the default
    // extension to that type's.
    Q_EMIT dialog.filterSelected(QStringLiteral("Penmoor加密文档（*.qmf）"));
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("qmf"));
    Q_EMIT dialog.filterSelected(kSaveFilters[2]);
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("pmx"));

    QFileDialog open;
    prepareFileDialog(open, request, false);
    EXPECT_EQ(open.defaultSuffix(), QString());
}

TEST(FileDialog, AChaptersLongNameShowsWholeBesideItsSizeTypeAndDate)
{
    QTemporaryDir folder;
    const QString name = QStringLiteral("第十二章 雨夜里的旧书店与那封没有署名的信.txt");
    QFile file(QDir(folder.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // Among the places on the left, a writer's home folder with a name of some length.
    const QString home = QDir(folder.path()).filePath(QStringLiteral("林远的稿子与日记"));
    ASSERT_TRUE(QDir().mkpath(home));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setSidebarUrls({QUrl(QStringLiteral("file:")), QUrl::fromLocalFile(home)});
    prepareFileDialog(dialog, FileDialogRequest{folder.path(), QString(), {QStringLiteral("文本文档 (*.txt)")}, QString(), QString()}, false);
    dialog.show();
    auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_NE(details, nullptr);
    // The file system model fills in asynchronously, so the test waits until the folder's one file
    // is listed before measuring.
    ASSERT_TRUE(QTest::qWaitFor([&] { return details->model()->rowCount(details->rootIndex()) == 1; }));
    // The name column must fit the whole name's text plus two icon widths of room; the size, type
    // and date columns need at least 80 pixels each, and the dialog may not outgrow the screen.
    const int nameWidth = details->fontMetrics().horizontalAdvance(name) + 2 * details->iconSize().width();
    EXPECT_GE(details->header()->sectionSize(0), nameWidth);
    for (int column = 1; column < 4; ++column)
        EXPECT_GE(details->header()->sectionSize(column), 80) << column;
    EXPECT_LE(dialog.width(), dialog.screen()->availableGeometry().width());

    // The places beside the list show their whole names: the home folder's is one of them.
    auto *places = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    ASSERT_NE(places, nullptr);
    ASSERT_TRUE(places->model()->match(places->model()->index(0, 0), Qt::DisplayRole, QFileInfo(home).fileName())
                    .size() == 1);
    // The room left after a place's text and icon, measured from where that place's row starts in
    // the sidebar viewport; a negative value means its name is cut.
    const auto roomLeft = [places](const QModelIndex &place) {
        const int needed = places->fontMetrics().horizontalAdvance(place.data().toString())
            + places->iconSize().width();
        return places->viewport()->width() - places->visualRect(place).left() - needed;
    };
    // Waits on the home folder's row, index 1, before checking every row, since the sidebar's
    // widths can settle after show.
    EXPECT_TRUE(QTest::qWaitFor([&] { return roomLeft(places->model()->index(1, 0)) >= 0; }));
    for (int row = 0; row < places->model()->rowCount(); ++row) {
        const QModelIndex place = places->model()->index(row, 0);
        EXPECT_GE(roomLeft(place), 0) << place.data().toString().toStdString();
    }
}

TEST(FileDialog, ASidebarTheWriterWidenedStaysAsWide)
{
    QTemporaryDir folder;
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
    ASSERT_NE(splitter, nullptr);
    // What the dialog restores of a writer who dragged the sidebar wide.
    splitter->setSizes({300, 500});
    // prepareFileDialog runs after the sizes are set, as it would on a restored dialog, and must
    // leave the wide sidebar alone.
    prepareFileDialog(dialog, FileDialogRequest{folder.path(), QString(), {QStringLiteral("文本文档 (*.txt)")}, QString(), QString()}, false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(50);
    // After a short settle time the sidebar, set to 300, must still be wider than 250.
    EXPECT_GT(splitter->sizes().constFirst(), 250);
}
