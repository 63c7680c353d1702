#include "platform/file_dialog_setup.h"

#include <QFileDialog>
#include <QRegularExpression>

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
