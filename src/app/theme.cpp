/*
 * Paints the chosen colours and styles onto controls that the constructor finds once, by object
 * name, in the given window. It keeps the editor background, editor text, frame text and settings
 * text as state, so a later call that changes one colour keeps the others. paintTextColour stores
 * the new text colour and then runs paintBackground, so the settings page and the button style
 * pick up that colour. paintButtonStyle works from the stored editor colours, which is why
 * paintBackground calls it last.
 */
#include "app/theme.h"

#include "platform/colour_value.h"
#include "settings/button_styles.h"
#include "settings/colour_contrast.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

namespace {

// colourFromValue converts the value, and QColor::name() gives it in "#rrggbb" form, which the
// style sheets below use.
QString cssColour(quint32 value)
{
    return colourFromValue(value).name();
}

// A control of the window the theme paints; the window builds them all before its theme.
template <typename T>
T *part(QWidget &window, const QString &name)
{
    // findChild searches all descendants, not just direct children. Q_ASSERT_X is only checked in
    // debug builds.
    T *found = window.findChild<T *>(name);
    Q_ASSERT_X(found, "Theme", "a painted control is missing");
    return found;
}

}  // namespace

// Every lookup happens here, once; every paint method then uses these pointers.
Theme::Theme(QWidget &window)
    : window_(window)
    , editor_(part<QPlainTextEdit>(window, QStringLiteral("编辑框1")))
    , hintLabel_(part<QLabel>(window, QStringLiteral("章节名称提示")))
    , minimiseLabel_(part<QLabel>(window, QStringLiteral("最小化按钮1")))
    , closeLabel_(part<QLabel>(window, QStringLiteral("关闭按钮")))
    , titleBar_(part<QLabel>(window, QStringLiteral("标题栏")))
    , topBand_(part<QLabel>(window, QStringLiteral("背景")))
    , titleField_(part<QLineEdit>(window, QStringLiteral("章节名称")))
    , startButton_(part<QPushButton>(window, QStringLiteral("开始书写按钮")))
    , settingsPage_(part<QWidget>(window, QStringLiteral("关于")))
{
}

void Theme::setWindowBackground(quint32 colour)
{
    // Copying the palette and changing one role keeps every other role the window already had.
    QPalette palette = window_.palette();
    palette.setColor(QPalette::Window, colourFromValue(colour));
    window_.setPalette(palette);
}

void Theme::setEditorColours(quint32 background, quint32 text)
{
    // Stored so that calls which change only one side can keep the other, and so that
    // paintButtonStyle can work from both.
    editorBackground_ = background;
    editorText_ = text;
    QPalette palette = editor_->palette();
    // Each of the three groups gets the same pair, so the editor looks the same focused, unfocused
    // or disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, colourFromValue(background));
        palette.setColor(group, QPalette::Text, colourFromValue(text));
    }
    editor_->setPalette(palette);
}

void Theme::setFrameTextColour(quint32 colour)
{
    frameText_ = colour;
    // The four frame labels share one text colour; the title field and start button get theirs
    // from paintButtonStyle instead.
    for (QLabel *label : {hintLabel_, minimiseLabel_, closeLabel_, titleBar_}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colourFromValue(colour));
        label->setPalette(palette);
    }
}

void Theme::paintBackground(quint32 colour, int buttonStyle)
{
    setWindowBackground(colour);
    // The editor takes the new background and keeps its current text colour.
    setEditorColours(colour, editorText_);
    // The settings page takes the background and text colours; its own frame keeps it apart
    // from the editor behind it. Its text stays readable whatever the writer chose, so the page
    // that puts a colour right is never the one that vanishes.
    const quint32 pageText = tooLowContrast(settingsText_, colour) ? readableTextColour(colour) : settingsText_;
    // Both colours go in through a single arg call, so every %1 becomes the background and every
    // %2 the page text.
    settingsPage_->setStyleSheet(
        QStringLiteral("QGroupBox#关于 { background: %1; color: %2; border: 1px solid #909090; padding-top: 28px; }"
                       "QGroupBox#关于::title { subcontrol-position: top left; left: 8px; top: 4px; }"
                       "QGroupBox#关于 QLabel, QGroupBox#关于 QGroupBox { color: %2; background: transparent; }"
                       "QGroupBox#关于 QCheckBox { color: %2; }"
                       "QGroupBox#关于 QGroupBox { border: 1px solid #909090; margin-top: 8px; padding-top: 8px; }"
                       "QGroupBox#关于 QGroupBox::title { subcontrol-position: top left; left: 8px; top: -8px; }"
                       "QTabWidget::pane { background: %1; border: 1px solid #909090; }"
                       "QTabWidget > QWidget > QWidget { background: %1; }"
                       "QTabBar::tab { background: %1; color: %2; padding: 4px 12px; border: 1px solid #909090; }"
                       "QTabBar::tab:selected { border-bottom: 2px solid %2; }"
                       "QPushButton#超级链接框1 { color: %2; background: transparent; border: none; text-decoration: underline; }"
                       "QPushButton#保存设置 { background: %1; color: %2; border: 1px solid #909090; }"
                       "QPushButton#保存设置:focus { background: %1; color: %2; border: 1px solid %2; }")
            .arg(cssColour(colour), cssColour(pageText)));
    // The style draws a check box's tick in the text colour on the base colour, and its frame a
    // shade darker than the window colour: the tick follows the page, and the grey frame shows an
    // empty box on a dark page as on a light one.
    for (QCheckBox *box : settingsPage_->findChildren<QCheckBox *>()) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, QColor(0xB0, 0xB0, 0xB0));
        palette.setColor(QPalette::Base, colourFromValue(colour));
        palette.setColor(QPalette::Text, colourFromValue(pageText));
        box->setPalette(palette);
    }
    // Last, because the button style is worked out from editorBackground_ and editorText_, which
    // were set just above.
    paintButtonStyle(buttonStyle);
}

void Theme::paintTextColour(quint32 text, quint32 background, int buttonStyle)
{
    // settingsText_ is stored before paintBackground runs, so the settings page and the button
    // style take the new text colour as well.
    setEditorColours(editorBackground_, text);
    setFrameTextColour(text);
    settingsText_ = text;
    paintBackground(background, buttonStyle);
}

void Theme::paintTopPicture(int item)
{
    // Outside 0 to 6 nothing changes, and the band is not hidden either.
    if (item < 0 || item > 6)
        return;
    // One picture for each of items 1 to 6, in the combo box's order.
    static const char *const pictures[] = {"sky_light", "wine_memory", "blue_storm",
                                           "three_yellow", "bright_moon", "dream_forest"};
    // Item 0 hides the band. Any other item loads picture item − 1; for example, item 3 loads
    // ":/pictures/blue_storm.jpg".
    if (item == 0) {
        topBand_->hide();
        return;
    }
    topBand_->setPixmap(QPixmap(QStringLiteral(":/pictures/%1.jpg").arg(QLatin1String(pictures[item - 1]))));
    topBand_->show();
    // Lowered so the band stays beneath the window's other children.
    topBand_->lower();
}

void Theme::paintButtonStyle(int item)
{
    // An empty result for an item leaves everything painted as it was, and shownButtonStyle_
    // unchanged.
    const auto style = buttonStyleColours(item, editorBackground_, editorText_);
    if (!style)
        return;
    // Set only once a style is really painted, so shownButtonStyle() reports what is on screen; it
    // is -1 before the first.
    shownButtonStyle_ = item;
    titleField_->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid #808080; }")
                                          .arg(cssColour(style->titleBackground), cssColour(style->titleText)));
    // The placeholders are the normal, hover and focused backgrounds, then the text colour as %4.
    startButton_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %4; border: none; }"
                       "QPushButton:hover { background: %2; }"
                       "QPushButton:focus { background: %3; }")
            .arg(cssColour(style->buttonNormal), cssColour(style->buttonHover), cssColour(style->buttonFocused),
                 cssColour(style->buttonText)));
}

void Theme::paintDiaryColours(quint32 background, quint32 text)
{
    // Only the window and the editor change; the frame labels, the settings page and the button
    // style keep their colours.
    setWindowBackground(background);
    setEditorColours(background, text);
}

void Theme::paintEditorAndHintText(quint32 text)
{
    // The editor keeps its background. Only the hint label joins the new text colour, and
    // frameText_ is not changed.
    setEditorColours(editorBackground_, text);
    QPalette palette = hintLabel_->palette();
    palette.setColor(QPalette::WindowText, colourFromValue(text));
    hintLabel_->setPalette(palette);
}
