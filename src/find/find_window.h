#pragma once

#include "find/find_window_view.h"
#include "find/search_box.h"

#include <QDialog>

class QRadioButton;

// The find window "查找": not modal, kept once made. Closing it, Escape and "取消" all ask for the
// cancel (cancelRequested), which puts the last search text back and hides it; it is never
// destroyed by the writer, so its direction and match-case choices persist.
class FindWindow : public QDialog, public FindWindowView {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("查找");
    static inline const QString kFindNext = QStringLiteral("查找下一个");
    static inline const QString kCancel = QStringLiteral("取消");
    static inline const QString kDirection = QStringLiteral("方向");
    static inline const QString kUp = QStringLiteral("向上(&U)");
    static inline const QString kDown = QStringLiteral("向下(&D)");

    explicit FindWindow(QWidget *parent = nullptr);

    // FindWindowView
    QString searchBoxText() const override;
    void setSearchBoxText(const QString &text) override;
    bool matchCaseTicked() const override;
    bool regexTicked() const override;
    bool wrapTicked() const override;
    SearchDirection direction() const override;
    void hideWindow() override;

    void reject() override;

Q_SIGNALS:
    void findNextRequested();  // "查找下一个", or Enter in the search box
    void cancelRequested();    // "取消", Escape, or a request to close the window

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    SearchBox search_;     // 标签1, 编辑框1, 按钮1 (查找下一个), 选择框1
    QRadioButton *up_;     // 单选框1, in 分组框1
};
