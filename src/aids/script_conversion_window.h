#pragma once

#include <QDialog>

class QPushButton;

// The window "繁简转换工具": one button per direction. The conversion controller does the work.
class ScriptConversionWindow : public QDialog {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("繁简转换工具");
    static constexpr int kWidth = 265;
    static constexpr int kHeight = 86;

    explicit ScriptConversionWindow(QWidget *parent = nullptr);

    QPushButton *toSimplifiedButton;   // ADSAFE按钮2 "转化为简体"
    QPushButton *toTraditionalButton;  // ADSAFE按钮1 "转化为繁体"
};
