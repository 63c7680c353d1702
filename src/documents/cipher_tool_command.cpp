/*
 * Runs the tool's four cipher commands along one path. runCipher parses the arguments, reads the
 * input, gets the password, hands both to a transform and writes the result owner-only. The input
 * is read before any password is asked for. Each transform returns either the output bytes or a
 * reason. That leaves runCipher alone to print errors and choose exit codes: 2 for bad usage, 1
 * for a failed read, password, transform or write, 0 on success. The .qmf pair keys GBK bytes
 * through documentKey; seal and unseal key UTF-8 bytes through the sealed format.
 */
#include "documents/cipher_tool_command.h"

#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "core/regular_file.h"
#include "core/standard_streams.h"
#include "platform/standard_input.h"
#include "platform/output_file.h"
#include "documents/document_key.h"
#include "documents/sealed_format.h"
#include "documents/text_cipher.h"
#include "platform/standard_input_password.h"

#include <optional>
#include <variant>

namespace {

struct CipherArguments {
    // Left empty both when -p is absent and when it is given as "-"; runCipher then asks for the
    // password.
    std::optional<QString> password;  // nothing: read from standard input
    QString input;
    QString output;
};

// Accepts -p at most once and exactly two other arguments, taken as input then output. For
// example, "-p x a b" gives password x, input a and output b. "a -p" (no value), "-p x -p y a b"
// and "a b c" all give nothing, and so the usage line.
std::optional<CipherArguments> parseArguments(const QStringList &args)
{
    CipherArguments parsed;
    bool passwordGiven = false;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("-p")) {
            if (passwordGiven || i + 1 >= args.size())
                return std::nullopt;
            passwordGiven = true;
            // The word after -p is taken even when it starts with '-', so a password such as "-q"
            // can be given.
            const QString &password = args.at(++i);
            if (password != QLatin1String("-"))
                parsed.password = password;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            return std::nullopt;  // no other options; "-" alone is taken as a file name
        } else {
            files << arg;
        }
    }
    if (files.size() != 2)
        return std::nullopt;
    parsed.input = files.at(0);
    parsed.output = files.at(1);
    return parsed;
}

// The output for the input under the password, or why there is none (said after the command's
// name).
using TransformResult = std::variant<QByteArray, QString>;
using Transform = TransformResult (*)(const QByteArray &input, QString &password);

void wipe(QString &password)
{
    // size() counts QChars of two bytes each, so a 5-character password covers 10 bytes.
    wipeBytes(password.data(), size_t(password.size()) * sizeof(QChar));
}

int runCipher(const ToolCommand &command, Transform transform, const QStringList &args, QTextStream &err)
{
    const std::optional<CipherArguments> parsed = parseArguments(args);
    if (!parsed) {
        // The usage line without its description.
        err << "usage: penmoor-tool " << QString::fromLatin1(command.usage).section(QLatin1String("   "), 0, 0) << '\n';
        return 2;
    }
    const bool inputFromStream = isStandardStream(parsed->input);
    // Standard input cannot carry both the text and the password. So a stream input without -p is
    // a usage error, exit 2, before anything is read.
    if (inputFromStream && !parsed->password) {
        err << "penmoor-tool " << command.name
            << ": the text comes from standard input, so the password must be given with -p\n";
        return 2;
    }
    // The input first: nobody is asked for a password that cannot be used.
    const FileReadResult input = readToolInput(parsed->input, kWholeFileLimit);
    if (!input.ok()) {
        err << "penmoor-tool " << command.name << ": cannot read " << toolInputName(parsed->input) << ": "
            << input.reason() << '\n';
        return 1;
    }
    // Not given on the command line: asked for, never silently the empty password.
    std::optional<QString> password =
        parsed->password ? parsed->password : readPasswordFromStandardInput("password: ");
    if (!password) {
        err << "penmoor-tool " << command.name << ": no password on standard input\n";
        return 1;
    }
    TransformResult transformed = transform(input.bytes, *password);
    // Wiped right after the transform, whether it gave bytes or a reason; the transforms wipe the
    // bytes they derive from it themselves.
    wipe(*password);
    if (const QString *problem = std::get_if<QString>(&transformed)) {
        err << "penmoor-tool " << command.name << ": " << *problem << '\n';
        return 1;
    }
    const QByteArray &output = std::get<QByteArray>(transformed);
    // What comes out of a password, or goes into one, is its owner's alone.
    const FileWriteResult written =
        writeToolOutput(parsed->output, output, parsed->input, ToolOutputPrivacy::OwnerOnly);
    if (!written.ok) {
        err << "penmoor-tool " << command.name << ": cannot write "
            << toolOutputName(parsed->output) << ": " << written.error << '\n';
        return 1;
    }
    return 0;
}

// The .qmf cipher keys the password's GBK bytes.
TransformResult runQmfCipher(const QByteArray &input, QString &password,
                             QByteArray (*cipher)(const QByteArray &, const QByteArray &))
{
    if (!GbkCodec::fitsGbk(password))
        return QStringLiteral("the password holds characters that GBK cannot encode");
    // The same documentKey over the GBK bytes serves both directions; only the cipher passed in
    // differs. The key is wiped once the cipher has run.
    QByteArray key = documentKey(GbkCodec::encode(password));
    QByteArray output = cipher(input, key);
    wipeBytes(key);
    return output;
}

TransformResult encryptQmf(const QByteArray &input, QString &password)
{
    return runQmfCipher(input, password, &encryptText);
}

TransformResult decryptQmf(const QByteArray &input, QString &password)
{
    return runQmfCipher(input, password, &decryptText);
}

// A sealed document keys the password's UTF-8 bytes, as the program does.
TransformResult seal(const QByteArray &input, QString &password)
{
    // Only sealing refuses the empty password; unseal has no such check.
    if (password.isEmpty())
        return QStringLiteral("a sealed document needs a password; the empty one protects nothing");
    QByteArray passwordBytes = password.toUtf8();
    // The UTF-8 copy is wiped before the null check, so it is cleared on both the success and the
    // failure path.
    const std::shared_ptr<const SealingKey> key = SealingKey::deriveForNewFile(passwordBytes);
    wipeBytes(passwordBytes);
    if (!key)
        return QStringLiteral("not enough memory to derive the key from the password");
    QByteArray sealed = sealBytes(input, *key);
    // sealBytes reports that the library could not start with an empty result.
    if (sealed.isEmpty())
        return QStringLiteral("the cryptographic library cannot start");
    return sealed;
}

TransformResult unseal(const QByteArray &input, QString &password)
{
    QByteArray passwordBytes = password.toUtf8();
    // The password bytes are wiped before the result is examined, on every path.
    std::variant<QByteArray, UnsealError> unsealed = unsealBytesWithPassword(input, passwordBytes);
    wipeBytes(passwordBytes);
    if (QByteArray *plain = std::get_if<QByteArray>(&unsealed))
        return std::move(*plain);
    // Each known error gets its own message. WrongKeyOrDamaged breaks out to the shared message
    // after the switch, which also serves any value the switch does not name.
    switch (std::get<UnsealError>(unsealed)) {
    case UnsealError::NotSealed:
        return QStringLiteral("not a sealed document");
    case UnsealError::Truncated:
        return QStringLiteral("the file is damaged (too short)");
    case UnsealError::UnknownVersion:
        return QStringLiteral("the file was sealed by a later version of the format");
    case UnsealError::BadLimits:
        return QStringLiteral("the file is damaged (impossible key derivation limits)");
    case UnsealError::Malformed:
        return QStringLiteral("not a sealed document (no format version after the magic)");
    case UnsealError::KeyNotDerived:
        return QStringLiteral("not enough memory to derive the key from the password");
    case UnsealError::WrongKeyOrDamaged:
        break;
    }
    return QStringLiteral("wrong password, or the file is damaged");
}

}  // namespace

// The four entry points differ only in the ToolCommand that names them in messages and in the
// transform. The out stream goes unused: output goes to the named file, and messages go to err.
int runEncryptCommand(const QStringList &args, QTextStream &, QTextStream &err)
{
    return runCipher(kEncryptToolCommand, &encryptQmf, args, err);
}

int runDecryptCommand(const QStringList &args, QTextStream &, QTextStream &err)
{
    return runCipher(kDecryptToolCommand, &decryptQmf, args, err);
}

int runSealCommand(const QStringList &args, QTextStream &, QTextStream &err)
{
    return runCipher(kSealToolCommand, &seal, args, err);
}

int runUnsealCommand(const QStringList &args, QTextStream &, QTextStream &err)
{
    return runCipher(kUnsealToolCommand, &unseal, args, err);
}
