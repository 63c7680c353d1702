#pragma once

#include <QByteArray>
#include <QString>

// The system's text is code-page-936 bytes. GB18030 gives the same bytes as GBK for every GBK
// character and keeps everything else (emoji, rare ideographs) as four-byte codes instead of "?".
class GbkCodec {
public:
    static QByteArray encode(QStringView text);
    enum class LineFeeds { AsLf, AsCrLf };
    // The same bytes as encode, with each "\n" written as CR LF when asked: one pass from the
    // editor's text to the system's, by table for every character of the basic plane.
    static QByteArray encodeText(QStringView text, LineFeeds lineFeeds);
    static QString decode(QByteArrayView bytes);

    // Bytes saved as UTF-8 rather than code page 936: they start with a UTF-8 byte-order mark, or
    // they are valid UTF-8 holding a three- or four-byte sequence. Valid UTF-8 with two-byte
    // sequences only is also valid code page 936 and is taken as such. Documents and setting.ini
    // are told apart by this one rule.
    static bool isUtf8Text(QByteArrayView bytes);
    // Such UTF-8 bytes as code page 936, without the byte-order mark.
    static QByteArray fromUtf8Text(QByteArrayView bytes);

    // Bytes up to, not including, the first zero byte: how a file's bytes become text.
    static QByteArray untilZero(const QByteArray &bytes);
    // The bytes before the first zero byte (all of them without one), as a view into bytes.
    static QByteArrayView untilZero(QByteArrayView bytes);

    // Byte length of one character starting at index i of text (1, 2 or 4).
    static int byteLengthAt(QStringView text, qsizetype index);

    // Caret and selection mapping between byte offsets of the encoded text and QString indexes.
    // A byte offset inside a character maps to the start of that character.
    static qsizetype indexForByteOffset(QStringView text, qsizetype byteOffset);
    static qsizetype byteOffsetForIndex(QStringView text, qsizetype index);

    // True when every character of text has a GBK (one- or two-byte) code.
    static bool fitsGbk(QStringView text);
};
