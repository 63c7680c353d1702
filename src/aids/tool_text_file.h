#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// A text file as the tool's text commands (convert, format) take it: a UTF-8 file stays UTF-8,
// with its byte-order mark if it had one; any other file is taken as code page 936 and stays so.
class ToolTextFile {
public:
    // Why the bytes cannot be worked on as a text, or nothing when they can.
    static std::optional<QString> refusal(const QByteArray &bytes);
    // The text changed by change, in the encoding it came in.
    static QByteArray changedKeepingEncoding(const QByteArray &bytes, const std::function<QString(const QString &)> &change);
    static bool isUtf8(const QByteArray &bytes);
    // The bytes of a UTF-8 text after its byte-order mark, if any.
    static QByteArray utf8Body(const QByteArray &bytes);
    static QByteArray withMarkOf(const QByteArray &original, const QByteArray &utf8Body);
};
