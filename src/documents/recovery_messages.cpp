/*
 * Builds the texts of the recovery question and the start-up notice from a title, a file path and
 * RecoveryFacts. offerText picks one of three wordings: no file, a file that is gone, or a file
 * that is older than its backup. preview gives the part of the backup shown beneath the question.
 */
#include "documents/recovery_messages.h"

#include <QDir>

namespace {

// Joins the time, down to the second, with the size in bytes. This one line serves both the backup
// and the file.
QString timeAndSize(const QDateTime &time, qint64 size)
{
    return QStringLiteral("%1，%2 字节").arg(time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))).arg(size);
}

}  // namespace

QString RecoveryMessages::offerText(const QString &title, const QString &filePath, const RecoveryFacts &facts)
{
    const QString backup = QStringLiteral("备份：") + timeAndSize(facts.backupTime, facts.backupSize);
    const QString keep = QStringLiteral("不恢复：备份留在备份文件夹里，可用“丢稿找回”找到。");
    // An empty path means the text was never saved to a file, so there is no file line to show.
    if (filePath.isEmpty()) {
        return QStringLiteral("“%1”上次没有保存成文件，程序就结束了；它的文字在备份里。\r\n").arg(title) + backup
            + QStringLiteral("\r\n\r\n恢复：接着书写备份里的文字（Ctrl+Z 可撤回）。\r\n") + keep;
    }
    // Native separators show the path in the form the platform's dialogs use.
    const QString shownPath = QDir::toNativeSeparators(filePath);
    // The file's time and size are shown only when it still exists; here only its path is named.
    if (!facts.fileExists) {
        return QStringLiteral("“%1”的文件“%2”找不到了，它的文字在备份里。\r\n").arg(title, shownPath) + backup
            + QStringLiteral("\r\n\r\n恢复：接着书写备份里的文字（Ctrl+Z 可撤回），保存时再选位置。\r\n") + keep;
    }
    return QStringLiteral("“%1”的备份比文件新，内容也和文件不同：程序上次可能没有正常结束，备份里有没保存到文件的文字。\r\n")
               .arg(title)
        + backup + QStringLiteral("\r\n文件：") + timeAndSize(facts.fileTime, facts.fileSize)
        + QStringLiteral("（%1）\r\n\r\n恢复：把备份的文字放进编辑框（Ctrl+Z 可撤回），保存之前文件不变。\r\n").arg(shownPath)
        + keep;
}

QString RecoveryMessages::preview(const QString &backupText)
{
    QString end = backupText;
    // Trailing line breaks are dropped first, so the preview ends on written text rather than on
    // blank lines.
    while (end.endsWith(u'\n'))
        end.chop(1);
    if (end.size() <= kPreviewCharacters)
        return end;
    // Counts are in UTF-16 units. For example, a text of 200 units gives from = 40; if unit 40 is
    // the low half of a pair, from becomes 41 and 159 units follow the ellipsis.
    qsizetype from = end.size() - kPreviewCharacters;
    // A character outside the basic plane is not cut in two.
    if (end.at(from).isLowSurrogate())
        ++from;
    return QStringLiteral("……") + end.mid(from);
}

QString RecoveryMessages::cipheredBackupWaits(const QString &title, const QString &filePath, bool fileExists)
{
    const QString unfinished =
        QStringLiteral("上次书写“%1”时程序没有正常结束。它的备份是加密的，要用文档的密码才能打开：\r\n").arg(title);
    // Without the file there is nothing to open with the password, so the notice points to the
    // backup folder instead.
    if (!fileExists)
        return unfinished + QStringLiteral("文档“%1”找不到了，备份留在备份文件夹里，可用“丢稿找回”找到。")
                                .arg(QDir::toNativeSeparators(filePath));
    return unfinished
        + QStringLiteral("打开文档“%1”并输入密码后，会问您是否恢复备份里的文字。").arg(QDir::toNativeSeparators(filePath));
}
