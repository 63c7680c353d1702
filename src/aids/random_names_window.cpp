/*
 * Builds the fixed-size "随机取名" dialog in code. A tab widget filling the window holds a person tab
 * and a place tab. Each tab has caption labels, a large read-only result box, a button for another
 * name and a button for copying, and the place tab adds the suffix choice. Every control gets its
 * name and fixed coordinates through place, and the view methods then read and write the boxes,
 * the suffix choice and the system clipboard.
 */
#include "aids/random_names_window.h"

#include "aids/name_generator.h"
#include "platform/named_widget.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The design's place of a control: its name, then x, y, width and height.
template <class Control>
Control *place(Control *control, const QString &name, int x, int y, int w, int h)
{
    return named(control, name, QRect(x, y, w, h));
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, int y, int h = 24)
{
    // Every label starts at x 16, spans 540 pixels (the person box's width) and wraps long
    // captions.
    auto *caption = place(new QLabel(text, parent), name, 16, y, 540, h);
    caption->setWordWrap(true);
    return caption;
}

QLineEdit *resultBox(QWidget *parent, const QString &name, int w)
{
    // Shows kNoNameYet until the controller fills it; being read-only, it changes only through
    // showPersonName or showPlaceName, and its font is six points above the default.
    auto *box = place(new QLineEdit(RandomNamesWindow::kNoNameYet, parent), name, 16, 104, w, 44);
    box->setReadOnly(true);
    QFont font = box->font();
    font.setPointSize(font.pointSize() + 6);
    box->setFont(font);
    return box;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text, int x)
{
    // All buttons share one row at y 164, each 180 wide and 34 high; only x differs.
    return place(new QPushButton(text, parent), name, x, 164, 180, 34);
}

}  // namespace

RandomNamesWindow::RandomNamesWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(kCaption);
    setFixedSize(kWidth, kHeight);
    // The tab widget covers the whole fixed-size window.
    tabs = place(new QTabWidget(this), QStringLiteral("高级选择夹2"), 0, 0, kWidth, kHeight);
    tabs->addTab(buildPersonTab(), QStringLiteral("人物取名"));
    tabs->addTab(buildPlaceTab(), QStringLiteral("地点取名"));
}

QWidget *RandomNamesWindow::buildPersonTab()
{
    auto *page = new QWidget;
    label(page, QStringLiteral("透明标签9"),
          QStringLiteral("小说人物快速取名，可能会出现一大波奇葩的名字，但我相信多随机几次一定会有你想要的\n"
                         "无数个姓名库，只为充满想象力的你"),
          12, 48);
    label(page, QStringLiteral("透明标签10"), QStringLiteral("哇！一个超给力的名字！这个名字是："), 72);
    personNameBox = resultBox(page, QStringLiteral("编辑框4"), 540);
    anotherPersonButton = button(page, QStringLiteral("保存设置8"), kAnotherName, 96);
    copyPersonButton = button(page, QStringLiteral("保存设置9"), kThisOne, 300);
    label(page, QStringLiteral("透明标签12"), QStringLiteral("如果需要特定的姓氏，可以取代生成的姓名中的姓。"), 224);
    return page;
}

QWidget *RandomNamesWindow::buildPlaceTab()
{
    auto *page = new QWidget;
    label(page, QStringLiteral("透明标签15"),
          QStringLiteral("小说地点随机生成，这个名字怎么就起的这么奇葩呢？奇葩的名字给充满想象力的你"), 12, 48);
    label(page, QStringLiteral("透明标签16"), QStringLiteral("哇！一个超给力的地名！这个地名是："), 72);
    placeNameBox = resultBox(page, QStringLiteral("编辑框5"), 400);
    // Placed right of the 400-wide place box: 16 + 400 + 12 = 428, so it ends at 556, as the
    // person box does.
    suffixChoice = place(new QComboBox(page), QStringLiteral("组合框1"), 428, 104, 128, 44);
    // The entries follow the order of placeSuffixes, including the empty last one.
    suffixChoice->addItems(NameGenerator::placeSuffixes());
    // A scrolling list of a dozen entries rather than a menu of all 47 covering the screen.
    suffixChoice->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    suffixChoice->setMaxVisibleItems(12);
    // Index 0 selects the first suffix, "山", the same default as the command line.
    suffixChoice->setCurrentIndex(0);
    anotherPlaceButton = button(page, QStringLiteral("保存设置13"), kAnotherName, 96);
    copyPlaceButton = button(page, QStringLiteral("保存设置14"), kThisOne, 300);
    label(page, QStringLiteral("透明标签17"),
          QStringLiteral("为了照顾新人作者，Penmoor对于随机取名功能仅15积分开放，真是太棒了！~"), 224);
    return page;
}

QString RandomNamesWindow::personName() const
{
    return personNameBox->text();
}

void RandomNamesWindow::showPersonName(const QString &name)
{
    personNameBox->setText(name);
}

QString RandomNamesWindow::placeName() const
{
    return placeNameBox->text();
}

void RandomNamesWindow::showPlaceName(const QString &name)
{
    placeNameBox->setText(name);
}

QString RandomNamesWindow::chosenSuffix() const
{
    // currentIndex is −1 only when nothing is selected; in that case there is no suffix.
    return suffixChoice->currentIndex() < 0 ? QString() : suffixChoice->currentText();
}

void RandomNamesWindow::copyToClipboard(const QString &text)
{
    // Replaces the system clipboard's text, dropping whatever it held.
    QGuiApplication::clipboard()->setText(text);
}
