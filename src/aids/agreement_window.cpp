#include "aids/agreement_window.h"

#include "aids/agreement_text.h"

#include <QPlainTextEdit>
#include <QPushButton>

AgreementWindow::AgreementWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(kCaption);
    setFixedSize(kWidth, kHeight);

    textEdit_ = new QPlainTextEdit(this);
    textEdit_->setObjectName(QStringLiteral("编辑框2"));
    textEdit_->setGeometry(2, 2, 584, 311);
    textEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textEdit_->setReadOnly(true);
    // Read-only, yet the writer may still select and copy a passage with mouse or keyboard.
    textEdit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The edit box breaks lines at LF; the CR of each CR LF would show as a stray character.
    textEdit_->setPlainText(AgreementText::text().replace(QLatin1String("\r\n"), QLatin1String("\n")));

    acceptButton_ = new QPushButton(kAccept, this);
    acceptButton_->setObjectName(QStringLiteral("保存设置"));
    acceptButton_->setGeometry(134, 328, 120, 34);
    refuseButton_ = new QPushButton(kRefuse, this);
    refuseButton_->setObjectName(QStringLiteral("保存设置1"));
    refuseButton_->setGeometry(334, 328, 120, 34);

    connect(acceptButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(refuseButton_, &QPushButton::clicked, this, &AgreementWindow::refuse);
}

void AgreementWindow::refuse()
{
    Q_EMIT refused();
    done(kRefusedResult);
}
