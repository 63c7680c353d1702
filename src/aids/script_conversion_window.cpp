/*
 * Builds the fixed-size conversion dialog by hand: two buttons and a check box at fixed positions.
 * Each control is forwarded as one of the window's own signals, for a controller to act on.
 */
#include "aids/script_conversion_window.h"

#include <QCheckBox>
#include <QPushButton>

ScriptConversionWindow::ScriptConversionWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(kCaption);
    setFixedSize(kWidth, kHeight);
    toSimplifiedButton_ = new QPushButton(QStringLiteral("转化为简体"), this);
    toSimplifiedButton_->setObjectName(QStringLiteral("ADSAFE按钮2"));
    toSimplifiedButton_->setGeometry(14, 21, 110, 44);
    toTraditionalButton_ = new QPushButton(QStringLiteral("转化为繁体"), this);
    toTraditionalButton_->setObjectName(QStringLiteral("ADSAFE按钮1"));
    toTraditionalButton_->setGeometry(141, 21, 110, 44);
    phraseChoiceBox_ = new QCheckBox(kPhraseChoice, this);
    phraseChoiceBox_->setObjectName(QStringLiteral("按词转换"));
    phraseChoiceBox_->setGeometry(14, 76, 237, 24);
    phraseChoiceBox_->setToolTip(QStringLiteral("按词语转换，如“头发”转为“頭髮”、“皇后”保持“皇后”；不选则逐字转换。"));
    connect(toSimplifiedButton_, &QPushButton::clicked, this, &ScriptConversionWindow::toSimplifiedRequested);
    connect(toTraditionalButton_, &QPushButton::clicked, this, &ScriptConversionWindow::toTraditionalRequested);
    // Connected to clicked, not toggled: clicked fires only when the user clicks, so setChecked in
    // showPhrasesChosen can show the stored choice without emitting phrasesChosen.
    connect(phraseChoiceBox_, &QCheckBox::clicked, this, &ScriptConversionWindow::phrasesChosen);
}

void ScriptConversionWindow::showPhrasesChosen(bool chosen)
{
    phraseChoiceBox_->setChecked(chosen);
}
