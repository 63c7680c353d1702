#pragma once

#include <QByteArray>
#include <QString>

// What the exchange file holds: a text in code page 936 with CR LF line breaks, and nothing else.
// Its bytes are never taken as UTF-8, even where they could be (GBK "浣犲ソ" is the UTF-8 of
// "你好"), so that what one program sends is what the other receives.
class ExchangeText {
public:
    struct Received {
        QString text;  // the editor's text: line breaks "\n"
        // Where the first zero byte lies, or -1. No text holds one: such a file is refused whole,
        // never cut there.
        qsizetype zeroByteAt = -1;
        bool ok() const { return zeroByteAt < 0; }
    };

    // The text in the file's bytes, or the zero byte that makes them none.
    static Received read(const QByteArray &bytes);
    // The editor's text as the file holds it.
    static QByteArray bytesOf(QStringView text);
    // Code page 936 bytes from elsewhere with each line feed that lacks its carriage return given
    // one, as the window writes line breaks. A line feed is never part of a two- or four-byte
    // character, so this is safe on the encoded bytes.
    static QByteArray withCrLf(QByteArrayView bytes);
};
