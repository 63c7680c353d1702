#pragma once

#include <QDialog>

class QTextBrowser;

// The help page in a window of the program, for a desktop without a browser: the page compiled
// into the program, read-only, with its table of contents leading to its sections.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("使用帮助");

    explicit HelpWindow(QWidget *parent = nullptr);

    // The text shown, as plain text.
    QString shownText() const;

private:
    QTextBrowser *page_;
};
