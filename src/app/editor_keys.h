#pragma once

#include <QObject>

class QPlainTextEdit;

// The editor's own keys: Ctrl+A selects everything here; Ctrl+F, Ctrl+H, Ctrl+S, F1, F2, F5, F6 and F12 are
// announced for the controllers that own them.
class EditorKeys : public QObject {
    Q_OBJECT
public:
    explicit EditorKeys(QPlainTextEdit &editor);

Q_SIGNALS:
    void supportTabRequested();   // F1
    void largeFontToggled();      // F2
    void timeStampRequested();    // F5
    void layoutRequested();       // F6
    void clearRequested();        // F12
    void findRequested();         // Ctrl+F
    void replaceRequested();      // Ctrl+H
    void saveRequested();         // Ctrl+S

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit &editor_;
};
