// Any bytes opened as an encrypted document under any password: the text read, saved again under
// that password and opened again, is the same text, and the saved file deciphers to what was saved.
#include "documents/document_codec.h"
#include "documents/document_key.h"
#include "documents/text_cipher.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The first byte says how many of the following bytes are the password.
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype passwordLength = input.isEmpty() ? 0 : qMin<qsizetype>(quint8(input.at(0)) % 33, input.size() - 1);
    const QByteArray password = input.mid(1, passwordLength);
    const QByteArray file = input.mid(1 + passwordLength);
    const QByteArray key = documentKey(password);

    const DocumentFormat format = DocumentFormat::encryptedDocument();
    const DecodedDocument opened = DocumentCodec::decodeEncrypted(file, key);
    FUZZ_CHECK(!opened.text.contains(QChar(0)));
    FUZZ_CHECK(decryptText(encryptText(file, key), key) == file);

    const QByteArray saved = DocumentCodec::encode(opened.text, format, key);
    FUZZ_CHECK(decryptText(saved, key) == DocumentCodec::encodeText(opened.text, format));
    const DecodedDocument reopened = DocumentCodec::decodeEncrypted(saved, key);
    FUZZ_CHECK(reopened.text == opened.text);
    FUZZ_CHECK(!reopened.truncatedAtZeroByte);
    return 0;
}
