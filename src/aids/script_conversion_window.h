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

    // The phrase choice as stored, shown without reporting it back.
    void showPhrasesChosen(bool chosen);

Q_SIGNALS:
    void toSimplifiedRequested();   // "转化为简体"
    void toTraditionalRequested();  // "转化为繁体"
    void phrasesChosen(bool chosen);  // the writer ticked or cleared "按词转换（更准确）"

private:
    QPushButton *toSimplifiedButton_;   // ADSAFE按钮2 "转化为简体"
    QPushButton *toTraditionalButton_;  // ADSAFE按钮1 "转化为繁体"
    QCheckBox *phraseChoiceBox_;        // 按词转换 "按词转换（更准确）"
};
