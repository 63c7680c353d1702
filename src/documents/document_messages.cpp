/*
 * Builds the texts the open, save and close flows show the writer. Each function fills fixed
 * phrases with a path, a size, a count or a format, and every path goes through shownPath first.
 * Some messages are made of others: sealingKeyFailure ends with unsavedTextHint, and
 * inexactFileWarning joins a lead sentence, a tail chosen by what was lost and, for an encrypted
 * document, a note on the password.
 */
#include "documents/document_messages.h"

#include "documents/document_codec.h"
#include "documents/document_file.h"
#include "documents/sealed_format.h"

#include <QDir>

namespace {

// Paths are shown in the platform's own separators: on Windows, "C:/a/b.txt" becomes "C:\a\b.txt".
QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

QString DocumentMessages::inexactFileWarning(const QString &path, const DecodedDocument &document)
{
    const QString zeroByte = QStringLiteral("文件“%1”在结尾之前有一个零字节，零字节之后的内容编辑器无法显示，只打开了它前面的部分。");
    const QString undecodable = QStringLiteral("文件“%1”中有些字节不是能识别的文字，编辑器无法原样显示它们（多显示为“\uFFFD”）。");
    QString text;
    // The else branch is taken whenever the zero-byte flag is off, so it speaks of undecodable
    // bytes without checking that flag.
    if (document.truncatedAtZeroByte && document.undecodableBytes) {
        text = zeroByte.arg(shownPath(path))
               + QStringLiteral("前面的部分里还有些字节不是能识别的文字，编辑器无法原样显示它们。\r\n"
                                "用“是”覆盖原文件保存会丢失零字节之后的内容和这些字节；要保留它们，请保存到其他位置。");
    } else if (document.truncatedAtZeroByte) {
        text = zeroByte.arg(shownPath(path))
               + QStringLiteral("\r\n用“是”覆盖原文件保存会丢失零字节之后的内容；要保留它们，请保存到其他位置。");
    } else {
        text = undecodable.arg(shownPath(path))
               + QStringLiteral("\r\n用“是”覆盖原文件保存会丢失这些字节；要保留它们，请保存到其他位置。");
    }
    // Added after whichever branch ran, so an encrypted document gets the password note with any
    // of the three texts.
    if (document.format.encrypted)
        text += QStringLiteral("\r\n加密文档出现这种情况，多半是密码不对。");
    return text;
}

QString DocumentMessages::inexactOverwriteQuestion(const QString &path)
{
    return QStringLiteral("原文件“%1”中有编辑器没能原样打开的内容，覆盖后将永久丢失。\r\n确定要覆盖原文件么？")
        .arg(shownPath(path));
}

QString DocumentMessages::tooLargeMessage(const QString &path, std::optional<qint64> size)
{
    // Whole megabytes, rounded down by the integer division.
    const qint64 limitMb = kLargestDocumentFile / (1024 * 1024);
    // With no size known, the message states only the limit, not the file's own size.
    if (!size) {
        return QStringLiteral("文件“%1”超过了能打开的 %2 MB，没有打开。\r\n请把它分成几个较小的文件再打开。")
            .arg(shownPath(path))
            .arg(limitMb);
    }
    // The size is shown with one decimal: 20,971,520 bytes gives "20.0".
    return QStringLiteral("文件“%1”有 %2 MB，超过了能打开的 %3 MB，没有打开。\r\n请把它分成几个较小的文件再打开。")
        .arg(shownPath(path))
        .arg(double(*size) / (1024 * 1024), 0, 'f', 1)
        .arg(limitMb);
}

QString DocumentMessages::unreadableFileMessage(const QString &path, const QString &reason)
{
    // The two-argument arg fills both places in one pass, so a "%2" inside the path is not
    // replaced by the reason.
    return QStringLiteral("无法打开文件“%1”：%2").arg(shownPath(path), reason);
}

QString DocumentMessages::tooManyLinesMessage(const QString &path, qsizetype lines)
{
    return QStringLiteral("文件“%1”有 %2 行，超过了能打开的 %3 行，没有打开。\r\n请把它分成几个较小的文件再打开。")
        .arg(shownPath(path))
        .arg(lines)
        .arg(kMostDocumentLines);
}

QString DocumentMessages::closeQuestion(const QString &title, const QString &fileName, bool backupKeepsText)
{
    const QString what = fileName.isEmpty()
        ? QStringLiteral("“%1”还没有保存成文件。").arg(title)
        : QStringLiteral("“%1”里有还没保存到文件“%2”的文字。").arg(title, fileName);
    // The second sentence depends on backupKeepsText: either the backup still holds the full text,
    // or quitting now loses it.
    const QString unsaved = backupKeepsText
        ? QStringLiteral("不保存就退出，全文也留在备份里，可用“丢稿找回”找回。")
        : QStringLiteral("这些文字没有备份（自动备份已关闭，或备份写不进去）：不保存就退出，它们就没有了。");
    return what + QStringLiteral("\r\n") + unsaved;
}

QString DocumentMessages::unsavedTextHint()
{
    return QStringLiteral("正在编辑的文本没有丢失，请换个位置再保存。");
}

QString DocumentMessages::sealedOpenFailure(const QString &path, UnsealError error)
{
    QString reason;
    // WrongKeyOrDamaged and NotSealed share the password wording; the three structural errors only
    // say the file is damaged.
    switch (error) {
    case UnsealError::WrongKeyOrDamaged:
    case UnsealError::NotSealed:
        reason = kWrongPasswordOrDamaged;
        break;
    case UnsealError::Truncated:
    case UnsealError::BadLimits:
    case UnsealError::Malformed:
        reason = QStringLiteral("文件已损坏");
        break;
    case UnsealError::UnknownVersion:
        reason = QStringLiteral("它是更新版本的Penmoor保存的，请升级后再打开");
        break;
    case UnsealError::KeyNotDerived:
        reason = QStringLiteral("内存不足，无法由密码算出密钥");
        break;
    }
    // The reason on a line of its own: a long path must not break it.
    return QStringLiteral("无法打开文件“%1”：\r\n%2").arg(shownPath(path), reason);
}

QString DocumentMessages::sealingKeyFailure()
{
    // Ends with unsavedTextHint so the writer knows the text is still in the editor.
    return QStringLiteral("内存不足，无法由密码算出密钥，没有保存。\r\n") + unsavedTextHint();
}

QString DocumentMessages::recentMissingMessage(const QString &path)
{
    return QStringLiteral("找不到文档“%1”，它可能已被移动、改名或删除。\r\n已把它从最近的文档中去掉。").arg(shownPath(path));
}

QString DocumentMessages::saveEncodingNote(const DocumentFormat &format)
{
    // The UTF-8 note names the byte-order mark and line break: newDocumentIn(Utf8) gives "无 BOM"
    // and "LF ", whose trailing space keeps the label apart from the next word.
    if (format.encoding == DocumentFormat::Encoding::Utf8) {
        return QStringLiteral("文本文档（*.txt）将以 UTF-8 编码保存（%1，%2换行），其他程序都能读。")
            .arg(format.byteOrderMark ? QStringLiteral("带 BOM") : QStringLiteral("无 BOM"),
                 format.lineBreak == DocumentFormat::LineBreak::Lf ? QStringLiteral("LF ") : QStringLiteral("CR LF "));
    }
    return QStringLiteral("文本文档（*.txt）将以 GBK 编码保存。要保存为 UTF-8，请在设置里选择新文档编码。");
}
