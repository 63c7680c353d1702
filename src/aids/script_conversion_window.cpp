#include "aids/script_conversion_window.h"

#include <QCheckBox>
#include <QPushButton>

ScriptConversionWindow::ScriptConversionWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(kCaption);
    setFixedSize(kWidth, kHeight);
    toSimplifiedButton = new QPushButton(QStringLiteral("转化为简体"), this);
    toSimplifiedButton->setObjectName(QStringLiteral("ADSAFE按钮2"));
    toSimplifiedButton->setGeometry(14, 21, 110, 44);
    toTraditionalButton = new QPushButton(QStringLiteral("转化为繁体"), this);
    toTraditionalButton->setObjectName(QStringLiteral("ADSAFE按钮1"));
    toTraditionalButton->setGeometry(141, 21, 110, 44);
    phraseChoiceBox = new QCheckBox(kPhraseChoice, this);
    phraseChoiceBox->setObjectName(QStringLiteral("按词转换"));
    phraseChoiceBox->setGeometry(14, 76, 237, 24);
    phraseChoiceBox->setToolTip(QStringLiteral("按词语转换，如“头发”转为“頭髮”、“皇后”保持“皇后”；不选则逐字转换。"));
}
