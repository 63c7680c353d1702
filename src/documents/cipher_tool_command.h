#pragma once

#include "core/tool_command.h"

// penmoor-tool encrypt/decrypt: the .qmf cipher for batch work. The password is given in the
// terminal's encoding and keyed as its GBK bytes after the key prefix, exactly as the program keys
// a document. Without -p, or with "-p -", it is read from standard input: asked for without echo
// on a terminal, otherwise the first line; an input that ends at once is an error, not the empty
// password (an empty line is the empty password). decrypt writes every deciphered byte, so
// encrypt followed by decrypt gives back any file whole. The output gets no permission the input
// lacks (beyond the owner's reading and writing). INPUT or OUTPUT "-" is standard input or
// output; the text from standard input needs the password from -p.
int runEncryptCommand(const QStringList &args, QTextStream &out, QTextStream &err);
int runDecryptCommand(const QStringList &args, QTextStream &out, QTextStream &err);

// penmoor-tool seal/unseal: the sealed format (sealed_format.h), with the same arguments, password
// handling and output rules. The password is keyed as its UTF-8 bytes, as the program keys it,
// and must not be empty for sealing. seal takes the input's bytes whole (the program reads the
// text inside as UTF-8); unseal gives them back byte for byte, or exits 1 with nothing written
// when the password is wrong or the file was changed.
int runSealCommand(const QStringList &args, QTextStream &out, QTextStream &err);
int runUnsealCommand(const QStringList &args, QTextStream &out, QTextStream &err);

inline constexpr ToolCommand kEncryptToolCommand{
    "encrypt", "encrypt [-p PASSWORD|-] INPUT OUTPUT   encrypt a file as a .qmf document", &runEncryptCommand};
inline constexpr ToolCommand kDecryptToolCommand{
    "decrypt", "decrypt [-p PASSWORD|-] INPUT OUTPUT   decrypt a .qmf document", &runDecryptCommand};
inline constexpr ToolCommand kSealToolCommand{
    "seal", "seal [-p PASSWORD|-] INPUT OUTPUT      seal a file as a .pmseal document (strong encryption)",
    &runSealCommand};
inline constexpr ToolCommand kUnsealToolCommand{
    "unseal", "unseal [-p PASSWORD|-] INPUT OUTPUT    open a .pmseal document", &runUnsealCommand};
