// A Penmoor that writes by itself, for the tests that kill it: started on a program folder, it
// begins writing under the title 夜稿, types 第一段文字 and says "typed"; each line "more" on its
// standard input types 再写一句 and says "typed" again. It ends only when it is killed or asked
// to terminate, as the real program does.
#include "platform/termination_signals.h"
#include "support/unattended_program.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QInputMethodEvent>
#include <QSocketNotifier>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void type(QPlainTextEdit *editor, const QString &text)
{
    editor->moveCursor(QTextCursor::End);
    // One character at a time, committed as an input method does.
    for (const QChar c : text) {
        QInputMethodEvent event;
        event.setCommitString(QString(c));
        QApplication::sendEvent(editor, &event);
    }
    std::printf("typed\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication qtApp(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: typing_writer PROGRAM_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // No dialog is ever expected; each would be answered "cancel".
    UnattendedProgram program(folder);
    Application &app = program.app;
    TerminationSignals signals;
    QObject::connect(&signals, &TerminationSignals::received, &app, [&app] { app.terminate(); });
    QObject::connect(&app, &Application::finished, &qtApp, [](int code) { QApplication::exit(code); });

    program.titleField()->setText(QStringLiteral("夜稿"));
    program.startButton()->click();
    QPlainTextEdit *editor = program.editor();
    type(editor, QStringLiteral("第一段文字"));

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, editor, [editor, &input] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            input.setEnabled(false);
            return;
        }
        if (line == "more")
            type(editor, QStringLiteral("再写一句"));
    });
    return QApplication::exec();
}
