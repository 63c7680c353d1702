#include "platform/file_dialog_setup.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

QString suffixOfNameFilter(const QString &filter)
{
    // The patterns stand in the last parentheses: "name (*.a *.b)".
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return {};
    static const QRegularExpression plainPattern(QStringLiteral("^\\*\\.([A-Za-z0-9_]+)$"));
    const QStringList patterns = filter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &pattern : patterns) {
        const QRegularExpressionMatch match = plainPattern.match(pattern);
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

void prepareFileDialog(QFileDialog &dialog, const FileDialogRequest &request, bool save)
{
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDirectory(request.directory);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(request.filters);
    if (!request.note.isEmpty()) {
        // In the title, which every dialog shows, and as a line under the kinds where the dialog
        // is the program's own.
        dialog.setWindowTitle(request.note);
        if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
            auto *note = new QLabel(request.note, &dialog);
            note->setObjectName(QStringLiteral("对话框说明"));
            note->setWordWrap(true);
            grid->addWidget(note, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    // Room for a file's whole name, size, type and date; never larger than the screen.
    const QSize roomy(860, 540);
    const QScreen *screen = dialog.screen();
    dialog.resize(screen ? roomy.boundedTo(screen->availableGeometry().size()) : roomy);
    // The detail list's name column takes what the size, type and date leave.
    if (auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        const int widths[] = {0, 90, 150, 150};
        for (int column = 1; column < header->count() && column < 4; ++column)
            header->resizeSection(column, widths[column]);
    }
    // The places on the left show their whole names (the home folder's among them), within a
    // quarter of the dialog. Sizes mean something only once the dialog is laid out on screen, so
    // this waits for its first turn of the event loop; a sidebar the dialog restored wider, as
    // the writer last dragged it, stays.
    QTimer::singleShot(0, &dialog, [&dialog] {
        auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
        auto *places = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
        if (!splitter || !places || splitter->count() != 2)
            return;
        int widest = 0;
        for (int row = 0; row < places->model()->rowCount(); ++row)
            widest = std::max(widest, places->fontMetrics().horizontalAdvance(
                                          places->model()->index(row, 0).data().toString()));
        const int total = splitter->width();
        const int wanted = std::clamp(widest + places->iconSize().width() + 40, 150, total / 4);
        const int side = splitter->sizes().constFirst();
        if (side < wanted)
            splitter->setSizes({wanted, std::max(0, total - wanted)});
    });
    if (!request.filters.isEmpty())
        dialog.selectNameFilter(request.filters.first());
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (!save)
        return;
    const QString fallback = request.defaultSuffix;
    const QStringList filters = request.filters;
    const auto followFilter = [&dialog, fallback, filters](const QString &filter) {
        // With the patterns hidden the dialog names a type without them ("文本文档（*.txt）"):
        // the request's own entry holds them.
        QString full = filter;
        for (const QString &entry : filters) {
            if (entry == filter || entry.startsWith(filter + QStringLiteral(" ("))) {
                full = entry;
                break;
            }
        }
        const QString suffix = suffixOfNameFilter(full);
        dialog.setDefaultSuffix(suffix.isEmpty() ? fallback : suffix);
    };
    followFilter(request.filters.isEmpty() ? QString() : request.filters.first());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
}
