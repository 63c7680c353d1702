#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

struct AppContext;
class SealingKey;
class ThemeView;
class WritingSession;

// The password window's loops for documents: the password of an encrypted document, the one a
// sealed document is saved under (asked until one is given) and the one that unseals a sealed
// file (asked until the file opens). Every password is wiped from memory once used.
class DocumentPasswords {
public:
    // A sealed document's text, the password that opened it (GBK, as the session keeps it) and
    // the key derived from it.
    struct Unsealed {
        QByteArray plain;
        QByteArray password;
        std::shared_ptr<const SealingKey> key;
    };

    DocumentPasswords(AppContext &context, WritingSession &session, ThemeView &theme);

    // Shows the password window; a confirmed password becomes the session's.
    void askDocumentPassword();
    // Shows the password window for a file that is not the session's (a backup): the confirmed
    // password's GBK bytes, the session's own left as they are. Nothing when the window was closed.
    std::optional<QByteArray> askPasswordLeavingSession();
    // Asks the password for saving a sealed document until one is given (an empty one is
    // refused) and derives its key, or reuses the session's when the opened file is overwritten
    // under the same password. Nothing when the window was closed or no key could be made (said).
    std::shared_ptr<const SealingKey> sealingKeyForSaving(bool overwriting);
    // Asks the password until the sealed file's bytes open; nothing when the window was closed or
    // the file cannot open whatever the password (said).
    std::optional<Unsealed> unsealWithAskedPassword(const QString &path, const QByteArray &fileBytes);

private:
    std::optional<QString> askPassword(bool sealed);

    AppContext &context_;
    WritingSession &session_;
    ThemeView &theme_;
};
