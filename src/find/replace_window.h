#pragma once

#include "find/replace_window_view.h"
#include "find/search_box.h"

#include <QDialog>

class QLineEdit;

// The replace window "替换": not modal, made afresh each time it is opened and destroyed when it
// is cancelled or closed.
class ReplaceWindow : public QDialog, public ReplaceWindowView {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("替换");
    static inline const QString kReplacementLabel = QStringLiteral("替换为(&P):");
    static inline const QString kFindNext = QStringLiteral("查找下一个(&F)");
    static inline const QString kReplace = QStringLiteral("替换(&R)");
    static inline const QString kReplaceAll = QStringLiteral("全部替换(&A)");
    static inline const QString kCancel = QStringLiteral("取消");

    explicit ReplaceWindow(QWidget *parent = nullptr);

    // ReplaceWindowView
    QString searchBoxText() const override;
    void setSearchBoxText(const QString &text) override;
    QString replacementText() const override;
    bool matchCaseTicked() const override;
    bool regexTicked() const override;
    bool wrapTicked() const override;

Q_SIGNALS:
    void findNextRequested();
    void replaceRequested();
    void replaceAllRequested();

private:
    SearchBox search_;          // 标签1, 编辑框1, 按钮1-3 (查找下一个, 替换, 全部替换), 选择框1
    QLineEdit *replacementBox_;  // 编辑框2
};
