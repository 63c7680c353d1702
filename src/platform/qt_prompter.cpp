/*
 * Puts the Prompter's questions in modal Qt dialogs parented to parent_, with the standard buttons
 * given the program's own captions. It also runs long work on a worker thread while the window
 * keeps painting. The password dialog comes only from the factory set with setPasswordDialog.
 */
#include "platform/qt_prompter.h"

#include "platform/colour_value.h"
#include "platform/file_dialog_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

// Nothing when the dialog is cancelled or accepted with no file; otherwise the first selected
// path.
std::optional<QString> runFileDialog(QWidget *parent, const FileDialogRequest &request, bool save)
{
    QFileDialog dialog(parent);
    prepareFileDialog(dialog, request, save);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace

QtPrompter::QtPrompter(QWidget *parent)
    : parent_(parent)
{
}

PromptAnswer QtPrompter::ask(const QString &caption, const QString &text, PromptButtons buttons,
                             std::optional<PromptAnswer> defaultAnswer)
{
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    switch (buttons) {
    case PromptButtons::Ok: standard = QMessageBox::Ok; break;
    case PromptButtons::OkCancel: standard = QMessageBox::Ok | QMessageBox::Cancel; break;
    case PromptButtons::YesNo: standard = QMessageBox::Yes | QMessageBox::No; break;
    case PromptButtons::YesNoCancel: standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, standard, parent_);
    const std::pair<QMessageBox::StandardButton, const char *> captions[] = {
        {QMessageBox::Ok, "确定"}, {QMessageBox::Cancel, "取消"}, {QMessageBox::Yes, "是"}, {QMessageBox::No, "否"}};
    for (const auto &[button, caption] : captions) {
        if (QAbstractButton *shown = box.button(button))
            shown->setText(QString::fromUtf8(caption));
    }
    if (defaultAnswer) {
        // In the order of PromptAnswer.
        const QMessageBox::StandardButton named[] = {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes,
                                                     QMessageBox::No};
        // A default answer whose button is not on the box (Yes on an OkCancel box) finds null here
        // and sets no default.
        if (auto *button = qobject_cast<QPushButton *>(box.button(named[static_cast<int>(*defaultAnswer)])))
            box.setDefaultButton(button);
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return PromptAnswer::Ok;
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    // Escape or closing the window lands here. A yes/no question, which has no Cancel, reads that
    // as No; every other kind reads it as Cancel.
    default: return buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Cancel;
    }
}

void QtPrompter::notice(const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parent_);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

int QtPrompter::choose(const ChoiceRequest &request)
{
    QMessageBox box(QMessageBox::Question, request.caption, request.text, QMessageBox::NoButton, parent_);
    if (!request.preview.isEmpty())
        box.setInformativeText(request.preview);
    QList<QPushButton *> buttons;
    for (const QString &choice : request.choices)
        buttons << box.addButton(choice, QMessageBox::ActionRole);
    // With no choices there is nothing to ask: 0 comes back without a box shown.
    if (buttons.isEmpty())
        return 0;
    // An index out of range falls back to the first button: with three choices, defaultChoice 5
    // makes the first one the default.
    box.setDefaultButton(buttons.value(request.defaultChoice, buttons.first()));
    box.setEscapeButton(buttons.value(request.escapeChoice, buttons.first()));
    box.exec();
    const qsizetype chosen = buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    // A button not in the list gives -1 from indexOf, and then escapeChoice comes back as given.
    return chosen >= 0 ? static_cast<int>(chosen) : request.escapeChoice;
}

std::optional<QString> QtPrompter::chooseOpenFile(const FileDialogRequest &request)
{
    return runFileDialog(parent_, request, false);
}

std::optional<QString> QtPrompter::chooseSaveFile(const FileDialogRequest &request)
{
    return runFileDialog(parent_, request, true);
}

std::optional<QString> QtPrompter::askPassword(const PasswordRequest &request)
{
    // Without a factory set, no password is asked and nothing comes back.
    return passwordDialog_ ? passwordDialog_(request) : std::nullopt;
}

void QtPrompter::runWhileBusy(const std::function<void()> &work)
{
    QEventLoop loop;
    std::atomic<bool> done = false;
    // work, loop and done are captured by reference, and the join below keeps them alive until the
    // thread ends. The quit is queued, so it runs on this thread inside the loop.
    std::thread worker([&] {
        work();
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    bool cursorShown = false;
    QTimer cursorDelay;
    cursorDelay.setSingleShot(true);
    // The timer fires only while the loop runs, so work that ends within the delay never shows the
    // cursor.
    QObject::connect(&cursorDelay, &QTimer::timeout, &loop, [&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursorShown = true;
    });
    cursorDelay.start(kBusyCursorDelayMs);
    // The window keeps painting and its timers run; clicks and keys wait, so nothing starts a
    // second save or open meanwhile.
    while (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The worker may still be inside invokeMethod after setting done. Joining before loop goes out
    // of scope keeps that call on a live object.
    worker.join();
    // Restored only when it was set, which keeps the override-cursor stack balanced.
    if (cursorShown)
        QApplication::restoreOverrideCursor();
}

std::optional<quint32> QtPrompter::chooseColour(quint32 initial)
{
    // An invalid colour means the dialog was cancelled.
    const QColor colour = QColorDialog::getColor(colourFromValue(initial), parent_);
    if (!colour.isValid())
        return std::nullopt;
    return valueFromColour(colour);
}
