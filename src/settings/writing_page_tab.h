#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QSpinBox;
struct SettingsChoices;

// The settings page's tab "页面排版": the editor's font, size and line spacing, the longest line
// of the centred text column and the first-line indent. Like the rest of the page it shows the
// model's choices and reports edits; "确定" applies them.
class WritingPageTab : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("页面排版");

    // families: the fonts offered, the designed one first (its item stands for "the designed font").
    explicit WritingPageTab(const QStringList &families, QWidget *parent = nullptr);

    // The tab's part of the choices.
    void readInto(SettingsChoices &choices) const;
    void showChoices(const SettingsChoices &choices);

Q_SIGNALS:
    void edited();

private:
    QComboBox *family_;      // 字体选择
    QSpinBox *size_;         // 字号选择
    QComboBox *spacing_;     // 行距选择
    QSpinBox *column_;       // 每行字数选择; its lowest value shows 不限
    QCheckBox *indent_;      // 首行缩进选择
};
