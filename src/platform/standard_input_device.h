#pragma once

#include <QIODevice>

// Standard input as a device to read once from its start to its end. Every read waits until the
// writer has given something or closed its end, also when the descriptor was left non-blocking by
// whoever made the pipe, so that a writer's pause never passes for the end of the input.
class StandardInputDevice : public QIODevice {
public:
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }
};
