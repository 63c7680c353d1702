#pragma once

#include "find/replace_window_view.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The replace window "替换": not modal, made afresh each time it is opened and destroyed when it
// is cancelled or closed.
class ReplaceWindow : public QDialog, public ReplaceWindowView {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("替换");
    static inline const QString kSearchLabel = QStringLiteral("查找内容(&N):");
    static inline const QString kReplacementLabel = QStringLiteral("替换为(&P):");
    static inline const QString kFindNext = QStringLiteral("查找下一个(&F)");
    static inline const QString kReplace = QStringLiteral("替换(&R)");
    static inline const QString kReplaceAll = QStringLiteral("全部替换(&A)");
    static inline const QString kCancel = QStringLiteral("取消");
    static inline const QString kMatchCase = QStringLiteral("区分大小写(&C)");

    explicit ReplaceWindow(QWidget *parent = nullptr);

    QLabel *searchLabel;            // 标签1
    QLineEdit *searchBox;           // 编辑框1
    QLabel *replacementLabel;       // 标签2
    QLineEdit *replacementBox;      // 编辑框2
    QPushButton *findNextButton;    // 按钮1
    QPushButton *replaceButton;     // 按钮2
    QPushButton *replaceAllButton;  // 按钮3
    QPushButton *cancelButton;      // 按钮4
    QCheckBox *matchCaseBox;        // 选择框1

    // ReplaceWindowView
    QString searchBoxText() const override;
    void setSearchBoxText(const QString &text) override;
    QString replacementText() const override;
    bool matchCaseTicked() const override;

Q_SIGNALS:
    void findNextRequested();
    void replaceRequested();
    void replaceAllRequested();
};
