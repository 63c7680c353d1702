#pragma once

#include "transfer/transfer_view.h"

#include <QString>

#include <optional>

// The transfer window as the controller sees it: the hint it shows, the polling period it was
// given and what it last put on the clipboard.
class FakeTransferView : public TransferView {
public:
    static inline const QString kIntroHint = QStringLiteral("intro");

    QString hint() const override { return hintText; }
    void showHint(const QString &hint) override { hintText = hint; }
    int pollPeriod() const override { return period; }
    void setPollPeriod(int milliseconds) override { period = milliseconds; }
    void copyToClipboard(const QString &text) override { clipboard = text; }

    QString hintText = kIntroHint;
    int period = 0;
    std::optional<QString> clipboard;
};
