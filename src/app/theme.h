#pragma once

#include "settings/theme_view.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Puts the chosen colours on the main window: background targets (window, editor, the settings
// tabs, the confirm button), text targets (editor text, the frame labels, the settings tabs, the
// confirm button) and the button-and-title style of the title field and the start button. It finds
// the controls it paints by their objectName in the window it is given.
class Theme : public ThemeView {
public:
    explicit Theme(QWidget &window);

    void paintBackground(quint32 colour, int buttonStyle) override;
    void paintTextColour(quint32 text, quint32 background, int buttonStyle) override;
    void paintTopPicture(int item) override;
    void paintButtonStyle(int item) override;
    void paintDiaryColours(quint32 background, quint32 text) override;
    void paintEditorAndHintText(quint32 text) override;

    quint32 editorBackground() const override { return editorBackground_; }
    quint32 editorText() const { return editorText_; }
    quint32 titleLabelText() const override { return frameText_; }
    int shownButtonStyle() const override { return shownButtonStyle_; }

private:
    void setWindowBackground(quint32 colour);
    void setEditorColours(quint32 background, quint32 text);
    void setFrameTextColour(quint32 colour);

    QWidget &window_;
    QPlainTextEdit *editor_;    // 编辑框1
    QLabel *hintLabel_;         // 章节名称提示
    QLabel *minimiseLabel_;     // 最小化按钮1
    QLabel *closeLabel_;        // 关闭按钮
    QLabel *titleBar_;          // 标题栏
    QLabel *topBand_;           // 背景
    QLineEdit *titleField_;     // 章节名称
    QPushButton *startButton_;  // 开始书写按钮
    QWidget *settingsPage_;     // 关于
    quint32 editorBackground_ = 0;
    quint32 editorText_ = 0xFFFFFF;
    quint32 frameText_ = 0xFFFFFF;
    quint32 settingsText_ = 0xFFFFFF;
    int shownButtonStyle_ = -1;
};
