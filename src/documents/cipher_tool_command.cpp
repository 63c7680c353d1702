#include "documents/cipher_tool_command.h"

#include "core/atomic_file.h"
#include "core/gbk_codec.h"
#include "core/regular_file.h"
#include "core/standard_streams.h"
#include "documents/document_key.h"
#include "documents/text_cipher.h"
#include "platform/standard_input_password.h"

#include <optional>

namespace {

struct CipherArguments {
    std::optional<QString> password;  // nothing: read from standard input
    QString input;
    QString output;
};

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

using Transform = QByteArray (*)(const QByteArray &, const QByteArray &);

int runCipher(const ToolCommand &command, Transform transform, const QStringList &args, QTextStream &err)
{
    const std::optional<CipherArguments> parsed = parseArguments(args);
    if (!parsed) {
        // The usage line without its description.
        err << "usage: penmoor-tool " << QString::fromLatin1(command.usage).section(QLatin1String("   "), 0, 0) << '\n';
        return 2;
    }
    const bool inputFromStream = isStandardStream(parsed->input);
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
    const std::optional<QString> password =
        parsed->password ? parsed->password : readPasswordFromStandardInput("password: ");
    if (!password) {
        err << "penmoor-tool " << command.name << ": no password on standard input\n";
        return 1;
    }
    if (!GbkCodec::fitsGbk(*password)) {
        err << "penmoor-tool " << command.name << ": the password holds characters that GBK cannot encode\n";
        return 1;
    }
    const QByteArray output = transform(input.bytes, documentKey(GbkCodec::encode(*password)));
    // The output is no more open than the input: decrypting a private document gives a private text.
    const FileWriteResult written = writeToolOutput(parsed->output, output, parsed->input);
    if (!written.ok) {
        err << "penmoor-tool " << command.name << ": cannot write "
            << toolOutputName(parsed->output) << ": " << written.error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int runEncryptCommand(const QStringList &args, QTextStream &, QTextStream &err)
{
    return runCipher(kEncryptToolCommand, &encryptText, args, err);
}

int runDecryptCommand(const QStringList &args, QTextStream &, QTextStream &err)
{
    return runCipher(kDecryptToolCommand, &decryptText, args, err);
}
