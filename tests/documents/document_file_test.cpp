/*
 * Checks the file layer beneath the editor. Bytes written with writePlainFile come back through
 * readPlainDocumentFile or readEncryptedDocumentFile as a DocumentReadResult, which holds text,
 * format and a zero-byte flag, or a failure. They go out again through writeDocumentFile with the
 * format that reading found. documentFileMatches links the two sides: it says whether the editor's
 * text still equals the file as it would be opened with that format and key. Failures are staged
 * with operating-system means: a lowered file-size limit, a FIFO, a link to a device, a sparse
 * oversized file, and folders placed where files belong.
 */
#include "core/gbk_codec.h"
#include "documents/document_file.h"
#include "documents/document_key.h"
#include "documents/text_cipher.h"
#include "support/plain_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The key is the fixed key text followed by four password bytes, the same shape the flow tests
// build by appending a password to the fixed prefix.
const QByteArray kKey = QByteArray(kFixedKeyText) + QByteArray::fromHex("c3dcc2eb");  // 密码

}  // namespace

// Each golden pairs exact file bytes with the text the editor must show. Saving that text with the
// format found at reading must rebuild the bytes, so the format has to carry encoding, byte-order
// mark and line-break style.
TEST(DocumentFile, OpeningAndSavingUnchangedGivesBackTheSameBytes)
{
    // In the lone-CR golden, the bytes a, CR, b, CR, CR, LF, c read as a\rb\r\nc: only the CR LF
    // pair becomes a line break, the CR before it stays as text, and saving in CR LF style
    // restores both. The second-BOM golden shows that only a leading mark is taken as format; one
    // after it stays as U+FEFF in the text.
    const struct {
        const char *name;
        QByteArray bytes;
        QString text;
    } goldens[] = {
        {"GBK CR LF", QByteArray::fromHex("b5dad2bbd5c20d0ab7e7c6f0a1a30d0a"), QStringLiteral("第一章\n风起。\n")},
        {"GBK LF", QByteArray::fromHex("b5dad2bbd5c20a0ab7e7c6f0a1a3"), QStringLiteral("第一章\n\n风起。")},
        {"UTF-8 without BOM", QByteArray::fromHex("e4b8ade696870d0ae4bda0e5a5bd"), QStringLiteral("中文\n你好")},
        {"UTF-8 with BOM", QByteArray::fromHex("efbbbfe4b8ade696870ae4bda0e5a5bd0a"), QStringLiteral("中文\n你好\n")},
        {"UTF-8 with a second BOM inside", QByteArray::fromHex("efbbbfefbbbf61"), QStringLiteral("\uFEFFa")},
        {"GB18030 byte-order mark kept as text", QByteArray::fromHex("8431953341"), QStringLiteral("\uFEFFA")},
        {"emoji as a GB18030 four-byte code", QByteArray::fromHex("d0a69439fc360d0a"), QStringLiteral("笑😀\n")},
        {"lone CR kept", QByteArray("a\rb\r\r\nc"), QStringLiteral("a\rb\r\nc")},
        {"empty file", QByteArray(), QString()},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The same path is rewritten for every golden, so each case reads only its own bytes.
    for (const auto &g : goldens) {
        const QString path = dir.filePath(QStringLiteral("稿.txt"));
        writePlainFile(path, g.bytes);
        const DocumentReadResult opened = readPlainDocumentFile(path);
        ASSERT_TRUE(opened.readable()) << g.name;
        EXPECT_EQ(opened.document.text, g.text) << g.name;
        // No golden holds a zero byte, so none may be reported as cut short.
        EXPECT_FALSE(opened.document.truncatedAtZeroByte) << g.name;
        EXPECT_TRUE(documentFileMatches(path, opened.document.text, opened.document.format, kKey)) << g.name;

        const DocumentWriteResult saved = writeDocumentFile(path, opened.document.text, opened.document.format, kKey);
        ASSERT_TRUE(saved.ok) << g.name << ' ' << saved.message().toStdString();
        // Comparing hex strings makes a failure print both byte sequences readably.
        EXPECT_EQ(readPlainFile(path).toHex(), g.bytes.toHex()) << g.name;
    }
}

TEST(DocumentFile, EncryptedDocumentsRoundTripThroughTheirFile)
{
    // The text is repeated to at least 8000 characters, so the enciphered file is long enough to
    // hold the zero byte checked below.
    QString text;
    while (text.size() < 8000)
        text += QStringLiteral("第一章 风起。\n他说：“走吧。”abc123\n");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("稿.qmf"));
    // forSavingTo adapts the new-document format to the .qmf path, which is what makes this write
    // enciphered.
    const DocumentFormat format = DocumentFormat::newDocument().forSavingTo(path);
    ASSERT_TRUE(writeDocumentFile(path, text, format, kKey).ok);

    const QByteArray file = readPlainFile(path);
    // The expected file is the GBK bytes of the text with each LF turned into CR LF, enciphered
    // under the key. The copy keeps text itself with LF for the later comparisons, since replace
    // changes the string it is called on.
    EXPECT_EQ(file, encryptText(GbkCodec::encode(QString(text).replace(u'\n', QStringLiteral("\r\n"))), kKey));
    EXPECT_TRUE(file.contains('\0'));  // written whole, zero bytes and all

    const DocumentReadResult opened = readEncryptedDocumentFile(path, kKey);
    ASSERT_TRUE(opened.readable());
    EXPECT_EQ(opened.document.text, text);
    EXPECT_FALSE(opened.document.truncatedAtZeroByte);
    EXPECT_TRUE(documentFileMatches(path, text, opened.document.format, kKey));
    // Matching is judged under the key passed: an extra character breaks it, and so does the bare
    // fixed key text without password bytes.
    EXPECT_FALSE(documentFileMatches(path, text + u'!', opened.document.format, kKey));
    EXPECT_FALSE(documentFileMatches(path, text, opened.document.format, QByteArray(kFixedKeyText)));

    // Opened with a wrong password and left alone, the garbled document needs no saving.
    const QByteArray wrongKey = QByteArray(kFixedKeyText) + "x";
    const DocumentReadResult garbled = readEncryptedDocumentFile(path, wrongKey);
    EXPECT_NE(garbled.document.text, text);
    // The garbled text matches because the file is read again with the same wrong key, which gives
    // the same garbled text.
    EXPECT_TRUE(documentFileMatches(path, garbled.document.text, garbled.document.format, wrongKey));

    const QString emptyPath = dir.filePath(QStringLiteral("空.qmf"));
    // Empty text is written as a zero-byte file, and such a file reads back as a readable, empty
    // document.
    ASSERT_TRUE(writeDocumentFile(emptyPath, QString(), format, kKey).ok);
    EXPECT_EQ(QFileInfo(emptyPath).size(), 0);
    const DocumentReadResult empty = readEncryptedDocumentFile(emptyPath, kKey);
    EXPECT_TRUE(empty.readable());
    EXPECT_TRUE(empty.document.text.isEmpty());
}

TEST(DocumentFile, ComparesTheEditorTextWithTheFileAsOpened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("稿.txt"));
    // Mixed line breaks and a stray byte that is no character: neither survives a save
    // unchanged, yet the document is what the editor shows and needs no saving.
    writePlainFile(path, QByteArray("a\r\nb\nc\xFF") + QByteArray::fromHex("d6d0"));
    const DocumentReadResult opened = readPlainDocumentFile(path);
    const QString text = opened.document.text;
    EXPECT_TRUE(documentFileMatches(path, text, opened.document.format, kKey));
    // Adding a character or dropping the last one breaks the match, so the whole text is compared,
    // not a prefix.
    EXPECT_FALSE(documentFileMatches(path, text + u'x', opened.document.format, kKey));
    EXPECT_FALSE(documentFileMatches(path, text.left(text.size() - 1), opened.document.format, kKey));

    // A file cut at a zero byte matches the text before it; the rest is not the editor's concern.
    writePlainFile(path, QByteArray("head\r\n\0tail", 11));
    const DocumentReadResult cut = readPlainDocumentFile(path);
    EXPECT_TRUE(cut.document.truncatedAtZeroByte);
    EXPECT_EQ(cut.document.text, QStringLiteral("head\n"));
    EXPECT_TRUE(documentFileMatches(path, cut.document.text, cut.document.format, kKey));

    const QString missing = dir.filePath(QStringLiteral("gone.txt"));
    // A missing file does not match even empty text.
    EXPECT_FALSE(documentFileMatches(missing, QString(), DocumentFormat::newDocument(), kKey));
    const DocumentReadResult unreadable = readPlainDocumentFile(missing);
    EXPECT_FALSE(unreadable.readable());
    EXPECT_TRUE(unreadable.document.text.isEmpty());
}

// A failed write reports the file and the reason and leaves whatever was there as it was.
TEST(DocumentFile, AFailedWriteLeavesTheOriginalWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray original = QByteArray::fromHex("b5dad2bbd5c20d0ab7e7c6f0a1a3");
    // 200000 characters at two GBK bytes each make about 400000 bytes, far past the 4096-byte
    // limit set below, so the write fails part-way.
    const QString bigText(200000, u'字');

    enum class Setup { NameTooLongForATemporaryFile, FileSizeLimit, ParentIsAFile, DirectoryAtTarget };
    // The long name is 250 letters plus .txt, 254 characters in all.
    const struct {
        const char *name;
        Setup setup;
        QString fileName;
    } cases[] = {
        // The file fits the name limit, but the temporary file beside it does not.
        {"no room for the temporary file", Setup::NameTooLongForATemporaryFile,
         QString(250, u'a') + QStringLiteral(".txt")},
        // Writes beyond the limit fail, as on a full disk, mid-way through the text.
        {"disk full mid-way", Setup::FileSizeLimit, QStringLiteral("满.txt")},
        {"folder is a file", Setup::ParentIsAFile, QStringLiteral("file/稿.txt")},
        {"a folder where the file should be", Setup::DirectoryAtTarget, QStringLiteral("稿.txt")},
    };
    for (const auto &c : cases) {
        // Each case works in its own folder named after it, so the entry listing compares only
        // that case's files.
        QDir folder(dir.filePath(QString::fromLatin1(c.name)));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        const QString path = folder.filePath(c.fileName);
        switch (c.setup) {
        // A regular file named file sits where the folder of the target should be, so the target
        // path cannot be created.
        case Setup::ParentIsAFile:
            writePlainFile(folder.filePath(QStringLiteral("file")), original);
            break;
        case Setup::DirectoryAtTarget:
            ASSERT_TRUE(folder.mkdir(c.fileName));
            break;
        default:
            writePlainFile(path, original);
        }
        // Hidden entries are listed too, so a temporary file left behind by the failed write would
        // show as a difference.
        const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        rlimit saved{};
        if (c.setup == Setup::FileSizeLimit) {
            // SIGXFSZ is ignored so that writing past the limit fails with an error that can be
            // reported, instead of ending the test process. The soft limit drops to 4096 bytes
            // while the hard limit stays.
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &saved);
            const rlimit limit{4096, saved.rlim_max};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        const DocumentWriteResult result = writeDocumentFile(path, bigText, DocumentFormat::newDocument(), kKey);
        if (c.setup == Setup::FileSizeLimit)
            setrlimit(RLIMIT_FSIZE, &saved);

        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_FALSE(result.reason.isEmpty()) << c.name;
        EXPECT_TRUE(result.message().contains(QDir::toNativeSeparators(path))) << c.name;
        // The folder holds exactly the entries it held before: no temporary or partial file
        // remains.
        EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before) << c.name;
        if (c.setup == Setup::ParentIsAFile)
            EXPECT_EQ(readPlainFile(folder.filePath(QStringLiteral("file"))), original) << c.name;
        else if (c.setup == Setup::DirectoryAtTarget)
            EXPECT_TRUE(QFileInfo(path).isDir()) << c.name;
        else
            EXPECT_EQ(readPlainFile(path).toHex(), original.toHex()) << c.name;
    }
}

// What cannot be read comes back as a reason the writer is shown, never as an empty document.
TEST(DocumentFile, AFileThatCannotBeReadSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    // A folder, a FIFO and a link to an endless device get .txt or .qmf names, so only their kind
    // decides the outcome.
    ASSERT_TRUE(folder.mkdir(QStringLiteral("卷一.txt")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("管道.txt"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder.filePath(QStringLiteral("零.qmf"))));
    {
        // The sparse file is one byte over kLargestDocumentFile without its contents being
        // written. The inner scope closes it before it is read.
        QFile sparse(folder.filePath(QStringLiteral("巨.txt")));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(kLargestDocumentFile + 1));
    }
    const struct {
        const char *name;
        QString file;
        FileReadError error;
        QString reason;
    } cases[] = {
        {"missing", QStringLiteral("无.txt"), FileReadError::Missing, QStringLiteral("文件不存在")},
        {"a folder", QStringLiteral("卷一.txt"), FileReadError::IsDirectory, QStringLiteral("这是一个文件夹")},
        {"a FIFO", QStringLiteral("管道.txt"), FileReadError::NotRegularFile, QStringLiteral("这不是一个普通文件")},
        {"a link to a device", QStringLiteral("零.qmf"), FileReadError::NotRegularFile, QStringLiteral("这不是一个普通文件")},
        {"one byte too large", QStringLiteral("巨.txt"), FileReadError::TooLarge, QStringLiteral("文件超过了 16 MB")},
    };
    for (const auto &c : cases) {
        const QString path = folder.filePath(c.file);
        // Both readers must refuse each case the same way.
        for (const DocumentReadResult &read : {readPlainDocumentFile(path), readEncryptedDocumentFile(path, kKey)}) {
            ASSERT_FALSE(read.readable()) << c.name;
            EXPECT_EQ(read.failure->error, c.error) << c.name;
            EXPECT_EQ(read.failure->reason, c.reason) << c.name;
            // A size is reported only for a file too large to read; the other failures report -1.
            EXPECT_EQ(read.failure->size, c.error == FileReadError::TooLarge ? kLargestDocumentFile + 1 : -1) << c.name;
            EXPECT_TRUE(read.document.text.isEmpty()) << c.name;
        }
        EXPECT_FALSE(documentFileMatches(path, QString(), DocumentFormat::newDocument(), kKey)) << c.name;
    }
}
