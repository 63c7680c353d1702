/*
 * Asks the writer for passwords through the prompter and turns them into the session's GBK bytes
 * and, for sealed documents, a sealing key. The session password is shared with WritingSession: it
 * prefills each dialog and is replaced only once a password has been accepted. Key derivation runs
 * under the prompter's busy indicator. The two sealed methods keep asking until a password works,
 * the dialog is cancelled or an error no other password could cure occurs. Each temporary copy of
 * the password is wiped once used.
 */
#include "documents/document_passwords.h"

#include "core/app_context.h"
#include "core/gbk_codec.h"
#include "core/program_caption.h"
#include "core/prompter.h"
#include "documents/document_messages.h"
#include "documents/sealed_format.h"
#include "documents/writing_session.h"
#include "settings/theme_view.h"

DocumentPasswords::DocumentPasswords(AppContext &context, WritingSession &session, ThemeView &theme)
    : context_(context)
    , session_(session)
    , theme_(theme)
{
}

std::optional<QString> DocumentPasswords::askPassword(bool sealed)
{
    // The dialog is prefilled with the session password decoded from GBK; this copy is wiped right
    // after the dialog returns.
    PasswordRequest request{GbkCodec::decode(session_.password()), theme_.editorBackground(),
                            theme_.titleLabelText()};
    request.sealed = sealed;
    std::optional<QString> password = context_.prompter.askPassword(request);
    wipeBytes(request.password.data(), size_t(request.password.size()) * sizeof(QChar));
    return password;
}

void DocumentPasswords::askDocumentPassword()
{
    // A cancelled dialog leaves the session password as it was.
    if (std::optional<QString> password = askPassword(false)) {
        QByteArray bytes = GbkCodec::encode(*password);
        session_.setPassword(bytes);
        wipeBytes(bytes);
        wipeBytes(password->data(), size_t(password->size()) * sizeof(QChar));
    }
}

// Returns the GBK bytes without storing them in the session; the caller owns them and must wipe
// them.
std::optional<QByteArray> DocumentPasswords::askPasswordLeavingSession()
{
    std::optional<QString> password = askPassword(false);
    if (!password)
        return std::nullopt;
    QByteArray bytes = GbkCodec::encode(*password);
    wipeBytes(password->data(), size_t(password->size()) * sizeof(QChar));
    return bytes;
}

std::shared_ptr<const SealingKey> DocumentPasswords::sealingKeyForSaving(bool overwriting)
{
    for (;;) {
        std::optional<QString> password = askPassword(true);
        if (!password)
            return nullptr;
        // An empty password is refused with a message and asked for again; only a cancel leaves
        // the loop without a key.
        if (password->isEmpty()) {
            context_.prompter.inform(kProgramCaption, DocumentMessages::kSealedNeedsPassword);
            continue;
        }
        // Two encodings: the GBK bytes are compared with and stored as the session password, while
        // the UTF-8 bytes feed the key derivation.
        QByteArray sessionBytes = GbkCodec::encode(*password);
        QByteArray keyBytes = password->toUtf8();
        wipeBytes(password->data(), size_t(password->size()) * sizeof(QChar));
        std::shared_ptr<const SealingKey> key;
        // The opened file's key serves as long as the password is the same: no derivation, and
        // the file keeps its salt. Anywhere else gets a salt of its own.
        if (overwriting && session_.sealingKey() && sessionBytes == session_.password()) {
            key = session_.sealingKey();
        } else {
            context_.prompter.runWhileBusy([&key, &keyBytes] { key = SealingKey::deriveForNewFile(keyBytes); });
        }
        wipeBytes(keyBytes);
        // On a failed derivation the session password stays unchanged.
        if (!key) {
            wipeBytes(sessionBytes);
            context_.prompter.inform(kProgramCaption, DocumentMessages::sealingKeyFailure());
            return nullptr;
        }
        session_.setPassword(sessionBytes);
        wipeBytes(sessionBytes);
        return key;
    }
}

std::optional<DocumentPasswords::Unsealed> DocumentPasswords::unsealWithAskedPassword(const QString &path,
                                                                                    const QByteArray &fileBytes)
{
    for (;;) {
        std::optional<QString> password = askPassword(true);
        if (!password)
            return std::nullopt;
        QByteArray keyBytes = password->toUtf8();
        std::shared_ptr<const SealingKey> key;
        // Starts as KeyNotDerived, so a null key from deriveForFile is reported as that error.
        std::variant<QByteArray, UnsealError> unsealed = UnsealError::KeyNotDerived;
        context_.prompter.runWhileBusy([&] {
            key = SealingKey::deriveForFile(keyBytes, fileBytes);
            if (key)
                unsealed = unsealBytes(fileBytes, *key);
        });
        wipeBytes(keyBytes);
        if (auto *plain = std::get_if<QByteArray>(&unsealed)) {
            // The caller receives the plain bytes, the GBK password and the key, and must wipe the
            // password bytes itself.
            Unsealed opened{std::move(*plain), GbkCodec::encode(*password), key};
            wipeBytes(password->data(), size_t(password->size()) * sizeof(QChar));
            return opened;
        }
        wipeBytes(password->data(), size_t(password->size()) * sizeof(QChar));
        // Each failed try is reported; only WrongKeyOrDamaged leads to another prompt.
        const UnsealError error = std::get<UnsealError>(unsealed);
        context_.prompter.inform(kProgramCaption, DocumentMessages::sealedOpenFailure(path, error));
        // Another password may open it; nothing else would.
        if (error != UnsealError::WrongKeyOrDamaged)
            return std::nullopt;
    }
}
