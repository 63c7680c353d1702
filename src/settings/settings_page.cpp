/*
 * Builds the settings group box with its four tabs, each placed in a scroll area, and the confirm
 * button and cancel label above them. Any change to a control is reported as a whole
 * SettingsChoices through choicesEdited. A showingChoices_ guard keeps showChoices from echoing
 * the values it sets back out as edits. The user's own clicks and picks on a few controls are sent
 * separately, and the buttons and links send request signals. placeControls keeps the tabs and the
 * two top controls fixed to the box's edges whenever it is resized.
 */
#include "settings/settings_page.h"

#include "settings/colour_picker.h"
#include "settings/editor_fonts.h"
#include "settings/writing_page_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>

#include <initializer_list>

namespace {

template <typename W>
W *place(W *widget, const QString &name, int x, int y, int w, int h)
{
    // An empty name leaves the widget's object name unset.
    if (!name.isEmpty())
        widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

QLabel *label(QWidget *parent, const QString &text, int x, int y, int w, int h = 22, const QString &name = {})
{
    return place(new QLabel(text, parent), name, x, y, w, h);
}

QComboBox *combo(QWidget *parent, const QString &name, const QStringList &items, int x, int y, int w)
{
    // Every combo box is 24 pixels high; only the width varies.
    auto *box = place(new QComboBox(parent), name, x, y, w, 24);
    box->addItems(items);
    return box;
}

QCheckBox *check(QWidget *parent, const QString &name, const QString &text, bool checked, int x, int y, int w, int h = 22)
{
    auto *box = place(new QCheckBox(text, parent), name, x, y, w, h);
    box->setChecked(checked);
    return box;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text, int x, int y, int w, int h = 28)
{
    return place(new QPushButton(text, parent), name, x, y, w, h);
}

// A tab's controls in an area that scrolls when the tab is smaller than they need; the area is
// as clear as the page behind it.
QScrollArea *scrolling(QWidget *content)
{
    const QRect used = content->childrenRect();
    // The minimum size reaches the right and bottom edges of the children: a child at x 12 with
    // width 554 gives a minimum width of 566, so the area scrolls when the tab is narrower than
    // that.
    content->setMinimumSize(used.x() + used.width(), used.y() + used.height());
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // Resizable, so the content still fills the area when the tab is larger than its minimum.
    area->setWidgetResizable(true);
    area->setWidget(content);
    // Both the viewport and the content stop filling their own backgrounds, so the page's
    // background shows through.
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return area;
}

}  // namespace

SettingsPage::SettingsPage(Prompter &prompter, QWidget *parent)
    : QGroupBox(QStringLiteral("设置"), parent)
{
    setObjectName(QStringLiteral("关于"));
    setAutoFillBackground(true);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("高级选择夹1"));
    // hostTab puts each tab in its SettingsTab order, whatever order these calls come in.
    hostTab(SettingsTab::Function, buildFunctionTab(prompter), QStringLiteral("功能设置"));
    hostTab(SettingsTab::AppCentre, buildAppCentreTab(), QStringLiteral("应用中心"));
    hostTab(SettingsTab::Support, buildSupportTab(), QStringLiteral("技术支持"));
    writingPage_ = new WritingPageTab(EditorFonts::chineseFamilies());
    hostTab(SettingsTab::WritingPage, writingPage_, WritingPageTab::kCaption);

    confirmButton_ = new QPushButton(QStringLiteral("确定"), this);
    confirmButton_->setObjectName(QStringLiteral("保存设置"));
    connect(confirmButton_, &QPushButton::clicked, this, &SettingsPage::confirmRequested);
    cancelLabel_ = new QLabel(QStringLiteral("取消"), this);
    cancelLabel_->setObjectName(QStringLiteral("透明标签1"));
    cancelLabel_->setAlignment(Qt::AlignCenter);
    cancelLabel_->setCursor(Qt::PointingHandCursor);
    // The label has no click signal; eventFilter turns a left press on it into cancelRequested.
    cancelLabel_->installEventFilter(this);
    resize(kDesignedSize);
    // Called directly, so the geometry is set at the designed size without waiting for a resize
    // event.
    placeControls();

    // These connections come after the builders, which create colour_, the boxes and writingPage_;
    // before that the pointers would not be set.
    connect(colour_, &ColourPicker::colourChanged, this, &SettingsPage::reportEdit);
    // currentIndexChanged and toggled also fire when code sets the controls, which is why
    // reportEdit checks showingChoices_.
    for (QComboBox *box : {topPicture_, textColour_, tipKind_, buttonStyle_, newDocumentEncoding_})
        connect(box, &QComboBox::currentIndexChanged, this, &SettingsPage::reportEdit);
    for (QCheckBox *box : {hideStatusBar_, transparent_, alwaysOnTop_, autoBackup_, largeFont_, showStatistics_, pointsSystem_})
        connect(box, &QCheckBox::toggled, this, &SettingsPage::reportEdit);
    connect(writingPage_, &WritingPageTab::edited, this, &SettingsPage::reportEdit);
    // Only the writer's own clicks and picks: the controllers act on these beyond the edit.
    connect(hideStatusBar_, &QCheckBox::clicked, this, &SettingsPage::statusBarBoxClicked);
    connect(transparent_, &QCheckBox::clicked, this, &SettingsPage::transparencyBoxClicked);
    connect(autoBackup_, &QCheckBox::clicked, this, &SettingsPage::backupBoxClicked);
    // activated fires only for the user's pick, never for setCurrentIndex.
    connect(textColour_, &QComboBox::activated, this, &SettingsPage::textColourPicked);
    connect(topPicture_, &QComboBox::activated, this, &SettingsPage::topPicturePicked);
    connect(buttonStyle_, &QComboBox::activated, this, &SettingsPage::buttonStylePicked);
}

SettingsChoices SettingsPage::choices() const
{
    SettingsChoices c;
    c.backgroundColour = colour_->colour();
    // A combo box with no current item gives -1, the same "no item" value that loadFrom uses.
    c.topPicture = topPicture_->currentIndex();
    c.textColour = textColour_->currentIndex();
    c.tipKind = tipKind_->currentIndex();
    c.buttonStyle = buttonStyle_->currentIndex();
    c.hideStatusBar = hideStatusBar_->isChecked();
    c.transparent = transparent_->isChecked();
    c.alwaysOnTop = alwaysOnTop_->isChecked();
    c.autoBackup = autoBackup_->isChecked();
    c.largeFont = largeFont_->isChecked();
    c.showStatistics = showStatistics_->isChecked();
    c.pointsSystem = pointsSystem_->isChecked();
    // Item 1 of the encoding box is UTF-8 and item 0 GBK, the same order showChoices uses.
    c.newDocumentsUtf8 = newDocumentEncoding_->currentIndex() == 1;
    writingPage_->readInto(c);
    c.dailyGoal = dailyGoal_->value();
    return c;
}

void SettingsPage::showChoices(const SettingsChoices &c)
{
    // Each set below can emit a change signal, and reportEdit drops those while this flag is set.
    showingChoices_ = true;
    colour_->setColour(c.backgroundColour);
    // An index of -1 leaves the box with no current item.
    topPicture_->setCurrentIndex(c.topPicture);
    textColour_->setCurrentIndex(c.textColour);
    tipKind_->setCurrentIndex(c.tipKind);
    buttonStyle_->setCurrentIndex(c.buttonStyle);
    hideStatusBar_->setChecked(c.hideStatusBar);
    transparent_->setChecked(c.transparent);
    alwaysOnTop_->setChecked(c.alwaysOnTop);
    autoBackup_->setChecked(c.autoBackup);
    largeFont_->setChecked(c.largeFont);
    showStatistics_->setChecked(c.showStatistics);
    pointsSystem_->setChecked(c.pointsSystem);
    newDocumentEncoding_->setCurrentIndex(c.newDocumentsUtf8 ? 1 : 0);
    writingPage_->showChoices(c);
    dailyGoal_->setValue(c.dailyGoal);
    // Cleared afterwards so the user's later edits are reported again.
    showingChoices_ = false;
}

void SettingsPage::reportEdit()
{
    // The whole set of choices is sent, not just the control that changed.
    if (!showingChoices_)
        Q_EMIT choicesEdited(choices());
}

void SettingsPage::setColourChoiceEnabled(bool enabled)
{
    colour_->setEnabled(enabled);
}

void SettingsPage::showVersion(const QString &nameAndVersion, const QString &buildNumber)
{
    versionLabel_->setText(nameAndVersion);
    buildNumberLabel_->setText(buildNumber);
}

void SettingsPage::hostTab(SettingsTab tab, QWidget *content, const QString &caption)
{
    // The tab shows the scroll area, not content itself, so tabPages_ keeps the area.
    QWidget *area = scrolling(content);
    // The tabs stand in the order of SettingsTab, whichever was placed first.
    int index = 0;
    // The loop stops at the first hosted tab that does not sort before tab. Example: with two
    // hosted tabs both sorting before it, index becomes 2 and the new tab goes after them.
    for (auto it = tabPages_.cbegin(); it != tabPages_.cend() && it.key() < tab; ++it)
        ++index;
    tabs_->insertTab(index, area, caption);
    tabPages_.insert(tab, area);
}

void SettingsPage::selectTab(SettingsTab tab)
{
    // value() gives null for a tab that was never hosted, so such a tab is ignored.
    if (QWidget *area = tabPages_.value(tab))
        tabs_->setCurrentWidget(area);
}

void SettingsPage::setTabShown(SettingsTab tab, bool shown)
{
    // The index is looked up each time, because inserting a tab shifts the indices after it.
    if (QWidget *area = tabPages_.value(tab))
        tabs_->setTabVisible(tabs_->indexOf(area), shown);
}

bool SettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cancelLabel_ && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Q_EMIT cancelRequested();
        // The press is consumed, so the label itself never receives it; other events and buttons
        // go to the base class.
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

void SettingsPage::resizeEvent(QResizeEvent *event)
{
    // The base class handles the event first, and then the controls follow the new size.
    QGroupBox::resizeEvent(event);
    placeControls();
}

void SettingsPage::placeControls()
{
    // At the designed size: the tabs at 4, 28 (584 × 336), "确定" at 452, 2 and "取消" at 524, 2.
    tabs_->setGeometry(4, 28, width() - 8, height() - 32);
    // The tabs keep a 4-pixel margin and a 28-pixel strip on top, and the two controls stay at
    // fixed offsets from the right edge, which puts the designed size at 592 × 368.
    confirmButton_->setGeometry(width() - 140, 2, 64, 26);
    cancelLabel_->setGeometry(width() - 68, 2, 60, 26);
}

QPushButton *SettingsPage::requestButton(QWidget *parent, const QString &name, const QString &text,
                                         void (SettingsPage::*pressed)(), QRect geometry)
{
    QPushButton *b = button(parent, name, text, geometry.x(), geometry.y(), geometry.width(), geometry.height());
    // pressed is one of this class's own signals, such as transferRequested, so a click is passed
    // straight on as that signal.
    connect(b, &QPushButton::clicked, this, pressed);
    return b;
}

void SettingsPage::addLinkRow(QWidget *parent, std::initializer_list<std::pair<const char *, const char *>> links,
                              int columns, QPoint origin, QSize step, int width)
{
    int i = 0;
    for (const auto &[name, caption] : links) {
        // Links fill a grid row by row. Example: with 3 columns, a step of 180 × 40 and origin 24,
        // 112, the fifth link (i = 4) goes to 204, 152.
        QPushButton *link = button(parent, QString::fromUtf8(name), QString::fromUtf8(caption),
                                   origin.x() + (i % columns) * step.width(), origin.y() + (i / columns) * step.height(), width);
        // The object name is read at click time and sent as the link's identity, so each link's
        // name must be unique.
        connect(link, &QPushButton::clicked, this, [this, link] { Q_EMIT linkRequested(link->objectName()); });
        ++i;
    }
}

QWidget *SettingsPage::buildFunctionTab(Prompter &prompter)
{
    auto *page = new QWidget;
    label(page, QStringLiteral("个性化设置："), 12, 8, 200);
    label(page, QStringLiteral("软件顶图："), 24, 36, 110);
    // These builders set the member pointers that choices() and showChoices read, so they must run
    // before either is used.
    topPicture_ = combo(page, QStringLiteral("顶图类型"),
                        {QStringLiteral("经典纯色"), QStringLiteral("天隙流光"), QStringLiteral("酒红回忆"),
                         QStringLiteral("炫蓝风暴"), QStringLiteral("三小黄人（200积分）"),
                         QStringLiteral("皎洁月亮（500积分）"), QStringLiteral("梦幻森林（800积分）")},
                        136, 35, 170);
    label(page, QStringLiteral("软件背景颜色："), 24, 66, 110);
    // The colour picker is given the prompter for its own questions; its colourChanged signal is
    // connected in the constructor.
    colour_ = place(new ColourPicker(prompter, page), QStringLiteral("颜色"), 136, 65, 60, 24);
    label(page, QStringLiteral("文本颜色："), 320, 36, 80);
    textColour_ = combo(page, QStringLiteral("文本颜色"), {QStringLiteral("白色"), QStringLiteral("黑色")}, 400, 35, 90);
    label(page, QStringLiteral("小提示内容："), 320, 66, 80);
    tipKind_ = combo(page, QStringLiteral("提示类型"),
                     {QStringLiteral("中国地理历史"), QStringLiteral("励志名言警句"), QStringLiteral("你我共同打造"),
                      QStringLiteral("自定义文本")},
                     400, 65, 130);

    label(page, QStringLiteral("软件设置："), 12, 102, 200);
    hideStatusBar_ = check(page, QStringLiteral("状态栏选择"), QStringLiteral("隐藏状态栏"), false, 24, 130, 160);
    transparent_ = check(page, QStringLiteral("透明化选择"), QStringLiteral("软件透明"), false, 200, 130, 160);
    alwaysOnTop_ = check(page, QStringLiteral("总在最前选择"), QStringLiteral("总在最前"), false, 376, 130, 160);
    largeFont_ = check(page, QStringLiteral("大字体"), QStringLiteral("大字号模式（快捷键：F2）"), false, 24, 158, 220);
    showStatistics_ = check(page, QStringLiteral("显示统计"), QStringLiteral("显示字数统计"), false, 260, 158, 140);
    // Only the points-system and backup boxes start checked, and showChoices overwrites both.
    pointsSystem_ = check(page, QStringLiteral("积分系统"), QStringLiteral("开启积分系统"), true, 416, 158, 150);
    autoBackup_ = check(page, QStringLiteral("自动保存"),
                        QStringLiteral("开启丢稿找回（在应用中心找回）仅支持断电、死机蓝屏等方式或者误删文件的文件恢复"),
                        true, 24, 188, 540, 44);
    label(page, QStringLiteral("新文档编码："), 24, 240, 110);
    // GBK is item 0 and UTF-8 item 1, the order choices() relies on.
    newDocumentEncoding_ = combo(page, QStringLiteral("新文档编码"),
                                 {QStringLiteral("GBK（默认）"), QStringLiteral("UTF-8（Linux 程序通用）")}, 136, 239, 220);
    return page;
}

QWidget *SettingsPage::buildAppCentreTab()
{
    auto *page = new QWidget;
    label(page, QStringLiteral("写作工具："), 12, 8, 200);
    requestButton(page, QStringLiteral("P穿越按钮"), QStringLiteral("P穿越-跨软件文本传送"), &SettingsPage::transferRequested,
                  QRect(24, 36, 200, 28));
    requestButton(page, QStringLiteral("随机取名按钮"), QStringLiteral("随机取名"), &SettingsPage::randomNamesRequested,
                  QRect(236, 36, 100, 28));
    requestButton(page, QStringLiteral("繁简转换按钮"), QStringLiteral("繁简转换"), &SettingsPage::conversionRequested,
                  QRect(348, 36, 100, 28));
    requestButton(page, QStringLiteral("丢稿找回按钮"), QStringLiteral("丢稿找回"), &SettingsPage::recoveryRequested,
                  QRect(460, 36, 100, 28));

    label(page, QStringLiteral("在线资源："), 12, 84, 200);
    // Six links in three columns give two rows, at y 112 and 152.
    addLinkRow(page,
               {{"手写查字按钮", "手写查字"}, {"手写查字按钮2", "伪原创工具"}, {"手写查字按钮3", "原创检测工具"},
                {"世界历史按钮", "世界历史"}, {"小说素材按钮", "小说素材"}, {"小说素材按钮2", "小说素材2"}},
               3, QPoint(24, 112), QSize(180, 40), 168);
    buildCalendarRow(page);
    return page;
}

void SettingsPage::buildCalendarRow(QWidget *page)
{
    label(page, QStringLiteral("写作日历："), 12, 196, 200);
    requestButton(page, QStringLiteral("写作日历按钮"), QStringLiteral("写作日历"), &SettingsPage::calendarRequested,
                  QRect(24, 224, 168, 28));
    label(page, QStringLiteral("每日目标："), 212, 227, 80);
    dailyGoal_ = place(new QSpinBox(page), QStringLiteral("每日目标"), 292, 225, 140, 26);
    // The range matches the clamp that loadFrom applies to the stored goal.
    dailyGoal_->setRange(0, SettingsChoices::kLargestDailyGoal);
    dailyGoal_->setSingleStep(500);
    dailyGoal_->setSuffix(QStringLiteral(" 字"));
    // 0 is no goal at all.
    dailyGoal_->setSpecialValueText(QStringLiteral("关闭"));
    // Connected here rather than in the constructor's lists, since dailyGoal_ exists only once
    // this row is built.
    connect(dailyGoal_, &QSpinBox::valueChanged, this, &SettingsPage::reportEdit);
}

QWidget *SettingsPage::buildSupportTab()
{
    auto *page = new QWidget;
    label(page, QStringLiteral("版本号："), 12, 8, 60);
    // Both labels get their text from showVersion; the build number label shows only its caption
    // until then.
    versionLabel_ = label(page, QString(), 72, 8, 420, 22, QStringLiteral("版本标签"));
    buildNumberLabel_ = label(page, QStringLiteral("版本工程号："), 12, 32, 300);

    // Seven links in four columns fill one row of four and a second row of three.
    addLinkRow(page,
               {{"官方博客按钮4", "博客渠道更新"}, {"官方博客按钮5", "非凡下载站"}, {"使用帮助按钮", "使用帮助"},
                {"官方博客按钮1", "邮箱订阅更新"}, {"联系作者按钮", "联系作者"}, {"官方博客按钮", "官方博客"},
                {"开源按钮", "Penmoor开源计划"}},
               4, QPoint(12, 62), QSize(140, 38), 132);
    // With a single link, i stays 0, so the step is never used and the link sits at the origin.
    addLinkRow(page, {{"超级链接框1", "作者邮箱"}}, 1, QPoint(432, 100), QSize(), 132);
    // The link is found by the name just given to it, because addLinkRow returns no pointer.
    page->findChild<QPushButton *>(QStringLiteral("超级链接框1"))->setFlat(true);
    requestButton(page, QStringLiteral("许可协议按钮"), QStringLiteral("许可协议"), &SettingsPage::agreementRequested,
                  QRect(12, 138, 132, 28));

    label(page, QStringLiteral("更多设置"), 12, 186, 200);
    label(page, QStringLiteral("按钮和标题样式："), 24, 216, 130);
    // The button style box sits on the support tab, but its index is still read and shown as one
    // of the choices.
    buttonStyle_ = combo(page, QStringLiteral("按钮类型"),
                         {QStringLiteral("经典暗色系"), QStringLiteral("清爽夏日系"), QStringLiteral("纯·午夜黑（10积分）"),
                          QStringLiteral("纯·空灵白（58积分）"), QStringLiteral("精简文字感（500积分）"),
                          QStringLiteral("国庆欢庆系（88积分）"), QStringLiteral("秋景所感（10积分）")},
                         156, 215, 200);
    return page;
}
