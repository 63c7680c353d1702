/*
 * Converts between the exchange file's GBK bytes and the editor's text, refuses bytes that contain
 * a zero byte, and adds carriage returns that are missing.
 */
#include "transfer/exchange_text.h"

#include "core/gbk_codec.h"
#include "documents/document_codec.h"

ExchangeText::Received ExchangeText::read(const QByteArray &bytes)
{
    Received received;
    received.zeroByteAt = bytes.indexOf('\0');
    if (received.ok())
        received.text = DocumentCodec::decodeGbk(bytes).text;
    return received;
}

QByteArray ExchangeText::bytesOf(QStringView text)
{
    return GbkCodec::encodeText(text, GbkCodec::LineFeeds::AsCrLf);
}

QByteArray ExchangeText::withCrLf(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.count('\n'));
    qsizetype begin = 0;
    for (qsizetype lf = bytes.indexOf('\n'); lf >= 0; lf = bytes.indexOf('\n', lf + 1)) {
        out.append(bytes.sliced(begin, lf - begin));
        // A line feed at the start, or after any byte other than CR, gets a CR: "a\nb\r\n" becomes
        // "a\r\nb\r\n".
        if (lf == 0 || bytes.at(lf - 1) != '\r')
            out.append('\r');
        out.append('\n');
        begin = lf + 1;
    }
    out.append(bytes.sliced(begin));
    return out;
}
