/*
 * Reads and writes the sealed file format. A header of magic bytes, a version byte, the Argon2id
 * operation and memory limits, a salt and a nonce is followed by the XChaCha20-Poly1305 ciphertext
 * and its tag. SealingKey derives a key from a password with the salt and limits that a header
 * names, or with a fresh salt for a new file. sealBytes writes a header for the key and encrypts
 * the text after it. unsealBytes reads the header back and decrypts, authenticating the header as
 * associated data. All libsodium calls go through sodiumReady first.
 */
#include "documents/sealed_format.h"

#include <QtEndian>

#include <sodium.h>

#include <cstring>

namespace {

// The header layout: the version byte at 6, the operations limit as a little-endian 32-bit value
// at 7 to 10, and the memory limit in KiB at 11 to 14. The salt takes the 16 bytes from 15 to 30,
// and the nonce takes 24 bytes from 31, which ends the header at 55.
constexpr qsizetype kVersionOffset = 6;
constexpr qsizetype kOperationsOffset = 7;
constexpr qsizetype kMemoryOffset = 11;
constexpr qsizetype kSaltOffset = 15;
constexpr qsizetype kNonceOffset = 31;
constexpr qsizetype kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;

static_assert(kSealedSaltSize == crypto_pwhash_SALTBYTES);
static_assert(kSealedTagSize == crypto_aead_xchacha20poly1305_ietf_ABYTES);
static_assert(SealingKey::kKeySize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(kNonceOffset + kNonceSize == kSealedHeaderSize);

// The most a file may ask for: the library's "sensitive" limits, a second or so per operation
// and a gigabyte of memory.
constexpr quint64 kMostOperations = crypto_pwhash_OPSLIMIT_SENSITIVE;
// The memory limit is stored in KiB to fit 32 bits; the library's byte limit is divided by 1024 to
// match.
constexpr quint64 kMostMemoryKiB = crypto_pwhash_MEMLIMIT_SENSITIVE / 1024;

bool sodiumReady()
{
    // sodium_init runs once, on the first call. It returns 0 or 1 on success and -1 on failure;
    // the result is kept for every later call.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const unsigned char *unsignedData(QByteArrayView bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.data());
}

QByteArray headerFor(const SealingKey &key)
{
    // The header starts zero-filled, so no byte is left uninitialised. The nonce is random for
    // each file sealed, even under the same key.
    QByteArray header(kSealedHeaderSize, '\0');
    char *data = header.data();
    std::memcpy(data, kSealedMagic, kSealedMagicSize);
    data[kVersionOffset] = char(kSealedVersion);
    qToLittleEndian<quint32>(key.limits().operations, data + kOperationsOffset);
    qToLittleEndian<quint32>(key.limits().memoryKiB, data + kMemoryOffset);
    std::memcpy(data + kSaltOffset, key.salt().constData(), kSealedSaltSize);
    randombytes_buf(data + kNonceOffset, kNonceSize);
    return header;
}

UnsealError unsealErrorOf(SealedHeaderError error)
{
    switch (error) {
    case SealedHeaderError::NotSealed: return UnsealError::NotSealed;
    case SealedHeaderError::Truncated: return UnsealError::Truncated;
    case SealedHeaderError::UnknownVersion: return UnsealError::UnknownVersion;
    case SealedHeaderError::BadLimits: return UnsealError::BadLimits;
    case SealedHeaderError::Malformed: return UnsealError::Malformed;
    }
    // Reached only by a value outside the listed enumerators.
    return UnsealError::NotSealed;
}

// A later version's number is a small binary byte. The control bytes a text holds (tab, line
// breaks, form feed) never are, nor is anything printable: "PMSEAL:" and "PMSEAL\r\n" begin texts.
bool isLaterVersion(quint8 version)
{
    // For example, a byte of 0x0E above kSealedVersion counts as a later version. A line feed
    // (0x0A) or any byte of 0x20 and up does not, and a byte that is not later is reported as
    // Malformed.
    return version > kSealedVersion && version < 0x20 && (version < '\t' || version > '\r');
}

}  // namespace

SealLimits SealLimits::forNewFiles()
{
    // These are the interactive limits; they are also the least that acceptable allows from any
    // file.
    return {quint32(crypto_pwhash_OPSLIMIT_INTERACTIVE), quint32(crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024)};
}

bool SealLimits::acceptable(const SealLimits &limits)
{
    // A header asking for less than new files use, or more than the sensitive limits, is refused
    // before any key is derived. This keeps a file from demanding unbounded time or memory.
    const SealLimits least = forNewFiles();
    return limits.operations >= least.operations && limits.operations <= kMostOperations
        && limits.memoryKiB >= least.memoryKiB && limits.memoryKiB <= kMostMemoryKiB;
}

bool startsSealed(QByteArrayView bytes)
{
    return bytes.startsWith(QByteArrayView(kSealedMagic, kSealedMagicSize));
}

std::variant<SealedHeader, SealedHeaderError> readSealedHeader(QByteArrayView fileBytes)
{
    if (!startsSealed(fileBytes))
        return SealedHeaderError::NotSealed;
    // The version is read first: a later version may lay out the rest differently. A sealed file
    // of any version is at least as long as an empty one of this version.
    const bool whole = fileBytes.size() >= kSealedHeaderSize + kSealedTagSize;
    // A file too short to hold the version byte skips this check and is reported as Truncated
    // below.
    if (fileBytes.size() > kVersionOffset) {
        const quint8 version = quint8(fileBytes[kVersionOffset]);
        if (isLaterVersion(version))
            return whole ? SealedHeaderError::UnknownVersion : SealedHeaderError::Truncated;
        if (version != kSealedVersion)
            return SealedHeaderError::Malformed;
    }
    // The minimum is the 55-byte header plus the 16-byte tag, which is an empty text: 71 bytes.
    if (!whole)
        return SealedHeaderError::Truncated;
    const char *data = fileBytes.data();
    SealedHeader header;
    header.limits.operations = qFromLittleEndian<quint32>(data + kOperationsOffset);
    header.limits.memoryKiB = qFromLittleEndian<quint32>(data + kMemoryOffset);
    if (!SealLimits::acceptable(header.limits))
        return SealedHeaderError::BadLimits;
    header.salt = QByteArray(data + kSaltOffset, kSealedSaltSize);
    return header;
}

bool holdsSealedHeader(QByteArrayView fileBytes)
{
    const auto header = readSealedHeader(fileBytes);
    // UnknownVersion still counts as sealed, so a file of a later version is not taken for plain
    // text.
    return std::holds_alternative<SealedHeader>(header)
        || std::get<SealedHeaderError>(header) == SealedHeaderError::UnknownVersion;
}

std::shared_ptr<const SealingKey> SealingKey::derive(QByteArrayView password, const QByteArray &salt,
                                                     const SealLimits &limits)
{
    // The salt length is checked here because derive also takes salts that do not come from a
    // header.
    if (!sodiumReady() || salt.size() != kSealedSaltSize)
        return nullptr;
    std::shared_ptr<SealingKey> key(new SealingKey);
    key->salt_ = salt;
    key->limits_ = limits;
    // libsodium wants a pointer even for the empty password.
    const char *passwordData = password.isEmpty() ? "" : password.data();
    // The memory limit is converted back from KiB to bytes for crypto_pwhash; any failure, such as
    // too little memory, yields no key.
    if (crypto_pwhash(key->key_.data(), key->key_.size(), passwordData, quint64(password.size()),
                      unsignedData(salt), limits.operations, size_t(limits.memoryKiB) * 1024,
                      crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        return nullptr;
    return key;
}

std::shared_ptr<const SealingKey> SealingKey::deriveForNewFile(QByteArrayView password)
{
    if (!sodiumReady())
        return nullptr;
    QByteArray salt(kSealedSaltSize, '\0');
    randombytes_buf(salt.data(), size_t(salt.size()));
    // A fresh random salt means the same password gives a different key for each new file.
    return derive(password, salt, SealLimits::forNewFiles());
}

std::shared_ptr<const SealingKey> SealingKey::deriveForFile(QByteArrayView password, QByteArrayView fileBytes)
{
    const auto header = readSealedHeader(fileBytes);
    // Any header error, including an unknown version, yields no key.
    if (const auto *read = std::get_if<SealedHeader>(&header))
        return derive(password, read->salt, read->limits);
    return nullptr;
}

SealingKey::~SealingKey()
{
    // The key bytes are wiped when the last shared owner lets go.
    wipeBytes(key_.data(), key_.size());
}

bool SealingKey::madeFor(QByteArrayView fileBytes) const
{
    const auto header = readSealedHeader(fileBytes);
    const auto *read = std::get_if<SealedHeader>(&header);
    // A key fits a file only when the file's salt and limits are the ones it was derived with.
    // Such a key opens the file without running the costly derivation again.
    return read && read->salt == salt_ && read->limits == limits_;
}

QByteArray sealBytes(QByteArrayView plain, const SealingKey &key)
{
    if (!sodiumReady())
        return {};
    QByteArray file = headerFor(key);
    // The output is the header plus one byte for each byte of plain text plus the 16-byte tag. The
    // ciphertext is written in place right after the header.
    file.resize(kSealedHeaderSize + plain.size() + kSealedTagSize);
    auto *out = reinterpret_cast<unsigned char *>(file.data());
    unsigned long long written = 0;
    // The whole header, nonce included, is the associated data, so changing any header byte makes
    // the file fail to open.
    crypto_aead_xchacha20poly1305_ietf_encrypt(out + kSealedHeaderSize, &written, unsignedData(plain),
                                               quint64(plain.size()), out, kSealedHeaderSize, nullptr,
                                               out + kNonceOffset, key.bytes());
    return file;
}

std::variant<QByteArray, UnsealError> unsealBytes(QByteArrayView fileBytes, const SealingKey &key)
{
    const auto header = readSealedHeader(fileBytes);
    if (const auto *error = std::get_if<SealedHeaderError>(&header))
        return unsealErrorOf(*error);
    if (!sodiumReady())
        return UnsealError::WrongKeyOrDamaged;
    const QByteArrayView sealed = fileBytes.sliced(kSealedHeaderSize);
    // readSealedHeader has already ensured at least 71 bytes, so this size is never negative.
    QByteArray plain(sealed.size() - kSealedTagSize, Qt::Uninitialized);
    unsigned long long length = 0;
    const auto *file = unsignedData(fileBytes);
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char *>(plain.data()), &length, nullptr,
                                                   unsignedData(sealed), quint64(sealed.size()), file,
                                                   kSealedHeaderSize, file + kNonceOffset, key.bytes())
        != 0) {
        // Nothing of an unauthenticated text is handed out.
        return UnsealError::WrongKeyOrDamaged;
    }
    return plain;
}

std::variant<QByteArray, UnsealError> unsealBytesWithPassword(QByteArrayView fileBytes, QByteArrayView password)
{
    const auto header = readSealedHeader(fileBytes);
    if (const auto *error = std::get_if<SealedHeaderError>(&header))
        return unsealErrorOf(*error);
    // The header is read before any key is derived so that its errors are reported as such;
    // KeyNotDerived then covers only a failed derivation.
    const std::shared_ptr<const SealingKey> key = SealingKey::deriveForFile(password, fileBytes);
    if (!key)
        return UnsealError::KeyNotDerived;
    return unsealBytes(fileBytes, *key);
}

