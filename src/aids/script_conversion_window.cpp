#include "aids/script_conversion_window.h"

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
}
