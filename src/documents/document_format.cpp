#include "documents/document_format.h"

#include "documents/document_path.h"

DocumentFormat DocumentFormat::encryptedDocument()
{
    DocumentFormat format;
    format.encrypted = true;
    return format;
}

DocumentFormat DocumentFormat::newDocumentIn(Encoding encoding)
{
    DocumentFormat format;
    if (encoding == Encoding::Utf8) {
        format.encoding = Encoding::Utf8;
        format.lineBreak = LineBreak::Lf;
    }
    return format;
}

DocumentFormat DocumentFormat::sealedDocument()
{
    DocumentFormat format;
    format.encoding = Encoding::Utf8;
    format.sealed = true;
    return format;
}

DocumentFormat DocumentFormat::forSavingTo(const QString &path) const
{
    // Checked first: "稿.qmf.pmseal" is sealed, not left to the legacy cipher.
    if (isSealedDocumentPath(path))
        return sealed ? *this : sealedDocument();
    if (isEncryptedDocumentPath(path))
        return encryptedDocument();
    if (encrypted || sealed)
        return newDocument();  // the text leaves its cipher; GB18030 holds every character
    return *this;
}
