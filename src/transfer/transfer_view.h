#pragma once

#include <QString>

// What the transfer controller sees of the window "P穿越": the hint line that carries all its
// feedback, the poll timer and the clipboard. The window implements it; tests use fields.
class TransferView {
public:
    virtual ~TransferView() = default;

    virtual QString hint() const = 0;
    virtual void showHint(const QString &hint) = 0;
    // The poll timer's period in milliseconds; 0 stops it.
    virtual int pollPeriod() const = 0;
    virtual void setPollPeriod(int milliseconds) = 0;
    // Replaces the clipboard's contents with the text.
    virtual void copyToClipboard(const QString &text) = 0;
};
