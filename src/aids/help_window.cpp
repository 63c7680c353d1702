#include "aids/help_window.h"

#include "aids/help_page.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent)
    , page_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("使用帮助窗口"));
    setWindowTitle(kCaption);
    // A window of its own beside the main window, which may stay in front of it or not.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);
    page_->setObjectName(QStringLiteral("帮助正文"));
    page_->setOpenLinks(true);
    page_->setOpenExternalLinks(false);
    QFile file(HelpPage::resourcePath());
    if (file.open(QIODevice::ReadOnly))
        page_->setHtml(QString::fromUtf8(file.readAll()));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
    resize(760, 620);
}

QString HelpWindow::shownText() const
{
    return page_->toPlainText();
}
