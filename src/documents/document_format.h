#pragma once

#include <QString>

// How a document's text lies in its file, remembered from opening so that saving writes it back
// the same way. New documents are GBK (GB18030 for characters GBK lacks) with CR LF; an encrypted
// document's plain text is always GBK with CR LF; a sealed document's is UTF-8.
struct DocumentFormat {
    enum class Encoding { Gbk, Utf8 };
    enum class LineBreak { CrLf, Lf };

    Encoding encoding = Encoding::Gbk;
    bool byteOrderMark = false;  // UTF-8 only: the file starts with EF BB BF
    LineBreak lineBreak = LineBreak::CrLf;
    bool encrypted = false;  // the file is the cipher text of the plain text (.qmf)
    // The file is the sealed plain text (see sealed_format.h): UTF-8, in the line breaks and with
    // the byte-order mark it was opened with.
    bool sealed = false;

    static DocumentFormat newDocument() { return {}; }
    // A new text document in the writer's chosen encoding: GBK with CR LF, or UTF-8 without
    // byte-order mark with LF, the line break of the programs that read UTF-8 on Linux (a CR
    // shows there as a stray "^M").
    static DocumentFormat newDocumentIn(Encoding encoding);
    static DocumentFormat encryptedDocument();
    // A new sealed document: UTF-8 without byte-order mark, CR LF.
    static DocumentFormat sealedDocument();

    // The format for writing this document to a newly chosen path: sealed when the file name
    // ends in ".pmseal" (whatever the case), otherwise encrypted when the path contains ".qmf",
    // otherwise plain in the document's own encoding and line breaks. Overwriting
    // the opened file keeps the format it was opened with instead, so a plain file whose name
    // merely contains ".qmf" (稿.qmf.txt) is never turned into cipher text behind the writer's back.
    DocumentFormat forSavingTo(const QString &path) const;

    bool operator==(const DocumentFormat &) const = default;
};
