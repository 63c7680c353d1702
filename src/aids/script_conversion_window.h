#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// The window "繁简转换工具": one button per direction, and the choice to convert by phrases. The
// conversion controller does the work.
class ScriptConversionWindow : public QDialog {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("繁简转换工具");
    static inline const QString kPhraseChoice = QStringLiteral("按词转换（更准确）");
    static constexpr int kWidth = 265;
    // The designed 86 pixels, and a row below the buttons for the phrase choice.
    static constexpr int kHeight = 86 + 26;

    explicit ScriptConversionWindow(QWidget *parent = nullptr);

    QPushButton *toSimplifiedButton;   // ADSAFE按钮2 "转化为简体"
    QPushButton *toTraditionalButton;  // ADSAFE按钮1 "转化为繁体"
    QCheckBox *phraseChoiceBox;        // 按词转换 "按词转换（更准确）"
};
