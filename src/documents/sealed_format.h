#pragma once

#include "documents/wipe_bytes.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <memory>
#include <optional>
#include <variant>

// The sealed document format: the text encrypted and authenticated under a key derived from the
// password, so that without the password a reader learns nothing but the text's length, and a
// wrong password or any changed byte is detected instead of showing garbage.
//
// File layout (integers little-endian):
//
//   offset  size  content
//   0       6     magic "PMSEAL"
//   6       1     format version, 1
//   7       4     Argon2id operations limit
//   11      4     Argon2id memory limit, in KiB
//   15      16    salt of the key derivation, random for every file
//   31      24    XChaCha20-Poly1305 nonce, random for every write
//   55      n+16  cipher text of the n bytes of plain text, then its 16-byte authentication tag
//
// The key is Argon2id(password bytes, salt, limits), 32 bytes. The 55 header bytes are the
// associated data of the encryption, so a change anywhere in the file makes opening fail. The
// limits are stored so that files written later with higher ones still open here; files are
// written with the library's "interactive" limits.

inline constexpr char kSealedMagic[] = "PMSEAL";
inline constexpr qsizetype kSealedMagicSize = 6;
inline constexpr quint8 kSealedVersion = 1;
inline constexpr qsizetype kSealedHeaderSize = 55;
inline constexpr qsizetype kSealedSaltSize = 16;
inline constexpr qsizetype kSealedTagSize = 16;

// The cost of deriving the key from a password.
struct SealLimits {
    quint32 operations = 0;
    quint32 memoryKiB = 0;

    // What new files are written with: the library's interactive limits.
    static SealLimits forNewFiles();
    // What a file may ask for and still be opened. Below the least, no file of this program was
    // ever written; above the most, a damaged or hostile header would take the machine's memory
    // or minutes of work before the password could even be checked.
    static bool acceptable(const SealLimits &limits);

    bool operator==(const SealLimits &) const = default;
};

// What a sealed file's header says.
struct SealedHeader {
    SealLimits limits;
    QByteArray salt;
};

enum class SealedHeaderError {
    NotSealed,       // the file does not start with the magic
    Truncated,       // shorter than a header and a tag
    UnknownVersion,  // a whole header of a later version of the format
    BadLimits,       // limits outside SealLimits::acceptable
    Malformed,       // the magic, then no version number at all: a text that begins with the word
};

// Whether the bytes start with the magic (the file may still be damaged beyond it, or be a text
// that begins with the same six letters).
bool startsSealed(QByteArrayView bytes);
std::variant<SealedHeader, SealedHeaderError> readSealedHeader(QByteArrayView fileBytes);
// Whether the bytes are a sealed file as far as its header can tell: one this version reads, or a
// whole one of a later version. The first kSealedHeaderSize + kSealedTagSize bytes decide.
bool holdsSealedHeader(QByteArrayView fileBytes);

// A key derived from a password for one salt and limits. The key bytes are wiped when the last
// holder lets it go; holders share it read-only (the backup writer uses it on its own thread).
class SealingKey {
public:
    static constexpr qsizetype kKeySize = 32;

    // Derives the key: deliberately slow (about a second at the interactive limits) and memory
    // hungry. Nothing when the library cannot run (out of memory). The password is not kept.
    static std::shared_ptr<const SealingKey> derive(QByteArrayView password, const QByteArray &salt,
                                                    const SealLimits &limits);
    // A key for a new file: a fresh random salt, the limits for new files.
    static std::shared_ptr<const SealingKey> deriveForNewFile(QByteArrayView password);
    // The key a sealed file was written with, if the password is the file's; nothing when the
    // header cannot be read.
    static std::shared_ptr<const SealingKey> deriveForFile(QByteArrayView password, QByteArrayView fileBytes);

    ~SealingKey();
    SealingKey(const SealingKey &) = delete;
    SealingKey &operator=(const SealingKey &) = delete;

    const QByteArray &salt() const { return salt_; }
    const SealLimits &limits() const { return limits_; }
    // Whether a sealed file was written under this key's salt and limits, so that this key, and
    // no new derivation, decides whether it opens.
    bool madeFor(QByteArrayView fileBytes) const;
    const unsigned char *bytes() const { return key_.data(); }

private:
    SealingKey() = default;

    std::array<unsigned char, kKeySize> key_{};
    QByteArray salt_;
    SealLimits limits_;
};

// The whole file for the plain bytes: the key's header with a fresh nonce, then the cipher text
// and tag. Two seals of one text differ. Empty only when the library cannot start (a sealed file
// is never empty): the caller must then write nothing.
QByteArray sealBytes(QByteArrayView plain, const SealingKey &key);

enum class UnsealError {
    NotSealed,
    Truncated,
    UnknownVersion,
    BadLimits,
    Malformed,
    WrongKeyOrDamaged,  // the authentication failed: a wrong password, or a changed byte
    KeyNotDerived,      // the key derivation could not run (not enough memory)
};

// The plain bytes, or why not. Only the header's format is checked against the key here; its
// salt and limits are authenticated with the rest, so a key made for another salt fails as a
// wrong key.
std::variant<QByteArray, UnsealError> unsealBytes(QByteArrayView fileBytes, const SealingKey &key);

// Derives the file's key from the password and unseals it.
std::variant<QByteArray, UnsealError> unsealBytesWithPassword(QByteArrayView fileBytes, QByteArrayView password);
