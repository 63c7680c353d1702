// Any bytes opened as a plain document, then the text saved in the format found and opened again:
// the second opening gives the same text and format, and saving that gives the same bytes again.
#include "core/gbk_codec.h"
#include "documents/document_codec.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    const DecodedDocument opened = DocumentCodec::decodePlain(file);
    FUZZ_CHECK(!opened.text.contains(QChar(0)));
    FUZZ_CHECK(opened.truncatedAtZeroByte == file.contains('\0'));

    const QByteArray saved = DocumentCodec::encodeText(opened.text, opened.format);
    // Code-page-936 bytes that are also UTF-8 with a long sequence are read as UTF-8 by rule
    // ("锘" is EF BB in code page 936): such a text cannot come back as it was.
    if (opened.format.encoding == DocumentFormat::Encoding::Gbk && GbkCodec::isUtf8Text(saved))
        return 0;
    const DecodedDocument reopened = DocumentCodec::decodePlain(saved);
    FUZZ_CHECK(reopened.text == opened.text);
    FUZZ_CHECK(reopened.format.encoding == opened.format.encoding);
    FUZZ_CHECK(reopened.format.byteOrderMark == opened.format.byteOrderMark);
    // A text without a line break says nothing of the line-break style.
    FUZZ_CHECK(reopened.format.lineBreak == opened.format.lineBreak || !opened.text.contains(u'\n'));
    FUZZ_CHECK(!reopened.truncatedAtZeroByte);
    FUZZ_CHECK(DocumentCodec::encodeText(reopened.text, opened.format) == saved);
    return 0;
}
