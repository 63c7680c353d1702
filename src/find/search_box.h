#pragma once

#include <QList>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls the find and replace windows share, made in the window with their names and texts:
// the search label and box (标签1, 编辑框1), the buttons that search with the box's text and the
// match-case box (选择框1). Each window makes them in its own order (the order the keyboard's focus
// follows) and lays them out its own way.
class SearchBox {
public:
    static inline const QString kLabel = QStringLiteral("查找内容(&N):");
    static inline const QString kMatchCase = QStringLiteral("区分大小写(&C)");
    static inline const QString kRegex = QStringLiteral("正则表达式");
    static inline const QString kWrap = QStringLiteral("循环查找");

    // Makes the label and the box.
    explicit SearchBox(QWidget &window);

    QLabel *label() const { return label_; }
    QLineEdit *box() const { return box_; }

    // A button that searches with the box's text: enabled only while the box holds one, and never
    // a default button, so that Enter in the box does not press it.
    QPushButton *addSearchButton(const QString &text, const QString &objectName);
    QCheckBox *addMatchCaseBox();
    // "正则表达式" (正则表达式框) and "循环查找" (循环查找框), both off when made.
    QCheckBox *addRegexBox();
    QCheckBox *addWrapBox();

    QString text() const;
    // Puts text into the box, wholly selected.
    void setText(const QString &text);
    bool matchCaseTicked() const;
    bool regexTicked() const;
    bool wrapTicked() const;

private:
    QWidget &window_;
    QLabel *label_;
    QLineEdit *box_;
    QCheckBox *matchCaseBox_ = nullptr;
    QCheckBox *regexBox_ = nullptr;
    QCheckBox *wrapBox_ = nullptr;
    QList<QPushButton *> searchButtons_;
};
