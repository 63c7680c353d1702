#include "app/page_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

PageKeys::PageKeys(QWidget &window)
    : QObject(&window)
{
    const auto keys = [&window, this](QList<QKeySequence> sequences, void (PageKeys::*signal)()) {
        auto *shortcut = new QShortcut(&window);
        shortcut->setKeys(sequences);
        // Wherever the focus is in the window: the editor, the title field, the settings page.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, signal);
    };
    keys({QKeySequence(Qt::Key_F11)}, &PageKeys::fullScreenToggled);
    // "=" is "+" without Shift on most keyboards; the keypad has its own.
    keys({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Equal)},
         &PageKeys::zoomInRequested);
    keys({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &PageKeys::zoomOutRequested);
    keys({QKeySequence(Qt::CTRL | Qt::Key_0)}, &PageKeys::zoomResetRequested);
}
