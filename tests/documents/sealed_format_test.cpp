/*
 * Checks the sealed document format end to end: a key is derived once per suite from a password,
 * bytes are sealed with it, and the tests then unseal intact, truncated, bit-flipped and
 * hand-built files, expecting either the exact bytes back or one specific error. The header these
 * tests read starts with a six-byte magic, a version byte, two little-endian 32-bit limits at
 * offsets 7 and 11, a 16-byte salt at 15, and 24 bytes at 31 that change with every seal. The
 * cipher text is as long as the plain bytes, and a tag follows it. Header reading, the magic check
 * and byte wiping are also tested alone, with no key at all.
 */
#include "documents/sealed_format.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>
#include <variant>

namespace {

// Mixes three-byte CJK characters with a four-byte emoji, so a password handled as anything but
// raw UTF-8 bytes would derive a different key.
const QByteArray kPassword = QStringLiteral("我的密码😀").toUtf8();
// A Chinese text with emoji, a line break of each kind and a zero byte: sealed bytes are bytes.
const QByteArray kSealedPayload = QStringLiteral("第一章　风起\r\n她说：“走吧。”🌸🐉\n最后一行").toUtf8() + QByteArray("\0end", 4);

// Keys are slow to derive (about a second each): the tests share the few they need.
class SealedFormat : public ::testing::Test {
protected:
    // An ASSERT here fails the whole suite's setup, so no test runs with a null key.
    static void SetUpTestSuite()
    {
        key = SealingKey::deriveForNewFile(kPassword);
        ASSERT_NE(key, nullptr);
        // Sealed once and shared, so each test reads the same salt, limits and nonce.
        file = sealBytes(kSealedPayload, *key);
    }
    // Drops the shared key after the last test; the sealed bytes stay as they are.
    static void TearDownTestSuite() { key.reset(); }

    static inline std::shared_ptr<const SealingKey> key;
    static inline QByteArray file;
};

bool refused(const std::variant<QByteArray, UnsealError> &result)
{
    // True for any error, whichever it is; the tests that care compare it through errorOf.
    return std::holds_alternative<UnsealError>(result);
}

UnsealError errorOf(const std::variant<QByteArray, UnsealError> &result)
{
    // Only valid after refused() is true; on a success std::get throws std::bad_variant_access.
    return std::get<UnsealError>(result);
}

}  // namespace

TEST_F(SealedFormat, RoundTripsChineseTextWithEmojiByteForByteUnderThePassword)
{
    // This path derives a key again from the salt and limits read from the file's own header.
    const auto opened = unsealBytesWithPassword(file, kPassword);
    ASSERT_FALSE(refused(opened));
    EXPECT_EQ(std::get<QByteArray>(opened), kSealedPayload);
    // The key the program holds opens it too, without a new derivation.
    EXPECT_EQ(std::get<QByteArray>(unsealBytes(file, *key)), kSealedPayload);
    // madeFor ties a key to one file's header: it is true here, and false for a key derived with
    // another salt further down.
    EXPECT_TRUE(key->madeFor(file));
}

TEST_F(SealedFormat, TheFileIsHeaderCipherTextAndTagWithTheLimitsAndSaltInTheHeader)
{
    // Sealing adds exactly a fixed header and a fixed tag, so no padding hides in the cipher text:
    // a 20-byte payload gives a file of header + 20 + tag bytes.
    ASSERT_EQ(file.size(), kSealedHeaderSize + kSealedPayload.size() + kSealedTagSize);
    EXPECT_EQ(file.left(6), QByteArray("PMSEAL"));
    EXPECT_EQ(quint8(file[6]), 1);
    const SealLimits limits = SealLimits::forNewFiles();
    // The limits are stored in the file, so later changes to forNewFiles still let older files be
    // opened with their own cost.
    EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 7), limits.operations);
    EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 11), limits.memoryKiB);
    // At least the library's interactive limits: 2 passes over 64 MiB.
    EXPECT_GE(limits.operations, 2u);
    // 64 MiB is 64 × 1024 = 65536 KiB.
    EXPECT_GE(limits.memoryKiB, 64u * 1024);
    EXPECT_EQ(file.mid(15, 16), key->salt());
    // Nothing of the text shows through.
    EXPECT_FALSE(file.contains(QStringLiteral("第一章").toUtf8()));
}

TEST_F(SealedFormat, TwoSealsOfOneTextDifferAndSoDoTheSaltsOfTwoKeys)
{
    // The same key sealing again must still pick new random bytes at 31..54, or two seals would
    // give identical files.
    const QByteArray again = sealBytes(kSealedPayload, *key);
    EXPECT_NE(again, file);
    // Same salt, fresh nonce.
    EXPECT_EQ(again.left(31), file.left(31));
    EXPECT_NE(again.mid(31, 24), file.mid(31, 24));
    EXPECT_EQ(std::get<QByteArray>(unsealBytes(again, *key)), kSealedPayload);

    // Same password, but a new derivation draws a new salt.
    const std::shared_ptr<const SealingKey> other = SealingKey::deriveForNewFile(kPassword);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->salt(), key->salt());
    EXPECT_FALSE(other->madeFor(file));
    // A key of the same password for another salt is another key.
    EXPECT_EQ(errorOf(unsealBytes(file, *other)), UnsealError::WrongKeyOrDamaged);
}

TEST_F(SealedFormat, AWrongPasswordIsRefused)
{
    // The empty password, the password without its emoji, and the password with one trailing
    // blank.
    for (const QByteArray &wrong : {QByteArray(), QByteArray("我的密码"), kPassword + ' '}) {
        const auto opened = unsealBytesWithPassword(file, wrong);
        ASSERT_TRUE(refused(opened)) << wrong.toStdString();
        EXPECT_EQ(errorOf(opened), UnsealError::WrongKeyOrDamaged);
    }
}

TEST_F(SealedFormat, ATruncatedFileIsRefusedAtEveryLength)
{
    // Every prefix shorter than the whole file, starting at zero bytes.
    for (qsizetype length = 0; length < file.size(); ++length) {
        const auto opened = unsealBytes(QByteArrayView(file).first(length), *key);
        ASSERT_TRUE(refused(opened)) << length;
        // Below six bytes not even the magic is present; below header + tag no cipher text fits;
        // past that the bytes are long enough but fail authentication.
        const UnsealError expected = length < 6                                          ? UnsealError::NotSealed
                                     : length < kSealedHeaderSize + kSealedTagSize ? UnsealError::Truncated
                                                                                   : UnsealError::WrongKeyOrDamaged;
        EXPECT_EQ(errorOf(opened), expected) << length;
    }
}

TEST_F(SealedFormat, EverySingleFlippedByteIsRefused)
{
    // Each position, each of three bit patterns: the header is authenticated with the text, so a
    // change anywhere fails, never hands out a text.
    for (qsizetype position = 0; position < file.size(); ++position) {
        // Lowest bit, highest bit and every bit of the byte.
        for (const char flip : {'\x01', '\x80', '\xFF'}) {
            QByteArray changed = file;
            changed[position] = char(changed[position] ^ flip);
            // The held key is used, so a changed salt or limit is caught by authentication alone,
            // not by a different derivation.
            ASSERT_TRUE(refused(unsealBytes(changed, *key))) << "byte " << position << " ^ " << int(quint8(flip));
        }
    }
}

// Under the password each change is classed by the header first; only an acceptable header goes on
// to derive and fail.
TEST_F(SealedFormat, ChangedSaltAndLimitsAreRefusedUnderThePasswordToo)
{
    // Through the password, a changed salt or limit derives another key: refused all the same.
    const struct {
        const char *name;
        qsizetype position;
        char flip;
        UnsealError error;
    } cases[] = {
        {"salt", 20, '\x01', UnsealError::WrongKeyOrDamaged},
        {"operations, still acceptable", 7, '\x01', UnsealError::WrongKeyOrDamaged},
        {"memory beyond the most", 14, '\x40', UnsealError::BadLimits},
        {"version", 6, '\x02', UnsealError::UnknownVersion},
        {"magic", 0, '\x20', UnsealError::NotSealed},
    };
    for (const auto &c : cases) {
        QByteArray changed = file;
        changed[c.position] = char(changed[c.position] ^ c.flip);
        const auto opened = unsealBytesWithPassword(changed, kPassword);
        ASSERT_TRUE(refused(opened)) << c.name;
        EXPECT_EQ(errorOf(opened), c.error) << c.name;
    }
}

// readSealedHeader takes no password, so limits are judged from the header bytes alone.
TEST(SealedFormatHeader, LimitsOutsideTheAcceptableAreRefusedBeforeAnyDerivation)
{
    // The new-file limits are the floor: one operation or one KiB less is refused.
    const SealLimits least = SealLimits::forNewFiles();
    const struct {
        const char *name;
        SealLimits limits;
        bool acceptable;
    } cases[] = {
        {"new files'", least, true},
        {"fewer operations", {least.operations - 1, least.memoryKiB}, false},
        {"less memory", {least.operations, least.memoryKiB - 1}, false},
        {"a gigabyte", {4, 1024 * 1024}, true},
        {"more than a gigabyte", {4, 1024 * 1024 + 1}, false},
        {"endless operations", {0xFFFFFFFF, least.memoryKiB}, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SealLimits::acceptable(c.limits), c.acceptable) << c.name;
        // A minimal hand-built file of header + tag length with version 1; only the limits are
        // written into it.
        QByteArray file("PMSEAL\x01", 7);
        file.resize(kSealedHeaderSize + kSealedTagSize);
        qToLittleEndian<quint32>(c.limits.operations, file.data() + 7);
        qToLittleEndian<quint32>(c.limits.memoryKiB, file.data() + 11);
        const auto header = readSealedHeader(file);
        EXPECT_EQ(std::holds_alternative<SealedHeader>(header), c.acceptable) << c.name;
        if (!c.acceptable) {
            EXPECT_EQ(std::get<SealedHeaderError>(header), SealedHeaderError::BadLimits) << c.name;
        }
    }
}

TEST(SealedFormatHeader, TheMagicIsKnownByItsFirstBytesAlone)
{
    // The check looks at the first six bytes only and is case-sensitive; the byte after them does
    // not matter.
    EXPECT_TRUE(startsSealed("PMSEAL"));
    EXPECT_TRUE(startsSealed(QByteArray("PMSEAL\x09rest", 11)));
    EXPECT_FALSE(startsSealed("PMSEA"));
    EXPECT_FALSE(startsSealed("pmseal"));
    EXPECT_FALSE(startsSealed(""));
}

TEST_F(SealedFormat, ATextThatBeginsWithTheMagicHasNoHeaderButALaterVersionsWholeHeaderHas)
{
    // Builds magic + version byte and pads the rest with 0x7F, which also fills both limits with
    // 0x7F7F7F7F.
    const auto withVersion = [](char version, qsizetype size) {
        QByteArray file("PMSEAL", 6);
        file.append(version);
        file.resize(size, '\x7F');
        return file;
    };
    // The shortest length a version-1 header check accepts as not truncated.
    const qsizetype whole = kSealedHeaderSize + kSealedTagSize;
    const struct {
        const char *name;
        QByteArray bytes;
        SealedHeaderError error;
        bool holdsHeader;
    } cases[] = {
        {"a text after a blank", QByteArray("PMSEAL 是一个单词。").repeated(8), SealedHeaderError::Malformed, false},
        {"a text after a line break", QByteArray("PMSEAL\r\n第二行").repeated(8), SealedHeaderError::Malformed, false},
        {"a tab", withVersion('\t', whole), SealedHeaderError::Malformed, false},
        {"a Chinese character's lead byte", withVersion('\xD6', whole), SealedHeaderError::Malformed, false},
        {"version 0", withVersion('\0', whole), SealedHeaderError::Malformed, false},
        {"the magic alone", QByteArray("PMSEAL"), SealedHeaderError::Truncated, false},
        {"version 1, cut short", withVersion('\x01', whole - 1), SealedHeaderError::Truncated, false},
        {"version 2, whole", withVersion('\x02', whole), SealedHeaderError::UnknownVersion, true},
        {"version 31, whole", withVersion('\x1F', whole), SealedHeaderError::UnknownVersion, true},
        {"version 2, cut short", withVersion('\x02', whole - 1), SealedHeaderError::Truncated, false},
        {"version 1 with impossible limits", withVersion('\x01', whole), SealedHeaderError::BadLimits, false},
        {"no magic", QByteArray("PMSEAX\x01").leftJustified(whole, '\0'), SealedHeaderError::NotSealed, false},
    };
    for (const auto &c : cases) {
        const auto header = readSealedHeader(c.bytes);
        ASSERT_TRUE(std::holds_alternative<SealedHeaderError>(header)) << c.name;
        EXPECT_EQ(std::get<SealedHeaderError>(header), c.error) << c.name;
        EXPECT_EQ(holdsSealedHeader(c.bytes), c.holdsHeader) << c.name;
    }
    // The real sealed file is recognised as holding a header.
    EXPECT_TRUE(holdsSealedHeader(file));
    // What a text with the magic says when it is unsealed anyway: no sealed document at all.
    const auto opened = unsealBytesWithPassword(QByteArray("PMSEAL 是一个单词。").repeated(8), kPassword);
    ASSERT_TRUE(refused(opened));
    // The unseal path reports Malformed too, so such a text is never taken for a damaged sealed
    // file.
    EXPECT_EQ(errorOf(opened), UnsealError::Malformed);
}

TEST(SealedFormatWipe, WipingLeavesNothingOfTheBytes)
{
    QByteArray secret("口令口令");
    const char *data = secret.constData();
    const qsizetype size = secret.size();
    // The pointer form zeroes the bytes in place and keeps the size.
    wipeBytes(const_cast<char *>(data), size_t(size));
    EXPECT_EQ(QByteArray(data, size), QByteArray(size, '\0'));
    // The QByteArray form leaves the array empty.
    wipeBytes(secret);
    EXPECT_TRUE(secret.isEmpty());
}
