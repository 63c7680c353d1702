/*
 * Watches the plain-text editor's key presses and turns its own shortcuts into signals for other
 * controllers. Only Ctrl+A is handled here. Each handled key is consumed, so the editor never sees
 * it. Any other key goes on to the editor as usual.
 */
#include "app/editor_keys.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

EditorKeys::EditorKeys(QPlainTextEdit &editor)
    : QObject(&editor)
    , editor_(editor)
{
    editor_.installEventFilter(this);
}

bool EditorKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &editor_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Only Ctrl, Shift and Alt are kept, so another held modifier does not stop a match.
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    switch (key->key()) {
    case Qt::Key_A:
        if (modifiers != Qt::ControlModifier)
            break;
        // Focus comes first, so the selection shows in an editor that did not have focus.
        editor_.setFocus();
        editor_.selectAll();
        return true;
    case Qt::Key_F:
    case Qt::Key_H:
    case Qt::Key_S:
        // Exactly Ctrl: Ctrl+Shift+F is no command.
        if (modifiers != Qt::ControlModifier)
            break;
        if (key->key() == Qt::Key_F)
            Q_EMIT findRequested();
        else if (key->key() == Qt::Key_H)
            Q_EMIT replaceRequested();
        else
            Q_EMIT saveRequested();
        // Returning true consumes the key, so the editor does not also act on Ctrl+S, Ctrl+F,
        // Ctrl+H or Ctrl+A.
        return true;
    case Qt::Key_F1:
        Q_EMIT supportTabRequested();
        return true;
    case Qt::Key_F2:
        Q_EMIT largeFontToggled();
        return true;
    case Qt::Key_F5:
        Q_EMIT timeStampRequested();
        return true;
    case Qt::Key_F6:
        Q_EMIT layoutRequested();
        return true;
    case Qt::Key_F12:
        Q_EMIT clearRequested();
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
