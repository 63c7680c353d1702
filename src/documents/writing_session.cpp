/*
 * Setters for the session state that keep its signals and secrets consistent. modeChanged fires
 * only on a real change, titleChanged on every set, and farewellStarting once as the farewell flag
 * goes up. Old password bytes are wiped before they are replaced or forgotten.
 */
#include "documents/writing_session.h"

#include "documents/document_key.h"
#include "documents/wipe_bytes.h"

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
    // Stored inverted, so the default false means the text is exact.
    openedTextInexact_ = !holdsExactText;
}

void WritingSession::setPassword(const QByteArray &password)
{
    // An equal password returns early, so the held bytes are neither wiped nor reassigned.
    if (password_ == password)
        return;
    wipeBytes(password_);
    password_ = password;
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
    wipeBytes(password_);
    sealingKey_.reset();
}

void WritingSession::setTitle(const QString &title)
{
    title_ = title;
    Q_EMIT titleChanged();
}

void WritingSession::setShowingFarewell(bool showing)
{
    // Emitted only as the flag goes from false to true; setting it true a second time stays
    // silent.
    if (showing && !showingFarewell_)
        Q_EMIT farewellStarting();
    showingFarewell_ = showing;
}
