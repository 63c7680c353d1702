#include "documents/writing_session.h"

#include "documents/document_key.h"

void WritingSession::setMode(SessionMode mode)
{
    if (mode == mode_)
        return;
    mode_ = mode;
    Q_EMIT modeChanged(mode_);
}

void WritingSession::setOpenedContent(const DocumentFormat &format, bool holdsExactText)
{
    openedFormat_ = format;
    openedTextInexact_ = !holdsExactText;
}

QByteArray WritingSession::documentKey() const
{
    return ::documentKey(password_);
}

void WritingSession::forgetDocument()
{
    openedFilePath_.clear();
    openedFormat_ = DocumentFormat::newDocument();
    openedTextInexact_ = false;
    documentOpened_ = false;
    password_.clear();
}

void WritingSession::setTitle(const QString &title)
{
    title_ = title;
    Q_EMIT titleChanged();
}

void WritingSession::setShowingFarewell(bool showing)
{
    if (showing && !showingFarewell_)
        Q_EMIT farewellStarting();
    showingFarewell_ = showing;
}
