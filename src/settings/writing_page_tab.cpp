/*
 * Builds the 页面排版 tab at fixed geometries and converts between its controls and the choices' font,
 * spacing, column and indent fields. readInto and showChoices are inverse mappings. The designed
 * font is item 0 in the box and an empty family in the choices. An unlimited column is the column
 * box's lowest value and 0 in the choices. Any change to a control emits edited, whoever made it.
 */
#include "settings/writing_page_tab.h"

#include "settings/settings_choices.h"
#include "settings/writing_page_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

namespace V = WritingPageValues;

namespace {

template <typename W>
W *placed(W *widget, const QString &name, QRect geometry)
{
    // Labels pass an empty name, so only the controls get an objectName.
    if (!name.isEmpty())
        widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// The column box's value below 30, shown as 不限.
constexpr int kUnlimitedBoxValue = V::kNarrowestColumn - 1;

}  // namespace

WritingPageTab::WritingPageTab(const QStringList &families, QWidget *parent)
    : QWidget(parent)
{
    placed(new QLabel(QStringLiteral("正文字体（只列出带有中文字形的字体）："), this), {}, {12, 8, 400, 22});
    placed(new QLabel(QStringLiteral("字体："), this), {}, {24, 38, 60, 22});
    family_ = placed(new QComboBox(this), QStringLiteral("字体选择"), {84, 37, 250, 24});
    family_->addItems(families);
    placed(new QLabel(QStringLiteral("字号："), this), {}, {352, 38, 50, 22});
    size_ = placed(new QSpinBox(this), QStringLiteral("字号选择"), {402, 37, 80, 24});
    size_->setRange(V::kSmallestPoints, V::kLargestPoints);
    size_->setSuffix(QStringLiteral(" 磅"));
    placed(new QLabel(QStringLiteral("行距："), this), {}, {24, 72, 60, 22});
    spacing_ = placed(new QComboBox(this), QStringLiteral("行距选择"), {84, 71, 90, 24});
    // This gives eleven items, 1.0 to 2.0, each holding its percent as data, so readInto and
    // showChoices work in percent rather than in text.
    for (int percent = V::kSingleSpacing; percent <= V::kWidestSpacing; percent += V::kSpacingStep)
        spacing_->addItem(QString::number(percent / 100.0, 'f', 1), percent);

    placed(new QLabel(QStringLiteral("版心（编辑框更宽时，两边留出同样的空白，正文居中）："), this), {},
           {12, 112, 540, 22});
    placed(new QLabel(QStringLiteral("每行最多："), this), {}, {24, 142, 80, 22});
    column_ = placed(new QSpinBox(this), QStringLiteral("每行字数选择"), {104, 141, 110, 24});
    // The bottom of the range, 29, is the value shown as the special text 不限; 30 and up are real
    // widths.
    column_->setRange(kUnlimitedBoxValue, V::kWidestColumn);
    column_->setSpecialValueText(V::kUnlimitedColumnText);
    column_->setSuffix(QStringLiteral(" 个汉字"));

    placed(new QLabel(QStringLiteral("段落："), this), {}, {12, 182, 200, 22});
    indent_ = placed(new QCheckBox(QStringLiteral("首行缩进：回车后新段落以两个全角空格开头"), this),
                     QStringLiteral("首行缩进选择"), {24, 210, 420, 22});

    // As designed until the model shows its choices (it shows only what differs from these).
    showChoices(SettingsChoices{});

    // These are connected after the first showChoices, so building the tab emits no edited.
    connect(family_, &QComboBox::currentIndexChanged, this, &WritingPageTab::edited);
    connect(size_, &QSpinBox::valueChanged, this, &WritingPageTab::edited);
    connect(spacing_, &QComboBox::currentIndexChanged, this, &WritingPageTab::edited);
    connect(column_, &QSpinBox::valueChanged, this, &WritingPageTab::edited);
    connect(indent_, &QCheckBox::toggled, this, &WritingPageTab::edited);
}

void WritingPageTab::readInto(SettingsChoices &c) const
{
    // The first item is the designed font, which the choices name by leaving the family empty.
    c.fontFamily = family_->currentIndex() > 0 ? family_->currentText() : QString();
    c.fontSize = size_->value();
    c.lineSpacing = spacing_->currentData().toInt();
    // A box value of 29 becomes 0 (不限); any other value is stored as shown.
    c.columnChars = column_->value() == kUnlimitedBoxValue ? V::kUnlimitedColumn : column_->value();
    c.firstLineIndent = indent_->isChecked();
}

void WritingPageTab::showChoices(const SettingsChoices &c)
{
    // A family no longer installed shows, and is, the designed one.
    const int family = c.fontFamily.isEmpty() ? 0 : family_->findText(c.fontFamily);
    // findText gives -1 for a family that is not listed, and the designed font sits at index 0, so
    // both cases select item 0.
    family_->setCurrentIndex(family > 0 ? family : 0);
    size_->setValue(c.fontSize);
    spacing_->setCurrentIndex(spacing_->findData(c.lineSpacing));
    // E.g. a columnChars of 0 shows 29, that is 不限; the spin box clamps any other value into
    // 29..60.
    column_->setValue(c.columnChars == V::kUnlimitedColumn ? kUnlimitedBoxValue : c.columnChars);
    indent_->setChecked(c.firstLineIndent);
}
