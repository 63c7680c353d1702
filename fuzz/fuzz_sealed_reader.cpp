// Any bytes read as a sealed document: the header reader never reads past the bytes and agrees
// with itself, nothing but the one sealed text opens under a key, a seal of the bytes opens to
// them again, and the text inside any bytes is shown without a zero character.
#include "documents/document_codec.h"
#include "documents/sealed_format.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <variant>

namespace {

// Deriving a key takes a tenth of a second and tens of megabytes: one key serves every input.
const SealingKey &fixedKey()
{
    static const std::shared_ptr<const SealingKey> key =
        SealingKey::derive("口令", QByteArray(kSealedSaltSize, '\x5A'), SealLimits::forNewFiles());
    return *key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const SealingKey &key = fixedKey();

    const auto header = readSealedHeader(input);
    if (const auto *read = std::get_if<SealedHeader>(&header)) {
        FUZZ_CHECK(startsSealed(input));
        FUZZ_CHECK(input.size() >= kSealedHeaderSize + kSealedTagSize);
        FUZZ_CHECK(read->salt.size() == kSealedSaltSize);
        FUZZ_CHECK(SealLimits::acceptable(read->limits));
    } else if (std::get<SealedHeaderError>(header) == SealedHeaderError::NotSealed) {
        FUZZ_CHECK(!startsSealed(input));
    }
    FUZZ_CHECK(holdsSealedHeader(input) == (std::holds_alternative<SealedHeader>(header)
                                            || std::get<SealedHeaderError>(header) == SealedHeaderError::UnknownVersion));

    // Bytes nobody sealed under the key never open: the authentication stands between.
    FUZZ_CHECK(std::holds_alternative<UnsealError>(unsealBytes(input, key)));

    // Sealed, they open to themselves; with any byte changed, not at all.
    const QByteArray sealed = sealBytes(input, key);
    FUZZ_CHECK(holdsSealedHeader(sealed));
    const auto opened = unsealBytes(sealed, key);
    FUZZ_CHECK(std::holds_alternative<QByteArray>(opened) && std::get<QByteArray>(opened) == input);
    if (!input.isEmpty()) {
        QByteArray changed = sealed;
        const qsizetype at = qsizetype(quint8(input.at(0))) * 7 % changed.size();
        changed[at] = char(changed.at(at) ^ (input.at(input.size() - 1) | 1));
        FUZZ_CHECK(std::holds_alternative<UnsealError>(unsealBytes(changed, key)));
    }

    const DecodedDocument shown = DocumentCodec::decodeSealedText(input);
    FUZZ_CHECK(!shown.text.contains(QChar(0)));
    return 0;
}
