#include "aids/tool_text_file.h"

#include "core/gbk_codec.h"

namespace {

constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");

}  // namespace

std::optional<QString> ToolTextFile::refusal(const QByteArray &bytes)
{
    // Neither pair starts a GBK text (0xFF is no lead byte, nor a trail byte after 0xFE).
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return QStringLiteral("it starts with a UTF-16 byte-order mark; only UTF-8 and GBK texts are converted");
    // A zero byte is in no text of ours: a UTF-16 file or a binary one would be mangled.
    if (bytes.contains('\0'))
        return QStringLiteral("it holds a zero byte, so it is no UTF-8 or GBK text (UTF-16, or binary?)");
    if (bytes.startsWith(kUtf8ByteOrderMark) && !QByteArrayView(bytes).sliced(3).isValidUtf8())
        return QStringLiteral("it starts with a UTF-8 byte-order mark but is not valid UTF-8");
    return std::nullopt;
}

bool ToolTextFile::isUtf8(const QByteArray &bytes)
{
    return GbkCodec::isUtf8Text(bytes);
}

QByteArray ToolTextFile::utf8Body(const QByteArray &bytes)
{
    return bytes.startsWith(kUtf8ByteOrderMark) ? bytes.sliced(3) : bytes;
}

QByteArray ToolTextFile::withMarkOf(const QByteArray &original, const QByteArray &utf8Body)
{
    return original.startsWith(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.toByteArray() + utf8Body : utf8Body;
}

QByteArray ToolTextFile::changedKeepingEncoding(const QByteArray &bytes,
                                                const std::function<QString(const QString &)> &change)
{
    if (!isUtf8(bytes))
        return GbkCodec::encode(change(GbkCodec::decode(bytes)));
    return withMarkOf(bytes, change(QString::fromUtf8(utf8Body(bytes))).toUtf8());
}
