#pragma once

#include "documents/document_format.h"

#include <QByteArray>
#include <QString>

// A document as the editor holds it: text whose line breaks are "\n".
struct DecodedDocument {
    QString text;
    DocumentFormat format;
    // The file's text stops at a zero byte before the end of its bytes (a UTF-16 or binary file,
    // or an encrypted document opened with a wrong password): the rest is not in the text, and
    // overwriting the file loses it.
    bool truncatedAtZeroByte = false;
    // Some bytes are no character of the encoding (a lead byte without its partner, a pair the
    // code page lacks, bytes garbled by a wrong password): the editor shows a stand-in for them,
    // and overwriting the file loses them.
    bool undecodableBytes = false;

    // The editor holds the file's whole text exactly: saving it unchanged over the file loses
    // nothing.
    bool holdsExactText() const { return !truncatedAtZeroByte && !undecodableBytes; }
};

// How a document file's bytes become the editor's text and back. Opening a file and encoding its
// text unchanged in the format it was opened with gives back the file's bytes, as long as the
// file's text is well formed in that encoding and its line breaks are all of one style.
// Everything here is linear in the size of the text.
class DocumentCodec {
public:
    // A plain file: UTF-8 when it starts with a UTF-8 byte-order mark, or when it is valid UTF-8
    // holding a three- or four-byte sequence; code page 936 otherwise. Valid UTF-8 with only
    // two-byte sequences is code page 936: each such sequence (C2-DF, 80-BF) is also a GBK
    // character, and GBK is what the writer's files are ("路" is C2 B7, which UTF-8 reads as "·").
    // LF line breaks when it holds LF but no CR LF; CR LF otherwise. The text is the bytes up to
    // the first zero byte.
    //
    // Code page 936 here is GB18030 (for the characters GBK lacks) with the code page's own euro
    // sign: a lone 0x80 byte is U+20AC, and U+20AC is written back as 0x80.
    static DecodedDocument decodePlain(QByteArray fileBytes);

    // Bytes that are code page 936 by agreement, whatever else they could be read as (the
    // exchange file between programs): never taken as UTF-8. Line breaks and a zero byte as in
    // decodePlain.
    static DecodedDocument decodeGbk(QByteArray bytes);

    // An encrypted file: all its bytes deciphered under documentKey, then up to the first zero
    // byte, read as code page 936 with CR LF line breaks.
    static DecodedDocument decodeEncrypted(const QByteArray &fileBytes, const QByteArray &documentKey);

    // The plain bytes of a sealed file: UTF-8 (whatever they hold; bytes that are no UTF-8 show
    // as stand-ins), with or without a byte-order mark, LF line breaks when they hold LF but no
    // CR LF, up to the first zero byte.
    static DecodedDocument decodeSealedText(QByteArray plainBytes);

    // The text of bytes in the system's own form, as a backup and a new document's save write it:
    // code page 936 with CR LF line breaks, up to the first zero byte.
    static QString decodeSystemText(const QByteArray &bytes);

    // Either of the first two, as format.encrypted says (a sealed file needs its key: see
    // document_file.h).
    static DecodedDocument decode(QByteArray fileBytes, const DocumentFormat &format,
                                  const QByteArray &documentKey);

    // The bytes of the text as the file holds them (deciphered when encrypted, up to the first
    // zero byte): what the editor's text is compared with.
    static QByteArray textBytesOf(const QByteArray &fileBytes, const DocumentFormat &format,
                                  const QByteArray &documentKey);

    // The text's bytes in the format, without encryption: "\n" becomes CR LF unless the format
    // keeps LF, and a UTF-8 document gets its byte-order mark back. The plain text of an encrypted
    // document is always code page 936 with CR LF; a sealed document's is always UTF-8.
    static QByteArray encodeText(QStringView text, const DocumentFormat &format);

    // The whole file for the text: encodeText, enciphered under documentKey when the format is
    // encrypted. Not for sealed formats, whose key is no key text (see writeSealedDocumentFile).
    static QByteArray encode(QStringView text, const DocumentFormat &format, const QByteArray &documentKey);
};
